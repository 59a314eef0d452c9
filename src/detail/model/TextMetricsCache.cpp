#include "detail/model/TextMetricsCache.h"

#include "clipboard/WordCount.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

struct Slot {
    TextMetricsCache::Stamp stamp;
    TextMetrics metrics;
};

struct State {
    std::mutex lock;
    QHash<QUuid, Slot> cache;
    QList<QUuid> order;
};

State& state()
{
    static State instance;
    return instance;
}

TextMetricsCache::Stamp stampOf(const ClipboardEntry& entry)
{
    return {entry.text.size(), entry.editedAt ? std::optional<Timestamp>(*entry.editedAt) : std::nullopt};
}

// The characters and lines of a text held one byte a character, read in place: every Latin-1 character is one
// character (none joins a neighbour) except that "\r\n" is one, and the line breaks are LF, VT, FF, CR and NEL
// (U+0085). A line starts at each character that is no break after one that is (before the text lies a break), so
// each character is judged by itself and its neighbour: sixteen at a time where the processor can. Words are the word
// counter's (countWords).
bool isBreak(uchar unit)
{
    return (unit >= '\n' && unit <= '\r') || unit == 0x85;
}

TextMetrics latin1Metrics(QLatin1StringView text)
{
    const auto* units = reinterpret_cast<const uchar*>(text.data());
    const qsizetype size = text.size();
    qsizetype lines = 0;
    qsizetype pairs = 0; // CR LF, counted as one character
    const auto judge = [&](uchar previous, uchar unit) {
        lines += !isBreak(unit) && isBreak(previous);
        pairs += previous == '\r' && unit == '\n';
    };
    qsizetype i = 0;
    if (size > 0) {
        judge('\n', units[0]);
        i = 1;
    }
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i breakSpan = _mm_set1_epi8('\r' - '\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    const auto breaks = [&](__m128i block) {
        return _mm_or_si128(_mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(block, lineFeed), breakSpan), zero),
            _mm_cmpeq_epi8(block, _mm_set1_epi8(char(0x85))));
    };
    // The marks are summed in the vector (the bit count of a mask is a library call without the processor's own
    // instruction).
    const auto marks = [&](__m128i mask) { return _mm_sad_epu8(_mm_and_si128(mask, one), zero); };
    __m128i lineMarks = zero;
    __m128i pairMarks = zero;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i - 1));
        const __m128i blockBreaks = breaks(block);
        const __m128i beforeBreaks = breaks(before);
        lineMarks = _mm_add_epi64(lineMarks, marks(_mm_andnot_si128(blockBreaks, beforeBreaks)));
        pairMarks = _mm_add_epi64(pairMarks,
            marks(_mm_and_si128(_mm_cmpeq_epi8(block, lineFeed), _mm_cmpeq_epi8(before, _mm_set1_epi8('\r')))));
    }
    const auto sum = [](__m128i sums) {
        return static_cast<qsizetype>(_mm_cvtsi128_si64(sums))
            + static_cast<qsizetype>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    };
    lines += sum(lineMarks);
    pairs += sum(pairMarks);
#endif
    for (; i < size; ++i)
        judge(units[i - 1], units[i]);
    TextMetrics metrics;
    metrics.characters = size - pairs;
    metrics.lines = lines;
    return metrics;
}

// The running counts of characters and lines, fed one character (its first unit) at a time by the item's rules: a
// character starting with a line break ends the line, any other starts one when none is open.
struct MetricsCounter {
    TextMetrics metrics;
    bool inLine = false;

    void add(char16_t first, qsizetype)
    {
        ++metrics.characters;
        if ((first >= u'\n' && first <= u'\r') || first == 0x85 || first == 0x2028 || first == 0x2029) {
            inLine = false;
            return;
        }
        if (!inLine) {
            ++metrics.lines;
            inLine = true;
        }
    }
};

// A character break iterator per thread, cloned once from the root locale's.
icu::BreakIterator* characterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Whether a code point never joins a neighbour into one character: with the cluster-break classes Other, Control, CR
// and LF, a break lies between two such code points except inside CR LF. Marks, joiners, prepended signs, regional
// indicators and Hangul jamo need the full rules.
bool classIsFreeStanding(char32_t scalar)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_OTHER:
    case U_GCB_CONTROL:
    case U_GCB_CR:
    case U_GCB_LF:
        return true;
    default:
        return false;
    }
}

// The answer for every code unit of the Basic Multilingual Plane, looked up once: a property lookup per character
// would cost as much as the rest of the count.
class FreeStandingUnits {
public:
    FreeStandingUnits()
    {
        for (char32_t unit = 0; unit < 0x10000; ++unit) {
            if (classIsFreeStanding(unit))
                m_bits[unit >> 6] |= std::uint64_t(1) << (unit & 63);
        }
    }
    bool contains(char16_t unit) const { return (m_bits[unit >> 6] >> (unit & 63)) & 1; }

private:
    std::array<std::uint64_t, 0x10000 / 64> m_bits {};
};

const FreeStandingUnits& freeStandingUnits()
{
    static const FreeStandingUnits table;
    return table;
}

inline bool isFreeStanding(const FreeStandingUnits& table, char32_t scalar)
{
    return scalar < 0x10000 ? table.contains(static_cast<char16_t>(scalar)) : classIsFreeStanding(scalar);
}

// Whether a code point always extends the character before it, unless that is a line break or a control: the
// combining diacritical marks, the variation selectors and the emoji skin tones, the marks most texts carry. Other
// extending code points (joiners, Indic signs, which may join what follows as well) take the break iterator.
inline bool alwaysExtends(char32_t scalar)
{
    const bool listed = (scalar >= 0x0300 && scalar <= 0x036F) || (scalar >= 0xFE00 && scalar <= 0xFE0F)
        || (scalar >= 0x1F3FB && scalar <= 0x1F3FF);
    return listed && u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_EXTEND;
}

inline bool isLineBreakOrControl(char32_t scalar)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_CONTROL:
    case U_GCB_CR:
    case U_GCB_LF:
        return true;
    default:
        return false;
    }
}

// The code point at `i` and its length in units; a lone surrogate is a code point of its own.
inline std::pair<char32_t, qsizetype> scalarAt(const char16_t* units, qsizetype size, qsizetype i)
{
    const char16_t unit = units[i];
    if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]))
        return {QChar::surrogateToUcs4(unit, units[i + 1]), 2};
    return {unit, 1};
}

// The counts of any text, equal to the item's own grapheme-cluster walk but with the break iterator run only over
// the stretches that need it (marks that only extend the character before them are counted here): a stretch of code
// points that may join (with one free-standing code point on each side, which a mark may extend or a prepended sign may
// join) starts and ends at certain breaks, so the iterator's breaks inside it are those of the whole text. Everything
// else is one character per code point, CR LF being one.
TextMetrics mixedMetrics(QStringView text)
{
    MetricsCounter counter;
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    icu::BreakIterator* iterator = characterIterator();
    const FreeStandingUnits& table = freeStandingUnits();
    const auto countStretch = [&](qsizetype begin, qsizetype end) {
        UErrorCode status = U_ZERO_ERROR;
        UText stretch = UTEXT_INITIALIZER;
        utext_openUChars(&stretch, reinterpret_cast<const UChar*>(units + begin), end - begin, &status);
        if (iterator && U_SUCCESS(status)) {
            iterator->setText(&stretch, status);
            int32_t start = iterator->first();
            for (int32_t next = iterator->next(); next != icu::BreakIterator::DONE;
                 start = next, next = iterator->next())
                counter.add(units[begin + start], next - start);
        } else {
            // Without the iterator, code points, as the item counts without one.
            for (qsizetype i = begin; i < end;) {
                const qsizetype length = scalarAt(units, size, i).second;
                counter.add(units[i], length);
                i += length;
            }
        }
        utext_close(&stretch);
    };
    qsizetype i = 0;
    qsizetype previousStart = -1; // the last free-standing code point not yet counted
    while (i < size) {
        const auto [scalar, length] = scalarAt(units, size, i);
        if (isFreeStanding(table, scalar)) {
            if (previousStart >= 0)
                counter.add(units[previousStart], i - previousStart);
            if (scalar == u'\r' && i + 1 < size && units[i + 1] == u'\n') {
                previousStart = i;
                i += 2;
            } else {
                previousStart = i;
                i += length;
            }
            continue;
        }
        // A mark that only extends: the open character grows, or, after a line break or a control (or at the
        // start), the mark stands alone; what follows is judged as after any character.
        if (alwaysExtends(scalar)) {
            if (previousStart < 0 || isLineBreakOrControl(scalarAt(units, size, previousStart).first)) {
                if (previousStart >= 0)
                    counter.add(units[previousStart], i - previousStart);
                previousStart = i;
            }
            i += length;
            continue;
        }
        // A stretch that may join: from the free-standing character before it (CR LF whole) up to a free-standing
        // character (CR LF whole) that is followed by another free-standing code point or by the end.
        const qsizetype begin = previousStart >= 0 ? previousStart : i;
        previousStart = -1;
        qsizetype end = i + length;
        while (end < size) {
            const auto [next, nextLength] = scalarAt(units, size, end);
            end += nextLength;
            if (!isFreeStanding(table, next))
                continue;
            if (next == u'\r' && end < size && units[end] == u'\n')
                ++end;
            if (end == size || isFreeStanding(table, scalarAt(units, size, end).first))
                break;
        }
        countStretch(begin, end);
        i = end;
    }
    if (previousStart >= 0)
        counter.add(units[previousStart], size - previousStart);
    return counter.metrics;
}

} // namespace

TextMetrics countTextMetrics(const ClipboardEntry& entry)
{
    // Read where the text is held: a long text is neither widened nor copied to be counted. A text held in UTF-16 has
    // a character above U+00FF, so it takes the walk that looks for joining characters.
    if (entry.text.isLatin1()) {
        TextMetrics metrics = latin1Metrics(entry.text.latin1());
        metrics.words = countWords(entry.text.latin1());
        return metrics;
    }
    TextMetrics metrics = mixedMetrics(entry.text.utf16());
    metrics.words = countWords(entry.text.utf16());
    return metrics;
}

TextMetrics TextMetricsCache::metrics(const ClipboardEntry& entry)
{
    if (const std::optional<TextMetrics> known = cached(entry))
        return *known;
    const Stamp stamp = stampOf(entry);
    const TextMetrics counted = countTextMetrics(entry);
    auto& shared = state();
    std::lock_guard guard(shared.lock);
    if (!shared.cache.contains(entry.id)) {
        if (shared.order.size() > kCapacity - 1)
            shared.cache.remove(shared.order.takeFirst());
        shared.order.append(entry.id);
    }
    shared.cache.insert(entry.id, Slot {stamp, counted});
    return counted;
}

std::optional<TextMetrics> TextMetricsCache::cached(const ClipboardEntry& entry)
{
    const Stamp stamp = stampOf(entry);
    auto& shared = state();
    std::lock_guard guard(shared.lock);
    const auto found = shared.cache.constFind(entry.id);
    if (found != shared.cache.constEnd() && found->stamp == stamp)
        return found->metrics;
    return std::nullopt;
}

void countTextMetricsInBackground(
    const ClipboardEntry& entry, const CancellationToken& cancellation, std::function<void(TextMetrics)> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [entry, cancellation, done = std::move(done)]() mutable {
        if (cancellation.isCancelled())
            return;
        const TextMetrics metrics = TextMetricsCache::metrics(entry);
        postToMain([metrics, cancellation, done = std::move(done)] {
            if (!cancellation.isCancelled())
                done(metrics);
        });
    });
}

QList<QUuid> TextMetricsCache::orderForTesting()
{
    std::lock_guard guard(state().lock);
    return state().order;
}

void TextMetricsCache::resetForTesting()
{
    std::lock_guard guard(state().lock);
    state().cache.clear();
    state().order.clear();
}

} // namespace tovanel
