/*
 * Paints a selection in layers, back to front: the fill first, then the thin strokes or the bar
 * over it. paintSelectionBackground picks the branch by the variant held in the style and builds
 * it from the small helpers, which set their own pen and brush and so do not depend on each
 * other's painter state.
 */
#include "popup/views/rows/SelectionBackground.h"

#include <QLinearGradient>
#include <QPainter>

namespace tovanel {

namespace {

// A pen straddles its path, so the path moves in by half the width and its radius shrinks by the
// same amount. With width 1 and radius 8 the path lies 0.5 inside with radius 7.5, and the
// stroke's outer edge meets the fill's edge.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush, double width)
{
    const double half = width / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brush, width));
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius - half, radius - half);
}

void hairline(QPainter& painter, const QRectF& rect, double radius, ColorScheme scheme)
{
    // White at 10% on dark and black at 6% on light, so the edge stands out against either scheme.
    const QColor color = scheme == ColorScheme::dark ? QColor::fromRgbF(1, 1, 1, 0.1) : QColor::fromRgbF(0, 0, 0, 0.06);
    strokeInside(painter, rect, radius, color, 0.5);
}

void topHighlight(QPainter& painter, const QRectF& rect, double radius, ColorScheme scheme)
{
    const QRectF inset = rect.adjusted(0.25, 0.25, -0.25, -0.25);
    // The gradient runs from the top edge to mid-height and is fully transparent from there down.
    // The whole outline is stroked, but only its upper half shows, strongest at the top.
    QLinearGradient gradient(inset.topLeft(), QPointF(inset.left(), inset.center().y()));
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, scheme == ColorScheme::dark ? 0.18 : 0.28));
    gradient.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(gradient), 0.5));
    painter.drawRoundedRect(inset, radius - 0.25, radius - 0.25);
}

void fill(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush)
{
    // Without this, the pen left by an earlier stroke would outline the shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

bool selectionIsFilled(const SelectionStyle& style)
{
    // Raised card and tint answer false, although both paint a fill of their own.
    return std::holds_alternative<SelectionStyle::Solid>(style.value)
        || std::holds_alternative<SelectionStyle::Gradient>(style.value);
}

void paintSelectionBackground(
    QPainter& painter, const QRectF& rect, const SelectionStyle& style, ColorScheme scheme, double radius)
{
    // The helpers change pen, brush and render hints; the matching restore gives the caller its
    // painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto* solid = std::get_if<SelectionStyle::Solid>(&style.value)) {
        fill(painter, rect, radius, solid->fill);
        hairline(painter, rect, radius, scheme);
        topHighlight(painter, rect, radius, scheme);
    } else if (const auto* card = std::get_if<SelectionStyle::RaisedCard>(&style.value)) {
        fill(painter, rect, radius, card->fill);
        hairline(painter, rect, radius, scheme);
        topHighlight(painter, rect, radius, scheme);
    } else if (const auto* gradient = std::get_if<SelectionStyle::Gradient>(&style.value)) {
        QLinearGradient brush(rect.topLeft(), rect.topRight());
        brush.setColorAt(0, gradient->start);
        brush.setColorAt(1, gradient->end);
        fill(painter, rect, radius, brush);
        topHighlight(painter, rect, radius, scheme);
    } else if (const auto* tint = std::get_if<SelectionStyle::Tint>(&style.value)) {
        fill(painter, rect, radius, tint->fill);
        strokeInside(painter, rect, radius, tint->ring, 1);
        if (tint->bar) {
            // The bar starts just inside the 1-wide ring and stops 5 short of the top and bottom:
            // a row 40 high gets a bar 30 high. Below a height of 10 the bar's height stays at
            // zero instead of turning negative.
            const QRectF bar(rect.left() + 1, rect.top() + 5, 3, std::max(0.0, rect.height() - 10));
            fill(painter, bar, 1.5, *tint->bar);
        }
    }
    painter.restore();
}

} // namespace tovanel
