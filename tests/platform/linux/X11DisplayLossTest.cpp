// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11DisplayLoss.h"
#include "platform/linux/X11FrontmostApplication.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/testing/LogCapture.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
// clang-format on

namespace tovanel {
namespace {

using testing::waitUntil;

// The X server goes away under both of our connections at once: the loss is reported once, on a connection's
// thread, and the process goes on; each connection's thread ends, and closing them (then destroying them) needs no
// server. Xlib's own answer would have been exit() from both threads at once.
TEST(X11DisplayLoss, AServerGoingAwayIsReportedOnceAndEndsNeitherTheProcessNorTheConnectionsTwice)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb";
    }
    int number = 300;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
        || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
        ++number;
    }
    const QString display = QStringLiteral(":%1").arg(number);
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); }, 10000));

    std::atomic<int> reports {0};
    X11DisplayLoss::setHandler([&reports] { ++reports; });
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    {
        X11Pasteboard::Options pasteboardOptions;
        pasteboardOptions.displayName = display.toLatin1();
        X11Pasteboard pasteboard(pasteboardOptions);
        X11FrontmostApplication::Options frontmostOptions;
        frontmostOptions.displayName = display.toLatin1();
        X11FrontmostApplication frontmost(frontmostOptions);
        ASSERT_TRUE(pasteboard.isConnected());
        ASSERT_TRUE(frontmost.isConnected());

        server.terminate();
        ASSERT_TRUE(server.waitForFinished(5000));
        EXPECT_TRUE(waitUntil([&] { return reports.load() > 0; }, 10000));
        EXPECT_TRUE(X11DisplayLoss::happened());

        pasteboard.closeConnection();
        frontmost.closeConnection();
        EXPECT_FALSE(pasteboard.isConnected());
        EXPECT_FALSE(frontmost.isConnected());
    }
    X11DisplayLoss::setHandler({});
    EXPECT_EQ(reports.load(), 1);
    EXPECT_EQ(logs.messages(QStringLiteral("x11")),
        QStringList {
            QStringLiteral("The X display is gone (closed, or the session ended): saving the history and quitting")});
}

} // namespace
} // namespace tovanel
