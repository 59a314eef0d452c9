#pragma once

#include <functional>

namespace tovanel {

// Asks the X server, off the GUI thread on a connection of its own, whether a manager owns a selection of the default
// screen; `done` runs on the main thread with the answer (false when there is no display).

// A compositing manager: the _NET_WM_CM_S<screen> selection.
void probeCompositingManager(std::function<void(bool)> done);
// An XEmbed tray (a system tray of the freedesktop.org protocol): the _NET_SYSTEM_TRAY_S<screen> selection.
void probeSystemTrayManager(std::function<void(bool)> done);

} // namespace tovanel
