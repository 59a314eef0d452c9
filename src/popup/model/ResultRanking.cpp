/*
 * Orders the popup's entries for a query, with pinned ones first. Both ranking functions work on
 * indices: the search yields pairs, sorting and the pinned partition rearrange those or plain
 * integers, and entriesAt copies the items once at the end, in parallel slices when asked. A blank
 * query skips the search and falls back to pinnedFirst or, in the background, to the kind filter.
 * The byte counts measure the text to be scanned, and releaseInBackground moves the destruction of
 * long lists off the calling thread.
 */
#include "popup/model/ResultRanking.h"

#include "history/HistorySearchRanking.h"
#include "platform/ConcurrentPool.h"

#include <algorithm>

namespace tovanel::ResultRanking {

namespace {

// The UTF-8 length of UTF-16 text without encoding it: a surrogate pair (4 bytes) counts 2 per half.
qint64 utf8Length(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar unit : text) {
        const char16_t u = unit.unicode();
        // So "a" counts 1, "é" 2, "€" 3 and an emoji outside the basic plane 2 + 2.
        bytes += u < 0x80 ? 1 : (u < 0x800 ? 2 : (QChar::isSurrogate(u) ? 2 : 3));
    }
    return bytes;
}

qint64 utf8Length(const std::optional<QString>& text)
{
    return text ? utf8Length(QStringView(*text)) : 0;
}

// Pinned items first, each group in its incoming order, decided on the indices before any item is copied.
void pinnedIndicesFirst(std::vector<int>& order, const QList<ClipboardEntry>& entries)
{
    // The partition has to be stable, since the order within each group is the ranking.
    std::stable_partition(order.begin(), order.end(), [&entries](int index) { return entries[index].isPinned; });
}

// The items at the indices, in order. Copying an item touches every one of its shared texts, which costs far more than
// ranking it; long lists are copied in parallel slices.
QList<ClipboardEntry> entriesAt(const QList<ClipboardEntry>& entries, const std::vector<int>& order, bool parallel)
{
    const auto count = static_cast<qsizetype>(order.size());
    QList<ClipboardEntry> rows(count);
    // data() detaches once, before the slices start; they then write separate ranges through the
    // raw pointer with no further detach and no lock.
    ClipboardEntry* out = rows.data();
    constexpr qsizetype kCopiesPerSlice = 4096;
    const auto copySlice = [&](int slice) {
        const qsizetype first = slice * kCopiesPerSlice;
        const qsizetype end = std::min(first + kCopiesPerSlice, count);
        for (qsizetype k = first; k < end; ++k)
            out[k] = entries[order[static_cast<std::size_t>(k)]];
    };
    // Rounds up: 10000 items give (10000 + 4095) / 4096 = 3 slices, the last one holding 1808.
    const int slices = static_cast<int>((count + kCopiesPerSlice - 1) / kCopiesPerSlice);
    if (parallel && slices > 1) {
        ConcurrentPool::shared().parallelFor(slices, copySlice);
    } else {
        for (int slice = 0; slice < slices; ++slice)
            copySlice(slice);
    }
    return rows;
}

std::vector<int> indicesOf(const std::vector<HistorySearch::RankedPair>& pairs)
{
    std::vector<int> order;
    order.reserve(pairs.size());
    for (const HistorySearch::RankedPair& pair : pairs)
        order.push_back(pair.index);
    return order;
}

} // namespace

qint64 searchableBytes(const ClipboardEntry& entry)
{
    return utf8Length(QStringView(entry.text)) + utf8Length(entry.ocrText) + utf8Length(entry.note)
        + utf8Length(entry.title);
}

qint64 searchableBytes(const QList<ClipboardEntry>& entries)
{
    qint64 total = 0;
    for (const ClipboardEntry& entry : entries)
        total += searchableBytes(entry);
    return total;
}

qint64 searchableBytesUpTo(const QList<ClipboardEntry>& entries, qint64 limit)
{
    qint64 total = 0;
    for (const ClipboardEntry& entry : entries) {
        // Tested before an entry is added, so the result may pass the limit: three entries of 60
        // bytes and a limit of 100 give 120.
        if (total >= limit)
            break;
        total += searchableBytes(entry);
    }
    return total;
}

QList<ClipboardEntry> pinnedFirst(QList<ClipboardEntry> entries)
{
    // The list is first searched for a pinned item behind an unpinned one. Without one it is
    // returned still sharing its data, while the non-const begin() below would copy a shared list.
    const auto firstUnpinned
        = std::find_if(entries.cbegin(), entries.cend(), [](const ClipboardEntry& entry) { return !entry.isPinned; });
    const bool pinnedAfterUnpinned
        = std::any_of(firstUnpinned, entries.cend(), [](const ClipboardEntry& entry) { return entry.isPinned; });
    if (!pinnedAfterUnpinned)
        return entries;
    std::stable_partition(entries.begin(), entries.end(), [](const ClipboardEntry& entry) { return entry.isPinned; });
    return entries;
}

QList<ClipboardEntry> rankSynchronously(const QList<ClipboardEntry>& entries, QStringView query)
{
    const auto prepared = HistorySearch::prepare(query);
    if (!prepared)
        return pinnedFirst(entries);
    auto pairs = HistorySearch::rankEntries(entries, 0, entries.size(), *prepared);
    if (!pairs)
        return pinnedFirst(entries);
    HistorySearch::sortRanked(*pairs, entries);
    std::vector<int> order = indicesOf(*pairs);
    pinnedIndicesFirst(order, entries);
    return entriesAt(entries, order, false);
}

std::optional<QList<ClipboardEntry>> rankInBackground(const QList<ClipboardEntry>& base, const QString& query,
    bool parallel, const CancellationToken& token, std::optional<ClipboardContentType> onlyKind)
{
    const auto prepared = HistorySearch::prepare(query);
    if (!prepared && !onlyKind) {
        if (token.isCancelled())
            return std::nullopt;
        return pinnedFirst(base);
    }
    std::vector<int> order;
    // A blank query with a kind takes the indices in base order and leaves the choice to the
    // filter below.
    if (!prepared) {
        order.reserve(static_cast<std::size_t>(base.size()));
        for (qsizetype i = 0; i < base.size(); ++i)
            order.push_back(static_cast<int>(i));
    } else if (parallel) {
        // The index form of the parallel ranking: kind and pinned order are settled before any item is copied.
        auto ranked = HistorySearch::rankParallelIndices(base, query, token);
        if (!ranked)
            return std::nullopt;
        order = std::move(*ranked);
    } else {
        // The lambda lets the ranking stop early; the check after it catches a cancellation that
        // came too late for the scan to notice.
        auto pairs
            = HistorySearch::rankEntries(base, 0, base.size(), *prepared, [&token] { return token.isCancelled(); });
        if (!pairs || token.isCancelled())
            return std::nullopt;
        HistorySearch::sortRanked(*pairs, base);
        order = indicesOf(*pairs);
    }
    // The last check before the copying: from here on the rows are delivered even if the token is
    // cancelled.
    if (token.isCancelled())
        return std::nullopt;
    if (onlyKind) {
        std::erase_if(order, [&base, kind = *onlyKind](int index) { return base[index].kind != kind; });
    }
    pinnedIndicesFirst(order, base);
    return entriesAt(base, order, parallel);
}

void releaseInBackground(QList<ClipboardEntry> rows)
{
    constexpr qsizetype kWorthMoving = 512;
    // The list has to be moved in for this to help: if another copy shares the data, isDetached is
    // false and dropping this one destroys no items.
    if (rows.size() < kWorthMoving || !rows.isDetached())
        return;
    ConcurrentPool::shared().post(Priority::Utility, [rows = std::move(rows)]() mutable { rows = {}; });
}

} // namespace tovanel::ResultRanking
