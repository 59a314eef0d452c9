#pragma once

#include <QString>

namespace tovanel {

// How the global hot key reaches Tovanel in this session, for the views that say so. On X11 the key grab sees every
// press. On a Wayland desktop the grab sees presses only while an XWayland window has the keyboard; the desktop's
// global-shortcuts portal, where it offers one and has bound the key, sees them over every window; without it the
// user binds the toggle command in the desktop's own keyboard settings.
struct HotKeyRoute {
    enum class Kind {
        x11,
        portal,
        xwaylandOnly,
    };

    Kind kind = Kind::x11;
    // The command that shows or hides the popup, as the user would bind it ("tovanel --toggle").
    QString toggleCommand;

    bool operator==(const HotKeyRoute&) const = default;
};

// The Shortcuts tab's note under the hot key: which way the key comes in, and without the portal the command to bind
// (on a line of its own). Empty on X11, where the key simply works.
QString hotKeyRouteNote(const HotKeyRoute& route);

// The welcome window's hot-key card subtitle for a Wayland route; empty on X11, where the card says what it always
// says.
QString onboardingHotKeySubtitle(const HotKeyRoute& route);

} // namespace tovanel
