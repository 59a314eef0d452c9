#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// One global the compositor offers: its number in the registry, its interface and the newest version it speaks.
struct WaylandGlobal {
    quint32 name = 0;
    QString interface;
    quint32 version = 0;

    bool operator==(const WaylandGlobal&) const = default;
};

// Which road each platform seam takes in a Wayland session, chosen once at start from the compositor's globals. A seam
// whose protocol the compositor does not offer takes the X11 road through XWayland.
struct WaylandRoads {
    enum class Clipboard {
        x11, // XWayland's clipboard bridge
        extDataControl, // ext_data_control_manager_v1
        wlrDataControl, // zwlr_data_control_manager_v1
    };

    Clipboard clipboard = Clipboard::x11;
    // zwlr_foreign_toplevel_manager_v1: the application of the activated native window (else XWayland's active
    // window alone).
    bool foreignToplevels = false;
    // zwp_virtual_keyboard_manager_v1: the paste stroke reaches native windows (else XTest, for XWayland windows).
    bool virtualKeyboard = false;

    // The globals to bind, each with the version to bind it at (the newest both sides speak). Data control and the
    // virtual keyboard work on a seat: without one they are not chosen.
    std::optional<WaylandGlobal> seat;
    std::optional<WaylandGlobal> dataControl;
    std::optional<WaylandGlobal> toplevelManager;
    std::optional<WaylandGlobal> virtualKeyboardManager;

    // The data-control family of the ext protocols, the wlroots family's where it alone is offered.
    static WaylandRoads choose(const QList<WaylandGlobal>& globals);

    // For the log: "clipboard ext-data-control, frontmost foreign-toplevel, paste stroke virtual-keyboard".
    QString describe() const;
};

} // namespace tovanel
