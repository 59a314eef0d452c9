#include "popup/views/WindowDragHandle.h"

#include "ui/HoverArbiter.h"

#include <QMouseEvent>
#include <QWindow>

namespace tovanel {

WindowDragHandle::WindowDragHandle(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
}

void WindowDragHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || window()->windowHandle() == nullptr) {
        event->ignore();
        return;
    }
    // The window manager runs the move and the press ends there; hover stays quiet until the move is over, which
    // the window manager tells no one: the arbiter ends it at the next release or move it sees.
    HoverArbiter::shared().beginWindowDrag();
    const bool started = window()->windowHandle()->startSystemMove();
    HoverArbiter::shared().endWindowDrag();
    if (!started) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tovanel
