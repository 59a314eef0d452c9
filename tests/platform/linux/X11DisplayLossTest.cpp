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

#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
// clang-format on

namespace tovanel {
namespace {

using testing::waitUntil;

// A throw-away X server on a free display number.
class ThrowAwayServer {
public:
    ThrowAwayServer()
    {
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(m_number))
            || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(m_number))) {
            ++m_number;
        }
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("Xvfb"), {display(), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_process.waitForStarted(5000);
        waitUntil([&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(m_number)); }, 10000);
    }
    ~ThrowAwayServer() { stop(); }
    QString display() const { return QStringLiteral(":%1").arg(m_number); }
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning) {
            return true;
        }
        m_process.terminate();
        return m_process.waitForFinished(5000);
    }

private:
    int m_number = 300;
    QProcess m_process;
};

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
    // Told once in the log; the handler hears each connection that met it (it keeps each thread out of Xlib).
    EXPECT_GE(reports.load(), 1);
    EXPECT_EQ(logs.messages(QStringLiteral("x11")),
        QStringList {
            QStringLiteral("The X display is gone (closed, or the session ended): saving the history and quitting")});
}

// After the test above: the loss is noted once per process, and this one does not need the note.
// Xlib meets the loss inside a request on one thread (it then holds the display's lock for an exit that does not
// come); another thread can still close the display afterwards.
TEST(X11DisplayLoss, ADisplayLostInsideARequestOnOneThreadClosesOnAnother)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb";
    }
    ThrowAwayServer server;
    XInitThreads();
    Display* display = XOpenDisplay(server.display().toLatin1().constData());
    ASSERT_NE(display, nullptr);
    std::atomic<bool> lost {false};
    X11DisplayLoss::watch(display, &lost);
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    ASSERT_TRUE(server.stop());

    std::thread([display] { XSync(display, False); }).join();
    EXPECT_TRUE(lost.load());
    // Closed on this thread: a thread made now could reuse the ended one's id, and Xlib would take it for the holder.
    std::atomic<bool> closed {false};
    std::thread watchdog([&closed] {
        for (int wait = 0; wait < 100 && !closed.load(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!closed.load()) {
            std::fprintf(stderr, "XCloseDisplay waits forever\n");
            std::abort(); // nothing later in this process could trust the display's lock
        }
    });
    XCloseDisplay(display);
    closed = true;
    watchdog.join();
}

// The loss met by a second thread after a first one reported it: the second runs the handler too. The main thread
// that meets it inside the toolkit's Xlib call must end there, and went on into a crash when one of our own
// connections had been first.
TEST(X11DisplayLoss, EveryThreadThatMeetsTheLossRunsTheHandlerThoughTheLogTellsItOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb";
    }
    ThrowAwayServer server;
    XInitThreads();
    Display* first = XOpenDisplay(server.display().toLatin1().constData());
    Display* second = XOpenDisplay(server.display().toLatin1().constData());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    X11DisplayLoss::watch(first);
    X11DisplayLoss::watch(second);
    std::mutex mutex;
    QList<std::thread::id> threads;
    X11DisplayLoss::setHandler([&] {
        std::lock_guard lock(mutex);
        threads.append(std::this_thread::get_id());
    });
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    ASSERT_TRUE(server.stop());

    // One after the other, the first kept alive meanwhile so that the two have different ids.
    std::atomic<bool> firstMet {false};
    std::atomic<bool> secondMet {false};
    std::thread::id firstThread;
    std::thread::id secondThread;
    std::thread firstMeeting([&] {
        firstThread = std::this_thread::get_id();
        XSync(first, False);
        firstMet = true;
        while (!secondMet.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    ASSERT_TRUE(waitUntil([&] { return firstMet.load(); }, 10000));
    std::thread([&] {
        secondThread = std::this_thread::get_id();
        XSync(second, False);
    }).join();
    secondMet = true;
    firstMeeting.join();
    X11DisplayLoss::setHandler({});
    EXPECT_TRUE(threads.contains(firstThread));
    EXPECT_TRUE(threads.contains(secondThread)) << "the second thread to meet the loss went back into Xlib";
    EXPECT_LE(logs.messages(QStringLiteral("x11")).size(), 1) << "noted once per process (maybe by a test above)";
    XCloseDisplay(first);
    XCloseDisplay(second);
}

} // namespace
} // namespace tovanel
