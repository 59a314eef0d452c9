#include "popup/views/PanelEdgeResize.h"

#include "ui/hover/HoverArbiter.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tovanel {

PanelEdgeResize::PanelEdgeResize(QWidget* panel)
    : QObject(panel)
    , m_panel(panel)
{
    panel->installEventFilter(this);
    attach();
}

Qt::Edges PanelEdgeResize::edgesAt(const QPoint& position, const QSize& size)
{
    const int x = position.x();
    const int y = position.y();
    if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) {
        return {};
    }
    const bool nearLeft = x < kEdgeMargin;
    const bool nearRight = x >= size.width() - kEdgeMargin;
    const bool nearTop = y < kEdgeMargin;
    const bool nearBottom = y >= size.height() - kEdgeMargin;
    Qt::Edges edges;
    // A corner is reached along either edge it joins, so it can be grabbed inside the rounded card.
    if (nearLeft || nearRight || nearTop || nearBottom) {
        if (nearLeft || ((nearTop || nearBottom) && x < kCornerReach)) {
            edges |= Qt::LeftEdge;
        }
        if (nearRight || ((nearTop || nearBottom) && x >= size.width() - kCornerReach)) {
            edges |= Qt::RightEdge;
        }
        if (nearTop || ((nearLeft || nearRight) && y < kCornerReach)) {
            edges |= Qt::TopEdge;
        }
        if (nearBottom || ((nearLeft || nearRight) && y >= size.height() - kCornerReach)) {
            edges |= Qt::BottomEdge;
        }
    }
    return edges;
}

Qt::CursorShape PanelEdgeResize::cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool fallingDiagonal = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return fallingDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) {
        return Qt::SizeHorCursor;
    }
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

void PanelEdgeResize::attach()
{
    QWindow* window = m_panel->windowHandle();
    if (window == nullptr || window == m_window) {
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    window->installEventFilter(this);
}

void PanelEdgeResize::showCursorFor(Qt::Edges edges, const QPoint& position)
{
    if (edges == m_shownEdges || !m_window) {
        return;
    }
    m_shownEdges = edges;
    if (edges != Qt::Edges()) {
        m_window->setCursor(cursorFor(edges));
        return;
    }
    // Back to the cursor of what is under the pointer.
    const QWidget* under = m_panel->childAt(position);
    m_window->setCursor(under != nullptr ? under->cursor() : m_panel->cursor());
}

QRect PanelEdgeResize::resizedFrame(
    const QRect& start, Qt::Edges edges, const QPoint& delta, const QSize& minimum, const QRect& bounds)
{
    // Each grabbed edge follows the pointer; the opposite edge stays where it was, and the size stays between the
    // panel's minimum and the screen's visible area.
    int left = start.left();
    int top = start.top();
    int right = start.left() + start.width();
    int bottom = start.top() + start.height();
    if (edges.testFlag(Qt::LeftEdge)) {
        left = std::clamp(left + delta.x(), std::min(bounds.left(), left), right - minimum.width());
    }
    if (edges.testFlag(Qt::RightEdge)) {
        right = std::clamp(right + delta.x(), left + minimum.width(), std::max(bounds.left() + bounds.width(), right));
    }
    if (edges.testFlag(Qt::TopEdge)) {
        top = std::clamp(top + delta.y(), std::min(bounds.top(), top), bottom - minimum.height());
    }
    if (edges.testFlag(Qt::BottomEdge)) {
        bottom
            = std::clamp(bottom + delta.y(), top + minimum.height(), std::max(bounds.top() + bounds.height(), bottom));
    }
    return QRect(left, top, right - left, bottom - top);
}

bool PanelEdgeResize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
            attach();
        }
        return false;
    }
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressedEdges && mouse->buttons().testFlag(Qt::LeftButton)) {
            // The press's implicit grab brings every motion here, also outside the panel.
            const QScreen* screen = m_window->screen();
            const QRect bounds = screen != nullptr ? screen->availableGeometry() : m_startFrame;
            m_panel->setGeometry(resizedFrame(m_startFrame, m_pressedEdges,
                mouse->globalPosition().toPoint() - m_pressGlobal, m_panel->minimumSize(), bounds));
            return true;
        }
        if (mouse->buttons() == Qt::NoButton) {
            showCursorFor(edgesAt(mouse->position().toPoint(), m_window->size()), mouse->position().toPoint());
        }
        return false;
    }
    case QEvent::Leave:
        if (!m_pressedEdges) {
            showCursorFor({}, QPoint(-1, -1));
        }
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->position().toPoint(), m_window->size());
        if (mouse->button() != Qt::LeftButton || !edges) {
            return false;
        }
        // The panel resizes itself rather than asking the window manager: a frameless window's system resize is
        // not honoured by every window manager, and the presenter hears the new size as it would a resize of
        // the window manager's. The press belongs to no widget below.
        m_pressedEdges = edges;
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_startFrame = m_panel->geometry();
        // No window manager tells of this resize: hover and the rows' cursors hold still until it ends.
        HoverArbiter::shared().windowWillStartLiveResize(QtHoverPlatform::idOf(m_panel->window()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_pressedEdges) {
            return false;
        }
        m_pressedEdges = {};
        HoverArbiter::shared().windowDidEndLiveResize();
        return true;
    default:
        return false;
    }
}

} // namespace tovanel
