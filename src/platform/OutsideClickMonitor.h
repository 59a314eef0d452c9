#pragma once

#include <QPoint>

#include <functional>

namespace tovanel {

// Presses of a pointer button anywhere on the desktop, also over other applications' windows, reported while armed.
// Presses on the application's own windows (the popup, its menus) are not reported: the window system decides that at
// the press, where the GUI thread's idea of where its windows are may lag behind. Used while the popup is up to notice
// clicks outside it that do not move the keyboard focus.
class OutsideClickMonitor {
public:
    // The pointer's position at the press, in the desktop's device pixels (y down).
    using Clicked = std::function<void(QPoint position)>;

    virtual ~OutsideClickMonitor() = default;
    // `clicked` runs on the GUI thread.
    virtual void setClickedHandler(Clicked clicked) = 0;
    virtual void setArmed(bool armed) = 0;
};

} // namespace tovanel
