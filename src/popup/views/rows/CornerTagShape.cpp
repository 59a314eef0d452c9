/*
 * Builds a triangle in the rectangle's top-left corner, with that corner rounded and both sharp
 * tips softened.
 */
#include "popup/views/rows/CornerTagShape.h"

#include <algorithm>

namespace tovanel {

QPainterPath CornerTagShape::path(const QRectF& rect) const
{
    const double x = rect.x();
    const double y = rect.y();
    const double s = std::min(rect.width(), rect.height());
    const double r = std::min(s, cornerRadius);
    // The cap of a quarter side keeps the tips from consuming a small wedge: side 4 limits a 1.75
    // radius to 1.
    const double t = std::min(0.25 * s, tipRadius);
    // 0.5523: the cubic's factor for a quarter circle; 0.7071: 1/√2, along the hypotenuse.
    const double k = 0.5523 * r;
    const double u = 0.7071 * t;
    QPainterPath path;
    path.moveTo(x + r, y);
    path.cubicTo(x + r - k, y, x, y + r - k, x, y + r);
    path.lineTo(x, y + s - t);
    path.quadTo(x, y + s, x + u, y + s - u);
    path.lineTo(x + s - u, y + u);
    path.quadTo(x + s, y, x + s - t, y);
    path.closeSubpath();
    return path;
}

} // namespace tovanel
