#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace tovanel {

// A rounded rectangle with a pointed beak on its left (leading) or right (trailing) side: the outline of the side
// preview card. The body is the rectangle narrowed by the beak's depth on the beak side; its corners are quadratic
// curves, and the outline runs clockwise on screen from the top edge.
struct CalloutShape {
    enum class BeakSide { leading, trailing };

    BeakSide beakSide = BeakSide::leading;
    double beakDepth = 0;
    double beakHalfHeight = 0;
    double cornerRadius = 0;
    // From the rectangle's top; none centres the beak.
    std::optional<double> beakCenterFromTop;

    // The corner radius in `rect`: at most the requested one and half the body's smaller side, never negative (a
    // rectangle narrower than the beak's depth gets square corners rather than a malformed outline).
    double effectiveRadius(const QRectF& rect) const;
    // The beak's vertical centre in `rect`: the requested place kept between the two corners on the beak side, or the
    // middle when none is requested or the rectangle is too short for the beak between its corners.
    double beakCenterY(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;
};

} // namespace tovanel
