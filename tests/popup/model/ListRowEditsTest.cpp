#include "popup/model/list/ListRowEdits.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The history the rows stand on: "a" to "l", the first two pinned.
QList<ClipboardEntry> history()
{
    QList<ClipboardEntry> list;
    for (char c = 'a'; c <= 'l'; ++c) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QString(QLatin1Char(c));
        entry.isPinned = c < 'c';
        list.append(entry);
    }
    return list;
}

ClipboardEntry added(const QString& text, bool pinned = false)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    entry.isPinned = pinned;
    return entry;
}

// What each row shows: "[P]" and "[R]" for the headers, else the item's text.
QStringList shown(const std::vector<ListRow>& rows, const PopupRows& results)
{
    QStringList out;
    for (const ListRow& row : rows) {
        if (row.kind == ListRow::Kind::pinnedHeader)
            out << QStringLiteral("[P]");
        else if (row.kind == ListRow::Kind::recentHeader)
            out << QStringLiteral("[R]");
        else
            out << results.at(row.result).text;
    }
    return out;
}

// The old rows with the edits done as the list model does them: the removals, then the new rows put in.
QStringList edited(QStringList old, const QStringList& fresh, const ListRowEdits& edits)
{
    for (auto it = edits.removed.crbegin(); it != edits.removed.crend(); ++it)
        old.removeAt(*it);
    for (const int row : edits.inserted)
        old.insert(row, fresh.at(row));
    return old;
}

struct Case {
    const char* name;
    std::vector<int> oldPositions; // in the history, then the added items from 12 on
    QList<ClipboardEntry> addedItems;
    std::vector<int> newPositions;
    bool sections;
    qsizetype window;
    std::vector<int> removed;
    std::vector<int> inserted;
};

} // namespace

// Items that came and went are rows removed and inserted; done in that order the edits give the new layout, headers
// and the window's end included.
TEST(ListRowEditsTest, EditsTurnTheOldLayoutIntoTheNewOne)
{
    const QList<ClipboardEntry> source = history();
    const QList<Case> cases {
        {"a copy under the pinned items", {0, 1, 2, 3, 4}, {added("new")}, {0, 1, 12, 2, 3, 4}, true, -1, {}, {4}},
        {"an item taken out", {0, 1, 2, 3, 4}, {}, {0, 1, 2, 4}, true, -1, {5}, {}},
        {"a changed item moves to the top", {2, 3, 4, 5}, {added("e changed")}, {12, 2, 3, 5}, false, -1, {2}, {0}},
        {"the window's last row leaves", {2, 3, 4, 5, 6, 7}, {added("new")}, {12, 2, 3, 4, 5, 6, 7}, false, 4, {3},
            {0}},
        {"a row enters at the window's end", {2, 3, 4, 5, 6}, {}, {2, 4, 5, 6}, false, 3, {1}, {2}},
        {"the first pinned item brings both headers", {2, 3, 4}, {added("pinned", true)}, {12, 2, 3, 4}, true, -1, {},
            {0, 1, 2}},
        {"the last pinned item takes them away", {0, 2, 3}, {}, {2, 3}, true, -1, {0, 1, 2}, {}},
        {"a query no copy matches", {3, 7, 9}, {added("new")}, {3, 7, 9}, false, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PopupRows before(source, {}, c.oldPositions);
        const PopupRows after(source, c.addedItems, c.newPositions);
        const bool oldSections = c.sections && before.first().isPinned;
        const bool newSections = c.sections && after.first().isPinned;
        const auto oldRows = EntryListLayout::rows(before, oldSections, c.window);
        const auto newRows = EntryListLayout::rows(after, newSections, c.window);
        const auto edits = ListRowEdits::between(oldRows, before, newRows, after);
        ASSERT_TRUE(edits.has_value());
        EXPECT_EQ(edits->removed, c.removed);
        EXPECT_EQ(edits->inserted, c.inserted);
        EXPECT_EQ(edited(shown(oldRows, before), shown(newRows, after), *edits), shown(newRows, after));
    }
}

// Rows that cannot be told item by item are laid out again: another list under the results, rows that stay but move,
// old added items that are not the first of the new ones, too many edits.
TEST(ListRowEditsTest, RowsThatCannotBeFollowedItemByItemAreNotEdited)
{
    const QList<ClipboardEntry> source = history();
    const PopupRows before(source, {}, {2, 3, 4, 5});
    const auto oldRows = EntryListLayout::rows(before, false);
    const auto between = [&](const PopupRows& after, qsizetype limit = ListRowEdits::maxEdits) {
        return ListRowEdits::between(oldRows, before, EntryListLayout::rows(after, false), after, limit);
    };
    EXPECT_FALSE(between(PopupRows(history(), {}, {2, 3, 4, 5})));
    EXPECT_FALSE(between(PopupRows(QList<ClipboardEntry>(source), {}, {2, 4, 3, 5})));

    const PopupRows withAdded(source, {added("one")}, {12, 2, 3});
    const auto addedRows = EntryListLayout::rows(withAdded, false);
    const PopupRows otherAdded(source, {added("two"), added("one")}, {12, 13, 2, 3});
    EXPECT_FALSE(ListRowEdits::between(addedRows, withAdded, EntryListLayout::rows(otherAdded, false), otherAdded));

    EXPECT_TRUE(between(PopupRows(source, {}, {6, 7}), 6));
    EXPECT_FALSE(between(PopupRows(source, {}, {6, 7}), 5));
}

TEST(ListRowEditsTest, RunsJoinConsecutivePositions)
{
    EXPECT_TRUE(ListRowEdits::runs({}).empty());
    EXPECT_EQ(ListRowEdits::runs({0, 1, 2, 5, 7, 8}), (std::vector<std::pair<int, int>> {{0, 2}, {5, 5}, {7, 8}}));
}
