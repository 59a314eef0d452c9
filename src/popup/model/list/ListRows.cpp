/*
 * Lays results out as list rows with optional section headers, and answers lookups on those rows.
 * Rows carry positions into a PopupRows, so they must be passed with the results they were laid
 * out from; other results would yield the wrong items. The map made by indexRowsByID feeds
 * rowIndexes, and the two below-active tests share one rule, applied to laid-out rows or to bare
 * positions.
 */
#include "popup/model/list/ListRows.h"

namespace tovanel {

namespace {

// Ranked rows lie all over the history, so reading each row's item waits for memory; a reset lays out the first
// thousands of rows of a ranking at a keystroke. Asking for the item a few rows ahead (both of its cache lines: the
// identifier leads it, the pin flag ends it) hides most of that wait.
constexpr qsizetype kReadAhead = 8;

void readAhead(const PopupRows& results, qsizetype row, qsizetype end)
{
    // Callers ask up to eight rows past the one they read, so near the end this keeps at() within
    // range.
    if (row >= end)
        return;
    const char* item = reinterpret_cast<const char*>(&results.at(row));
    __builtin_prefetch(item);
    __builtin_prefetch(item + sizeof(ClipboardEntry) - 1);
}

} // namespace

bool sameListRow(const ListRow& a, const PopupRows& resultsA, const ListRow& b, const PopupRows& resultsB)
{
    if (a.kind != b.kind)
        return false;
    // Headers hold no item (result is -1), so equal kinds are enough and at() must not be reached.
    if (!a.isEntry())
        return true;
    if (a.accel != b.accel)
        return false;
    const ClipboardEntry& x = resultsA.at(a.result);
    const ClipboardEntry& y = resultsB.at(b.result);
    // Two results over the same list give the same object, and the address test then saves
    // comparing every field.
    return &x == &y || x == y;
}

qsizetype leadingPinnedCount(const PopupRows& results, qsizetype limit)
{
    const qsizetype n = limit < 0 ? results.size() : std::min(limit, results.size());
    qsizetype count = 0;
    while (count < n && results.at(count).isPinned)
        ++count;
    return count;
}

bool listShowsSections(bool isNarrowed, const PopupRows& results)
{
    // A limit of 1 reads the first item at most, however long the pinned run is.
    return !isNarrowed && leadingPinnedCount(results, 1) > 0;
}

namespace EntryListLayout {

std::vector<ListRow> rows(const PopupRows& results, bool showSections, qsizetype count)
{
    const qsizetype n = count < 0 ? results.size() : std::min(count, results.size());
    const qsizetype pinned = leadingPinnedCount(results, n);
    std::vector<ListRow> out;
    out.reserve(static_cast<std::size_t>(n + 2));
    // The leading run was just read by the count, so reading ahead starts after it. This asks for
    // the first eight items; the loop below then keeps eight ahead.
    for (qsizetype j = pinned; j < std::min(n, pinned + kReadAhead); ++j)
        readAhead(results, j, n);
    for (qsizetype j = 0; j < n; ++j) {
        if (j >= pinned)
            readAhead(results, j + kReadAhead, n);
        if (showSections) {
            if (j == 0)
                out.push_back(ListRow::pinnedHeader());
            if (j == pinned && pinned < n)
                out.push_back(ListRow::recentHeader());
        }
        const bool isPinned = results.at(j).isPinned;
        // Numbering restarts after the leading run: with three pinned items followed by two
        // unpinned ones and sections on, the rows are header, 0, 1, 2, header, 0, 1, while the
        // result positions run on from 0 to 4.
        out.push_back({ListRow::Kind::entry, j, static_cast<int>(isPinned ? j : j - pinned)});
    }
    return out;
}

} // namespace EntryListLayout

QHash<QUuid, int> indexRowsByID(const std::vector<ListRow>& rows, const PopupRows& results)
{
    QHash<QUuid, int> index;
    index.reserve(static_cast<qsizetype>(rows.size()));
    const auto readRowAhead = [&](std::size_t r) {
        if (r < rows.size() && rows[r].isEntry())
            readAhead(results, rows[r].result, results.size());
    };
    for (std::size_t r = 0; r < std::min<std::size_t>(rows.size(), kReadAhead); ++r)
        readRowAhead(r);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        readRowAhead(r + kReadAhead);
        if (rows[r].isEntry()) {
            const QUuid& id = results.at(rows[r].result).id;
            // The first row of a repeated identifier wins; a plain insert would replace it with
            // the last.
            if (!index.contains(id))
                index.insert(id, static_cast<int>(r));
        }
    }
    return index;
}

QList<int> rowIndexes(const QList<std::optional<QUuid>>& ids, const QHash<QUuid, int>& indexByID)
{
    QList<int> out;
    for (const auto& id : ids) {
        if (!id)
            continue;
        const auto it = indexByID.constFind(*id);
        if (it != indexByID.cend())
            out.append(*it);
    }
    return out;
}

namespace {

bool activeID(const QUuid& id, const std::optional<QUuid>& selectedID, const std::optional<QUuid>& hoveredID,
    bool suppressesHover)
{
    if (selectedID && *selectedID == id)
        return true;
    // Suppressing hover leaves selection alone, which has already been answered above.
    return hoveredID && *hoveredID == id && !suppressesHover;
}

} // namespace

bool isBelowActive(const std::vector<ListRow>& rows, const PopupRows& results, qsizetype row,
    const std::optional<QUuid>& selectedID, const std::optional<QUuid>& hoveredID, bool suppressesHover)
{
    const qsizetype next = row + 1;
    // The last row has no successor, and a header below never draws as active.
    if (next < 0 || next >= static_cast<qsizetype>(rows.size()) || !rows[next].isEntry())
        return false;
    return activeID(results.at(rows[next].result).id, selectedID, hoveredID, suppressesHover);
}

bool isBelowActiveAt(const PopupRows& results, qsizetype position, bool showSections, qsizetype leadingPinned,
    const std::optional<QUuid>& selectedID, const std::optional<QUuid>& hoveredID, bool suppressesHover)
{
    const qsizetype next = position + 1;
    if (next < 0 || next >= results.size())
        return false;
    // The recent header stands just before position leadingPinned. With three leading pinned
    // items, position 2 is followed by the header and not by item 3.
    if (showSections && next == leadingPinned)
        return false;
    return activeID(results.at(next).id, selectedID, hoveredID, suppressesHover);
}

} // namespace tovanel
