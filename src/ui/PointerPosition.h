#pragma once

#include <QPoint>

namespace tovanel {

// Where the pointer is on the desktop, in Qt's global coordinates (y down). While the installed pointer watcher is
// watching and the screens are not scaled, its latest reading (no round trip to the window system); else
// QCursor::pos(), which waits for the server's answer.
QPoint pointerPosition();

} // namespace tovanel
