#pragma once

#include "popup/model/list/ListRows.h"
#include "popup/model/values/PopupRows.h"

#include <optional>
#include <utility>
#include <vector>

namespace tovanel {

// How the list's rows become the rows of newer results when items only came and went and the rows that stay kept
// their order (a capture while the list is shown, an item deleted): the rows taken out, as positions in the old rows,
// and the rows put in, as positions in the new rows, each ascending. Applied in that order (the removals from the
// last one up, then the insertions from the first one down), they turn the old rows into the new ones.
struct ListRowEdits {
    // Beyond this many rows put in and taken out, laying the rows out again costs less.
    static constexpr qsizetype maxEdits = 256;

    std::vector<int> removed;
    std::vector<int> inserted;

    bool isEmpty() const { return removed.empty() && inserted.empty(); }

    // The edits between two layouts, or nothing when they cannot be told item by item: the results stand on
    // different lists (a full ranking made new ones), a row that stays moved among the others, or there are more
    // than `limit` edits. Rows are the same item when they stand at the same position of the same list; the items
    // added after that list (PopupRows::added) only ever grow at their end, so the old added items are the first of
    // the new ones.
    static std::optional<ListRowEdits> between(const std::vector<ListRow>& oldRows, const PopupRows& oldResults,
        const std::vector<ListRow>& newRows, const PopupRows& newResults, qsizetype limit = maxEdits);

    // Consecutive positions as runs of (first, last).
    static std::vector<std::pair<int, int>> runs(const std::vector<int>& positions);
};

} // namespace tovanel
