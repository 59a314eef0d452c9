/*
 * Finds a needle in UTF-16 or one-byte-a-character text, either exactly or ignoring ASCII case,
 * and describes the match for scoring. The public functions turn away input that cannot match,
 * hand the rest to a scanner, and pass its Hit through outcomeOf, which adds the character
 * position and the word-start flag. Each scanner works in SSE2 blocks where available and finishes
 * with a scalar loop, and both must give the same answer. Caseless scans lower the text but not
 * the needle, so the needle must arrive in lower case. No state is kept between calls.
 */
#include "history/HistorySearchScanners.h"

#include "core/TextHelpers.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel::HistorySearch {

namespace {

// Units outside A to Z pass through unchanged, so the Kelvin sign U+212A does not become k here;
// isCaseHazard is what reports it.
inline char16_t asciiLower(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 0x20) : unit;
}

// Only the text side is lowered, so an upper-case letter in the needle could never match. The
// caller must make sure that `length` units can be read from `text`.
inline bool matchesAt(const char16_t* text, const char16_t* needle, qsizetype length)
{
    for (qsizetype k = 0; k < length; ++k) {
        if (asciiLower(text[k]) != needle[k])
            return false;
    }
    return true;
}

// Built by position in braces, so the order of the fields matters. A return such as {Found, i}
// leaves the three flags false, and false then means "not known", not "no".
struct Hit {
    ScanResult result = ScanResult::NotFound;
    qsizetype offset = -1;
    // Known when the whole text was scanned without a hit.
    bool scannedWholeText = false;
    bool holdsCaseHazard = false;
    bool allASCII = false;
};

// U+0130 and U+212A lower-case in Unicode to text that begins with the ASCII letters i and k,
// which an ASCII-only comparison misses.
inline bool isCaseHazard(char16_t unit)
{
    return unit == 0x0130 || unit == 0x212A;
}

// The first fold trigger (when asked for) or ASCII-caseless match, whichever comes first. A scan that finds neither
// also tells whether the text holds a case hazard and whether it is pure ASCII, so callers need no second pass.
Hit scan(QStringView needleView, QStringView textView, bool lookForTriggers)
{
    const auto* text = reinterpret_cast<const char16_t*>(textView.utf16());
    const auto* needle = reinterpret_cast<const char16_t*>(needleView.utf16());
    const qsizetype length = textView.size();
    const qsizetype needleLength = needleView.size();
    // Negative when the needle is longer than the text; no offset then passes the test in the
    // scalar loop, but the text is still read for triggers, hazards and non-ASCII units.
    const qsizetype lastStart = length - needleLength; // the last offset where a match fits

    qsizetype i = 0;
    bool hazard = false;
    char16_t bits = 0;
#if defined(__SSE2__)
    // Eight units at a time: a unit is a candidate when it is a fold trigger, or when it and the unit where the
    // needle's last letter would fall both agree with the needle; candidates are then checked one by one.
    const qsizetype tail = needleLength > 0 ? needleLength - 1 : 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperA = _mm_set1_epi16('A');
    const __m128i letterSpan = _mm_set1_epi16(25);
    const __m128i caseBit = _mm_set1_epi16(0x20);
    // These two ranges only pick candidates, and isFoldTrigger decides. They must cover every unit
    // it accepts, or a block would pass over a trigger that the scalar loop would have caught.
    const __m128i hiraganaStart = _mm_set1_epi16(static_cast<short>(0x3041));
    const __m128i hiraganaSpan = _mm_set1_epi16(0x309F - 0x3041);
    const __m128i formsStart = _mm_set1_epi16(static_cast<short>(0xFF00));
    const __m128i formsSpan = _mm_set1_epi16(0xFFEF - 0xFF00);
    const __m128i dottedI = _mm_set1_epi16(0x0130);
    const __m128i kelvin = _mm_set1_epi16(0x212A);
    const __m128i first = _mm_set1_epi16(static_cast<short>(needleLength > 0 ? needle[0] : 0));
    const __m128i last = _mm_set1_epi16(static_cast<short>(needleLength > 0 ? needle[needleLength - 1] : 0));
    __m128i hazards = zero;
    __m128i seen = zero;
    auto lower = [&](__m128i v) {
        // A range test with one comparison: the subtraction wraps for units below A, and the
        // saturating one leaves zero only for 0 to 25. C gives 2 and then 0, so it is upper case;
        // a gives 32 and then 7, and @ wraps to 0xFFFF, so neither is.
        const __m128i isUpper = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(v, upperA), letterSpan), zero);
        return _mm_add_epi16(v, _mm_and_si128(isUpper, caseBit));
    };
    // The second load reads eight units from i + tail, so the bound keeps it inside the text and
    // lets the needle fit at every lane. With a needle of 3 and a text of 20 units, blocks start
    // at 0 and 8 (8 + 8 + 2 = 18), and the scalar loop takes over at 16.
    for (; i + 8 + tail <= length; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        seen = _mm_or_si128(seen, units);
        hazards = _mm_or_si128(hazards, _mm_or_si128(_mm_cmpeq_epi16(units, dottedI), _mm_cmpeq_epi16(units, kelvin)));
        __m128i candidates = zero;
        if (lookForTriggers) {
            const __m128i inHiragana
                = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, hiraganaStart), hiraganaSpan), zero);
            const __m128i inForms = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, formsStart), formsSpan), zero);
            candidates = _mm_or_si128(inHiragana, inForms);
        }
        if (needleLength > 0) {
            __m128i agree = _mm_cmpeq_epi16(lower(units), first);
            // For a needle of one unit the first and last letters coincide, so a second load would
            // add nothing.
            if (needleLength > 1) {
                const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + tail));
                agree = _mm_and_si128(agree, _mm_cmpeq_epi16(lower(ends), last));
            }
            candidates = _mm_or_si128(candidates, agree);
        }
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(candidates));
        while (mask != 0) {
            // The byte mask holds two bits for each 16-bit lane: lane 3 sets bits 6 and 7, so the
            // lowest set bit, 6, halves to 3. Taking the lowest lane first keeps the result the
            // earliest one in the text.
            const int lane = __builtin_ctz(mask) / 2;
            mask &= ~(3U << (2 * lane));
            const qsizetype at = i + lane;
            if (lookForTriggers && isFoldTrigger(text[at]))
                return {ScanResult::NeedsFolding, at};
            if (needleLength > 0 && matchesAt(text + at, needle, needleLength))
                return {ScanResult::Found, at};
        }
    }
    // Carries the findings of the blocks into the scalar loop, which adds to both values. Without
    // this the final flags would describe only the units after the last block.
    hazard = _mm_movemask_epi8(hazards) != 0;
    // The aligned store below requires a 16-byte boundary.
    alignas(16) char16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), seen);
    for (char16_t lane : lanes)
        bits |= lane;
#endif
    // Runs to the end of the text rather than to lastStart, because units too late to start a
    // match can still be triggers, hazards or non-ASCII.
    for (; i < length; ++i) {
        const char16_t unit = text[i];
        if (lookForTriggers && isFoldTrigger(unit))
            return {ScanResult::NeedsFolding, i};
        if (needleLength > 0 && i <= lastStart && matchesAt(text + i, needle, needleLength))
            return {ScanResult::Found, i};
        bits |= unit;
        hazard = hazard || isCaseHazard(unit);
    }
    // The units were combined with OR, so the result is below 0x80 exactly when each of them was.
    return {ScanResult::NotFound, -1, true, hazard, bits < 0x80};
}

// The first exact occurrence of the needle, or -1.
qsizetype findExactOffset(QStringView needleView, QStringView textView)
{
    const auto* text = reinterpret_cast<const char16_t*>(textView.utf16());
    const auto* needle = reinterpret_cast<const char16_t*>(needleView.utf16());
    const qsizetype length = textView.size();
    const qsizetype needleLength = needleView.size();
    // Must come before the reads of needle[0] and needle[tail] below.
    if (needleLength == 0 || length < needleLength)
        return -1;
    const qsizetype tail = needleLength - 1;
    // The two end units are compared on their own, so the memcmp covers what lies between: 2
    // units, or 4 bytes, for a needle of 4. For one or two units nothing is left to compare.
    const std::size_t middleBytes = needleLength > 2 ? static_cast<std::size_t>(needleLength - 2) * 2 : 0;
    auto matchesAtOffset = [&](qsizetype at) {
        return text[at] == needle[0] && text[at + tail] == needle[tail]
            && (middleBytes == 0 || std::memcmp(text + at + 1, needle + 1, middleBytes) == 0);
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(needle[0]));
    const __m128i last = _mm_set1_epi16(static_cast<short>(needle[tail]));
    for (; i + 8 + tail <= length; i += 8) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + tail));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, last))));
        while (mask != 0) {
            const int lane = __builtin_ctz(mask) / 2;
            mask &= ~(3U << (2 * lane));
            if (matchesAtOffset(i + lane))
                return i + lane;
        }
    }
#endif
    // Unlike the caseless scan, this stops at the last offset where the needle fits, since no
    // facts about the rest of the text are gathered.
    for (; i + tail < length; ++i) {
        if (matchesAtOffset(i))
            return i;
    }
    return -1;
}

// Whether every one of the first `length` units is below U+0080.
bool isASCII(const char16_t* text, qsizetype length)
{
    qsizetype i = 0;
    char16_t bits = 0;
#if defined(__SSE2__)
    __m128i seen = _mm_setzero_si128();
    for (; i + 8 <= length; i += 8)
        seen = _mm_or_si128(seen, _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)));
    // Keeps bits 7 to 15 of each lane; a lane that is not zero afterwards saw a unit of U+0080 or
    // above. The scalar loop then has only the remaining units to judge.
    const __m128i high = _mm_and_si128(seen, _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    for (; i < length; ++i)
        bits |= text[i];
    return bits < 0x80;
}

// The first ASCII-caseless match of the needle (lower-case ASCII, not empty) in the bytes; a scan without one also
// tells whether every byte is ASCII.
Hit scanLatin1(QStringView needleView, QLatin1StringView textView)
{
    // The needle must not be empty: the block code reads needle[0] and needle[needleLength - 1]
    // without a check.
    const auto* text = reinterpret_cast<const unsigned char*>(textView.data());
    const auto* needle = reinterpret_cast<const char16_t*>(needleView.utf16());
    const qsizetype length = textView.size();
    const qsizetype needleLength = needleView.size();
    const qsizetype lastStart = length - needleLength;
    // A needle unit outside ASCII would need a unit from U+0080 to U+00FF to equal it; the needles are ASCII.
    auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < needleLength; ++k) {
            const unsigned char byte = text[at + k];
            const char16_t unit = byte >= 'A' && byte <= 'Z' ? char16_t(byte + 0x20) : char16_t(byte);
            if (unit != needle[k])
                return false;
        }
        return true;
    };
    qsizetype i = 0;
    unsigned char bits = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a byte is a candidate when it and the byte where the needle's last letter would fall
    // both agree with the needle.
    const qsizetype tail = needleLength - 1;
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperA = _mm_set1_epi8('A');
    const __m128i letterSpan = _mm_set1_epi8(25);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    // A needle unit above 0xFF is cut to a byte here, which only makes more candidates for matchesAt to refuse.
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle[0]));
    const __m128i last = _mm_set1_epi8(static_cast<char>(needle[tail]));
    __m128i seen = zero;
    auto lower = [&](__m128i v) {
        const __m128i isUpper = _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, upperA), letterSpan), zero);
        return _mm_add_epi8(v, _mm_and_si128(isUpper, caseBit));
    };
    for (; i + 16 + tail <= length; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        seen = _mm_or_si128(seen, bytes);
        __m128i agree = _mm_cmpeq_epi8(lower(bytes), first);
        if (needleLength > 1) {
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + tail));
            agree = _mm_and_si128(agree, _mm_cmpeq_epi8(lower(ends), last));
        }
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(agree));
        while (mask != 0) {
            const int lane = __builtin_ctz(mask);
            // Here the mask has one bit per byte, so clearing the lowest set bit moves on to the
            // next candidate.
            mask &= mask - 1;
            if (matchesAt(i + lane))
                return {ScanResult::Found, i + lane};
        }
    }
    // The byte mask collects the top bit of each byte, which is set just for bytes from 0x80 up.
    // Any such byte marks the text as non-ASCII for the final test.
    if (_mm_movemask_epi8(seen) != 0)
        bits = 0x80;
#endif
    for (; i < length; ++i) {
        if (i <= lastStart && matchesAt(i))
            return {ScanResult::Found, i};
        bits |= text[i];
    }
    // The hazard flag is false by nature: U+0130 and U+212A both lie above U+00FF and cannot be
    // held in one byte.
    return {ScanResult::NotFound, -1, true, false, bits < 0x80};
}

ScanOutcome outcomeOf(const Hit& hit, QLatin1StringView text)
{
    ScanOutcome outcome;
    outcome.result = hit.result;
    outcome.scannedWholeText = hit.scannedWholeText;
    outcome.holdsCaseHazard = hit.holdsCaseHazard;
    outcome.allASCII = hit.allASCII;
    if (hit.result == ScanResult::Found) {
        // A lambda, so that the byte before the match is read only after the offset is known not
        // to be 0. The white space accepted must stay the same as in isWordStart, or the two text
        // forms would score differently.
        const auto before = [&] { return static_cast<unsigned char>(text[hit.offset - 1].toLatin1()); };
        outcome.offset = hit.offset;
        outcome.position = matchPosition(text, hit.offset);
        outcome.atWordStart = hit.offset == 0 || before() == ' ' || (before() >= 0x09 && before() <= 0x0D);
    }
    return outcome;
}

ScanOutcome outcomeOf(const Hit& hit, QStringView text)
{
    ScanOutcome outcome;
    outcome.result = hit.result;
    outcome.scannedWholeText = hit.scannedWholeText;
    outcome.holdsCaseHazard = hit.holdsCaseHazard;
    outcome.allASCII = hit.allASCII;
    // For NeedsFolding the offset of the trigger is not passed on; position and word start are
    // worked out for a match alone.
    if (hit.result == ScanResult::Found) {
        outcome.offset = hit.offset;
        outcome.position = matchPosition(text, hit.offset);
        outcome.atWordStart = isWordStart(text, hit.offset);
    }
    return outcome;
}

} // namespace

// Counts the characters before the offset, but answers 100 once they would take 400 bytes in
// UTF-8. A character takes at most 4 bytes, so at least 100 of them lie before the match by then.
// Below that limit the count is exact and may exceed 100: 399 ASCII units give 399.
int matchPosition(QStringView textView, qsizetype offset)
{
    const auto* text = reinterpret_cast<const char16_t*>(textView.utf16());
    // Most text before a match is ASCII: a unit is then one scalar and one byte, so the position is the offset, and
    // only the first 400 units can matter.
    constexpr qsizetype kCapBytes = 400;
    if (isASCII(text, std::min(offset, kCapBytes)))
        return offset < kCapBytes ? static_cast<int>(offset) : 100;
    int scalars = 0;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            // The sizes are those of UTF-8. For é and an emoji before the match the offset is 3,
            // the bytes are 2 + 4 = 6 and the result is 2. A surrogate without its partner before
            // the offset counts as one character of 3 bytes.
            bytes += 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < offset && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
        if (bytes >= 400)
            return 100;
        ++scalars;
    }
    return scalars;
}

// The offset must lie within the text or at its end. Punctuation does not start a word: in "a-b"
// the b is not at a word start.
bool isWordStart(QStringView text, qsizetype offset)
{
    if (offset == 0)
        return true;
    const char16_t before = text[offset - 1].unicode();
    return before == u' ' || (before >= 0x09 && before <= 0x0D);
}

// An empty needle is allowed and turns the scan into a search for fold triggers alone.
ScanResult scanASCII(QStringView needle, QStringView text)
{
    if (text.isEmpty())
        return ScanResult::NotFound;
    return scan(needle, text, true).result;
}

ScanOutcome findASCII(QStringView needle, QStringView text)
{
    if (text.isEmpty())
        return {};
    return outcomeOf(scan(needle, text, true), text);
}

// Triggers are not looked for, so the result is never NeedsFolding. A text shorter than the needle
// is not scanned at all, and its outcome says nothing about hazards or ASCII.
ScanOutcome findASCIIPlain(QStringView needle, QStringView text)
{
    if (needle.isEmpty() || text.size() < needle.size())
        return {};
    return outcomeOf(scan(needle, text, false), text);
}

ScanOutcome findExact(QStringView needle, QStringView text)
{
    if (needle.isEmpty() || text.isEmpty() || text.size() < needle.size())
        return {};
    const qsizetype offset = findExactOffset(needle, text);
    if (offset < 0)
        return {};
    // Just the result and offset are given, so the whole-text flags stay false for an exact
    // search.
    return outcomeOf({ScanResult::Found, offset}, text);
}

// Must agree with the UTF-16 overload on the widened text. With bytes from 0x80 up, 199 of them
// make 398 bytes and give 199, while 200 reach 400 and give 100.
int matchPosition(QLatin1StringView textView, qsizetype offset)
{
    const auto* text = reinterpret_cast<const unsigned char*>(textView.data());
    constexpr qsizetype kCapBytes = 400;
    if (isAscii(QByteArrayView(textView.data(), std::min(offset, kCapBytes))))
        return offset < kCapBytes ? static_cast<int>(offset) : 100;
    // A byte from 0x80 up is a character of two bytes in UTF-8.
    int scalars = 0;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        bytes += text[i] < 0x80 ? 1 : 2;
        if (bytes >= kCapBytes)
            return 100;
        ++scalars;
    }
    return scalars;
}

ScanOutcome findASCII(QStringView needle, QLatin1StringView text)
{
    if (text.isEmpty())
        return {};
    // Handled here because scanLatin1 cannot take an empty needle.
    if (needle.isEmpty()) {
        // Only fold triggers are looked for, and none is held one byte a character.
        ScanOutcome outcome;
        outcome.scannedWholeText = true;
        outcome.allASCII = isAscii(QByteArrayView(text.data(), text.size()));
        return outcome;
    }
    return outcomeOf(scanLatin1(needle, text), text);
}

ScanOutcome findASCIIPlain(QStringView needle, QLatin1StringView text)
{
    if (needle.isEmpty() || text.size() < needle.size())
        return {};
    return outcomeOf(scanLatin1(needle, text), text);
}

// Gives the answer that holdsCaseHazard carries after a UTF-16 scan that reached the end of the
// text; an empty text gives false.
bool containsCaseHazard(QStringView text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    return std::any_of(units, units + text.size(), isCaseHazard);
}

} // namespace tovanel::HistorySearch
