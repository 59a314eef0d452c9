/*
 * Tests how chips flow into rows, from plain arithmetic to real widgets. buildFlowRows groups chip
 * indices into rows, flowSize adds the rows up, and flowPlacement turns them into rectangles;
 * FlowLayout must give the same numbers for widgets. Widths 50, 60 and 70 with a gap of 6 come
 * back throughout, so 116, 192 and 46 mean the same in each test. A chip is never shrunk: one that
 * is too wide gets a row to itself.
 */
#include "ui/controls/FlowLayout.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>
#include <limits>

using namespace tovanel;

namespace {

QList<QSizeF> chips(std::initializer_list<double> widths, double height = 20)
{
    QList<QSizeF> sizes;
    for (const double w : widths) {
        sizes.append(QSizeF(w, height));
    }
    return sizes;
}

} // namespace

TEST(FlowLayout, RowsWrapWhenTheNextChipWouldPassTheWidth)
{
    const auto sizes = chips({50, 60, 70});
    // Each expected row lists its chip indices, then its width and height; the size after it is
    // the widest row by the height of all rows with their gaps.
    struct Case {
        double maxWidth;
        QList<FlowRow> rows;
        QSizeF size;
    };
    const double unbounded = std::numeric_limits<double>::max();
    // For 130: 50 + 6 + 60 = 116 fits, but 116 + 6 + 70 = 192 does not, so chip 2 starts a second
    // row and the height is 20 + 6 + 20 = 46. For 40, three rows and two gaps give 72.
    const std::vector<Case> cases {
        {130, {{{0, 1}, 116, 20}, {{2}, 70, 20}}, {116, 46}},
        {186, {{{0, 1}, 116, 20}, {{2}, 70, 20}}, {116, 46}}, // 116 + 6 + 70 = 192 > 186
        {192, {{{0, 1, 2}, 192, 20}}, {192, 20}}, // equal still fits
        {unbounded, {{{0, 1, 2}, 192, 20}}, {192, 20}}, // no width offered: one row
        {40, {{{0}, 50, 20}, {{1}, 60, 20}, {{2}, 70, 20}}, {70, 72}}, // each wider than the width: alone, uncut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxWidth);
        const QList<FlowRow> rows = buildFlowRows(sizes, c.maxWidth, 6);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(flowSize(rows, 6), c.size);
    }
    EXPECT_TRUE(buildFlowRows({}, 100, 6).isEmpty());
    // No rows also means no gaps; counting them as rows minus one would give a height of -6.
    EXPECT_EQ(flowSize({}, 6), QSizeF(0, 0));
}

TEST(FlowLayout, AWideChipStandsAloneBetweenRows)
{
    const QList<FlowRow> rows = buildFlowRows(chips({30, 200, 30, 30}), 100, 6);
    // Chip 1 closes the row before it and takes no neighbour after it; the last two then share a
    // row of 30 + 6 + 30 = 66.
    EXPECT_EQ(rows, (QList<FlowRow> {{{0}, 30, 20}, {{1}, 200, 20}, {{2, 3}, 66, 20}}));
    EXPECT_EQ(flowSize(rows, 6).width(), 200) << "wider than offered";
}

TEST(FlowLayout, PlacementStartsEachRowAtTheLeftAndTopAlignsShorterChips)
{
    // The rectangle's corner shifts everything: the second chip starts at 10 + 50 + 6 = 66, the
    // second row at 5 + 20 + 6 = 31.
    const auto placed = flowPlacement(chips({50, 60, 70}), QRectF(10, 5, 130, 100), 6, 6);
    EXPECT_EQ(placed, (QList<QRectF> {{10, 5, 50, 20}, {66, 5, 60, 20}, {10, 31, 70, 20}}))
        << "the third chip at the left edge, 26 below the top";
    // 40 + 6 + 40 = 86 fits into 90, so the third chip wraps, and the taller second chip sets the
    // height of the first row.
    QList<QSizeF> mixed {{40, 20}, {40, 30}, {40, 20}};
    const auto tall = flowPlacement(mixed, QRectF(0, 0, 90, 100), 6, 6);
    EXPECT_EQ(tall[0], QRectF(0, 0, 40, 20)) << "top-aligned in a 30 high row";
    EXPECT_EQ(tall[2], QRectF(0, 36, 40, 20)) << "the next row starts 30 + 6 below";
    EXPECT_TRUE(flowPlacement({}, QRectF(0, 0, 100, 100), 6, 6).isEmpty());
}

namespace {

// A widget with a fixed size hint but an expanding policy, so a layout that honoured the policy
// would stretch it and fail the geometry checks.
class Chip final : public QWidget {
public:
    Chip(QSize size, QWidget* parent)
        : QWidget(parent)
        , m_size(size)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

} // namespace

TEST(FlowLayout, WidgetsKeepTheirIdealSizes)
{
    QWidget host;
    auto* layout = new FlowLayout(6, 6, &host);
    auto* a = new Chip({50, 20}, &host);
    auto* b = new Chip({60, 20}, &host);
    auto* c = new Chip({70, 20}, &host);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);
    // The hint assumes a single row: 50 + 6 + 60 + 6 + 70 = 192.
    EXPECT_EQ(layout->sizeHint(), QSize(192, 20));
    EXPECT_EQ(layout->heightForWidth(130), 46);
    // Called directly, so the placement runs at once without showing the host.
    layout->setGeometry(QRect(0, 0, 130, 46));
    EXPECT_EQ(a->geometry(), QRect(0, 0, 50, 20));
    EXPECT_EQ(b->geometry(), QRect(56, 0, 60, 20));
    EXPECT_EQ(c->geometry(), QRect(0, 26, 70, 20)) << "never stretched, even when the chip would expand";
    // The widest single chip, because narrower widths could no longer hold it.
    EXPECT_EQ(layout->minimumSize().width(), 70);
}

TEST(FlowLayout, HiddenWidgetsTakeNoPlace)
{
    QWidget host;
    auto* layout = new FlowLayout(6, 6, &host);
    auto* a = new Chip({50, 20}, &host);
    auto* hidden = new Chip({60, 20}, &host);
    auto* c = new Chip({70, 20}, &host);
    layout->addWidget(a);
    layout->addWidget(hidden);
    layout->addWidget(c);
    // The host is never shown, so no chip is visible; what frees the place is the explicit hide,
    // not mere invisibility.
    hidden->hide();
    // The hidden chip takes its gap with it: 50 + 6 + 70 = 126, not 132.
    EXPECT_EQ(layout->sizeHint(), QSize(126, 20));
    layout->setGeometry(QRect(0, 0, 200, 20));
    EXPECT_EQ(c->geometry(), QRect(56, 0, 70, 20));
}
