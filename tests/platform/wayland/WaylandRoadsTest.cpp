/*
 * Checks how the globals a compositor advertises become a choice of protocol for each seam, with
 * X11 as the fallback. Two tests hand made-up globals straight to WaylandRoads::choose and look at
 * the roads taken and the versions to bind. A third sends the same call the list that a real
 * connection read from a fake compositor, and the last covers a connection that cannot be opened.
 */
#include "platform/wayland/WaylandRoads.h"

#include "FakeCompositor.h"
#include "platform/wayland/WaylandConnection.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Clipboard = WaylandRoads::Clipboard;

WaylandGlobal global(const char* interface, quint32 version)
{
    // The counter lives across calls and tests, so each global made here has its own name, as in a
    // registry, where a client binds by that number.
    static quint32 name = 1;
    return WaylandGlobal {name++, QString::fromLatin1(interface), version};
}

TEST(WaylandRoadsTest, EachSeamTakesTheProtocolTheCompositorOffersElseTheX11Road)
{
    struct Case {
        const char* what;
        QList<WaylandGlobal> globals;
        Clipboard clipboard;
        bool toplevels;
        bool virtualKeyboard;
    };
    const WaylandGlobal seat = global("wl_seat", 8);
    const WaylandGlobal ext = global("ext_data_control_manager_v1", 1);
    const WaylandGlobal wlr = global("zwlr_data_control_manager_v1", 2);
    const WaylandGlobal toplevels = global("zwlr_foreign_toplevel_manager_v1", 3);
    const WaylandGlobal keyboard = global("zwp_virtual_keyboard_manager_v1", 1);
    // The clipboard and the keyboard need a seat as well as their manager, while toplevels need
    // only the manager. The third case lists wlr before ext and still expects ext, so the
    // preference does not come from the order of the globals.
    const QList<Case> cases {
        {"GNOME's Mutter: nothing of ours", {seat, global("wl_compositor", 5)}, Clipboard::x11, false, false},
        {"sway 1.7", {seat, wlr, toplevels, keyboard}, Clipboard::wlrDataControl, true, true},
        {"both data-control families: ext wins", {seat, wlr, ext}, Clipboard::extDataControl, false, false},
        {"KDE Plasma: data control, no toplevels of ours", {seat, wlr, keyboard}, Clipboard::wlrDataControl, false,
            true},
        {"no seat: no data control, no keyboard", {wlr, toplevels, keyboard}, Clipboard::x11, true, false},
        {"a version 0 global is no offer", {seat, global("zwlr_data_control_manager_v1", 0)}, Clipboard::x11, false,
            false},
    };
    for (const Case& example : cases) {
        const WaylandRoads roads = WaylandRoads::choose(example.globals);
        EXPECT_EQ(roads.clipboard, example.clipboard) << example.what;
        EXPECT_EQ(roads.foreignToplevels, example.toplevels) << example.what;
        EXPECT_EQ(roads.virtualKeyboard, example.virtualKeyboard) << example.what;
        // The clipboard road and the global to bind for it must agree: data control without a
        // global would leave nothing to bind.
        EXPECT_EQ(roads.dataControl.has_value(), example.clipboard != Clipboard::x11) << example.what;
    }
}

TEST(WaylandRoadsTest, GlobalsAreBoundAtTheNewestVersionBothSidesSpeak)
{
    const WaylandRoads roads = WaylandRoads::choose({global("wl_seat", 9), global("zwlr_data_control_manager_v1", 2),
        global("zwlr_foreign_toplevel_manager_v1", 5), global("zwp_virtual_keyboard_manager_v1", 1)});
    // The checks below read through all four, so a missing one has to end the test here.
    ASSERT_TRUE(roads.seat && roads.dataControl && roads.toplevelManager && roads.virtualKeyboardManager);
    EXPECT_EQ(roads.seat->version, 1u);
    // Version 2 brings only the primary selection, which capture does not follow.
    EXPECT_EQ(roads.dataControl->version, 1u);
    // Offered at 5 but taken at 3: the version is capped on this side too, since a client may only
    // use what both ends know.
    EXPECT_EQ(roads.toplevelManager->version, 3u);
    EXPECT_EQ(roads.virtualKeyboardManager->version, 1u);
}

TEST(WaylandRoadsTest, TheRoadsComeFromTheGlobalsARealConnectionLists)
{
    struct Case {
        testing::FakeCompositor::Globals globals;
        Clipboard clipboard;
        bool toplevels;
        bool virtualKeyboard;
    };
    const QList<Case> cases {
        {{true, true, true, true, true}, Clipboard::extDataControl, true, true},
        {{true, false, true, false, false}, Clipboard::wlrDataControl, false, false},
        {{true, false, false, false, false}, Clipboard::x11, false, false},
    };
    for (const Case& example : cases) {
        // The compositor is declared before the connection, so it is destroyed after it and the
        // socket outlives its client.
        testing::FakeCompositor compositor(example.globals);
        WaylandConnection connection(compositor.socketPath());
        // A failed connection lists no globals, and the X11 case would then pass for the wrong
        // reason.
        ASSERT_TRUE(connection.isOpen()) << connection.failure().toStdString();
        const WaylandRoads roads = WaylandRoads::choose(connection.globals());
        EXPECT_EQ(roads.clipboard, example.clipboard);
        EXPECT_EQ(roads.foreignToplevels, example.toplevels);
        EXPECT_EQ(roads.virtualKeyboard, example.virtualKeyboard);
    }
}

TEST(WaylandRoadsTest, NoCompositorAtTheNameIsAFailureThatLeavesEveryRoadToX11)
{
    WaylandConnection connection("/nonexistent/wayland-0", 500);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(connection.failure().contains(QStringLiteral("no Wayland compositor answers")))
        << connection.failure().toStdString();
    // With no seat and no managers in the list, choose has nothing to pick but X11.
    EXPECT_TRUE(connection.globals().isEmpty());
}

} // namespace
} // namespace tovanel
