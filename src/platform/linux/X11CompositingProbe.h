#pragma once

#include <functional>

namespace tovanel {

// Asks the X server, off the GUI thread on a connection of its own, whether a compositing manager owns the
// _NET_WM_CM_S<screen> selection of the default screen; `done` runs on the main thread with the answer (false when
// there is no display).
void probeCompositingManager(std::function<void(bool)> done);

} // namespace tovanel
