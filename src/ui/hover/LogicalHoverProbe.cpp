/*
 * Lets the arbiter treat a painted row like a widget: the stored viewport rectangle is shifted
 * into window coordinates on each query, and hover changes go to the callback given at
 * construction.
 */
#include "ui/hover/LogicalHoverProbe.h"

namespace tovanel {

LogicalHoverProbe::LogicalHoverProbe(
    QWidget* viewport, std::function<void(bool)> onHoverChange, bool showsHandCursor, HoverArbiter* arbiter)
    : m_viewport(viewport)
    , m_onHoverChange(std::move(onHoverChange))
    , m_showsHandCursor(showsHandCursor)
    , m_arbiter(arbiter != nullptr ? arbiter : &HoverArbiter::shared())
{
    m_arbiter->registerProbe(this);
}

LogicalHoverProbe::~LogicalHoverProbe()
{
    m_arbiter->forgetProbe(this);
}

HoverWindowId LogicalHoverProbe::window() const
{
    // A viewport that is hidden or gone puts the probe in no window, so it is never lit.
    if (m_viewport == nullptr || !m_viewport->isVisible()) {
        return nullptr;
    }
    return m_viewport->window();
}

QRectF LogicalHoverProbe::boundsInWindow() const
{
    // The QPointer turns null once the viewport is destroyed, so a probe may outlive it.
    if (m_viewport == nullptr) {
        return {};
    }
    // With the viewport at (10, 40) in its window, a row at (0, 20) gives (10, 60).
    return m_rect.translated(QPointF(m_viewport->mapTo(m_viewport->window(), QPoint(0, 0))));
}

std::optional<QRectF> LogicalHoverProbe::clipRectInWindow() const
{
    if (m_viewport == nullptr) {
        return std::nullopt;
    }
    return QRectF(QPointF(m_viewport->mapTo(m_viewport->window(), QPoint(0, 0))), QSizeF(m_viewport->size()));
}

void LogicalHoverProbe::hoverChanged(bool hovered)
{
    if (m_onHoverChange) {
        m_onHoverChange(hovered);
    }
}

} // namespace tovanel
