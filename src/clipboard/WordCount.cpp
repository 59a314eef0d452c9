#include "clipboard/WordCount.h"

#include <QChar>

#include <array>
#include <cstdint>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

// A word break iterator per thread, made once from the root locale's (dictionary segmentation of Han and kana does
// not depend on the locale).
icu::BreakIterator* wordIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool isWordStatus(int32_t status)
{
    return status >= UBRK_WORD_NONE_LIMIT && status < UBRK_WORD_IDEO_LIMIT;
}

// The segments of a stretch of ideographs, kana and Hangul that the iterator takes for words.
qint64 iteratorWords(QStringView text)
{
    icu::BreakIterator* iterator = wordIterator();
    if (!iterator || text.isEmpty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    qint64 words = 0;
    if (U_SUCCESS(status)) {
        iterator->setText(&utext, status);
        for (int32_t next = iterator->next(); U_SUCCESS(status) && next != icu::BreakIterator::DONE;
             next = iterator->next())
            words += isWordStatus(iterator->getRuleStatus());
    }
    utext_close(&utext);
    return words;
}

// What the count needs to know of a code point.
enum Flag : std::uint8_t {
    kSeparator = 1, // a space, a tab or a line break
    kExtends = 2, // joins the character before it, even a space: a mark, a joiner, a spacing mark
    kPrepends = 4, // joins the character after it, even a space, but no control
    kWide = 8, // an ideograph, kana or Hangul: counted by the iterator
    kHighSurrogate = 16, // the first half of a code point beyond the Basic Multilingual Plane
};

std::uint8_t flagsOf(char32_t scalar)
{
    std::uint8_t flags = 0;
    if (scalar == u' ' || (scalar >= u'\t' && scalar <= u'\r') || scalar == 0x85 || scalar == 0x2028
        || scalar == 0x2029)
        flags |= kSeparator;
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK:
        flags |= kExtends;
        break;
    case U_GCB_PREPEND:
        flags |= kPrepends;
        break;
    default:
        break;
    }
    const auto c = static_cast<UChar32>(scalar);
    if (u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC) || uscript_hasScript(c, USCRIPT_HAN)
        || uscript_hasScript(c, USCRIPT_HIRAGANA) || uscript_hasScript(c, USCRIPT_KATAKANA)
        || uscript_hasScript(c, USCRIPT_HANGUL)) {
        // Punctuation shared by these scripts ("、", "。", "「") is no word of its own; the iterator says so, in or
        // out of the stretch.
        flags |= kWide;
    }
    return flags;
}

// The flags of every code unit of the Basic Multilingual Plane, looked up once: a property lookup per character
// would cost many times the rest of the count.
class UnitFlags {
public:
    UnitFlags()
    {
        for (char32_t unit = 0; unit < 0x10000; ++unit)
            m_flags[unit] = QChar::isHighSurrogate(unit) ? std::uint8_t(kHighSurrogate) : flagsOf(unit);
    }
    std::uint8_t operator[](char16_t unit) const { return m_flags[unit]; }

private:
    std::array<std::uint8_t, 0x10000> m_flags {};
};

const UnitFlags& unitFlags()
{
    static const UnitFlags table;
    return table;
}

bool hasLetterOrDigit(QStringView piece)
{
    for (qsizetype i = 0; i < piece.size();) {
        char32_t scalar = piece[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(scalar) && i + 1 < piece.size() && piece[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(piece[i].unicode(), piece[i + 1].unicode());
            length = 2;
        }
        if (U_GET_GC_MASK(static_cast<UChar32>(scalar)) & (U_GC_L_MASK | U_GC_N_MASK))
            return true;
        i += length;
    }
    return false;
}

// The words of one run of non-separators that holds ideographs, kana or Hangul: its stretches of them (with the marks
// that extend them) by the iterator, each other piece one word when it has a letter or a digit ("Wi-Fi" in
// "Wi-Fiを使う"), and never fewer than the one word the run is.
qint64 wideRunWords(QStringView run, const UnitFlags& table)
{
    qint64 words = 0;
    qsizetype pieceStart = 0;
    bool pieceWide = false;
    const auto closePiece = [&](qsizetype end) {
        if (end <= pieceStart)
            return;
        const QStringView piece = run.sliced(pieceStart, end - pieceStart);
        words += pieceWide ? iteratorWords(piece) : qint64(hasLetterOrDigit(piece));
    };
    for (qsizetype i = 0; i < run.size();) {
        std::uint8_t flags = table[run[i].unicode()];
        qsizetype length = 1;
        if ((flags & kHighSurrogate) && i + 1 < run.size() && run[i + 1].isLowSurrogate()) {
            flags = flagsOf(QChar::surrogateToUcs4(run[i].unicode(), run[i + 1].unicode()));
            length = 2;
        }
        // A mark stays with the piece it extends.
        const bool wide = (flags & kExtends) && i > 0 ? pieceWide : (flags & kWide) != 0;
        if (i == 0)
            pieceWide = wide;
        else if (wide != pieceWide) {
            closePiece(i);
            pieceStart = i;
            pieceWide = wide;
        }
        i += length;
    }
    closePiece(run.size());
    return std::max<qint64>(1, words);
}

bool isLatin1Separator(uchar unit)
{
    return unit == ' ' || (unit >= '\t' && unit <= '\r') || unit == 0x85;
}

} // namespace

qint64 countWords(QStringView text)
{
    // One walk over the code points. Only a space joins a neighbour into one character (a control never does): a
    // prepended sign before it takes it into a word, and the marks after it belong to the space. A run that holds
    // ideographs, kana or Hangul is counted again by its pieces once it ends.
    const UnitFlags& table = unitFlags();
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qint64 words = 0;
    bool inWord = false;
    bool afterSpace = false; // the character open is a space: a mark extends it
    bool afterPrepend = false; // the code point before is a prepended sign: a space joins it
    bool runWide = false;
    qsizetype runStart = 0;
    const auto endRun = [&](qsizetype end) {
        if (runWide)
            words += wideRunWords(QStringView(units + runStart, end - runStart), table) - 1;
        runWide = false;
    };
    for (qsizetype i = 0; i < size;) {
        std::uint8_t flags = table[units[i]];
        qsizetype length = 1;
        if ((flags & kHighSurrogate) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            flags = flagsOf(QChar::surrogateToUcs4(units[i], units[i + 1]));
            length = 2;
        }
        if (flags & kSeparator) {
            if (units[i] == u' ' && afterPrepend) {
                // One character with the sign before it: no separator.
                afterPrepend = false;
                i += 1;
                continue;
            }
            if (inWord)
                endRun(i);
            inWord = false;
            afterSpace = units[i] == u' ';
            afterPrepend = false;
            i += 1;
            continue;
        }
        if ((flags & kExtends) && afterSpace) {
            i += length;
            continue;
        }
        afterSpace = false;
        afterPrepend = (flags & kPrepends) != 0;
        if (!inWord) {
            ++words;
            inWord = true;
            runStart = i;
        }
        runWide = runWide || (flags & kWide);
        i += length;
    }
    if (inWord)
        endRun(size);
    return words;
}

qint64 countWords(QLatin1StringView text)
{
    // No character of Latin-1 joins a neighbour (CR LF are both separators) and none is wide: a word starts at each
    // character that is no separator after one that is (before the text lies a separator), so each character is
    // judged by itself and its neighbour, sixteen at a time where the processor can.
    const auto* units = reinterpret_cast<const uchar*>(text.data());
    const qsizetype size = text.size();
    qint64 words = 0;
    qsizetype i = 0;
    if (size > 0) {
        words += !isLatin1Separator(units[0]);
        i = 1;
    }
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i controlSpan = _mm_set1_epi8('\r' - '\t');
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i nextLine = _mm_set1_epi8(char(0x85));
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    const auto separators = [&](__m128i block) {
        const __m128i control = _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(block, tab), controlSpan), zero);
        return _mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi8(block, space), _mm_cmpeq_epi8(block, nextLine)));
    };
    __m128i starts = zero;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i - 1));
        const __m128i marks = _mm_and_si128(_mm_andnot_si128(separators(block), separators(before)), one);
        // The marks are summed in the vector (the bit count of a mask is a library call without the processor's
        // own instruction).
        starts = _mm_add_epi64(starts, _mm_sad_epu8(marks, zero));
    }
    words += static_cast<qint64>(_mm_cvtsi128_si64(starts))
        + static_cast<qint64>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(starts, starts)));
#endif
    for (; i < size; ++i)
        words += !isLatin1Separator(units[i]) && isLatin1Separator(units[i - 1]);
    return words;
}

} // namespace tovanel
