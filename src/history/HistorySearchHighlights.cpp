/*
 * Turns a query into the UTF-16 ranges of a text to highlight. highlightRanges first runs
 * plainHighlightRanges, which scans units directly when query and text are both ASCII and
 * otherwise searches a folded copy whose matches are traced back to the text. A query holding kana
 * then gets a second run with hiragana turned into katakana on both sides; mapKanaRanges places
 * those results on the text, and the two sets are merged. No state is kept between calls.
 */
#include "history/HistorySearchHighlights.h"

#include "history/GraphemeBoundaries.h"
#include "history/TextFolding.h"

#include <algorithm>
#include <vector>

namespace tovanel::HistorySearch {

namespace {

// Units outside A to Z come back unchanged and one unit always gives one unit, so offsets in
// lowered text are offsets in the original.
inline char16_t asciiLower(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 0x20) : unit;
}

QString asciiLowercased(QStringView text)
{
    QString result = text.toString();
    for (QChar& unit : result)
        unit = QChar(asciiLower(unit.unicode()));
    return result;
}

// Both callers ask only after adding a range, so a limit of 0 still lets the first one through.
bool reachedLimit(qsizetype count, qsizetype limit, bool unlimited)
{
    return !unlimited && count >= limit;
}

// Stable, so ranges that start together stay in the order their needles were searched.
void sortByStart(QList<HighlightRange>& ranges)
{
    std::stable_sort(ranges.begin(), ranges.end(),
        [](const HighlightRange& a, const HighlightRange& b) { return a.start < b.start; });
}

// The offset must lie inside the text. A surrogate without its partner counts as a scalar of one
// unit, so a walk over malformed text still advances.
qsizetype scalarEnd(QStringView text, qsizetype offset)
{
    if (text[offset].isHighSurrogate() && offset + 1 < text.size() && text[offset + 1].isLowSurrogate())
        return offset + 2;
    return offset + 1;
}

qsizetype countScalars(QStringView text, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < to; i = scalarEnd(text, i))
        ++count;
    return count;
}

// Stops at the end of the text when fewer than `count` scalars are left.
qsizetype advanceScalars(QStringView text, qsizetype from, qsizetype count)
{
    qsizetype offset = from;
    for (qsizetype k = 0; k < count && offset < text.size(); ++k)
        offset = scalarEnd(text, offset);
    return offset;
}

// The text folded for case and width, with each folded unit traced back to the scalar it came from, so that a
// match in the folded text can be reported as a range of the text itself.
class FoldedSearchText {
public:
    explicit FoldedSearchText(QStringView text)
        : m_boundaries(text)
    {
        m_folded.reserve(static_cast<std::size_t>(text.size()));
        m_source.reserve(static_cast<std::size_t>(text.size()) + 1);
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype end = scalarEnd(text, i);
            const std::size_t before = m_folded.size();
            appendCaseAndWidthFolded(text.sliced(i, end - i), m_folded);
            // A scalar at offset 3 whose fold takes two units adds 3 and -1, so only the first
            // unit of a fold can serve as a match edge.
            for (std::size_t k = before; k < m_folded.size(); ++k)
                m_source.push_back(k == before ? i : -1); // -1: inside the fold of one scalar
            i = end;
        }
        // One entry more than there are folded units: a match reaching the end of the folded text
        // looks up its end here.
        m_source.push_back(text.size());
    }

    struct Match {
        HighlightRange range;
        // An offset into the folded text, where the next search resumes; range.end counts units of
        // the original and can differ from it.
        qsizetype foldedEnd = 0;
    };

    // The first match of a folded needle at or after a folded offset that covers whole characters of the text.
    std::optional<Match> find(QStringView foldedNeedle, qsizetype from) const
    {
        // An empty needle would match without advancing, and a caller resuming at foldedEnd would
        // never finish.
        if (foldedNeedle.isEmpty())
            return std::nullopt;
        const QStringView folded(m_folded.data(), static_cast<qsizetype>(m_folded.size()));
        // A rejected candidate moves the search on by one unit, not by the needle's length, so a
        // valid match overlapping it is still found.
        for (qsizetype at = folded.indexOf(foldedNeedle, from); at >= 0; at = folded.indexOf(foldedNeedle, at + 1)) {
            const qsizetype end = at + foldedNeedle.size();
            const qsizetype lo = m_source[static_cast<std::size_t>(at)];
            const qsizetype hi = m_source[static_cast<std::size_t>(end)];
            if (lo < 0 || hi < 0 || !m_boundaries.isBoundary(lo) || !m_boundaries.isBoundary(hi))
                continue;
            return Match {HighlightRange {lo, hi}, end};
        }
        return std::nullopt;
    }

private:
    GraphemeBoundaries m_boundaries;
    std::u16string m_folded;
    std::vector<qsizetype> m_source;
};

} // namespace

QList<HighlightRange> findAllASCII(QStringView needleView, QStringView textView, qsizetype limit, bool unlimited)
{
    QList<HighlightRange> ranges;
    const qsizetype length = textView.size();
    const qsizetype needleLength = needleView.size();
    if (needleLength == 0 || length == 0 || length < needleLength)
        return ranges;
    const auto* text = reinterpret_cast<const char16_t*>(textView.utf16());
    const auto* needle = reinterpret_cast<const char16_t*>(needleView.utf16());
    qsizetype i = 0;
    // Signed arithmetic, kept from going negative by the length check above. Only the text is
    // lowered here, so a needle holding a capital would never match at that letter.
    while (i <= length - needleLength) {
        qsizetype k = 0;
        while (k < needleLength && asciiLower(text[i + k]) == needle[k])
            ++k;
        if (k == needleLength) {
            ranges.append(HighlightRange {i, i + needleLength});
            if (reachedLimit(ranges.size(), limit, unlimited))
                break;
            // Skipping the whole match keeps ranges apart: "aa" in "aaaa" gives {0, 2} and {2, 4},
            // in "aaa" only {0, 2}.
            i += needleLength;
        } else {
            ++i;
        }
    }
    return ranges;
}

// An empty list means the ASCII scan ran and found nothing; nullopt means it did not apply.
std::optional<QList<HighlightRange>> asciiHighlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode)
{
    if (!isASCII(query) || !isASCII(text))
        return std::nullopt;
    const QString phrase = asciiLowercased(query);
    QList<HighlightRange> ranges = findAllASCII(phrase, text, limit, unlimited);
    if (ranges.isEmpty()) {
        if (mode == HighlightMatchMode::Phrase)
            return ranges;
        for (QStringView word : splitWords(phrase))
            ranges.append(findAllASCII(word, text, limit, unlimited));
    }
    if (ranges.isEmpty())
        return ranges;
    sortByStart(ranges);
    // In ASCII text only a carriage return followed by a line feed forms one character.
    auto splitsLineBreak = [&](qsizetype offset) {
        return offset > 0 && offset < text.size() && text[offset - 1] == u'\r' && text[offset] == u'\n';
    };
    ranges.removeIf(
        [&](const HighlightRange& range) { return splitsLineBreak(range.start) || splitsLineBreak(range.end); });
    return ranges;
}

QList<HighlightRange> plainHighlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode)
{
    // The dereference relies on asciiHighlightRanges returning nullopt only when one of these same
    // two tests fails.
    if (isASCII(query) && isASCII(text))
        return *asciiHighlightRanges(text, query, limit, unlimited, mode);

    QList<HighlightRange> ranges;
    const FoldedSearchText searched(text);
    const QString foldedQuery = caseAndWidthFolded(query);
    QStringList foldedNeedles;
    // In Tokens mode this is a trial search. A phrase that occurs only where it would cut a
    // character in two is rejected by find, so it counts as absent and the words are tried.
    if (mode == HighlightMatchMode::Phrase || searched.find(foldedQuery, 0)) {
        foldedNeedles.append(foldedQuery);
    } else {
        for (QStringView word : splitWords(query))
            foldedNeedles.append(caseAndWidthFolded(word));
        if (foldedNeedles.isEmpty())
            return ranges;
    }
    for (const QString& needle : foldedNeedles) {
        if (needle.isEmpty())
            continue;
        qsizetype found = 0;
        qsizetype from = 0;
        while (const auto match = searched.find(needle, from)) {
            ranges.append(match->range);
            ++found;
            if (reachedLimit(found, limit, unlimited))
                break;
            from = match->foldedEnd;
        }
    }
    // Ranges stand needle by needle here, not by start; code that needs them in text order must
    // sort them.
    return ranges;
}

QList<HighlightRange> mapKanaRanges(QList<HighlightRange> ranges, QStringView transliterated, QStringView text)
{
    QList<HighlightRange> mapped;
    // Places are matched by counting scalars, which works only if the nth scalar of one string
    // answers to the nth of the other. Differing totals rule that out, so nothing is mapped.
    if (ranges.isEmpty()
        || countScalars(transliterated, 0, transliterated.size()) != countScalars(text, 0, text.size()))
        return mapped;
    // The walk below counts forward from the previous range's start, so a range starting earlier
    // would be counted as zero scalars away and misplaced.
    sortByStart(ranges);
    const GraphemeBoundaries boundaries(text);
    // The last range's start in `transliterated` and the same place in `text`, saving a recount
    // from the beginning. Starts are remembered rather than ends because ranges of different words
    // may overlap.
    qsizetype pk = 0;
    qsizetype pt = 0;
    for (const HighlightRange& range : std::as_const(ranges)) {
        const qsizetype tLo = advanceScalars(text, pt, countScalars(transliterated, pk, range.start));
        const qsizetype tHi = advanceScalars(text, tLo, countScalars(transliterated, range.start, range.end));
        pk = range.start;
        pt = tLo;
        if (!boundaries.isBoundary(tLo) || !boundaries.isBoundary(tHi) || tLo > tHi)
            continue;
        // Equal totals do not prove that this stretch lines up, so the slice is converted again
        // and must equal what was matched.
        if (hiraganaToKatakana(text.sliced(tLo, tHi - tLo))
            != transliterated.sliced(range.start, range.end - range.start))
            continue;
        mapped.append(HighlightRange {tLo, tHi});
    }
    return mapped;
}

QList<HighlightRange> highlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode)
{
    // In Phrase mode surrounding spaces are part of what is searched.
    const QStringView q = mode == HighlightMatchMode::Tokens ? trimmedWhiteSpace(query) : query;
    if (q.isEmpty())
        return {};
    QList<HighlightRange> ranges = plainHighlightRanges(text, q, limit, unlimited, mode);
    if (isASCII(q))
        return ranges;

    // Kana pass: hiragana and katakana are the same letters for search.
    const QString kanaQuery = hiraganaToKatakana(q);
    const bool queryHasHiragana = kanaQuery != q;
    const bool queryHasKatakana = std::any_of(q.begin(), q.end(), [](QChar unit) {
        const char16_t c = unit.unicode();
        return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
    });
    if (!queryHasHiragana && !queryHasKatakana)
        return ranges;
    const QString kanaText = hiraganaToKatakana(text);
    // With no hiragana on either side the second run would get the same query and text as the
    // first.
    if (!queryHasHiragana && kanaText == text)
        return ranges;
    const QList<HighlightRange> kana
        = mapKanaRanges(plainHighlightRanges(kanaText, kanaQuery, limit, unlimited, mode), kanaText, text);
    if (kana.isEmpty())
        return ranges;
    if (ranges.isEmpty())
        return kana;
    // Without a limit, "ねこ" in "ネコ ねこ" gives {3, 5} from the plain pass and {0, 2}, {3, 5} from
    // the kana pass. The repeat is skipped and sorting puts {0, 2} first.
    for (const HighlightRange& range : kana) {
        if (!ranges.contains(range))
            ranges.append(range);
    }
    sortByStart(ranges);
    return ranges;
}

} // namespace tovanel::HistorySearch
