#include "popup/views/header/CalloutShape.h"

#include <QList>
#include <QPointF>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The path's points in order: line ends and, for each quadratic corner, its control point and end point.
QList<QPointF> points(const QPainterPath& path)
{
    QList<QPointF> list;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        list.append(QPointF(e.x, e.y));
    }
    return list;
}

CalloutShape shape(CalloutShape::BeakSide side, std::optional<double> fromTop = std::nullopt)
{
    return CalloutShape {side, 8, 10, 12, fromTop};
}

} // namespace

TEST(CalloutShape, TrailingOutlineRunsClockwiseFromTheTopWithTheBeakOnTheBody)
{
    const QRectF r(0, 0, 108, 100);
    const QList<QPointF> p = points(shape(CalloutShape::BeakSide::trailing).path(r));
    // Qt stores a quadratic curve as a cubic one: two control points, then the end.
    ASSERT_GE(p.size(), 20);
    EXPECT_EQ(p.at(0), QPointF(12, 0));
    EXPECT_EQ(p.at(1), QPointF(88, 0));
    EXPECT_EQ(p.at(4), QPointF(100, 12)); // the top-right corner ends on the body's edge
    EXPECT_EQ(p.at(5), QPointF(100, 40));
    EXPECT_EQ(p.at(6), QPointF(108, 50)); // the tip, centred
    EXPECT_EQ(p.at(7), QPointF(100, 60));
    EXPECT_EQ(p.at(8), QPointF(100, 88));
}

TEST(CalloutShape, LeadingOutlineStartsOnTheBodyAndPointsLeft)
{
    const QRectF r(0, 0, 108, 100);
    const QList<QPointF> p = points(shape(CalloutShape::BeakSide::leading).path(r));
    EXPECT_EQ(p.at(0), QPointF(20, 0));
    EXPECT_EQ(p.at(1), QPointF(96, 0));
    EXPECT_TRUE(p.contains(QPointF(0, 50)));
    EXPECT_TRUE(p.contains(QPointF(8, 60)));
    EXPECT_TRUE(p.contains(QPointF(8, 40)));
    EXPECT_LT(p.indexOf(QPointF(8, 60)), p.indexOf(QPointF(0, 50))); // clockwise: up the left edge
}

TEST(CalloutShape, BeakPositionIsClampedBetweenTheCornersOrCentredWhenTooShort)
{
    const QRectF r(0, 10, 108, 100);
    struct Case {
        std::optional<double> fromTop;
        QRectF rect;
        double expected;
    } cases[] = {
        {std::nullopt, r, 60}, {50, r, 60},
        {0, r, 10 + 12 + 10}, // raised to where the top corner ends, plus the beak's half height
        {95, r, 110 - 12 - 10}, {5, QRectF(0, 0, 108, 44), 22}, // exactly 2·(r + h): centred although a place is given
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(shape(CalloutShape::BeakSide::leading, c.fromTop).beakCenterY(c.rect), c.expected);
}

TEST(CalloutShape, CornerRadiusFollowsTheBodyAndNeverGoesNegative)
{
    const CalloutShape s = shape(CalloutShape::BeakSide::trailing);
    EXPECT_DOUBLE_EQ(s.effectiveRadius(QRectF(0, 0, 108, 100)), 12);
    EXPECT_DOUBLE_EQ(s.effectiveRadius(QRectF(0, 0, 18, 100)), 5); // half of W − d
    EXPECT_DOUBLE_EQ(s.effectiveRadius(QRectF(0, 0, 200, 10)), 5); // half of H
    EXPECT_DOUBLE_EQ(s.effectiveRadius(QRectF(0, 0, 4, 100)), 0); // narrower than the beak
    const QPainterPath narrow = s.path(QRectF(0, 0, 4, 100));
    EXPECT_TRUE(narrow.boundingRect().isValid());
    EXPECT_LE(narrow.boundingRect().right(), 4);
}
