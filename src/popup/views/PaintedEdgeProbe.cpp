/*
 * Keeps one process-wide rectangle of the card as it lies on screen and answers how far it reaches
 * across a window frame. The probe filters the events of the card and of the window around it, and
 * writes the rectangle anew on moves, layout changes, showing and hiding. Publishing while the
 * window is not visible clears it, and readers then fall back to the frame.
 */
#include "popup/views/PaintedEdgeProbe.h"

#include "popup/views/QtScreenLayout.h"

#include <QEvent>

#include <algorithm>

namespace tovanel {

namespace PopupPaintedEdge {

namespace {
std::optional<UpRect>& stored()
{
    static std::optional<UpRect> rect;
    return rect;
}
} // namespace

std::optional<UpRect> paintedRect()
{
    return stored();
}

void setPaintedRect(std::optional<UpRect> rect)
{
    stored() = rect;
}

// Clamping the right side against the left keeps the width from turning negative. In a frame from
// 100 to 500, a painted 110 to 620 gives 110 to 500, and 20 to 60 gives 100 to 100.
std::pair<double, double> horizontalSpan(const UpRect& windowFrame)
{
    const std::optional<UpRect> painted = stored();
    if (!painted) {
        return {windowFrame.minX(), windowFrame.maxX()};
    }
    const double left = std::clamp(painted->minX(), windowFrame.minX(), windowFrame.maxX());
    const double right = std::clamp(painted->maxX(), left, windowFrame.maxX());
    return {left, right};
}

} // namespace PopupPaintedEdge

PaintedEdgeProbe::PaintedEdgeProbe(QWidget* card)
    : QWidget(card)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(0, 0);
    card->installEventFilter(this);
}

void PaintedEdgeProbe::publish()
{
    QWidget* card = parentWidget();
    if (card == nullptr || !card->window()->isVisible()) {
        PopupPaintedEdge::setPaintedRect(std::nullopt);
        return;
    }
    const QPoint topLeft = card->mapToGlobal(QPoint(0, 0));
    PopupPaintedEdge::setPaintedRect(QtScreenLayout::fromYDown(QRectF(QPointF(topLeft), QSizeF(card->size()))));
}

bool PaintedEdgeProbe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::Move:
        // Compared on the card's own events, because a new parent can put the card in another
        // window.
        if (watched == parentWidget() && m_watchedWindow != parentWidget()->window()) {
            // The card's window moves without moving the card inside it: follow the window too.
            if (m_watchedWindow != nullptr) {
                m_watchedWindow->removeEventFilter(this);
            }
            m_watchedWindow = parentWidget()->window();
            // A card that is its own window already has the filter from the constructor.
            if (m_watchedWindow != parentWidget()) {
                m_watchedWindow->installEventFilter(this);
            }
        }
        publish();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tovanel
