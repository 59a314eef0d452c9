#include "popup/views/WindowDragHandle.h"

#include "ui/hover/HoverArbiter.h"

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
    // Accepted, so the press's motion and release come here.
    m_pressPending = true;
    event->accept();
}

void WindowDragHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPending || !event->buttons().testFlag(Qt::LeftButton) || window()->windowHandle() == nullptr) {
        event->ignore();
        return;
    }
    // The window manager runs the move, holding the pointer and the keyboard, and tells no one when it is over: hover
    // stays quiet, and the popup's resign waits, until the hover arbiter sees the buttons up.
    HoverArbiter::shared().beginWindowDrag();
    const bool started = window()->windowHandle()->startSystemMove();
    HoverArbiter::shared().endWindowDrag();
    // Once the move is under way, the release Qt reports is the window manager's; without a move it still clicks.
    m_pressPending = !started;
    event->accept();
}

void WindowDragHandle::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressPending && event->button() == Qt::LeftButton;
    m_pressPending = false;
    if (click && onClick) {
        onClick(event->position().toPoint());
    }
    event->accept();
}

} // namespace tovanel
