#pragma once

#include "platform/WindowFocus.h"

namespace tovanel {

class WaylandFrontmostApplication;

// Focus in a Wayland session: X11 windows (ours, and other applications' on XWayland) through the X11 road; a native
// application's toplevel (ForeignToplevels' tagged window numbers) through the compositor's activate request, verified
// when the toplevel reports itself activated. Without the compositor's toplevels a native window cannot be raised:
// its read answers nothing, and the paste stroke is withheld as for a window that is gone.
class WaylandWindowFocus final : public WindowFocus {
public:
    // Both outlive this object.
    WaylandWindowFocus(WindowFocus& xwayland, WaylandFrontmostApplication& frontmost);

    void readFocusedWindow(
        const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done) override;
    void activate(quint64 window, quint64 time, std::function<void(bool verified)> done) override;
    void placeOnAllDesktops(quint64 window) override;
    void setKeptAbove(quint64 window, bool above) override;
    bool hasTerminated(const RunningApplication& application) const override;
    // The compositor's word: XWayland names our window active only once the compositor gave it the keyboard, while Qt
    // may count it focused on its own.
    std::optional<bool> ownWindowHasKeyboard(quint64 window) const override;
    void mapAgain(quint64 window) override;

private:
    WindowFocus& m_xwayland;
    WaylandFrontmostApplication& m_frontmost;
};

} // namespace tovanel
