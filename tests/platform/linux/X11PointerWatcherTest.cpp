// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11PointerWatcher.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::waitUntil;

void moveTo(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XSync(display, False);
}

// Readings come only while watched, follow the pointer, and one taken before a watch ended is not handed out after
// the next starts (it may be stale by then).
TEST(X11PointerWatcherTest, ReadsThePointerOnlyWhileWatched)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    Display* display = XOpenDisplay(nullptr);
    moveTo(display, 120, 80);
    X11PointerWatcher watcher;
    ASSERT_TRUE(watcher.isConnected());
    EXPECT_FALSE(watcher.latest().has_value());

    watcher.setWatching(true);
    ASSERT_TRUE(waitUntil([&] { return watcher.latest() == QPoint(120, 80); }));
    moveTo(display, 300, 210);
    ASSERT_TRUE(waitUntil([&] { return watcher.latest() == QPoint(300, 210); }));

    watcher.setWatching(false);
    EXPECT_FALSE(watcher.latest().has_value());
    moveTo(display, 5, 7);
    watcher.setWatching(true);
    // Either nothing yet, or a reading of the new watch: never the position the last watch left.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<QPoint> reading = watcher.latest();
        EXPECT_NE(reading, std::optional<QPoint>(QPoint(300, 210)));
        return reading == QPoint(5, 7);
    }));

    watcher.closeConnection();
    EXPECT_FALSE(watcher.latest().has_value());
    XCloseDisplay(display);
}

} // namespace
} // namespace tovanel
