#include "popup/views/PanelEdgeResize.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
        if (mouse->buttons() == Qt::NoButton) {
            showCursorFor(edgesAt(mouse->position().toPoint(), m_window->size()), mouse->position().toPoint());
        }
        return false;
    }
    case QEvent::Leave:
        showCursorFor({}, QPoint(-1, -1));
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->position().toPoint(), m_window->size());
        if (mouse->button() != Qt::LeftButton || !edges) {
            return false;
        }
        // The window manager keeps the live size within the size hints: at most the screen's visible area.
        if (const QScreen* screen = m_window->screen()) {
            m_panel->setMaximumSize(screen->availableSize());
        }
        return m_window->startSystemResize(edges);
    }
    default:
        return false;
    }
}

} // namespace tovanel
