#pragma once

#include "platform/KeyStrokeSink.h"

namespace tovanel {

class VirtualKeyboard;
class WaylandFrontmostApplication;

// The paste stroke in a Wayland session: through our virtual keyboard where the compositor offers one (it reaches
// native and XWayland windows alike); else through XTest, which reaches XWayland windows only. So without a virtual
// keyboard a stroke can be posted only while the application it goes to (the last one in front that is not ours) is
// an XWayland window, and the item then stays on the clipboard for the user's own Ctrl+V.
class WaylandKeyStrokeSink final : public KeyStrokeSink {
public:
    // `virtualKeyboard` null: none offered. All outlive this object.
    WaylandKeyStrokeSink(
        KeyStrokeSink& xtest, VirtualKeyboard* virtualKeyboard, const WaylandFrontmostApplication& frontmost);

    bool canPost() const override;
    bool post(const KeyStroke& stroke) override;
    bool onWayland() const override { return true; }

    // Whether the stroke's target is a window that XTest reaches: an X11 window, or none known (taken as one).
    static bool reachesXWayland(quint64 window);

private:
    bool virtualKeyboardUp() const;

    KeyStrokeSink& m_xtest;
    VirtualKeyboard* m_virtualKeyboard;
    const WaylandFrontmostApplication& m_frontmost;
};

} // namespace tovanel
