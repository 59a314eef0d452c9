#include "popup/model/results/ResultRanking.h"

#include "history/HistorySearchRanking.h"
#include "history/TextFolding.h"
#include "platform/ConcurrentPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tovanel::ResultRanking {

namespace {

// The UTF-8 length of UTF-16 text without encoding it: a surrogate pair (4 bytes) counts 2 per half.
qint64 utf8Length(QStringView text)
{
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    const auto unitBytes
        = [](char16_t u) -> qint64 { return 1 + (u >= 0x80 ? 1 : 0) + (u >= 0x800 && !QChar::isSurrogate(u) ? 1 : 0); };
    // The GUI thread counts the text of a few thousand rows at a keystroke, most of it ASCII: four units at a time
    // when none of them needs more than one byte.
    constexpr std::uint64_t kBeyondASCII = 0xFF80FF80FF80FF80ULL;
    qint64 bytes = 0;
    for (; end - unit >= 4; unit += 4) {
        std::uint64_t four = 0;
        std::memcpy(&four, unit, sizeof four);
        if ((four & kBeyondASCII) == 0) {
            bytes += 4;
            continue;
        }
        bytes += unitBytes(unit[0]) + unitBytes(unit[1]) + unitBytes(unit[2]) + unitBytes(unit[3]);
    }
    for (; unit < end; ++unit)
        bytes += unitBytes(*unit);
    return bytes;
}

// An optional text of an item, read where it is kept: converting a rare field to an optional would copy it.
template<typename OptionalText> qint64 utf8LengthOf(const OptionalText& text)
{
    return text ? utf8Length(QStringView(*text)) : 0;
}

// The ranked positions (into the rows' source), pinned items first, each group in its ranked order.
PopupRows pinnedFirstAt(const PopupRows& rows, std::vector<int> order)
{
    std::stable_partition(
        order.begin(), order.end(), [&rows](int position) { return rows.atPosition(position).isPinned; });
    return rows.withPositions(std::move(order));
}

// The matching rows' positions in the source, pinned items first, each group in ranked order; nothing when cancelled.
// The ranking itself puts pinned items first, from its flat sort keys: partitioning afterwards would look up every
// matched item again in ranked order, all over the list, on one thread.
std::optional<std::vector<int>> rankedPositions(const PopupRows& rows, const HistorySearch::PreparedQuery& query,
    QStringView text, bool parallel, const CancellationToken& token)
{
    if (rows.hasAdded()) {
        // Rows brought up to date item by item are not ranked again as they stand (the results start over from the
        // history instead); should they be, their items are copied into one list and ranked there.
        const PopupRows own(rows.toList());
        auto order = rankedPositions(own, query, text, parallel, token);
        if (order) {
            for (int& row : *order)
                row = static_cast<int>(rows.sourcePosition(row));
        }
        return order;
    }
    if (!rows.positionsInOneArray()) {
        // Rows that lost items one by one keep their positions in runs: the ranking reads them as one array.
        return rankedPositions(rows.withPositions(rows.sourcePositions()), query, text, parallel, token);
    }
    constexpr auto placement = HistorySearch::PinnedPlacement::First;
    const SharedEntryList& source = rows.source();
    if (parallel) {
        if (rows.isWholeSource())
            return HistorySearch::rankParallelIndices(source, text, token, placement);
        // Read where the rows keep them: a copy of a hundred thousand positions is fresh pages to fill.
        return HistorySearch::rankParallelIndices(source, rows.positions(), text, token, placement);
    }
    const HistorySearch::ShouldCancel shouldCancel = [&token] { return token.isCancelled(); };
    if (rows.isWholeSource()) {
        auto pairs = HistorySearch::rankEntries(source, 0, source.size(), query, shouldCancel);
        if (!pairs)
            return std::nullopt;
        HistorySearch::sortRanked(*pairs, source, placement);
        std::vector<int> order;
        order.reserve(pairs->size());
        for (const HistorySearch::RankedPair& pair : *pairs)
            order.push_back(pair.index);
        return order;
    }
    return HistorySearch::rankIndices(source, rows.positions(), query, shouldCancel, placement);
}

} // namespace

qint64 searchableBytes(const ClipboardEntry& entry)
{
    return HistorySearch::utf8Length(entry.text) + utf8LengthOf(entry.ocrText) + utf8LengthOf(entry.note)
        + utf8LengthOf(entry.title);
}

qint64 searchableBytes(const PopupRows& entries)
{
    qint64 total = 0;
    for (const ClipboardEntry& entry : entries)
        total += searchableBytes(entry);
    return total;
}

qint64 searchableBytesUpTo(const PopupRows& entries, qint64 limit)
{
    qint64 total = 0;
    for (const ClipboardEntry& entry : entries) {
        if (total >= limit)
            break;
        total += searchableBytes(entry);
    }
    return total;
}

PopupRows pinnedFirst(PopupRows entries)
{
    const auto firstUnpinned
        = std::find_if(entries.cbegin(), entries.cend(), [](const ClipboardEntry& entry) { return !entry.isPinned; });
    const bool pinnedAfterUnpinned
        = std::any_of(firstUnpinned, entries.cend(), [](const ClipboardEntry& entry) { return entry.isPinned; });
    if (!pinnedAfterUnpinned)
        return entries;
    return pinnedFirstAt(entries, entries.sourcePositions());
}

PopupRows rankSynchronously(const PopupRows& entries, QStringView query)
{
    const auto prepared = HistorySearch::prepare(query);
    if (!prepared)
        return pinnedFirst(entries);
    auto order = rankedPositions(entries, *prepared, query, false, CancellationToken());
    if (!order)
        return pinnedFirst(entries);
    return entries.withPositions(std::move(*order));
}

std::optional<PopupRows> rankInBackground(
    const PopupRows& base, const QString& query, bool parallel, const CancellationToken& token)
{
    const auto prepared = HistorySearch::prepare(query);
    if (!prepared) {
        if (token.isCancelled())
            return std::nullopt;
        return pinnedFirst(base);
    }
    auto order = rankedPositions(base, *prepared, query, parallel, token);
    if (!order || token.isCancelled())
        return std::nullopt;
    return base.withPositions(std::move(*order));
}

void releaseInBackground(PopupRows rows)
{
    constexpr qsizetype kWorthMoving = 512;
    const SharedEntryList& source = rows.source();
    if (source.size() < kWorthMoving || !source.isDetached())
        return;
    ConcurrentPool::shared().post(Priority::Utility, [rows = std::move(rows)]() mutable { rows = {}; });
}

} // namespace tovanel::ResultRanking
