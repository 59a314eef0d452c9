/*
 * Checks the geometry that decides where the popup opens, how large it may be and which height is
 * remembered for centred mode. Everything is computed in y-up coordinates, where an origin is the
 * bottom-left corner, and the last test covers the conversion from and to Qt's y-down ones. A fake
 * layout supplies screens and pointer, so each expected value can be worked out by hand from the
 * three screens below.
 */
#include "paste/PopupPositioner.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace PopupPositioner;

class FakeScreenLayout final : public ScreenLayout {
public:
    QList<ScreenFrames> screens() const override { return list; }
    std::optional<ScreenFrames> mainScreen() const override
    {
        // The first screen in the list is the main one, which makes it the fallback for a pointer
        // on no screen; an empty list leaves no fallback at all.
        return list.isEmpty() ? std::nullopt : std::optional(list.first());
    }
    QPointF mouseLocation() const override { return mouse; }

    QList<ScreenFrames> list;
    QPointF mouse;
};

// The primary screen 1920 × 1080 with a 40-point dock below and a 25-point bar above; a 1280 × 1024 screen to its
// right; a 500 × 800 screen, narrower than the panel, to its left.
const ScreenFrames kLeft {{0, 0, 1920, 1080}, {0, 40, 1920, 1015}};
// Frame and visible frame are equal here and on the narrow screen, so only the left screen shows
// whether the dock and bar are respected.
const ScreenFrames kRight {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}};
const ScreenFrames kNarrow {{-500, 0, 500, 800}, {-500, 0, 500, 800}};
const QSizeF kPanel {620, 440};

// The left screen must stay first in the list, because the fake reports the first as the main
// screen.
FakeScreenLayout desk(QPointF mouse)
{
    FakeScreenLayout layout;
    layout.list = {kLeft, kRight, kNarrow};
    layout.mouse = mouse;
    return layout;
}

TEST(PopupPositionerTest, PlacementInEveryModeAndEdgeCase)
{
    struct Case {
        const char* name;
        WindowPosition mode;
        QPointF mouse;
        std::optional<QPointF> lastOrigin;
        std::optional<double> fraction;
        QPointF expected;
    };
    const QPointF onLeft(900, 500);
    const QPointF onRight(2500, 500);
    // The left screen leaves the panel 1920 - 620 = 1300 points of travel across and 1015 - 440 =
    // 575 up; the right one leaves 660 and 584. Moving between screens keeps the share of travel:
    // (650, 327.5) is 650 / 1300 and 287.5 / 575, both 0.5, so the right screen gives 1920 + 330 =
    // 2250 and 292. The 8-point margin limits a corrected origin on the left screen to x 1292 and
    // y 607. At the cursor the gap is 6 points: 900 + 6 = 906, and 500 - 6 - 440 = 54.
    const Case cases[] = {
        {"far left of the left screen reopens 8 points in on the right screen", WindowPosition::lastPosition, onRight,
            QPointF(0, 40), std::nullopt, QPointF(1928, 8)},
        {"the middle of the left screen maps to the middle of the right", WindowPosition::lastPosition, onRight,
            QPointF(650, 327.5), std::nullopt, QPointF(2250, 292)},
        {"partly off the pointer's screen is pulled in 8 points", WindowPosition::lastPosition, onLeft,
            QPointF(1800, 900), std::nullopt, QPointF(1292, 607)},
        {"an origin on no screen is clamped into the pointer's", WindowPosition::lastPosition, onLeft,
            QPointF(5000, 5000), std::nullopt, QPointF(1292, 607)},
        {"an origin on the pointer's screen stays", WindowPosition::lastPosition, onLeft, QPointF(300, 200),
            std::nullopt, QPointF(300, 200)},
        {"nothing remembered: centred, 20 points above the bottom", WindowPosition::lastPosition, onLeft, std::nullopt,
            std::nullopt, QPointF(650, 60)},
        {"a source narrower than the panel gives a horizontal fraction of 0.5", WindowPosition::lastPosition, onLeft,
            QPointF(-400, 100), std::nullopt, QPointF(650, 40 + 575.0 * 100 / 360)},
        {"centred without a fraction", WindowPosition::centered, onLeft, QPointF(5, 5), std::nullopt, QPointF(650, 60)},
        {"centred at fraction 1: the top touches the visible frame", WindowPosition::centered, onLeft, std::nullopt,
            1.0, QPointF(650, 615)},
        {"centred at fraction 0: 8 points above the bottom", WindowPosition::centered, onLeft, std::nullopt, 0.0,
            QPointF(650, 48)},
        {"centred at a fraction beyond 1 counts as 1", WindowPosition::centered, onLeft, std::nullopt, 3.0,
            QPointF(650, 615)},
        {"centred on the right screen follows the pointer", WindowPosition::centered, onRight, std::nullopt, 0.5,
            QPointF(2250, 292)},
        {"at the cursor: down and to the right", WindowPosition::atCursor, onLeft, std::nullopt, std::nullopt,
            QPointF(906, 54)},
        {"at the cursor in the bottom-right corner: left of and above it", WindowPosition::atCursor, QPointF(1919, 41),
            std::nullopt, std::nullopt, QPointF(1292, 48)},
    };
    for (const Case& c : cases) {
        const FakeScreenLayout layout = desk(c.mouse);
        const std::optional<QPointF> origin = place(layout, c.mode, kPanel, c.lastOrigin, c.fraction);
        // Stops at the first case without an origin, since the next lines dereference it.
        ASSERT_TRUE(origin) << c.name;
        // A tolerance is needed because 575 * 100 / 360 has no exact binary value.
        EXPECT_NEAR(origin->x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(origin->y(), c.expected.y(), 1e-9) << c.name;
    }
}

TEST(PopupPositionerTest, WithoutAnyScreenThePanelStaysInEveryMode)
{
    // With no screens even the main-screen fallback is empty, so there is no origin to give,
    // remembered or not.
    FakeScreenLayout none;
    for (const WindowPosition mode :
        {WindowPosition::lastPosition, WindowPosition::centered, WindowPosition::atCursor}) {
        EXPECT_FALSE(place(none, mode, kPanel, QPointF(10, 10), 0.5));
        EXPECT_FALSE(place(none, mode, kPanel, std::nullopt, std::nullopt));
    }
}

TEST(PopupPositionerTest, TheScreenUnderTheMouseUsesTheYUpPointerTest)
{
    // The shared edge x = 1920 belongs to the right screen; the top edge of a frame is inside, the bottom edge
    // outside, and a pointer on no screen falls back to the main screen.
    EXPECT_EQ(screenUnderMouse(desk(QPointF(1920, 10))), kRight);
    EXPECT_EQ(screenUnderMouse(desk(QPointF(1919.5, 1080))), kLeft);
    EXPECT_EQ(screenUnderMouse(desk(QPointF(2000, 1024))), kRight);
    // The right screen ends at y = 1024, so 1050 lies above it and on no screen.
    EXPECT_EQ(screenUnderMouse(desk(QPointF(2000, 1050))), kLeft);
    // The x is within the narrow screen, but y = 0 is its excluded bottom edge, so the main screen
    // answers.
    EXPECT_EQ(screenUnderMouse(desk(QPointF(-100, 0))), kLeft);
}

TEST(PopupPositionerTest, TheCentredHeightFractionIsRecordedOnlyForTheUsersChangesInCentredMode)
{
    const UpRect visible = kLeft.visibleFrame;
    // A quarter of the way up: the height above the visible bottom is 143.75, and 143.75 / (1015 -
    // 440) = 0.25. These values are exact in binary, so the comparison below can be exact as well.
    const UpRect panel {650, 40 + 575 * 0.25, 620, 440};
    // As high as the visible frame, so the travel is 1015 - 1015 = 0 and a fraction would mean
    // dividing by zero.
    const UpRect tall {650, 40, 620, 1015};
    struct Case {
        const char* name;
        // In the rows below the first flag says that the user made the change, the second that it
        // was a resize, and the last value is the fraction stored so far.
        PopupPositioner::FrameChange change;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"a move by the user in centred mode", {true, false, WindowPosition::centered, panel, visible, {}}, 0.25},
        {"a move by code", {false, false, WindowPosition::centered, panel, visible, {}}, std::nullopt},
        {"a move in last-position mode", {true, false, WindowPosition::lastPosition, panel, visible, {}}, std::nullopt},
        {"a move in at-cursor mode", {true, false, WindowPosition::atCursor, panel, visible, {}}, std::nullopt},
        {"a panel without a screen", {true, false, WindowPosition::centered, panel, std::nullopt, {}}, std::nullopt},
        {"a resize never creates a fraction", {true, true, WindowPosition::centered, panel, visible, std::nullopt},
            std::nullopt},
        {"a resize updates a stored fraction", {true, true, WindowPosition::centered, panel, visible, 0.9}, 0.25},
        {"a panel as high as the frame has none", {true, false, WindowPosition::centered, tall, visible, {}},
            std::nullopt},
        {"below the frame clamps to 0", {true, false, WindowPosition::centered, {650, 0, 620, 440}, visible, {}}, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordedHeightFraction(c.change), c.expected) << c.name;
    }
}

TEST(PopupPositionerTest, ThePopupSizeStaysBetweenTheMinimumAndTheVisibleFrame)
{
    struct Case {
        std::optional<UpRect> visible;
        QSizeF proposed;
        QSizeF expected;
    };
    // The minimum of 360 × 420 wins over the visible frame: a 300 × 300 frame still gives 360 ×
    // 420. Each side is limited on its own, and without a frame there is no upper limit, so 5000 ×
    // 100 becomes 5000 × 420.
    const Case cases[] = {
        {kLeft.visibleFrame, {200, 200}, {360, 420}},
        {kLeft.visibleFrame, {620, 440}, {620, 440}},
        {kLeft.visibleFrame, {4000, 3000}, {1920, 1015}},
        {UpRect {0, 0, 300, 300}, {620, 440}, {360, 420}},
        {UpRect {0, 0, 300, 300}, {100, 100}, {360, 420}},
        {std::nullopt, {5000, 100}, {5000, 420}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clampedPopupSize(c.visible, c.proposed), c.expected)
            << c.proposed.width() << "×" << c.proposed.height();
    }
}

TEST(PopupPositionerTest, YUpConvertsAtTheWindowBoundaryFromThePrimaryScreensBottom)
{
    // A 1280 × 1024 screen right of a 1080-high primary, top-aligned in Qt's coordinates.
    const UpRect right = ScreenGeometry::fromYDown(1920, 0, 1280, 1024, 1080);
    EXPECT_EQ(right, (UpRect {1920, 56, 1280, 1024}));
    EXPECT_EQ(ScreenGeometry::toYDownTopLeft(right, 1080), QPointF(1920, 0));
    // A panel 440 high whose y-up origin is 60 has its y-down top at 1080 - 500.
    EXPECT_EQ(ScreenGeometry::toYDownTopLeft(UpRect {650, 60, 620, 440}, 1080), QPointF(650, 580));
    // A point has no height to subtract, so y is simply 1080 - 1080 = 0.
    EXPECT_EQ(ScreenGeometry::pointFromYDown(QPointF(100, 1080), 1080), QPointF(100, 0));
}

} // namespace
} // namespace tovanel
