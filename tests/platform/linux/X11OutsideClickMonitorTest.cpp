// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11OutsideClickMonitor.h"

#include <QList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::pumpFor;
using testing::waitUntil;

void clickAt(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
}

TEST(X11OutsideClickMonitorTest, PressesAnywhereAreReportedOnlyWhileArmed)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    X11OutsideClickMonitor monitor;
    ASSERT_TRUE(monitor.isConnected());
    QList<QPoint> clicks;
    monitor.setClickedHandler([&](QPoint position) { clicks.append(position); });
    Display* display = XOpenDisplay(nullptr);

    clickAt(display, 40, 50);
    pumpFor(100);
    EXPECT_TRUE(clicks.isEmpty());

    monitor.setArmed(true);
    pumpFor(50);
    clickAt(display, 300, 200);
    ASSERT_TRUE(waitUntil([&] { return clicks.size() == 1; }));
    EXPECT_EQ(clicks.first(), QPoint(300, 200));

    monitor.setArmed(false);
    pumpFor(50);
    clickAt(display, 10, 10);
    pumpFor(100);
    EXPECT_EQ(clicks.size(), 1);
    XCloseDisplay(display);
}

// A frame that names no process, as a window manager's, holding a client window that names `pid`: override-redirect,
// so that no window manager moves them; the frame at (100, 100) 200×200, the client 10 px inside it.
class FramedWindow {
public:
    FramedWindow(Display* display, unsigned long pid)
        : m_display(display)
    {
        XSetWindowAttributes attributes {};
        attributes.override_redirect = True;
        m_frame = XCreateWindow(display, DefaultRootWindow(display), 100, 100, 200, 200, 0, CopyFromParent, InputOutput,
            CopyFromParent, CWOverrideRedirect, &attributes);
        const Window client = XCreateSimpleWindow(display, m_frame, 10, 10, 180, 180, 0, 0, 0);
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        XChangeProperty(display, client, pidAtom, XA_CARDINAL, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&pid), 1);
        XMapWindow(display, client);
        XMapRaised(display, m_frame);
        XSync(display, False);
    }
    ~FramedWindow()
    {
        XDestroyWindow(m_display, m_frame);
        XSync(m_display, False);
    }

private:
    Display* m_display;
    Window m_frame = 0;
};

TEST(X11OutsideClickMonitorTest, PressesOnOurOwnWindowsAreNotReported)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    struct Case {
        const char* what;
        unsigned long pid;
        QPoint press;
        bool reported;
    };
    const unsigned long ours = static_cast<unsigned long>(getpid());
    const Case cases[] = {
        {"our window", ours, QPoint(200, 200), false},
        {"the frame around our window", ours, QPoint(104, 104), true},
        {"another process's window", static_cast<unsigned long>(getppid()), QPoint(200, 200), true},
    };
    X11OutsideClickMonitor monitor;
    ASSERT_TRUE(monitor.isConnected());
    QList<QPoint> clicks;
    monitor.setClickedHandler([&](QPoint position) { clicks.append(position); });
    monitor.setArmed(true);
    Display* display = XOpenDisplay(nullptr);
    // Armed once a press on the bare desktop comes back.
    ASSERT_TRUE(waitUntil([&] {
        clickAt(display, 20, 20);
        pumpFor(100);
        return !clicks.isEmpty();
    }));
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        clicks.clear();
        {
            const FramedWindow window(display, item.pid);
            clickAt(display, item.press.x(), item.press.y());
            // The monitor reads what lies under the pointer after the press: the pointer and the window stay a while.
            pumpFor(300);
        }
        // Once the window is gone, a press at the same place is on the bare desktop: reported, after the case's.
        const qsizetype before = clicks.size();
        clickAt(display, item.press.x(), item.press.y());
        ASSERT_TRUE(waitUntil([&] { return clicks.size() > before; }));
        const QList<QPoint> expected
            = item.reported ? QList<QPoint> {item.press, item.press} : QList<QPoint> {item.press};
        EXPECT_EQ(clicks, expected);
    }
    XCloseDisplay(display);
}

} // namespace
} // namespace tovanel
