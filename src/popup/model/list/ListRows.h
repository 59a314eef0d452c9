#pragma once

#include "popup/model/values/PopupRows.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tovanel {

// One row of the history list: an item (by its position in the results, with its quick-paste number, counted from 0
// within its section) or one of the two section headers. Rows hold no copy of the item: the list's rows for a
// hundred thousand results are a hundred thousand small values.
struct ListRow {
    enum class Kind : quint8 { entry, pinnedHeader, recentHeader };
    Kind kind = Kind::entry;
    qsizetype result = -1; // the item's position in the results; -1 for a header
    int accel = 0;

    bool isEntry() const { return kind == Kind::entry; }
    bool operator==(const ListRow&) const = default;
    static ListRow pinnedHeader() { return {Kind::pinnedHeader, -1, 0}; }
    static ListRow recentHeader() { return {Kind::recentHeader, -1, 0}; }
};

// Two rows of two result lists show the same thing: the same kind and, for items, equal items and equal numbers.
bool sameListRow(const ListRow& a, const PopupRows& resultsA, const ListRow& b, const PopupRows& resultsB);

// The length of the leading run of pinned items; pinned items after the first unpinned one do not count.
qsizetype leadingPinnedCount(const PopupRows& results, qsizetype limit = -1);

// Whether the list is split into a pinned and a recent section: nothing narrows it and it starts with a pinned item.
bool listShowsSections(bool isNarrowed, const PopupRows& results);

namespace EntryListLayout {
// The rows of the first `count` results (all when -1): with sections, a pinned header first and a recent header just
// before the first unpinned item of the leading run's end. No header stands alone: no items, no rows.
std::vector<ListRow> rows(const PopupRows& results, bool showSections, qsizetype count = -1);
} // namespace EntryListLayout

// Item identifier to the row of its first entry row.
QHash<QUuid, int> indexRowsByID(const std::vector<ListRow>& rows, const PopupRows& results);
// The rows of the identifiers that have one, in order, repeats kept; absent identifiers and items without a row are
// dropped.
QList<int> rowIndexes(const QList<std::optional<QUuid>>& ids, const QHash<QUuid, int>& indexByID);

// Whether the row after `row` draws as active, so this row hides its separator: the next row is an item row that is
// selected, or hovered while hover is live.
bool isBelowActive(const std::vector<ListRow>& rows, const PopupRows& results, qsizetype row,
    const std::optional<QUuid>& selectedID, const std::optional<QUuid>& hoveredID, bool suppressesHover);
// The same for the stacked list, by position in the results: the recent header between two positions makes it
// false.
bool isBelowActiveAt(const PopupRows& results, qsizetype position, bool showSections, qsizetype leadingPinned,
    const std::optional<QUuid>& selectedID, const std::optional<QUuid>& hoveredID, bool suppressesHover);

} // namespace tovanel
