/*
 * Builds the outline of a rounded callout with a triangular beak on one side. The radius is fitted
 * to the rectangle first, the beak's height is then limited by that radius, and the path uses
 * both.
 */
#include "popup/views/header/CalloutShape.h"

#include <algorithm>

namespace tovanel {

double CalloutShape::effectiveRadius(const QRectF& rect) const
{
    // The beak's depth is not part of the body. With a 200 × 20 rectangle, depth 8 and radius 12,
    // the limit is 10; a rectangle narrower than the beak gives a negative limit, raised to 0.
    const double limit = std::min(rect.height(), rect.width() - beakDepth) / 2;
    return std::max(0.0, std::min(cornerRadius, limit));
}

double CalloutShape::beakCenterY(const QRectF& rect) const
{
    const double r = effectiveRadius(rect);
    const double low = rect.top() + r + beakHalfHeight;
    const double high = rect.bottom() - r - beakHalfHeight;
    // Keeps the beak off the rounded corners: height 100, radius 10 and half height 6 allow 16 to
    // 84, so a wish for 5 becomes 16. Without such a range std::clamp would be undefined, and the
    // middle is used.
    if (beakCenterFromTop && high > low)
        return std::clamp(rect.top() + *beakCenterFromTop, low, high);
    return rect.center().y();
}

QPainterPath CalloutShape::path(const QRectF& rect) const
{
    const double r = effectiveRadius(rect);
    const double cy = beakCenterY(rect);
    const double h = beakHalfHeight;
    const double minX = rect.left(), minY = rect.top(), maxX = rect.right(), maxY = rect.bottom();
    QPainterPath path;
    if (beakSide == BeakSide::trailing) {
        // `bx` is the body's edge; only the beak's tip reaches `maxX`.
        const double bx = maxX - beakDepth;
        path.moveTo(minX + r, minY);
        path.lineTo(bx - r, minY);
        path.quadTo(bx, minY, bx, minY + r);
        path.lineTo(bx, cy - h);
        path.lineTo(maxX, cy);
        path.lineTo(bx, cy + h);
        path.lineTo(bx, maxY - r);
        path.quadTo(bx, maxY, bx - r, maxY);
        path.lineTo(minX + r, maxY);
        path.quadTo(minX, maxY, minX, maxY - r);
        path.lineTo(minX, minY + r);
        path.quadTo(minX, minY, minX + r, minY);
    } else {
        const double bx = minX + beakDepth;
        path.moveTo(bx + r, minY);
        path.lineTo(maxX - r, minY);
        path.quadTo(maxX, minY, maxX, minY + r);
        path.lineTo(maxX, maxY - r);
        path.quadTo(maxX, maxY, maxX - r, maxY);
        path.lineTo(bx + r, maxY);
        path.quadTo(bx, maxY, bx, maxY - r);
        path.lineTo(bx, cy + h);
        path.lineTo(minX, cy);
        path.lineTo(bx, cy - h);
        path.lineTo(bx, minY + r);
        path.quadTo(bx, minY, bx + r, minY);
    }
    path.closeSubpath();
    return path;
}

} // namespace tovanel
