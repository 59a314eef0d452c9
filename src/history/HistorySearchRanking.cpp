#include "history/HistorySearchRanking.h"

#include "clipboard/EntryTexts.h"
#include "history/TextFolding.h"
#include "platform/ConcurrentPool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel::HistorySearch {

namespace {

constexpr qsizetype kCancellationBytes = 65536;
constexpr int kChunksPerWorker = 4;

int tokenScore(const std::vector<int>& positions)
{
    int score = 1000;
    for (int position : positions)
        score += std::max(0, 100 - position);
    return score;
}

// The phrase scores first; otherwise every token must be found, and their positions score.
template<typename Find>
std::optional<int> scorePhraseThenTokens(QStringView phrase, const QStringList& tokens, Find find)
{
    const ScanOutcome whole = find(phrase);
    if (whole.found())
        return phraseScore(whole.position, whole.atWordStart);
    if (tokens.isEmpty())
        return std::nullopt;
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(tokens.size()));
    for (const QString& token : tokens) {
        const ScanOutcome found = find(token);
        if (!found.found())
            return std::nullopt;
        positions.push_back(found.position);
    }
    return tokenScore(positions);
}

// An item's share of the work between two looks at the cancellation: the length of its searched texts.
qsizetype weightOf(const ClipboardEntry& item)
{
    return item.text.size() + (item.ocrText ? item.ocrText->size() : 0) + (item.note ? item.note->size() : 0)
        + (item.title ? item.title->size() : 0);
}

// rankedBefore as a flat key, so sorting does not chase the items. The group puts pinned items first when the order
// asks for it: sorting by group and then the rest gives what a stable partition of the ranked order would, without a
// pass that looks up every matched item again in ranked (random) order.
struct SortKey {
    int score;
    int group; // 0 for all items, or for pinned ones when they go first; else 1
    double copiedAt;
    quint64 idHigh; // the identifier's bytes 0 to 7, big-endian
    quint64 idLow; // bytes 8 to 15
    int index;

    static SortKey of(const RankedPair& pair, const ClipboardEntry& item, PinnedPlacement pinned)
    {
        const QUuid& id = item.id;
        quint64 low = 0;
        for (unsigned char byte : id.data4)
            low = (low << 8) | byte;
        const int group = pinned == PinnedPlacement::First && !item.isPinned ? 1 : 0;
        return SortKey {pair.score, group, item.copiedAt.sinceReferenceDate,
            (quint64(id.data1) << 32) | (quint64(id.data2) << 16) | quint64(id.data3), low, pair.index};
    }

    friend bool operator<(const SortKey& a, const SortKey& b)
    {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.score != b.score)
            return a.score > b.score;
        if (a.copiedAt != b.copiedAt)
            return a.copiedAt > b.copiedAt;
        if (a.idHigh != b.idHigh)
            return a.idHigh < b.idHigh;
        if (a.idLow != b.idLow)
            return a.idLow < b.idLow;
        // Only a list holding one item twice gets here; the earlier copy goes first, whatever the split.
        return a.index < b.index;
    }
};

// The key array of the last parallel ranking, kept for the next. A ranking of the whole history writes some
// megabytes of keys; on fresh pages every worker stopped for a page fault every few dozen keys, at every keystroke.
// Two rankings at once (one being cancelled) each get an array; the larger one goes back.
class SpareKeys {
public:
    struct Array {
        std::unique_ptr<SortKey[]> keys;
        std::size_t capacity = 0;
    };

    static Array take(std::size_t count)
    {
        {
            std::lock_guard lock(spare().mutex);
            if (spare().kept.capacity >= count)
                return std::exchange(spare().kept, Array {});
        }
        // Left uninitialised: each chunk writes the keys it reads.
        return Array {std::unique_ptr<SortKey[]>(new SortKey[count]), count};
    }

    static void giveBack(Array array)
    {
        std::lock_guard lock(spare().mutex);
        if (array.capacity > spare().kept.capacity)
            spare().kept = std::move(array);
    }

private:
    struct Shared {
        std::mutex mutex;
        Array kept;
    };
    static Shared& spare()
    {
        static Shared instance;
        return instance;
    }
};

// The scratch arrays of a walk in list order, kept for the next ranking as the keys are: ranking the rows a first
// character left (a hundred thousand items) takes two arrays as long as the list, and filling fresh pages cost the
// narrowing keystroke more than the counting sort itself. A few are kept, the largest; each is filled anew when taken.
class SpareInts {
public:
    static std::vector<int> take(std::size_t count, int value)
    {
        std::vector<int> array;
        {
            std::lock_guard lock(spare().mutex);
            std::vector<std::vector<int>>& kept = spare().kept;
            if (!kept.empty()) {
                array = std::move(kept.back());
                kept.pop_back();
            }
        }
        array.assign(count, value);
        return array;
    }

    static void giveBack(std::vector<int> array)
    {
        if (array.capacity() == 0)
            return;
        std::lock_guard lock(spare().mutex);
        std::vector<std::vector<int>>& kept = spare().kept;
        kept.push_back(std::move(array));
        // Largest last, where take looks; the smallest goes when there are too many.
        std::sort(kept.begin(), kept.end(),
            [](const std::vector<int>& a, const std::vector<int>& b) { return a.capacity() < b.capacity(); });
        if (kept.size() > kKept)
            kept.erase(kept.begin());
    }

private:
    static constexpr std::size_t kKept = 4;
    struct Shared {
        std::mutex mutex;
        std::vector<std::vector<int>> kept;
    };
    static Shared& spare()
    {
        static Shared instance;
        return instance;
    }
};

std::vector<SortKey> sortedKeys(
    const std::vector<RankedPair>& pairs, const SharedEntryList& items, PinnedPlacement pinned)
{
    std::vector<SortKey> keys;
    keys.reserve(pairs.size());
    SharedEntryList::Cursor cursor(items);
    for (const RankedPair& pair : pairs)
        keys.push_back(SortKey::of(pair, cursor.at(pair.index), pinned));
    std::sort(keys.begin(), keys.end());
    return keys;
}

// One slice of each sorted run.
struct RunSlice {
    const SortKey* begin;
    const SortKey* end;
};

// Merges the slices into out (room for all their keys): a heap holds the head of every slice.
void mergeInto(const std::vector<RunSlice>& slices, int* out)
{
    // std::push_heap keeps the greatest element on top; the head that sorts first must be "greatest".
    const auto later = [](const RunSlice& a, const RunSlice& b) { return *b.begin < *a.begin; };
    std::vector<RunSlice> heads;
    heads.reserve(slices.size());
    for (const RunSlice& slice : slices) {
        if (slice.begin != slice.end)
            heads.push_back(slice);
    }
    if (heads.size() == 1) {
        for (const SortKey* key = heads.front().begin; key != heads.front().end; ++key)
            *out++ = key->index;
        return;
    }
    std::make_heap(heads.begin(), heads.end(), later);
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), later);
        RunSlice& head = heads.back();
        *out++ = head.begin->index;
        if (++head.begin == head.end)
            heads.pop_back();
        else
            std::push_heap(heads.begin(), heads.end(), later);
    }
}

// The indices of sorted runs of keys merged into one order. The output is cut into parts at splitter keys drawn
// from the runs; each part gathers from every run the keys that fall between its splitters, so the parts are
// merged independently, in parallel, and laid end to end give the same order as one merge.
std::vector<int> mergedOrder(const std::vector<RunSlice>& runs, std::size_t total, int workers)
{
    constexpr std::size_t kKeysPerPart = 8192;
    constexpr std::size_t kSamplesPerRun = 64;
    const int parts = static_cast<int>(std::clamp<std::size_t>(total / kKeysPerPart, 1, std::size_t(workers)));

    std::vector<SortKey> splitters;
    if (parts > 1) {
        std::vector<SortKey> samples;
        samples.reserve(runs.size() * kSamplesPerRun);
        for (const RunSlice& run : runs) {
            const auto size = static_cast<std::size_t>(run.end - run.begin);
            const std::size_t step = std::max<std::size_t>(1, size / kSamplesPerRun);
            for (std::size_t k = step / 2; k < size; k += step)
                samples.push_back(run.begin[k]);
        }
        std::sort(samples.begin(), samples.end());
        for (int p = 1; p < parts; ++p)
            splitters.push_back(
                samples[samples.size() * static_cast<std::size_t>(p) / static_cast<std::size_t>(parts)]);
    }

    // cuts[p][r]: where part p starts in run r; part p takes run r's keys [cuts[p][r], cuts[p + 1][r]).
    std::vector<std::vector<std::size_t>> cuts(
        static_cast<std::size_t>(parts) + 1, std::vector<std::size_t>(runs.size(), 0));
    for (std::size_t r = 0; r < runs.size(); ++r) {
        cuts[static_cast<std::size_t>(parts)][r] = static_cast<std::size_t>(runs[r].end - runs[r].begin);
        for (int p = 1; p < parts; ++p) {
            const SortKey& splitter = splitters[static_cast<std::size_t>(p - 1)];
            cuts[static_cast<std::size_t>(p)][r]
                = static_cast<std::size_t>(std::lower_bound(runs[r].begin, runs[r].end, splitter) - runs[r].begin);
        }
    }
    std::vector<std::size_t> starts(static_cast<std::size_t>(parts) + 1, 0);
    for (int p = 0; p < parts; ++p) {
        std::size_t size = 0;
        for (std::size_t r = 0; r < runs.size(); ++r)
            size += cuts[static_cast<std::size_t>(p) + 1][r] - cuts[static_cast<std::size_t>(p)][r];
        starts[static_cast<std::size_t>(p) + 1] = starts[static_cast<std::size_t>(p)] + size;
    }

    std::vector<int> order(total);
    auto mergePart = [&](int p) {
        std::vector<RunSlice> slices;
        slices.reserve(runs.size());
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const SortKey* data = runs[r].begin;
            slices.push_back(RunSlice {
                data + cuts[static_cast<std::size_t>(p)][r], data + cuts[static_cast<std::size_t>(p) + 1][r]});
        }
        mergeInto(slices, order.data() + starts[static_cast<std::size_t>(p)]);
    };
    if (parts == 1)
        mergePart(0);
    else
        ConcurrentPool::shared().parallelFor(parts, mergePart);
    return order;
}

bool holdsSurrogate(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
}

// The first exact occurrence of a lower-case needle in the lower-cased form of a text, found by lower-casing the
// text's units as they are compared instead of copying the whole text. The text must not hold capital I with dot
// above and the needle no surrogate: then the lower-cased text lines up unit for unit with the text (a surrogate
// stays a surrogate and never meets a needle unit), and the outcome is that of findExact on the lower-cased text.
ScanOutcome findExactInLowercased(QStringView needleView, QStringView textView)
{
    const auto* text = reinterpret_cast<const char16_t*>(textView.utf16());
    const auto* needle = reinterpret_cast<const char16_t*>(needleView.utf16());
    const qsizetype length = textView.size();
    const qsizetype needleLength = needleView.size();
    if (needleLength == 0 || length < needleLength)
        return {};
    const char16_t head = needle[0];
    const bool headIsASCII = head < 0x80;
    const char16_t headUpper = head >= u'a' && head <= u'z' ? static_cast<char16_t>(head - 0x20) : head;
    const qsizetype lastStart = length - needleLength;
    auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < needleLength; ++k) {
            if (lowercasedUnit(text[at + k]) != needle[k])
                return false;
        }
        return true;
    };
    // A start is a candidate when its unit can lower-case to the needle's first unit: for an ASCII unit only the
    // letter in either case (the Kelvin sign, which lower-cases to k, is looked at one by one with the other
    // non-ASCII units), for a non-ASCII one any non-ASCII unit.
    auto candidate
        = [&](char16_t unit) { return unit >= 0x80 || (headIsASCII && (unit == head || unit == headUpper)); };
    qsizetype found = -1;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const __m128i lower = _mm_set1_epi16(static_cast<short>(headIsASCII ? head : 0xFFFF));
    const __m128i upper = _mm_set1_epi16(static_cast<short>(headIsASCII ? headUpper : 0xFFFF));
    for (; found < 0 && i + 8 <= lastStart + 1; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i nonASCII = _mm_xor_si128(
            _mm_cmpeq_epi16(_mm_and_si128(units, high), zero), _mm_set1_epi16(static_cast<short>(0xFFFF)));
        const __m128i hits
            = _mm_or_si128(nonASCII, _mm_or_si128(_mm_cmpeq_epi16(units, lower), _mm_cmpeq_epi16(units, upper)));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        while (mask != 0) {
            const int lane = __builtin_ctz(mask) / 2;
            mask &= ~(3U << (2 * lane));
            if (matchesAt(i + lane)) {
                found = i + lane;
                break;
            }
        }
    }
#endif
    for (; found < 0 && i <= lastStart; ++i) {
        if (candidate(text[i]) && matchesAt(i))
            found = i;
    }
    if (found < 0)
        return {};

    ScanOutcome outcome;
    outcome.result = ScanResult::Found;
    outcome.offset = found;
    // Lower-casing keeps white space and every unit count, but may change how many UTF-8 bytes a scalar takes, so
    // the position is counted in the lower-cased prefix. 400 units take at least 400 bytes.
    if (found >= 400) {
        outcome.position = 100;
    } else {
        thread_local std::u16string prefix;
        outcome.position = matchPosition(lowercasedInto(textView.first(found), prefix), found);
    }
    outcome.atWordStart = isWordStart(textView, found);
    return outcome;
}

// Byte-exact scoring against the lower-cased form of a field (or the field itself for a caseless needle). The
// field is lower-cased at most once, and a pure-ASCII field never: its lower-cased form is the ASCII one, so an
// ASCII-caseless scan finds exactly what the exact search would find there, and a needle with a non-ASCII unit
// cannot occur in it.
class LoweredField {
public:
    // holdsCaseHazard: whether the text may hold U+0130 or U+212A.
    LoweredField(QStringView text, bool textIsASCII, bool holdsCaseHazard)
        : m_text(text)
        , m_textIsASCII(textIsASCII)
        , m_holdsCaseHazard(holdsCaseHazard)
    { }

    std::optional<int> scoreExact(QStringView phrase, const QStringList& tokens, bool caseless)
    {
        if (caseless)
            return HistorySearch::scoreExact(phrase, tokens, m_text);
        if (!m_textIsASCII) {
            // Most texts are searched without making their lower-case copy; a text with a case hazard or a needle
            // with a surrogate takes the copy.
            const bool inPlace = !m_holdsCaseHazard && !m_lowered && !holdsSurrogate(phrase)
                && std::none_of(
                    tokens.begin(), tokens.end(), [](const QString& token) { return holdsSurrogate(token); });
            if (!inPlace)
                return HistorySearch::scoreExact(phrase, tokens, lowered());
            return scorePhraseThenTokens(
                phrase, tokens, [this](QStringView needle) { return findExactInLowercased(needle, m_text); });
        }
        // An ASCII text holds no non-ASCII needle.
        return scorePhraseThenTokens(phrase, tokens,
            [this](QStringView needle) { return isASCII(needle) ? findASCIIPlain(needle, m_text) : ScanOutcome {}; });
    }

private:
    QStringView lowered()
    {
        if (!m_lowered) {
            thread_local std::u16string buffer;
            m_lowered = lowercasedInto(m_text, buffer);
        }
        return *m_lowered;
    }

    QStringView m_text;
    bool m_textIsASCII;
    bool m_holdsCaseHazard;
    std::optional<QStringView> m_lowered;
};

// The items a ranking walks, step by step: a whole list, or the items of a list at given indices. A match's
// RankedPair carries the item's place (its position in the list, or among the indices), so ties that only the place
// can break keep that order whichever way the items were walked. Each thread walks through a reader of its own,
// whose cursor reads the list chunk by chunk.
class WholeList {
public:
    class Reader {
    public:
        explicit Reader(const SharedEntryList& items)
            : m_cursor(items)
        { }
        const ClipboardEntry& operator()(qsizetype step) { return m_cursor.at(step); }

    private:
        SharedEntryList::Cursor m_cursor;
    };

    explicit WholeList(const SharedEntryList& items)
        : m_entries(items)
    { }
    qsizetype size() const { return m_entries.size(); }
    Reader reader() const { return Reader(m_entries); }
    int place(qsizetype step) const { return static_cast<int>(step); }

private:
    const SharedEntryList& m_entries;
};

// Indices in ranked order point all over the list. A long walk visits them in the list's own order instead, so that
// reading the items moves forward through memory as a walk of the whole list does; putting the indices in that order
// takes a pass over an array as long as the list, which a short walk would not win back.
class ListSubset {
public:
    enum class Walk { AsGiven, InListOrder };

    ListSubset(const SharedEntryList& items, std::span<const int> indices, Walk walk)
        : m_entries(items)
        , m_indices(indices)
    {
        if (walk == Walk::InListOrder && !std::is_sorted(indices.begin(), indices.end()))
            m_walk = placesInListOrder(indices, items.size());
    }
    ~ListSubset() { SpareInts::giveBack(std::move(m_walk)); }
    ListSubset(const ListSubset&) = delete;
    ListSubset& operator=(const ListSubset&) = delete;
    class Reader {
    public:
        explicit Reader(const ListSubset& subset)
            : m_subset(subset)
            , m_cursor(subset.m_entries)
        { }
        const ClipboardEntry& operator()(qsizetype step) { return m_cursor.at(m_subset.index(step)); }

    private:
        const ListSubset& m_subset;
        SharedEntryList::Cursor m_cursor;
    };

    qsizetype size() const { return static_cast<qsizetype>(m_indices.size()); }
    Reader reader() const { return Reader(*this); }
    // The index (into the list) of the item at a step.
    qsizetype index(qsizetype step) const { return m_indices[static_cast<std::size_t>(place(step))]; }
    int place(qsizetype step) const
    {
        return m_walk.empty() ? static_cast<int>(step) : m_walk[static_cast<std::size_t>(step)];
    }

private:
    // The places of the indices ordered by index, equal indices by place (a counting sort).
    static std::vector<int> placesInListOrder(std::span<const int> indices, qsizetype listSize)
    {
        std::vector<int> starts = SpareInts::take(static_cast<std::size_t>(listSize) + 1, 0);
        for (const int index : indices)
            starts[static_cast<std::size_t>(index) + 1] += 1;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<int> walk = SpareInts::take(indices.size(), 0);
        for (std::size_t place = 0; place < indices.size(); ++place)
            walk[static_cast<std::size_t>(starts[static_cast<std::size_t>(indices[place])]++)]
                = static_cast<int>(place);
        SpareInts::giveBack(std::move(starts));
        return walk;
    }

    const SharedEntryList& m_entries;
    std::span<const int> m_indices;
    std::vector<int> m_walk; // empty: the indices are in list order already
};

// Scores the items of steps [first, end) and hands each match, with its item, to `matched`; false when cancelled.
template<typename Items, typename Matched>
bool rankRange(const Items& items, qsizetype first, qsizetype end, const PreparedQuery& query,
    const ShouldCancel& shouldCancel, Matched&& matched)
{
    FoldCache::noteLibrarySize(items.size());
    const qsizetype stride = cancellationStride(end - first);
    qsizetype itemsSinceCheck = 0;
    qsizetype bytesSinceCheck = 0;
    // Each item is read once, four steps ahead, and kept here until its turn, so the cursor moves only forward.
    constexpr qsizetype lookAhead = 4;
    std::array<const ClipboardEntry*, 2 * lookAhead> looked {};
    const auto slot = [](qsizetype step) { return static_cast<std::size_t>(step % (2 * lookAhead)); };
    auto read = items.reader();
    for (qsizetype i = first; i < std::min(end, first + lookAhead); ++i)
        looked[slot(i)] = &read(i);
    for (qsizetype i = first; i < end; ++i) {
        // Items are large and their texts live elsewhere; fetching the next items early, and the start of a text
        // once its item has arrived, hides most of the wait for memory.
        if (i + lookAhead < end) {
            const ClipboardEntry* next = &read(i + lookAhead);
            looked[slot(i + lookAhead)] = next;
            const char* ahead = reinterpret_cast<const char*>(next);
            for (std::size_t line = 0; line < sizeof(ClipboardEntry); line += 64)
                __builtin_prefetch(ahead + line);
        }
        if (i + 2 < end) {
            const ClipboardEntry* soon = looked[slot(i + 2)];
            __builtin_prefetch(soon->text.rawData());
            // The few items with a title, a note or recognised text keep them in a block of their own.
            if (const void* rare = soon->sparseFields.address())
                __builtin_prefetch(rare);
        }
        const ClipboardEntry& item = *looked[slot(i)];
        const qsizetype weight = weightOf(item);
        ++itemsSinceCheck;
        bytesSinceCheck += weight;
        if (itemsSinceCheck >= stride || bytesSinceCheck >= kCancellationBytes || weight >= kCancellationBytes) {
            if (isCancelled(shouldCancel))
                return false;
            itemsSinceCheck = 0;
            bytesSinceCheck = 0;
        }
        if (const std::optional<int> score = scoreEntry(item, query, shouldCancel))
            matched(RankedPair {items.place(i), *score}, item);
    }
    return true;
}

// The buckets of a counting sort by group and score: every score a query can give (a phrase 2000 to 2250, all its
// words 1000 plus up to 100 a word) in each of the two groups, the bucket that sorts first numbered 0.
class ScoreBuckets {
public:
    explicit ScoreBuckets(const PreparedQuery& query)
        : m_lowest(query.tokens.isEmpty() && query.foldedTokens.isEmpty() ? phraseScore(101, false) : 1000)
        , m_highest(std::max<int>(phraseScore(0, true),
              1000 + 100 * static_cast<int>(std::max(query.tokens.size(), query.foldedTokens.size()))))
    { }
    int count() const { return 2 * (m_highest - m_lowest + 1); }
    // A query of many words has too many scores for a table of counts in every chunk.
    bool fewEnough() const { return count() <= 8192; }
    bool holds(const SortKey& key) const { return key.score >= m_lowest && key.score <= m_highest; }
    int of(const SortKey& key) const { return key.group * (m_highest - m_lowest + 1) + (m_highest - key.score); }

private:
    int m_lowest;
    int m_highest;
};

// A chunk's matches, in the walk's order when they are counted into buckets, else sorted.
struct ChunkKeys {
    SortKey* begin = nullptr;
    SortKey* end = nullptr;
    bool ranked = false;
};

// Adds the keys to their buckets' counts; false when a score falls outside the buckets.
bool countKeys(const SortKey* begin, const SortKey* end, const ScoreBuckets& buckets, int* counts)
{
    for (const SortKey* key = begin; key != end; ++key) {
        if (!buckets.holds(*key))
            return false;
        ++counts[buckets.of(*key)];
    }
    return true;
}

// The indices of the chunks' keys in ranked order by a counting sort over the chunks' counts (counts[c * buckets +
// b]: chunk c's keys in bucket b). A bucket holds the keys of one group and score, chunk by chunk in the walk's order;
// the history is kept most recently copied first, so that is mostly the order of their ties already, and a bucket
// whose keys are not in order is sorted.
std::vector<int> countedOrder(const std::vector<ChunkKeys>& chunks, std::size_t total, std::vector<int>& counts,
    const ScoreBuckets& buckets, int workers)
{
    const auto bucketCount = static_cast<std::size_t>(buckets.count());
    std::vector<std::size_t> bucketStarts(bucketCount + 1, total);
    int next = 0;
    for (std::size_t b = 0; b < bucketCount; ++b) {
        bucketStarts[b] = static_cast<std::size_t>(next);
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            int& start = counts[c * bucketCount + b];
            const int count = start;
            start = next;
            next += count;
        }
    }
    // Handing a few thousand keys to the pool costs more than placing them here.
    constexpr std::size_t kKeysPerPart = 16384;
    const int parts = static_cast<int>(std::clamp<std::size_t>(total / kKeysPerPart, 1, std::size_t(workers)));
    auto inParts = [parts](int count, const std::function<void(int)>& body) {
        if (parts == 1) {
            for (int k = 0; k < count; ++k)
                body(k);
            return;
        }
        std::atomic<int> nextTask {0};
        ConcurrentPool::shared().parallelFor(parts, [&](int) {
            for (int k = nextTask.fetch_add(1); k < count; k = nextTask.fetch_add(1))
                body(k);
        });
    };

    std::vector<const SortKey*> placed(total);
    inParts(static_cast<int>(chunks.size()), [&](int c) {
        int* places = counts.data() + static_cast<std::size_t>(c) * bucketCount;
        const ChunkKeys& chunk = chunks[static_cast<std::size_t>(c)];
        for (const SortKey* key = chunk.begin; key != chunk.end; ++key)
            placed[static_cast<std::size_t>(places[buckets.of(*key)]++)] = key;
    });
    std::vector<int> order(total);
    inParts(static_cast<int>(bucketCount), [&](int b) {
        const auto first = placed.begin() + static_cast<std::ptrdiff_t>(bucketStarts[static_cast<std::size_t>(b)]);
        const auto last = placed.begin() + static_cast<std::ptrdiff_t>(bucketStarts[static_cast<std::size_t>(b) + 1]);
        const auto before = [](const SortKey* x, const SortKey* y) { return *x < *y; };
        if (!std::is_sorted(first, last, before))
            std::sort(first, last, before);
        for (auto key = first; key != last; ++key)
            order[static_cast<std::size_t>(key - placed.begin())] = (*key)->index;
    });
    return order;
}

// The places of the matching items in ranked order, ranked in parallel chunks; nothing when cancelled.
template<typename Items>
std::optional<std::vector<int>> rankPlacesInParallel(
    const Items& items, const PreparedQuery& query, const CancellationToken& token, PinnedPlacement pinned)
{
    const qsizetype count = items.size();
    // A few chunks per worker rather than one: on a busy machine a worker that loses its processor for a while
    // then holds back only a small part of the list. The order does not depend on the split.
    const int workers = parallelWorkerCount(activeProcessorCount());
    const qsizetype chunk = std::max<qsizetype>(1, parallelChunkSize(count, workers * kChunksPerWorker));
    const int chunks = count == 0 ? 0 : static_cast<int>((count + chunk - 1) / chunk);
    const ShouldCancel shouldCancel = [token] { return token.isCancelled(); };

    // Each chunk ranks its own range into its own stretch of one array (a chunk never has more matches than items,
    // so nothing grows while ranking) and counts its matches by score, for a counting sort of them all at once; a
    // query whose scores are too many for that sorts each chunk's run, and the runs are merged.
    SpareKeys::Array array = SpareKeys::take(static_cast<std::size_t>(count));
    SortKey* const keys = array.keys.get();
    const ScoreBuckets buckets(query);
    const bool counting = buckets.fewEnough();
    std::vector<int> counts(
        counting ? static_cast<std::size_t>(chunks) * static_cast<std::size_t>(buckets.count()) : 0, 0);
    std::atomic<bool> uncounted {!counting};
    std::vector<ChunkKeys> ranked(static_cast<std::size_t>(chunks));
    // `workers` threads (the caller among them) take the chunks in turn.
    std::atomic<int> nextChunk {0};
    ConcurrentPool::shared().parallelFor(std::min(workers, chunks), [&](int) {
        for (int c = nextChunk.fetch_add(1); c < chunks; c = nextChunk.fetch_add(1)) {
            const qsizetype first = c * chunk;
            const qsizetype end = std::min(first + chunk, count);
            SortKey* const begin = keys + first;
            SortKey* next = begin;
            const bool complete = rankRange(items, first, end, query, shouldCancel,
                [&](const RankedPair& pair, const ClipboardEntry& item) { *next++ = SortKey::of(pair, item, pinned); });
            if (!complete)
                continue;
            if (!counting
                || !countKeys(begin, next, buckets, counts.data() + static_cast<std::size_t>(c) * buckets.count())) {
                uncounted = true;
                std::sort(begin, next);
            }
            ranked[static_cast<std::size_t>(c)] = ChunkKeys {begin, next, true};
        }
    });

    std::size_t total = 0;
    for (const ChunkKeys& run : ranked) {
        if (!run.ranked) {
            SpareKeys::giveBack(std::move(array));
            return std::nullopt;
        }
        total += static_cast<std::size_t>(run.end - run.begin);
    }
    if (token.isCancelled()) {
        SpareKeys::giveBack(std::move(array));
        return std::nullopt;
    }

    std::vector<int> order;
    if (!uncounted) {
        order = countedOrder(ranked, total, counts, buckets, workers);
    } else {
        // Sorted runs for the merge: the chunks that were counted are sorted now (a score outside the buckets
        // would bring this about, which no query gives).
        if (counting) {
            ConcurrentPool::shared().parallelFor(chunks, [&](int c) {
                const ChunkKeys& run = ranked[static_cast<std::size_t>(c)];
                if (!std::is_sorted(run.begin, run.end))
                    std::sort(run.begin, run.end);
            });
        }
        std::vector<RunSlice> runs;
        runs.reserve(ranked.size());
        for (const ChunkKeys& run : ranked)
            runs.push_back(RunSlice {run.begin, run.end});
        order = mergedOrder(runs, total, workers);
    }
    SpareKeys::giveBack(std::move(array));
    return order;
}

// The indices in their order, pinned items first when so placed: the order of a blank query.
std::vector<int> listOrder(const SharedEntryList& items, std::span<const int> indices, PinnedPlacement pinned)
{
    std::vector<int> order(indices.begin(), indices.end());
    if (pinned == PinnedPlacement::First) {
        SharedEntryList::Cursor cursor(items);
        std::stable_partition(order.begin(), order.end(), [&cursor](int index) { return cursor.at(index).isPinned; });
    }
    return order;
}

// The indices of the places, in place order.
std::vector<int> indicesAtPlaces(std::vector<int> places, std::span<const int> indices)
{
    for (int& place : places)
        place = indices[static_cast<std::size_t>(place)];
    return places;
}

} // namespace

bool searchesTitleLine(const ClipboardEntry& item)
{
    switch (item.kind) {
    case ClipboardContentType::Link:
    case ClipboardContentType::Image:
    case ClipboardContentType::Color:
    case ClipboardContentType::File:
        return true;
    case ClipboardContentType::Text:
    case ClipboardContentType::Code:
        break;
    }
    if (item.title)
        return true;
    // Every white-space scalar lies in the BMP, so the first unit decides.
    return !item.text.isEmpty() && isWhiteSpaceScalar(item.text.front().unicode());
}

int phraseScore(int position, bool atWordStart)
{
    int base = 2000;
    if (position == 0)
        base = 2200;
    else if (position <= 100)
        base = 2100 - position;
    return base + (atWordStart ? 50 : 0);
}

std::optional<int> scoreExact(QStringView phrase, const QStringList& tokens, QStringView text)
{
    return scorePhraseThenTokens(phrase, tokens, [text](QStringView needle) { return findExact(needle, text); });
}

std::optional<int> scoreASCII(const ScanOutcome& phraseOutcome, QStringView phrase, const QStringList& tokens,
    bool mayFoldFromUnicode, QStringView text)
{
    if (phraseOutcome.found())
        return phraseScore(phraseOutcome.position, phraseOutcome.atWordStart);
    if (phraseOutcome.result == ScanResult::NotFound && !tokens.isEmpty()) {
        std::vector<int> positions;
        positions.reserve(static_cast<std::size_t>(tokens.size()));
        for (const QString& token : tokens) {
            const ScanOutcome found = findASCIIPlain(token, text);
            if (!found.found())
                break;
            positions.push_back(found.position);
        }
        if (positions.size() == static_cast<std::size_t>(tokens.size()))
            return tokenScore(positions);
    }
    const bool hazard = phraseOutcome.scannedWholeText ? phraseOutcome.holdsCaseHazard : containsCaseHazard(text);
    if (mayFoldFromUnicode && hazard) {
        thread_local std::u16string hazardBuffer;
        return scoreExact(phrase, tokens, lowercasedInto(text, hazardBuffer));
    }
    return std::nullopt;
}

std::optional<int> scoreASCIIField(const PreparedQuery& query, QLatin1StringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // What scoreField and scoreASCII do for the widened text, which never needs folding, and whose lack of case
    // hazards leaves nothing to retry.
    const ScanOutcome whole = findASCII(query.whole, text);
    if (whole.found())
        return phraseScore(whole.position, whole.atWordStart);
    if (query.tokens.isEmpty())
        return std::nullopt;
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(query.tokens.size()));
    for (const QString& token : query.tokens) {
        const ScanOutcome found = findASCIIPlain(token, text);
        if (!found.found())
            return std::nullopt;
        positions.push_back(found.position);
    }
    return tokenScore(positions);
}

std::optional<int> scoreField(const PreparedQuery& query, const ClipboardEntry& item, int fieldIndex,
    QStringView fieldText, const ShouldCancel& shouldCancel)
{
    if (fieldText.isEmpty())
        return std::nullopt;

    bool textIsASCII = false;
    if (query.isASCII) {
        const ScanOutcome outcome = findASCII(query.whole, fieldText);
        if (outcome.result != ScanResult::NeedsFolding)
            return scoreASCII(outcome, query.whole, query.tokens, query.mayFoldFromUnicode, fieldText);
    } else {
        const ScanOutcome traits = findASCII({}, fieldText);
        textIsASCII = traits.allASCII;
        if (traits.result != ScanResult::NeedsFolding) {
            LoweredField lowered(fieldText, textIsASCII, !traits.scannedWholeText || traits.holdsCaseHazard);
            const std::optional<int> same = lowered.scoreExact(query.whole, query.tokens, query.caseless);
            if (!query.foldedDiffers || same)
                return same;
            if (query.foldedIsASCII) {
                return scoreASCII(findASCIIPlain(query.foldedWhole, fieldText), query.foldedWhole, query.foldedTokens,
                    query.foldedMayFoldFromUnicode, fieldText);
            }
            return lowered.scoreExact(query.foldedWhole, query.foldedTokens, query.foldedCaseless);
        }
    }
    const QString folded = foldedField(fieldIndex, item, fieldText, shouldCancel);
    return scoreExact(query.foldedWhole, query.foldedTokens, folded);
}

std::optional<int> scoreEntry(const ClipboardEntry& item, const PreparedQuery& query, const ShouldCancel& shouldCancel)
{
    std::optional<int> best;
    auto consider = [&](int fieldIndex, QStringView text) {
        const std::optional<int> score = scoreField(query, item, fieldIndex, text, shouldCancel);
        if (score && (!best || *score > *best))
            best = score;
    };
    if (searchesTitleLine(item))
        consider(TitleLineField, EntryTexts::displayTitle(item));
    if (query.isASCII && item.text.isLatin1()) {
        // Most texts are held one byte a character, and an ASCII query scans them in place: the scan often stops at
        // the first match, where widening would have copied the whole text first.
        const std::optional<int> score = scoreASCIIField(query, item.text.latin1());
        if (score && (!best || *score > *best))
            best = score;
    } else {
        // Each worker widens the Latin-1 texts it ranks into its own buffer, which keeps the capacity of the longest.
        thread_local CompactText::Scratch scratch;
        consider(TextField, item.text.view(scratch));
    }
    if (item.ocrText && !item.ocrText->isEmpty())
        consider(OCRTextField, *item.ocrText);
    if (item.note && !item.note->isEmpty())
        consider(NoteField, *item.note);
    return best;
}

qsizetype cancellationStride(qsizetype count)
{
    if (count <= 255)
        return 64;
    if (count <= 4095)
        return count / 4;
    return 1024;
}

std::optional<std::vector<RankedPair>> rankEntries(const SharedEntryList& items, qsizetype first, qsizetype end,
    const PreparedQuery& query, const ShouldCancel& shouldCancel)
{
    std::vector<RankedPair> pairs;
    const bool ranked = rankRange(WholeList(items), first, end, query, shouldCancel,
        [&](const RankedPair& pair, const ClipboardEntry&) { pairs.push_back(pair); });
    if (!ranked)
        return std::nullopt;
    return pairs;
}

bool rankedBefore(const RankedPair& a, const RankedPair& b, const SharedEntryList& items)
{
    return SortKey::of(a, items[a.index], PinnedPlacement::Mixed)
        < SortKey::of(b, items[b.index], PinnedPlacement::Mixed);
}

bool scoredBefore(const ClipboardEntry& a, int scoreA, const ClipboardEntry& b, int scoreB)
{
    return SortKey::of(RankedPair {0, scoreA}, a, PinnedPlacement::Mixed)
        < SortKey::of(RankedPair {0, scoreB}, b, PinnedPlacement::Mixed);
}

void sortRanked(std::vector<RankedPair>& pairs, const SharedEntryList& items, PinnedPlacement pinned)
{
    const std::vector<SortKey> keys = sortedKeys(pairs, items, pinned);
    for (std::size_t k = 0; k < keys.size(); ++k)
        pairs[k] = RankedPair {keys[k].index, keys[k].score};
}

int activeProcessorCount()
{
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

int parallelWorkerCount(int activeProcessors)
{
    return std::clamp(activeProcessors - 1, 2, 8);
}

qsizetype parallelChunkSize(qsizetype count, int workers)
{
    return (count + workers - 1) / workers;
}

std::optional<std::vector<int>> rankParallelIndices(
    const SharedEntryList& items, QStringView queryText, const CancellationToken& token, PinnedPlacement pinned)
{
    const std::optional<PreparedQuery> query = prepare(queryText);
    if (!query) {
        std::vector<int> all(static_cast<std::size_t>(items.size()));
        std::iota(all.begin(), all.end(), 0);
        return listOrder(items, all, pinned);
    }
    return rankPlacesInParallel(WholeList(items), *query, token, pinned);
}

std::optional<std::vector<int>> rankParallelIndices(const SharedEntryList& items, std::span<const int> indices,
    QStringView queryText, const CancellationToken& token, PinnedPlacement pinned)
{
    const std::optional<PreparedQuery> query = prepare(queryText);
    if (!query)
        return listOrder(items, indices, pinned);
    std::optional<std::vector<int>> places
        = rankPlacesInParallel(ListSubset(items, indices, ListSubset::Walk::InListOrder), *query, token, pinned);
    if (!places)
        return std::nullopt;
    return indicesAtPlaces(std::move(*places), indices);
}

std::optional<std::vector<int>> rankIndices(const SharedEntryList& items, std::span<const int> indices,
    const PreparedQuery& query, const ShouldCancel& shouldCancel, PinnedPlacement pinned)
{
    const ListSubset subset(items, indices, ListSubset::Walk::AsGiven);
    std::vector<SortKey> keys;
    const bool ranked = rankRange(subset, 0, subset.size(), query, shouldCancel,
        [&](const RankedPair& pair, const ClipboardEntry& item) { keys.push_back(SortKey::of(pair, item, pinned)); });
    if (!ranked)
        return std::nullopt;
    std::sort(keys.begin(), keys.end());
    std::vector<int> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys)
        order.push_back(indices[static_cast<std::size_t>(key.index)]);
    return order;
}

void warmFirstSearch(const SharedEntryList& items, const CancellationToken& token)
{
    // The highlights of the first rows fold their texts on the GUI thread: the table they use is built here instead.
    fold(QStringView(u"\u00C9"));
    // A query of ASCII characters that no copied text holds takes the road of a typed first character through every
    // item, matching none: the slots it folds are the ones that search would fold.
    rankParallelIndices(items, QStringView(u"\u0001\u0002"), token, PinnedPlacement::First);
}

std::optional<QList<ClipboardEntry>> rankParallel(
    const SharedEntryList& items, QStringView queryText, const CancellationToken& token)
{
    if (!prepare(queryText))
        return items.toList();
    const std::optional<std::vector<int>> order = rankParallelIndices(items, queryText, token);
    if (!order)
        return std::nullopt;

    // Copying an item touches every one of its shared texts, which costs far more than ranking it; the copies are
    // made in parallel slices of the result.
    const auto matched = static_cast<qsizetype>(order->size());
    QList<ClipboardEntry> ranked(matched);
    ClipboardEntry* out = ranked.data();
    constexpr qsizetype kCopiesPerSlice = 4096;
    const int slices = static_cast<int>((matched + kCopiesPerSlice - 1) / kCopiesPerSlice);
    ConcurrentPool::shared().parallelFor(slices, [&](int slice) {
        const qsizetype first = slice * kCopiesPerSlice;
        const qsizetype end = std::min(first + kCopiesPerSlice, matched);
        SharedEntryList::Cursor cursor(items);
        for (qsizetype k = first; k < end; ++k)
            out[k] = cursor.at((*order)[static_cast<std::size_t>(k)]);
    });
    return ranked;
}

} // namespace tovanel::HistorySearch
