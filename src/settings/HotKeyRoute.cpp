/*
 * Turns the hot key's route into explanatory text, once for the settings and once for the welcome
 * window. Both functions switch on the kind alone and read the toggle command only for
 * xwaylandOnly, the one route where the user must bind it. An empty string means there is nothing
 * to explain.
 */
#include "settings/HotKeyRoute.h"

#include <QCoreApplication>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(HotKeyRoute)
};

} // namespace

QString hotKeyRouteNote(const HotKeyRoute& route)
{
    // The switch has no default, so a compiler that checks enum switches can point out a newly
    // added kind. The return after it covers a value outside the enum.
    switch (route.kind) {
    case HotKeyRoute::Kind::x11:
        return QString();
    case HotKeyRoute::Kind::portal:
        return Tr::tr("Your desktop’s global shortcuts carry this shortcut, so it opens Tovanel over any window.",
            "Shortcuts settings: note under the global shortcut on a Wayland desktop whose shortcuts portal bound it");
    case HotKeyRoute::Kind::xwaylandOnly:
        // The command replaces %1 after the line break, so a translation must keep both.
        return Tr::tr(
            "On this Wayland desktop the shortcut works while an X11 window is in front. To open Tovanel over "
            "any window, bind this command to a key in your desktop’s keyboard settings:\n%1",
            "Shortcuts settings: note under the global shortcut on a Wayland desktop without a shortcuts portal; %1 "
            "is the command to bind, keep it verbatim")
            .arg(route.toggleCommand);
    }
    return QString();
}

QString onboardingHotKeySubtitle(const HotKeyRoute& route)
{
    switch (route.kind) {
    case HotKeyRoute::Kind::x11:
        // Leaves the switch for the empty string at the end.
        break;
    case HotKeyRoute::Kind::portal:
        return Tr::tr("Press this hotkey to open Tovanel — click it to pick your own. Your desktop may ask you to "
                      "confirm it.",
            "Welcome window: the hot-key card's subtitle when the desktop's shortcuts portal carries the hot key");
    case HotKeyRoute::Kind::xwaylandOnly:
        return Tr::tr(
            "This hotkey works over X11 windows. To open Tovanel anywhere, bind “%1” to a key in your desktop’s "
            "keyboard settings.",
            "Welcome window: the hot-key card's subtitle on a Wayland desktop without a shortcuts portal; %1 is the "
            "command to bind, keep it verbatim")
            .arg(route.toggleCommand);
    }
    return QString();
}

} // namespace tovanel
