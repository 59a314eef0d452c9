#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "history/FoldedTextCache.h"
#include "history/HistorySearchScanners.h"
#include "history/SearchQuery.h"
#include "platform/Cancellation.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace tovanel::HistorySearch {

// Scores: a phrase match scores 2000 to 2250 (earlier and at a word start is better); a match of all the words of a
// query 1000 plus up to 100 per word. A higher score ranks first; an item without a score is left out.

// Where pinned items go in a ranked order: among the others by the order below, or all of them first (each group
// keeping that order), as the popup lists them.
enum class PinnedPlacement { Mixed, First };

// One matched item: its position in the ranked list and its score.
struct RankedPair {
    int index = 0;
    int score = 0;
    bool operator==(const RankedPair&) const = default;
};

// Whether the item's title line is searched: always for links, images, colours and files; for text and code only
// when the item has a title (even an empty one) or its text starts with white space.
bool searchesTitleLine(const ClipboardEntry& item);

int phraseScore(int position, bool atWordStart);

// Byte-exact: the phrase, else (with tokens) every token.
std::optional<int> scoreExact(QStringView phrase, const QStringList& tokens, QStringView text);
// ASCII-caseless, given the outcome of the phrase's scan; retried on the lower-cased text when the phrase holds i or
// k and the text holds a case hazard.
std::optional<int> scoreASCII(const ScanOutcome& phraseOutcome, QStringView phrase, const QStringList& tokens,
    bool mayFoldFromUnicode, QStringView text);
// scoreField for an ASCII query over a field held one byte a character, scanned in place: the same score as for the
// field widened to UTF-16.
std::optional<int> scoreASCIIField(const PreparedQuery& query, QLatin1StringView text);
// One searched field (index 0 to 3) of the item.
std::optional<int> scoreField(const PreparedQuery& query, const ClipboardEntry& item, int fieldIndex,
    QStringView fieldText, const ShouldCancel& shouldCancel = {});
// The best score of the item's searched fields, or nothing when none matches.
std::optional<int> scoreEntry(
    const ClipboardEntry& item, const PreparedQuery& query, const ShouldCancel& shouldCancel = {});

// How many items are ranked between two looks at the cancellation: 64 up to 255 items, a quarter of the list up to
// 4095, and 1024 beyond.
qsizetype cancellationStride(qsizetype count);

// Ranks items[first..<end]: the matching items' indices (into items) and scores, in index order. The predicate is
// asked once per stride of items or per 64 KiB of item text; when it answers true the result is nothing. An empty
// predicate is never asked.
std::optional<std::vector<RankedPair>> rankEntries(const SharedEntryList& items, qsizetype first, qsizetype end,
    const PreparedQuery& query, const ShouldCancel& shouldCancel = {});

// The order of the ranked result: higher score first, then the more recently copied, then the smaller identifier
// (its 16 bytes compared in order). A strict total order over distinct items. The functions below that take a
// PinnedPlacement put all pinned items first when asked, each group in this order.
bool rankedBefore(const RankedPair& a, const RankedPair& b, const SharedEntryList& items);
// Sorts pairs into that order.
void sortRanked(
    std::vector<RankedPair>& pairs, const SharedEntryList& items, PinnedPlacement pinned = PinnedPlacement::Mixed);
// The same order for two items given with their scores, wherever they are kept: whether `a` goes before `b`.
bool scoredBefore(const ClipboardEntry& a, int scoreA, const ClipboardEntry& b, int scoreB);

// The parallel ranker uses one worker fewer than there are active processors, at least 2 and at most 8, and splits
// the list into chunks of ceil(count / workers) items.
int activeProcessorCount();
int parallelWorkerCount(int activeProcessors);
qsizetype parallelChunkSize(qsizetype count, int workers);

// Prepares the query, ranks the items in parallel chunks on the shared pool (the calling thread takes part) and
// returns the indices of the matching items in ranked order; every index in list order (pinned first when so placed)
// when the query is only white space; nothing when the token was cancelled.
std::optional<std::vector<int>> rankParallelIndices(const SharedEntryList& items, QStringView queryText,
    const CancellationToken& token = {}, PinnedPlacement pinned = PinnedPlacement::Mixed);
// The same, giving the items themselves.
// Walks the items as a user's first search of a launch would, so that the first keystroke costs what every later one
// does: the texts that need folding are folded into the shared cache and the fold table is built. Run on the pool.
void warmFirstSearch(const SharedEntryList& items, const CancellationToken& token);

std::optional<QList<ClipboardEntry>> rankParallel(
    const SharedEntryList& items, QStringView queryText, const CancellationToken& token = {});

// rankParallelIndices over the items at the given indices (into items) only: the indices of the matching ones in ranked
// order, ties that only the position can break in the order of `indices`; `indices` in their order (pinned first when
// so placed) when the query is only white space; nothing when the token was cancelled.
std::optional<std::vector<int>> rankParallelIndices(const SharedEntryList& items, std::span<const int> indices,
    QStringView queryText, const CancellationToken& token = {}, PinnedPlacement pinned = PinnedPlacement::Mixed);
// Ranks the items at the given indices on the calling thread: the indices of the matching ones in ranked order, as
// rankEntries and sortRanked over a list of those items would give them. The predicate is asked as by rankEntries.
std::optional<std::vector<int>> rankIndices(const SharedEntryList& items, std::span<const int> indices,
    const PreparedQuery& query, const ShouldCancel& shouldCancel = {}, PinnedPlacement pinned = PinnedPlacement::Mixed);

} // namespace tovanel::HistorySearch
