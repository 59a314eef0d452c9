#include "popup/model/list/GridLayout.h"

#include "popup/model/list/ListWindow.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

TEST(GridLayoutTest, ColumnsFromTheWidthLessThePaddingNeverFewerThanTwo)
{
    struct Case {
        double width;
        double scale;
        int columns;
    };
    const Case cases[] = {
        {620, 1.0, 4}, // (620 − 24) ÷ 135 = 4.41
        {290, 1.0, 2}, // 1.97, raised to the minimum
        {2 * 135 + 24 - 0.5, 1.0, 2}, {3 * 135 + 24, 1.0, 3}, // exactly three units
        {3 * 135 + 24 - 0.01, 1.0, 2}, {620, 1.25, 3}, // 596 ÷ 168.75 = 3.53
        {620, 0.9, 4}, // 596 ÷ 121.5 = 4.9
        {0, 1.0, 2}, {620, 0.0, 2}, // a zero scale keeps the minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridLayout::columnCount(c.width, c.scale), c.columns) << c.width << " at " << c.scale;
}

TEST(GridLayoutTest, TilesAreNumberedWithinTheirPart)
{
    // Three pinned items lead: they are 0 to 2, the first unpinned one starts again at 0.
    const qsizetype leading = 3;
    EXPECT_EQ(GridLayout::tileNumber(0, true, leading), 0);
    EXPECT_EQ(GridLayout::tileNumber(2, true, leading), 2);
    EXPECT_EQ(GridLayout::tileNumber(3, false, leading), 0);
    EXPECT_EQ(GridLayout::tileNumber(11, false, leading), 8);
    // No pinned items: the position itself.
    EXPECT_EQ(GridLayout::tileNumber(5, false, 0), 5);
}

TEST(GridLayoutTest, GeometryPlacesTilesWithGapsAndTheMarkerAfterTheLastRow)
{
    // 620 wide at scale 1: four columns of (596 − 24) ÷ 4 = 143, tiles 150 high.
    const GridGeometry g = GridGeometry::make(620, 1.0, 150, 10, true);
    EXPECT_EQ(g.columns, 4);
    EXPECT_DOUBLE_EQ(g.columnWidth(), 143);
    EXPECT_EQ(g.tileRect(0), QRectF(12, 10, 143, 150));
    EXPECT_EQ(g.tileRect(5), QRectF(12 + 151, 10 + 158, 143, 150));
    EXPECT_TRUE(g.tileRect(10).isNull());
    EXPECT_EQ(g.rowCount(), 3);
    // Insets, three rows, two gaps and the one-point marker.
    EXPECT_DOUBLE_EQ(g.contentHeight(), 20 + 3 * 150 + 2 * 8 + 1);
    EXPECT_EQ(g.markerRect(), QRectF(0, 20 + 3 * 150 + 16, 620, 1));

    // Hits: inside a tile, in a gap, in the padding, past the last tile.
    EXPECT_EQ(g.tileAt(QPointF(20, 20)), 0);
    EXPECT_EQ(g.tileAt(QPointF(12 + 143 + 4, 20)), -1);
    EXPECT_EQ(g.tileAt(QPointF(5, 20)), -1);
    EXPECT_EQ(g.tileAt(QPointF(20, 10 + 150 + 4)), -1);
    EXPECT_EQ(g.tileAt(QPointF(12 + 2 * 151 + 1, 10 + 2 * 158 + 1)), -1) << "row 3 holds tiles 8 and 9 only";
    EXPECT_EQ(g.tileAt(QPointF(12 + 151 + 1, 10 + 2 * 158 + 1)), 9);

    // The tiles a band meets: whole rows.
    EXPECT_EQ(g.tilesIn(0, 100), std::make_pair(qsizetype(0), qsizetype(4)));
    EXPECT_EQ(g.tilesIn(170, 200), std::make_pair(qsizetype(4), qsizetype(8)));
    EXPECT_EQ(g.tilesIn(0, 1000), std::make_pair(qsizetype(0), qsizetype(10)));

    const GridGeometry empty = GridGeometry::make(620, 1.0, 150, 0, false);
    EXPECT_DOUBLE_EQ(empty.contentHeight(), 20);
    EXPECT_EQ(empty.tilesIn(0, 500), std::make_pair(qsizetype(0), qsizetype(0)));
    EXPECT_EQ(empty.tileAt(QPointF(20, 20)), -1);
}

TEST(GridLayoutTest, TheRenderWindowGrowsBy160)
{
    StackedRenderWindow w(160);
    EXPECT_EQ(w.limit(), 60);
    // With 40 results, or exactly 60, no marker; with 61 the marker shows and takes the window to 220.
    EXPECT_FALSE(w.showsSentinel(40));
    EXPECT_FALSE(w.showsSentinel(60));
    EXPECT_TRUE(w.showsSentinel(61));
    w.sentinelAppeared();
    EXPECT_EQ(w.limit(), 220);

    // 500 results: the tile at 35 changes nothing, the one at 36 takes the window to 196.
    w.reset();
    w.rowAppeared(35, 500);
    EXPECT_EQ(w.limit(), 60);
    w.rowAppeared(36, 500);
    EXPECT_EQ(w.limit(), 196);

    // Keyboard selection: 500 waits a turn (660), 50 grows without waiting (210), 10 and a missing id change nothing.
    struct Case {
        qsizetype position;
        bool waits;
        qsizetype limit;
    };
    for (const Case& c : {Case {500, true, 660}, Case {50, false, 210}, Case {10, false, 60}, Case {-1, false, 60}}) {
        w.reset();
        EXPECT_EQ(w.ensureRendered(c.position, 1000), c.waits) << c.position;
        EXPECT_EQ(w.limit(), c.limit) << c.position;
    }
    // Once the window holds every result it stays.
    w.reset();
    EXPECT_FALSE(w.ensureRendered(55, 60));
    EXPECT_EQ(w.limit(), 60);
}

} // namespace
