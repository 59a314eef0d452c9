// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11OutsideClickMonitor.h"

#include <QList>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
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

} // namespace
} // namespace tovanel
