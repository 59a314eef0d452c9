#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace tovanel {

// A rectangle in y-up screen coordinates: the origin is the bottom-left corner of the primary screen, y grows
// upwards, and a rectangle's origin is its bottom-left corner. The placement rules are written this way; the window
// boundary converts from and to Qt's y-down coordinates (ScreenGeometry::fromYDown and toYDown).
struct UpRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return x; }
    double maxX() const { return x + width; }
    double midX() const { return x + width / 2; }
    double minY() const { return y; }
    double maxY() const { return y + height; }
    QPointF origin() const { return {x, y}; }
    QSizeF size() const { return {width, height}; }

    // Half-open on both axes: minX <= x < maxX and minY <= y < maxY.
    bool contains(QPointF point) const
    {
        return point.x() >= minX() && point.x() < maxX() && point.y() >= minY() && point.y() < maxY();
    }
    // The pointer test of a y-up desktop: the bottom edge is outside, the top edge inside.
    bool containsMouse(QPointF point) const
    {
        return point.x() >= minX() && point.x() < maxX() && point.y() > minY() && point.y() <= maxY();
    }

    bool operator==(const UpRect&) const = default;
};

// One screen: its whole frame and its visible frame (without panels and docks), both y-up.
struct ScreenFrames {
    UpRect frame;
    UpRect visibleFrame;
    bool operator==(const ScreenFrames&) const = default;
};

// The screens as the placement reads them: in the desktop's order, the main (primary) screen, and the pointer.
class ScreenLayout {
public:
    virtual ~ScreenLayout() = default;
    virtual QList<ScreenFrames> screens() const = 0;
    virtual std::optional<ScreenFrames> mainScreen() const = 0;
    virtual QPointF mouseLocation() const = 0;
};

namespace ScreenGeometry {

// Converts a y-down rectangle (Qt's screen coordinates) given as left, top, width and height, with the primary
// screen's bottom edge at `primaryBottom` (y-down), to y-up; and back. Points convert the same way.
UpRect fromYDown(double left, double top, double width, double height, double primaryBottom);
// The y-down top-left corner of a y-up rectangle.
QPointF toYDownTopLeft(const UpRect& rect, double primaryBottom);
QPointF pointFromYDown(QPointF point, double primaryBottom);

} // namespace ScreenGeometry

} // namespace tovanel
