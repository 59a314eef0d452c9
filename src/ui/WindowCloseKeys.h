#pragma once

class QKeyEvent;
class QWidget;

namespace tovanel {

// Escape and Ctrl+W close a window, as they close a dialog or a preferences window on this desktop. Ctrl+W is a
// window shortcut, so that it closes the window from every control, a picker (which would take it as a letter to
// search its entries) included; Escape closes it once no control of it took the key. An armed shortcut recorder keeps
// both: it takes the shortcut override. The window closes as through its close button (its close event runs).
namespace WindowCloseKeys {

// Gives the top-level window both keys.
void install(QWidget* window);
// Whether the key press is one of them (Escape, Ctrl+W, the desktop's Close).
bool closesWindow(const QKeyEvent& event);

} // namespace WindowCloseKeys

} // namespace tovanel
