#include "platform/wayland/WaylandRoads.h"

#include <algorithm>

namespace tovanel {

namespace {

// The newest version of each interface our code speaks.
constexpr quint32 kSeatVersion = 1;
constexpr quint32 kExtDataControlVersion = 1;
// Version 2 adds the primary selection, which capture does not follow.
constexpr quint32 kWlrDataControlVersion = 1;
// Version 3 adds the parent event; nothing newer is defined.
constexpr quint32 kToplevelManagerVersion = 3;
constexpr quint32 kVirtualKeyboardVersion = 1;

// The first global of the interface, bound at the newest version both sides speak.
std::optional<WaylandGlobal> find(const QList<WaylandGlobal>& globals, const char* interface, quint32 newest)
{
    const auto found = std::find_if(globals.cbegin(), globals.cend(), [&](const WaylandGlobal& global) {
        return global.version >= 1 && global.interface == QLatin1String(interface);
    });
    if (found == globals.cend()) {
        return std::nullopt;
    }
    WaylandGlobal chosen = *found;
    chosen.version = std::min(chosen.version, newest);
    return chosen;
}

} // namespace

WaylandRoads WaylandRoads::choose(const QList<WaylandGlobal>& globals)
{
    WaylandRoads roads;
    roads.seat = find(globals, "wl_seat", kSeatVersion);
    if (roads.seat) {
        if ((roads.dataControl = find(globals, "ext_data_control_manager_v1", kExtDataControlVersion))) {
            roads.clipboard = Clipboard::extDataControl;
        } else if ((roads.dataControl = find(globals, "zwlr_data_control_manager_v1", kWlrDataControlVersion))) {
            roads.clipboard = Clipboard::wlrDataControl;
        }
        roads.virtualKeyboardManager = find(globals, "zwp_virtual_keyboard_manager_v1", kVirtualKeyboardVersion);
        roads.virtualKeyboard = roads.virtualKeyboardManager.has_value();
    }
    // Watching the toplevels needs no seat; asking for one to be activated does, and is left out without it.
    roads.toplevelManager = find(globals, "zwlr_foreign_toplevel_manager_v1", kToplevelManagerVersion);
    roads.foreignToplevels = roads.toplevelManager.has_value();
    return roads;
}

QString WaylandRoads::describe() const
{
    QString clipboardRoad;
    switch (clipboard) {
    case Clipboard::x11:
        clipboardRoad = QStringLiteral("XWayland");
        break;
    case Clipboard::extDataControl:
        clipboardRoad = QStringLiteral("ext-data-control");
        break;
    case Clipboard::wlrDataControl:
        clipboardRoad = QStringLiteral("wlr-data-control");
        break;
    }
    return QStringLiteral("clipboard %1, frontmost %2, paste stroke %3")
        .arg(clipboardRoad, foreignToplevels ? QStringLiteral("foreign-toplevel") : QStringLiteral("XWayland"),
            virtualKeyboard ? QStringLiteral("virtual-keyboard") : QStringLiteral("XTest"));
}

} // namespace tovanel
