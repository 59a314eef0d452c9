/*
 * Checks the performance log from two sides: how its switch is worked out from a stored setting
 * and an environment value, and which lines come out as spans are opened, marks are set and a
 * first frame is reported. The calls act on state shared by the whole process, so the second test
 * forces the switch through the testing override and drops it at the end. Its lines are read back
 * from a capture.
 */
#include "AppTestSupport.h"
#include "app/PerfLog.h"
#include "platform/Diagnostics.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(PerfLogTests, SwitchIsTheUserDefaultElseTheEnvironmentExactlyOne)
{
    testing::InMemoryUserDefaults defaults;
    EXPECT_FALSE(perflog::computeSwitch(&defaults, std::nullopt));
    EXPECT_FALSE(perflog::computeSwitch(&defaults, QByteArray("yes")));
    EXPECT_TRUE(perflog::computeSwitch(&defaults, QByteArray("1")));
    // A stored true wins even over an environment value of 0.
    defaults.setBool(QStringLiteral("TovanelPerfLog"), true);
    EXPECT_TRUE(perflog::computeSwitch(&defaults, QByteArray("0")));
}

TEST(PerfLogTests, SpansMarksAndFirstFrames)
{
    qputenv("TOVANEL_DIAG", "1");
    if (!diagnosticsEnabled())
        GTEST_SKIP() << "the diagnostics switch was fixed off earlier in this process";
    const QString category = QStringLiteral("perflog");
    testing::LogCapture logs;

    perflog::setEnabledForTesting(false);
    perflog::open(QStringLiteral("popup-show"));
    perflog::mark(QStringLiteral("appear"));
    EXPECT_TRUE(logs.messages(category).isEmpty());

    perflog::setEnabledForTesting(true);
    perflog::mark(QStringLiteral("appear")); // no span opened yet
    EXPECT_TRUE(logs.messages(category).isEmpty());

    perflog::open(QStringLiteral("editor"));
    perflog::open(QStringLiteral("detail"));
    perflog::mark(QStringLiteral("state-set"));
    perflog::firstFrame();
    perflog::open(QStringLiteral("detail-back")); // the pending first frame keeps the earlier span
    // The first-frame line is written later than the call that asks for it, so the test spins
    // before it reads. That is why it comes last, after OPEN detail-back, while still naming
    // detail.
    testing::spinFor(50);

    const QStringList lines = logs.messages(category);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), QStringLiteral("perflog OPEN editor"));
    EXPECT_EQ(lines.at(1), QStringLiteral("perflog OPEN detail"));
    // A mark belongs to the span opened last, here detail and not editor, and its time has one
    // decimal, as in +12.3ms.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^perflog detail state-set \\+\\d+\\.\\dms$")).match(lines.at(2)).hasMatch())
        << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3), QStringLiteral("perflog OPEN detail-back"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^perflog detail first-frame \\+\\d+\\.\\dms$"))
                    .match(lines.at(4))
                    .hasMatch())
        << lines.at(4).toStdString();
    perflog::setEnabledForTesting(std::nullopt);
}

} // namespace
} // namespace tovanel
