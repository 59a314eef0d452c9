#include "popup/model/list/ListRowEdits.h"

#include <cstdint>

namespace tovanel {

namespace {

// Both results stand on one list, and the old added items are the first of the new ones.
bool sameItemSpace(const PopupRows& a, const PopupRows& b)
{
    if (!a.source().holdsSameItemsAs(b.source()))
        return false;
    const QList<ClipboardEntry>& older = a.added();
    const QList<ClipboardEntry>& newer = b.added();
    if (older.size() > newer.size())
        return false;
    for (qsizetype i = 0; i < older.size(); ++i) {
        if (older.at(i).id != newer.at(i).id)
            return false;
    }
    return true;
}

// A row's item by its position in the shared lists; the two headers after every position.
qsizetype rowKey(const ListRow& row, const PopupRows& results, qsizetype positions)
{
    switch (row.kind) {
    case ListRow::Kind::pinnedHeader:
        return positions;
    case ListRow::Kind::recentHeader:
        return positions + 1;
    case ListRow::Kind::entry:
        break;
    }
    return results.sourcePosition(row.result);
}

} // namespace

std::optional<ListRowEdits> ListRowEdits::between(const std::vector<ListRow>& oldRows, const PopupRows& oldResults,
    const std::vector<ListRow>& newRows, const PopupRows& newResults, qsizetype limit)
{
    if (!sameItemSpace(oldResults, newResults))
        return std::nullopt;
    const qsizetype positions = newResults.source().size() + newResults.added().size();
    std::vector<qsizetype> before(oldRows.size());
    std::vector<qsizetype> after(newRows.size());
    // Which keys each side holds: bit 1 the old rows, bit 2 the new ones. One key per position of a list of a hundred
    // thousand items: kept from one call to the next on the thread and cleared key by key after use, as a fresh one
    // was fresh pages to fill at every capture.
    thread_local std::vector<std::uint8_t> held;
    if (held.size() < static_cast<std::size_t>(positions + 2))
        held.resize(static_cast<std::size_t>(positions + 2), 0);
    struct Clear {
        const std::vector<qsizetype>& before;
        const std::vector<qsizetype>& after;
        ~Clear()
        {
            for (const qsizetype key : before)
                held[static_cast<std::size_t>(key)] = 0;
            for (const qsizetype key : after)
                held[static_cast<std::size_t>(key)] = 0;
        }
    } clear {before, after};
    for (std::size_t i = 0; i < oldRows.size(); ++i) {
        before[i] = rowKey(oldRows[i], oldResults, positions);
        held[static_cast<std::size_t>(before[i])] |= 1;
    }
    for (std::size_t j = 0; j < newRows.size(); ++j) {
        after[j] = rowKey(newRows[j], newResults, positions);
        held[static_cast<std::size_t>(after[j])] |= 2;
    }

    ListRowEdits edits;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && !(held[static_cast<std::size_t>(before[i])] & 2)) {
            edits.removed.push_back(static_cast<int>(i++));
        } else if (j < after.size() && !(held[static_cast<std::size_t>(after[j])] & 1)) {
            edits.inserted.push_back(static_cast<int>(j++));
        } else if (i < before.size() && j < after.size() && before[i] == after[j]) {
            ++i;
            ++j;
        } else {
            return std::nullopt; // a row that stays moved, or an item is listed twice
        }
        if (static_cast<qsizetype>(edits.removed.size() + edits.inserted.size()) > limit)
            return std::nullopt;
    }
    return edits;
}

std::vector<std::pair<int, int>> ListRowEdits::runs(const std::vector<int>& positions)
{
    std::vector<std::pair<int, int>> out;
    for (const int position : positions) {
        if (!out.empty() && out.back().second + 1 == position)
            out.back().second = position;
        else
            out.emplace_back(position, position);
    }
    return out;
}

} // namespace tovanel
