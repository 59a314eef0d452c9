// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11SelectionProbe.h"

#include <X11/Xlib.h>
#include <optional>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::waitUntil;

std::optional<bool> askTray()
{
    std::optional<bool> answer;
    probeSystemTrayManager([&answer](bool owned) { answer = owned; });
    waitUntil([&answer] { return answer.has_value(); });
    return answer;
}

TEST(X11SelectionProbe, AnXEmbedTrayIsTheOwnerOfTheScreensTraySelection)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    if (XGetSelectionOwner(display, selection) != None) {
        XCloseDisplay(display);
        GTEST_SKIP() << "a tray runs on this display";
    }
    EXPECT_EQ(askTray(), std::optional<bool>(false));

    // A tray manager takes the selection with a window of its own.
    const Window manager = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, selection, manager, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(askTray(), std::optional<bool>(true));
    XDestroyWindow(display, manager);
    XSync(display, False);
    EXPECT_EQ(askTray(), std::optional<bool>(false)) << "the selection goes with its window";
    XCloseDisplay(display);
}

} // namespace
} // namespace tovanel
