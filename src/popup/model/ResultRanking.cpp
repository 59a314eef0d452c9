#include "popup/model/ResultRanking.h"

#include "history/HistorySearchRanking.h"

#include <algorithm>

namespace tovanel::ResultRanking {

namespace {

// The UTF-8 length of UTF-16 text without encoding it: a surrogate pair (4 bytes) counts 2 per half.
qint64 utf8Length(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar unit : text) {
        const char16_t u = unit.unicode();
        bytes += u < 0x80 ? 1 : (u < 0x800 ? 2 : (QChar::isSurrogate(u) ? 2 : 3));
    }
    return bytes;
}

qint64 utf8Length(const std::optional<QString>& text)
{
    return text ? utf8Length(QStringView(*text)) : 0;
}

QList<ClipboardEntry> entriesInOrder(
    const QList<ClipboardEntry>& entries, const std::vector<HistorySearch::RankedPair>& pairs)
{
    QList<ClipboardEntry> ranked;
    ranked.reserve(static_cast<qsizetype>(pairs.size()));
    for (const HistorySearch::RankedPair& pair : pairs)
        ranked.append(entries[pair.index]);
    return ranked;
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

QList<ClipboardEntry> pinnedFirst(QList<ClipboardEntry> entries)
{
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
    return pinnedFirst(entriesInOrder(entries, *pairs));
}

std::optional<QList<ClipboardEntry>> rankInBackground(
    const QList<ClipboardEntry>& base, const QString& query, bool parallel, const CancellationToken& token)
{
    if (parallel) {
        auto ranked = HistorySearch::rankParallel(base, query, token);
        if (!ranked || token.isCancelled())
            return std::nullopt;
        return pinnedFirst(std::move(*ranked));
    }
    const auto prepared = HistorySearch::prepare(query);
    if (!prepared)
        return token.isCancelled() ? std::nullopt : std::optional(pinnedFirst(base));
    auto pairs = HistorySearch::rankEntries(base, 0, base.size(), *prepared, [&token] { return token.isCancelled(); });
    if (!pairs || token.isCancelled())
        return std::nullopt;
    HistorySearch::sortRanked(*pairs, base);
    return pinnedFirst(entriesInOrder(base, *pairs));
}

} // namespace tovanel::ResultRanking
