// What a user who starts tovanel from a terminal reads there: at the default level one line saying that it runs in
// the tray (or, on a desktop without one, how it opens) and where the history is, and nothing else while all is
// well; a second start for the same history says that Tovanel is already running and leaves with status 0.

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

class ConsoleEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

// The diagnostics switched off, as a user starts it.
const QMap<QString, QString> kDefaultLevel {
    {QStringLiteral("TOVANEL_DIAG"), QString()},
    {QStringLiteral("TOVANEL_LOG_DEBUG"), QString()},
};

// Lines of our own logger ("HH:mm:ss.zzz io.tovanel.Tovanel [category] level: message").
bool isLogRecord(const QString& line)
{
    return line.contains(QStringLiteral(" io.tovanel.Tovanel ["));
}

TEST_F(ConsoleEndToEnd, AtTheDefaultLevelOneLineSaysItRunsAndASecondStartSaysItIsAlreadyRunning)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(20000));
    TovanelHome home;
    const QString running = QStringLiteral("Tovanel is running in the tray; history in %1")
                                .arg(QDir::toNativeSeparators(home.dataDirectory()));
    TovanelProcess first(home, kDefaultLevel);
    ASSERT_TRUE(first.start());
    ASSERT_GE(first.waitForLine(QRegularExpression(QStringLiteral("^Tovanel is running in the tray")), 10000), 0)
        << first.logText().toStdString();
    // The storage start-up comes and goes without a word at this level.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(home.databasePath()); }, 20000)) << first.logText().toStdString();

    TovanelProcess second(home, kDefaultLevel);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(waitUntil([&] { return !second.running(); }, 20000)) << "the second start did not leave";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.lines().contains(QStringLiteral("Tovanel is already running; history in %1")
                                            .arg(QDir::toNativeSeparators(home.dataDirectory()))))
        << second.logText().toStdString();
    EXPECT_TRUE(first.running());

    ASSERT_TRUE(first.terminate(1000));
    EXPECT_EQ(first.exitCode(), 0);
    const QStringList lines = first.lines();
    EXPECT_TRUE(lines.contains(running)) << first.logText().toStdString();
    for (const QString& line : lines) {
        EXPECT_FALSE(isLogRecord(line)) << line.toStdString();
    }
}

// The test desktop has no tray of its own: the line does not send the user to one.
TEST_F(ConsoleEndToEnd, WithoutATrayTheLineSaysHowTovanelOpens)
{
    TovanelHome home;
    TovanelProcess tovanel(home, kDefaultLevel);
    ASSERT_TRUE(tovanel.start());
    const QString expected = QStringLiteral(
        "Tovanel is running; this desktop has no tray, so starting tovanel again opens it; history in %1")
                                 .arg(QDir::toNativeSeparators(home.dataDirectory()));
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("^Tovanel is running")), 20000), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.lines().contains(expected)) << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.lines().filter(QStringLiteral("in the tray")).isEmpty()) << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate(1000));
}

} // namespace
} // namespace tovanel::e2e
