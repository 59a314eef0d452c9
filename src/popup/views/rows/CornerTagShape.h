#pragma once

#include <QPainterPath>
#include <QRectF>

namespace tovanel {

// The collection wedge in a row's top-left corner: a right triangle in the top-left s × s square of the rectangle
// (s = the shorter side), its right-angle corner rounded like the row's corner and its two 45° tips rounded.
struct CornerTagShape {
    double cornerRadius = 7;
    double tipRadius = 1.75;

    QPainterPath path(const QRectF& rect) const;
};

} // namespace tovanel
