#pragma once

#include "ui/hover/HoverArbiter.h"
#include "ui/hover/HoverProbe.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

// A hover probe without a widget of its own: one row, or one hover button of a row, of a list that paints its rows
// itself. The list makes one per visible row (and button), gives it the rectangle in the list's viewport, and drops
// it when the row scrolls out of sight; the viewport clips it. Registered while it exists and the viewport is shown.
class LogicalHoverProbe final : public HoverProbe {
public:
    LogicalHoverProbe(QWidget* viewport, std::function<void(bool)> onHoverChange, bool showsHandCursor = false,
        HoverArbiter* arbiter = nullptr);
    ~LogicalHoverProbe() override;
    LogicalHoverProbe(const LogicalHoverProbe&) = delete;
    LogicalHoverProbe& operator=(const LogicalHoverProbe&) = delete;

    // The row's rectangle in the viewport's coordinates.
    void setRect(const QRectF& rectInViewport) { m_rect = rectInViewport; }
    const QRectF& rect() const { return m_rect; }

    HoverWindowId window() const override;
    QRectF boundsInWindow() const override;
    std::optional<QRectF> clipRectInWindow() const override;
    bool showsHandCursor() const override { return m_showsHandCursor; }
    void hoverChanged(bool hovered) override;

private:
    QPointer<QWidget> m_viewport;
    std::function<void(bool)> m_onHoverChange;
    bool m_showsHandCursor;
    HoverArbiter* m_arbiter;
    QRectF m_rect;
};

} // namespace tovanel
