#pragma once

#include <QString>

namespace tovanel {

// A stored hot key (virtual key code and modifier mask, ⌘ Ctrl, ⌥ Alt, ⌃ Super, ⇧ Shift) as the global shortcuts
// portal takes a preferred trigger: its modifiers (CTRL, ALT, SHIFT, LOGO) and the key's keysym name on the US
// layout, joined with "+" ("CTRL+SHIFT+v"). The key is named by its position, as the X11 grab takes it. Empty for a
// key without a place on the keyboard.
//
// The first call compiles the US keymap from the XKB data files: call it off the GUI thread.
QString portalTrigger(quint32 keyCode, quint32 carbonModifiers);

} // namespace tovanel
