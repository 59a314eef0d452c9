#pragma once

#include "platform/wayland/VirtualKeyStrokes.h"
#include "platform/wayland/WaylandConnection.h"

#include <atomic>

struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace tovanel {

// A keyboard of our own on the seat, through zwp_virtual_keyboard_manager_v1, whose keys reach the surface that has
// the keyboard: native windows and XWayland's alike. It brings its own keymap (VirtualKeymap), sent before any key.
// Every method but `available` and `post` runs on the connection's thread.
class VirtualKeyboard final : public WaylandConnection::Client {
public:
    // Attaches itself to the connection, and detaches when destroyed; the connection outlives it.
    VirtualKeyboard(WaylandConnection& connection, WaylandGlobal manager, WaylandGlobal seat);
    ~VirtualKeyboard() override;

    // The keyboard exists and has its keymap. Any thread.
    bool available() const { return m_available.load(); }
    // Types the stroke on the connection's thread; false (nothing typed) when unavailable or the key has no place.
    // Any thread.
    bool post(const KeyStroke& stroke);

    void attached(WaylandConnection& connection) override;
    void detaching() override;

private:
    void send(const QList<VirtualKeyEvent>& events);

    WaylandConnection& m_connection;
    WaylandGlobal m_managerGlobal;
    WaylandGlobal m_seatGlobal;
    std::atomic<bool> m_available {false};
    // Written on the thread before `available` turns true; read by `post` only afterwards.
    std::optional<VirtualKeymap> m_keymap;
    zwp_virtual_keyboard_manager_v1* m_manager = nullptr;
    wl_proxy* m_seat = nullptr;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
};

} // namespace tovanel
