/*
 * Flips y between y-down and y-up by subtracting it from the primary screen's bottom edge; x is
 * unchanged.
 */
#include "paste/ScreenGeometry.h"

namespace tovanel::ScreenGeometry {

UpRect fromYDown(double left, double top, double width, double height, double primaryBottom)
{
    // The rectangle's bottom edge becomes its origin: top 0 and height 30 with primaryBottom 1080
    // give y 1050.
    return UpRect {left, primaryBottom - (top + height), width, height};
}

QPointF toYDownTopLeft(const UpRect& rect, double primaryBottom)
{
    return {rect.x, primaryBottom - rect.maxY()};
}

QPointF pointFromYDown(QPointF point, double primaryBottom)
{
    return {point.x(), primaryBottom - point.y()};
}

} // namespace tovanel::ScreenGeometry
