/*
 * Tests a switch that holds restores back until a file appears. The first test covers how two
 * environment-like values decide on the file's path, the second the futures handed to the waiters
 * before and after the release.
 */
#include "AppTestSupport.h"
#include "app/DiagnosticRestoreHold.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::spinFor;
using testing::waitUntil;

// The diagnostics value must be exactly "1", so "true" does not count, and the path must be
// present and not empty. If either condition fails there is no release file and so no hold.
TEST(DiagnosticRestoreHoldTests, OnlyTheExplicitDiagnosticsSwitchWithAFileNamedHolds)
{
    const std::optional<QByteArray> none;
    const struct {
        std::optional<QByteArray> diagnostics;
        std::optional<QByteArray> hold;
        std::optional<QString> releaseFile;
    } cases[] = {
        {QByteArray("1"), QByteArray("/tmp/go"), QStringLiteral("/tmp/go")},
        {QByteArray("1"), QByteArray(""), std::nullopt},
        {QByteArray("1"), none, std::nullopt},
        {QByteArray("true"), QByteArray("/tmp/go"), std::nullopt},
        {QByteArray("0"), QByteArray("/tmp/go"), std::nullopt},
        {none, QByteArray("/tmp/go"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiagnosticRestoreHold::releaseFile(c.diagnostics, c.hold), c.releaseFile)
            << c.diagnostics.value_or("unset").constData() << " " << c.hold.value_or("unset").constData();
    }
}

TEST(DiagnosticRestoreHoldTests, HoldsEveryWaiterUntilTheReleaseFileAppearsThenNoMore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("release"));
    DiagnosticRestoreHold hold(file, nullptr);
    QFuture<void> first = hold.hold();
    QFuture<void> second = hold.hold();
    spinFor(200);
    EXPECT_FALSE(first.isFinished());
    EXPECT_FALSE(second.isFinished());

    QFile release(file);
    // Opening for writing creates the file and nothing is put into it: its existence alone
    // releases both waiters.
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(waitUntil([&] { return first.isFinished() && second.isFinished(); }, 20000));
    EXPECT_TRUE(hold.hold().isFinished()) << "a released hold lets later restores through at once";
}

} // namespace
} // namespace tovanel
