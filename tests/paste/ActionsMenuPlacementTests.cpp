/*
 * Checks the geometry that places the actions menu and the share anchor, mostly as tables of
 * cases. The functions form a chain: a stored rectangle is resolved for the acting clip, turned
 * into a screen rectangle, matched to a screen's visible frame and finally turned into the menu's
 * pop-up point. Row and tile rectangles are measured down from the panel's top, while UpRect
 * measures up from the bottom of the screen, so most expected values come from flipping y within
 * the panel.
 */
#include "paste/ActionsMenuPlacement.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Resolution = ActionsMenuAnchorResolution;

const QUuid kActing = QUuid::createUuid();
const QUuid kOther = QUuid::createUuid();
const QRectF kRow(0, 100, 380, 32);
// The panel of the examples: x 500, y 300 (y-up), 400 × 600.
const UpRect kPanel {500, 300, 400, 600};

// A rectangle is used only when it is there and its id is the acting clip's, deferred or not.
// Anything else waits one turn for the store to catch up, and a second miss falls back instead of
// waiting again.
TEST(ActionsMenuPlacementTest, ResolutionDefersOnceThenFallsBack)
{
    struct Case {
        const char* name;
        std::optional<QUuid> storeID;
        std::optional<QRectF> rect;
        bool deferred;
        Resolution expected;
    };
    const Case cases[] = {
        {"current rectangle", kActing, kRow, false, Resolution::use(kRow)},
        {"current rectangle, deferred", kActing, kRow, true, Resolution::use(kRow)},
        {"acting id without rectangle", kActing, std::nullopt, false, Resolution::deferOneTurn()},
        {"acting id without rectangle, deferred", kActing, std::nullopt, true, Resolution::fallback()},
        {"another clip's rectangle", kOther, kRow, false, Resolution::deferOneTurn()},
        {"another clip's rectangle, deferred", kOther, kRow, true, Resolution::fallback()},
        {"rectangle without id", std::nullopt, kRow, false, Resolution::deferOneTurn()},
        {"nothing, deferred", std::nullopt, std::nullopt, true, Resolution::fallback()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveActionsMenuAnchor(kActing, c.storeID, c.rect, c.deferred), c.expected) << c.name;

    EXPECT_NE(Resolution::use(kRow), Resolution::use(kRow.translated(0, 0.5)));
    EXPECT_EQ(Resolution::use(QRectF(0, 100, 380, 32)).description(), "use((0, 100, 380, 32))");
    EXPECT_EQ(Resolution::deferOneTurn().description(), "deferOneTurn");
    EXPECT_EQ(Resolution::fallback().description(), "fallback");
}

TEST(ActionsMenuPlacementTest, AnchorRectanglesOfTheExamples)
{
    RowAnchorSnapshot list;
    list.selectedRect = kRow;
    list.selectedRectID = kActing;
    RowAnchorSnapshot grid;
    grid.gridRect = QRectF(120, 200, 90, 90);
    grid.gridRectID = kActing;
    RowAnchorSnapshot empty;
    RowAnchorSnapshot onlyY;
    onlyY.y = 250;
    // The fallback reads the store's rectangle, whoever it belongs to.
    RowAnchorSnapshot stale;
    stale.selectedRect = QRectF(0, 40, 380, 32);
    stale.selectedRectID = kOther;

    struct Case {
        const char* name;
        Resolution resolution;
        RowAnchorSnapshot store;
        bool grid;
        UpRect expected;
    };
    // The panel's top is at 300 + 600 = 900. The list row gives y = 900 - 100 - 32 = 768, and x =
    // 500 + 16, an inset that the grid tile does not get: 500 + 120 = 620. With nothing known the
    // anchor is an empty rectangle halfway down, at 900 - 300 = 600.
    const Case cases[] = {
        {"list row", Resolution::use(kRow), list, false, {516, 768, 380, 32}},
        {"grid tile", Resolution::use(*grid.gridRect), grid, true, {620, 610, 90, 90}},
        {"nothing known", Resolution::fallback(), empty, false, {516, 600, 0, 0}},
        {"nothing on the grid", Resolution::fallback(), empty, true, {516, 600, 0, 0}},
        {"row position only", Resolution::fallback(), onlyY, false, {516, 650, 0, 0}},
        {"another clip's row", Resolution::fallback(), stale, false, {516, 828, 380, 32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionsMenuAnchorRect(c.resolution, kPanel, c.store, c.grid), c.expected) << c.name;
}

// The store is filled step by step and never emptied, so each expectation also shows which value
// wins over those set before it. The row's middle is 100 + 16 = 116 below the top, giving 900 -
// 116 = 784.
TEST(ActionsMenuPlacementTest, ShareAnchorPointAndOffset)
{
    EXPECT_EQ(shareAnchorOffset(10, 20, 600), 10);
    EXPECT_EQ(shareAnchorOffset(std::nullopt, 20, 600), 20);
    EXPECT_EQ(shareAnchorOffset(std::nullopt, std::nullopt, 600), 300);

    RowAnchorSnapshot store;
    EXPECT_EQ(shareAnchorPoint(kPanel, store, false), QPointF(516, 600)) << "halfway down";
    store.y = 250;
    EXPECT_EQ(shareAnchorPoint(kPanel, store, false), QPointF(516, 650)) << "row position";
    store.selectedRect = kRow;
    EXPECT_EQ(shareAnchorPoint(kPanel, store, false), QPointF(516, 784)) << "middle of the row";
    store.gridRect = QRectF(120, 200, 90, 90);
    EXPECT_EQ(shareAnchorPoint(kPanel, store, true), QPointF(620, 655)) << "left edge of the tile, halfway down";
    EXPECT_EQ(shareAnchorPoint(kPanel, store, false), QPointF(516, 784)) << "the list ignores the tile";
}

// The probe is the middle of the anchor's left edge. For the anchor at 990, 400 wide, that is x
// 990 on the left screen, though its centre at 1190 lies on the right one. A screen includes its
// left edge but not its top one: at y 790 + 20 / 2 = 800 the probe is on no screen, and the
// nearest is taken.
TEST(ActionsMenuPlacementTest, VisibleFrameOfTheScreenUnderTheProbe)
{
    const ScreenFrames left {{0, 0, 1000, 800}, {0, 40, 1000, 735}};
    const ScreenFrames right {{1000, 0, 1000, 800}, {1000, 0, 1000, 780}};
    const UpRect fallback {7, 7, 7, 7};
    struct Case {
        const char* name;
        QList<ScreenFrames> screens;
        UpRect anchor;
        UpRect expected;
    };
    const Case cases[] = {
        {"inside the left screen", {left, right}, {500, 300, 100, 40}, left.visibleFrame},
        {"on the seam: the screen starting there", {left, right}, {1000, 300, 100, 40}, right.visibleFrame},
        {"probe is the left middle", {left, right}, {990, 300, 400, 40}, left.visibleFrame},
        {"top edge excluded", {left, right}, {500, 790, 10, 20}, left.visibleFrame},
        {"off every screen, nearer the right", {left, right}, {2100, 300, 10, 10}, right.visibleFrame},
        {"off every screen, equally far: the first listed", {left, right}, {1000, 900, 0, 0}, left.visibleFrame},
        {"equally far in the other order", {right, left}, {1000, 900, 0, 0}, right.visibleFrame},
        {"no screens", {}, {500, 300, 10, 10}, fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionsMenuVisibleFrame(c.screens, c.anchor, fallback), c.expected) << c.name;
}

TEST(ActionsMenuPlacementTest, PopUpPointBelowAboveOrTheRoomierSide)
{
    // The visible frame runs from y 0 to 1000.
    const UpRect visible {0, 0, 800, 1000};
    // The anchor's height is what the two distances leave of 1000: 600 and 360 leave 40, 250 and
    // 500 leave 250.
    auto anchorWith = [](double below, double above) {
        // `below` points under the anchor's lower edge, `above` over its upper edge, 40 high.
        return UpRect {100, below, 200, 1000 - below - above};
    };
    struct Case {
        const char* name;
        UpRect anchor;
        double height;
        QPointF expected;
    };
    // The result is the menu's top left corner with y up, so a menu above the anchor starts at the
    // anchor's top plus its own height. Below is preferred when it fits. The point is not held
    // inside the visible frame: in the fourth case 650 + 400 = 1050 lies over its top.
    const Case cases[] = {
        {"fits below: hangs from the lower edge", anchorWith(600, 360), 300, {100, 600}},
        {"250 below, 500 above: stands on the upper edge", anchorWith(250, 500), 300, {100, 500 + 300}},
        {"exactly fits below", anchorWith(300, 660), 300, {100, 300}},
        {"400 high, 250 below, 350 above: more room above", anchorWith(250, 350), 400, {100, 650 + 400}},
        {"400 high, 350 below, 350 above: a tie goes below", anchorWith(350, 350), 400, {100, 350}},
        {"400 high, 350 below, 250 above: below", anchorWith(350, 250), 400, {100, 350}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionsMenuPopUpPoint(c.anchor, c.height, visible), c.expected) << c.name;
}

} // namespace
} // namespace tovanel
