// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11WindowFocus.h"

#include <QCoreApplication>
#include <QProcess>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::waitUntil;

// Mapped windows that the window manager manages, owned by a make-believe process.
class Windows {
public:
    Windows()
        : m_display(XOpenDisplay(nullptr))
    { }
    ~Windows()
    {
        for (const Window window : m_windows) {
            XDestroyWindow(m_display, window);
        }
        XCloseDisplay(m_display);
    }

    Window create(long pid)
    {
        const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 10, 10, 100, 100, 0, 0, 0);
        const unsigned long value = static_cast<unsigned long>(pid);
        XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
        XMapWindow(m_display, window);
        XSync(m_display, False);
        m_windows.push_back(window);
        return window;
    }
    void destroy(Window window)
    {
        XDestroyWindow(m_display, window);
        XSync(m_display, False);
        m_windows.removeAll(window);
    }
    Window active()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        Window result = 0;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display),
                XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW, &type, &format, &count,
                &remaining, &data)
                == Success
            && data != nullptr && count == 1) {
            result = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        }
        if (data != nullptr) {
            XFree(data);
        }
        return result;
    }

private:
    Display* m_display;
    QList<Window> m_windows;
};

TEST(X11WindowFocusTest, ActivatesReadsAndForgetsWindows)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11WindowFocus focus;
    ASSERT_TRUE(focus.isConnected());
    Windows windows;
    const Window first = windows.create(4001);
    const Window second = windows.create(4002);
    // The window manager focuses a newly mapped window on its own: let it settle on the newest one first, so its late
    // focus of `second` cannot undo the activation below.
    (void)waitUntil([&] { return windows.active() == second; }, 2000);

    std::optional<bool> verified;
    focus.activate(first, 0, [&](bool ok) { verified = ok; });
    ASSERT_TRUE(waitUntil([&] { return verified.has_value(); }));
    EXPECT_TRUE(*verified);
    // The window manager (openbox in scripts/with-desktop.sh) carries the request out.
    ASSERT_TRUE(waitUntil([&] { return windows.active() == first; }));

    // The active window of the application's process is its focused window, whatever window it was seen with.
    std::optional<std::optional<FocusedWindow>> read;
    RunningApplication application;
    application.processId = 4001;
    application.window = second;
    focus.readFocusedWindow(application, [&](std::optional<FocusedWindow> window) { read = window; });
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }));
    EXPECT_EQ(*read, (FocusedWindow {first, 0}));

    // Another process: the window it was seen with, while it exists.
    application.processId = 4002;
    read.reset();
    focus.readFocusedWindow(application, [&](std::optional<FocusedWindow> window) { read = window; });
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }));
    EXPECT_EQ(*read, (FocusedWindow {second, 0}));

    windows.destroy(second);
    read.reset();
    focus.readFocusedWindow(application, [&](std::optional<FocusedWindow> window) { read = window; });
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }));
    EXPECT_FALSE(*read);
    verified.reset();
    focus.activate(second, 0, [&](bool ok) { verified = ok; });
    ASSERT_TRUE(waitUntil([&] { return verified.has_value(); }));
    EXPECT_FALSE(*verified);
}

TEST(X11WindowFocusTest, AnApplicationHasEndedWhenItsProcessHasExited)
{
    X11WindowFocus focus;
    QProcess process;
    process.start(QStringLiteral("true"), {});
    ASSERT_TRUE(process.waitForFinished());
    RunningApplication ended;
    ended.processId = process.processId() != 0 ? process.processId() : 999999;
    RunningApplication running;
    running.processId = getpid();
    RunningApplication unknown;
    EXPECT_FALSE(focus.hasTerminated(running));
    EXPECT_FALSE(focus.hasTerminated(unknown));
    // QProcess forgets the id once it has reaped the child; a number no process holds stands in.
    ended.processId = 4194303;
    EXPECT_TRUE(focus.hasTerminated(ended));
}

} // namespace
} // namespace tovanel
