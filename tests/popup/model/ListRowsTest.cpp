/*
 * Checks the row layout of the popup list and the pixel offsets of its rows. A shape string such
 * as "PPU" becomes a PopupRows, EntryListLayout turns that into headers and item rows, and
 * describe() flattens the rows into text such as "H P0 P1 R U0" to compare with a table. Further
 * cases cover when sections show, when two rows count as equal, which row borders the active one
 * and how ids map to rows. The last two tests work on RowOffsets alone, first with fractional
 * heights and then with edits against a fresh layout.
 */
#include "popup/model/list/ListRows.h"

#include "popup/model/list/RowOffsets.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// "PPU" is a pinned, a pinned and an unpinned item.
PopupRows results(const char* shape)
{
    QList<ClipboardEntry> list;
    for (const char* c = shape; *c; ++c) {
        ClipboardEntry e;
        e.id = QUuid::createUuid();
        // The text joins the letter with the position, so "PPU" gives P0, P1 and U2. That number
        // is the place in the list and can differ from the accelerator that describe() prints.
        e.text = QString(QChar(*c)) + QString::number(list.size());
        e.isPinned = *c == 'P';
        list.append(e);
    }
    return PopupRows(list);
}

// "H" pinned header, "R" recent header, else "P0", "U1" …
QStringList describe(const std::vector<ListRow>& rows, const PopupRows& r)
{
    // An item row holds an index into r, so the rows must be described with the same PopupRows
    // they were laid out from.
    QStringList out;
    for (const ListRow& row : rows) {
        if (row.kind == ListRow::Kind::pinnedHeader)
            out << QStringLiteral("H");
        else if (row.kind == ListRow::Kind::recentHeader)
            out << QStringLiteral("R");
        else
            out << QStringLiteral("%1%2").arg(QChar(r.at(row.result).isPinned ? u'P' : u'U')).arg(row.accel);
    }
    return out;
}

} // namespace

TEST(ListRowsTest, LayoutShapesAndAccelerators)
{
    struct Case {
        const char* shape;
        bool sections;
        const char* rows;
    };
    // Only the leading run of pinned items forms the pinned section, so in "PUP" the last item
    // stays under R. An unpinned item is numbered from the end of that run and a pinned one by its
    // place in the whole list: U at position 1 gives U0, P at position 2 gives P2. "UU" keeps the
    // pinned header with nothing below it, while "PP" gets no recent header.
    const QList<Case> cases {
        {"PPUU", true, "H P0 P1 R U0 U1"},
        {"PP", true, "H P0 P1"},
        {"PUP", true, "H P0 R U0 P2"},
        {"UU", true, "H R U0 U1"},
        {"", true, ""},
        {"UPU", false, "U0 P1 U2"},
        {"PUP", false, "P0 U0 P2"},
        {"PPUU", false, "P0 P1 U0 U1"},
    };
    for (const Case& c : cases) {
        const PopupRows r = results(c.shape);
        EXPECT_EQ(describe(EntryListLayout::rows(r, c.sections), r).join(u' '), QString::fromLatin1(c.rows))
            << c.shape << c.sections;
    }
    // The window cuts the items, the headers follow the cut list.
    const PopupRows r = results("PPUUU");
    // The first two of PPUUU are both pinned, so nothing is left for a recent section and R goes
    // too.
    EXPECT_EQ(describe(EntryListLayout::rows(r, true, 2), r).join(u' '), QStringLiteral("H P0 P1"));
    EXPECT_EQ(describe(EntryListLayout::rows(r, true, 3), r).join(u' '), QStringLiteral("H P0 P1 R U0"));
}

TEST(ListRowsTest, SectionsRuleAndRowEquality)
{
    // Sections need a pinned item in first place and a false first argument, so "UP" and an empty
    // list show none.
    EXPECT_TRUE(listShowsSections(false, results("PU")));
    EXPECT_FALSE(listShowsSections(false, results("UP")));
    EXPECT_FALSE(listShowsSections(true, results("PU")));
    EXPECT_FALSE(listShowsSections(false, results("")));
    // The count stops at the first unpinned item, so the P after the U is left out.
    EXPECT_EQ(leadingPinnedCount(results("PPUP")), 2);

    const PopupRows before = results("PU");
    QList<ClipboardEntry> changed = before.toList();
    const auto rowsBefore = EntryListLayout::rows(before, true);
    // Row 0 is the pinned header, so index 1 is the first item. Equal content in another PopupRows
    // still gives the same row.
    EXPECT_TRUE(
        sameListRow(rowsBefore[1], before, EntryListLayout::rows(PopupRows(changed), true)[1], PopupRows(changed)));
    changed[0].note = QStringLiteral("new note");
    const PopupRows after(changed);
    EXPECT_FALSE(sameListRow(rowsBefore[1], before, EntryListLayout::rows(after, true)[1], after));
    // The same item at another number is another row.
    ListRow moved = rowsBefore[3];
    moved.accel = 1;
    EXPECT_FALSE(sameListRow(rowsBefore[3], before, moved, before));
    EXPECT_TRUE(sameListRow(ListRow::recentHeader(), before, ListRow::recentHeader(), after));
    EXPECT_FALSE(sameListRow(ListRow::recentHeader(), before, ListRow::pinnedHeader(), before));
}

TEST(ListRowsTest, BelowActiveInBothForms)
{
    const PopupRows r = results("PPUU"); // rows: H P0 P1 R U0 U1
    const auto rows = EntryListLayout::rows(r, true);
    const QUuid p1 = r.at(1).id;
    const QUuid u0 = r.at(2).id;
    const QUuid u1 = r.at(3).id;
    // Table: row 1 (P0) is above the selected P1; row 2 (P1) is above the recent header.
    EXPECT_TRUE(isBelowActive(rows, r, 1, p1, std::nullopt, false));
    // Row 3 is the recent header, so row 2 does not touch u0 although the two items are neighbours
    // in r.
    EXPECT_FALSE(isBelowActive(rows, r, 2, u0, std::nullopt, false));
    EXPECT_TRUE(isBelowActive(rows, r, 4, std::nullopt, u1, false));
    EXPECT_FALSE(isBelowActive(rows, r, 4, std::nullopt, u1, true)); // hover suppressed
    EXPECT_TRUE(isBelowActive(rows, r, 4, u1, u1, true)); // the selection counts in every case
    EXPECT_FALSE(isBelowActive(rows, r, 5, u1, u1, false)); // the last row
    // Stacked: positions; the recent header stands between 1 and 2.
    EXPECT_TRUE(isBelowActiveAt(r, 0, true, 2, p1, std::nullopt, false));
    EXPECT_FALSE(isBelowActiveAt(r, 1, true, 2, u0, std::nullopt, false));
    // Without sections no header comes between positions 1 and 2, so the same pair that fails
    // above now touches.
    EXPECT_TRUE(isBelowActiveAt(r, 1, false, 2, u0, std::nullopt, false));
    EXPECT_TRUE(isBelowActiveAt(r, 2, true, 2, std::nullopt, u1, false));
    EXPECT_FALSE(isBelowActiveAt(r, 2, true, 2, std::nullopt, u1, true));
    EXPECT_FALSE(isBelowActiveAt(r, 3, true, 2, u1, std::nullopt, false));
}

TEST(ListRowsTest, RowIndexesAndFirstRowWins)
{
    QList<ClipboardEntry> list = results("UU").toList();
    list.append(list[0]); // the same item twice
    const PopupRows r(list);
    const auto index = indexRowsByID(EntryListLayout::rows(r, false), r);
    EXPECT_EQ(index.value(list[0].id), 0);
    // An empty optional and an unknown id are dropped, while a repeated id gives its row again.
    EXPECT_EQ(rowIndexes({std::nullopt, QUuid::createUuid(), list[1].id, list[1].id}, index), (QList<int> {1, 1}));
}

TEST(RowOffsetsTest, FractionalHeightsNeverAddUp)
{
    RowOffsets offsets;
    // Rounding each 28.8 up to 29 would end at 2900000, which is 20000 too far. The exact sum is
    // 2880000, and five rows make exactly 144.
    offsets.assign(std::vector<double>(100000, 28.8));
    EXPECT_EQ(offsets.count(), 100000);
    EXPECT_EQ(offsets.total(), 2880000);
    EXPECT_EQ(offsets.top(1), 29);
    EXPECT_EQ(offsets.top(5), 144);
    // Every row is 28 or 29 pixels, and the row under a y is found again.
    for (const qsizetype row : {0, 1, 2, 3, 4, 99999}) {
        EXPECT_GE(offsets.height(row), 28);
        EXPECT_LE(offsets.height(row), 29);
        EXPECT_EQ(offsets.rowAt(offsets.top(row)), row);
        // The last pixel of a row still belongs to it, and the next pixel starts the next row.
        EXPECT_EQ(offsets.rowAt(offsets.top(row) + offsets.height(row) - 1), row);
    }
    EXPECT_EQ(offsets.rowAt(-1), -1);
    EXPECT_EQ(offsets.rowAt(offsets.total()), -1);
}

TEST(RowOffsetsTest, RowsPutInAndTakenOutLayOutAsFromScratch)
{
    std::vector<double> heights;
    // Mixed heights make a misplaced edit show up in the tops of the rows after it.
    for (int row = 0; row < 60; ++row)
        heights.push_back(row % 4 == 1 ? 64.4 : 36.8);
    RowOffsets edited;
    edited.assign(heights);
    edited.insert(0, {36.8});
    heights.insert(heights.begin(), 36.8);
    // Takes out rows 20, 21 and 22, the same half-open range that erase() gets below. Each edit
    // counts from the state the one before left, so both sides must be changed in the same order.
    edited.remove(20, 3);
    heights.erase(heights.begin() + 20, heights.begin() + 23);
    edited.insert(30, {27.6, 64.4});
    heights.insert(heights.begin() + 30, {27.6, 64.4});
    edited.remove(edited.count() - 1, 1);
    heights.pop_back();
    RowOffsets fresh;
    fresh.assign(heights);
    ASSERT_EQ(edited.count(), fresh.count());
    // Runs one past the last row, so the end of the layout is compared as well.
    for (qsizetype row = 0; row <= fresh.count(); ++row)
        EXPECT_EQ(edited.top(row), fresh.top(row)) << row;
}
