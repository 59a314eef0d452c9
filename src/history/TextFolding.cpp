/*
 * Turns UTF-16 text into forms that can be compared: folded by case and width, with hiragana
 * turned into katakana, or only lower-cased. It also trims, splits, classifies and measures text.
 * Folding runs through caseAndWidthFoldAppending, which takes BMP units from a table built once by
 * appendCaseAndWidthFoldSlow and hands surrogates to that function directly; fold then adds the
 * kana step. Lower-casing is a separate path that leaves width alone and avoids a copy when
 * nothing changes. With SSE2, several units are handled at once and the scalar code does the rest.
 */
#include "history/TextFolding.h"

#include "history/GraphemeBoundaries.h"

#include <array>
#include <cstring>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel::HistorySearch {

namespace {

// Reads the scalar at i and advances i; an unpaired surrogate is returned as itself.
inline char32_t nextScalar(const char16_t* data, qsizetype length, qsizetype& i)
{
    // The caller must ensure i < length, as the first read is unchecked. The pair D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const char16_t unit = data[i++];
    if (unit >= 0xD800 && unit <= 0xDBFF && i < length && data[i] >= 0xDC00 && data[i] <= 0xDFFF) {
        const char16_t low = data[i++];
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
    }
    return unit;
}

inline void appendScalar(std::u16string& out, char32_t scalar)
{
    if (scalar < 0x10000) {
        out.push_back(static_cast<char16_t>(scalar));
    } else {
        out.push_back(static_cast<char16_t>(0xD800 + ((scalar - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((scalar - 0x10000) & 0x3FF)));
    }
}

inline void appendScalar(QString& out, char32_t scalar)
{
    if (scalar < 0x10000) {
        out.append(QChar(static_cast<char16_t>(scalar)));
    } else {
        out.append(QChar(static_cast<char16_t>(0xD800 + ((scalar - 0x10000) >> 10))));
        out.append(QChar(static_cast<char16_t>(0xDC00 + ((scalar - 0x10000) & 0x3FF))));
    }
}

bool isSurrogate(char32_t scalar)
{
    return scalar >= 0xD800 && scalar <= 0xDFFF;
}

// Appends the lower-case mapping of one scalar.
inline void appendLowercase(std::u16string& out, char32_t scalar)
{
    if (scalar < 0x80) {
        out.push_back(static_cast<char16_t>(scalar >= 'A' && scalar <= 'Z' ? scalar + 0x20 : scalar));
    } else if (scalar == 0x0130) {
        // u_tolower maps one scalar to one scalar and would lose the dot, so this two-unit mapping
        // is written out.
        out.push_back(u'i');
        out.push_back(u'\u0307');
    } else if (isSurrogate(scalar)) {
        out.push_back(static_cast<char16_t>(scalar));
    } else {
        appendScalar(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(scalar))));
    }
}

// Must agree with appendLowercase: text reported unchanged here is copied as it stands, so a
// special case added to one belongs in the other.
inline bool lowercaseChanges(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar >= 'A' && scalar <= 'Z';
    if (scalar == 0x0130)
        return true;
    if (isSurrogate(scalar))
        return false;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(scalar))) != scalar;
}

// The case and width fold of one scalar, without the kana step.
void appendCaseAndWidthFoldSlow(std::u16string& out, char32_t scalar)
{
    if (isSurrogate(scalar)) {
        out.push_back(static_cast<char16_t>(scalar));
        return;
    }
    UChar widthFolded[8];
    int32_t widthLength = 0;
    const auto decompositionType = u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_DECOMPOSITION_TYPE);
    // Only wide and narrow forms are decomposed, so other compatibility characters pass this step
    // untouched. Fullwidth A (U+FF21) becomes A, and halfwidth ka (U+FF76) becomes U+30AB.
    if (decompositionType == U_DT_WIDE || decompositionType == U_DT_NARROW) {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
        if (U_SUCCESS(status))
            widthLength = unorm2_getRawDecomposition(nfkd, static_cast<UChar32>(scalar), widthFolded, 8, &status);
        if (U_FAILURE(status) || widthLength <= 0)
            widthLength = 0;
    }
    if (widthLength == 0) {
        U16_APPEND_UNSAFE(widthFolded, widthLength, static_cast<UChar32>(scalar));
    }
    UChar caseFolded[32];
    UErrorCode status = U_ZERO_ERROR;
    // Full case folding may lengthen the text: ß becomes ss. Should it fail, the width-folded form
    // is used.
    const int32_t foldedLength = u_strFoldCase(caseFolded, 32, widthFolded, widthLength, U_FOLD_CASE_DEFAULT, &status);
    const UChar* result = U_SUCCESS(status) ? caseFolded : widthFolded;
    const int32_t resultLength = U_SUCCESS(status) ? foldedLength : widthLength;
    out.append(reinterpret_cast<const char16_t*>(result), static_cast<std::size_t>(resultLength));
}

// The case and width fold of every BMP scalar, computed once: each entry is the offset of its fold in the pool
// (upper 24 bits) and the fold's length in UTF-16 units (lower 8 bits).
class BMPFoldTable {
public:
    BMPFoldTable()
    {
        m_pool.reserve(70000);
        std::u16string folded;
        for (char32_t scalar = 0; scalar < 0x10000; ++scalar) {
            folded.clear();
            appendCaseAndWidthFoldSlow(folded, scalar);
            // The entry is made before the insertion, while the pool's size is still the fold's
            // offset. At ß (U+00DF) the pool holds 223 units, one for each earlier scalar, and the
            // fold is two units long, so the entry is (223 << 8) | 2 = 0xDF02.
            m_entries[scalar]
                = (static_cast<std::uint32_t>(m_pool.size()) << 8) | static_cast<std::uint32_t>(folded.size());
            m_pool.insert(m_pool.end(), folded.begin(), folded.end());
        }
    }

    void append(std::u16string& out, char16_t unit) const
    {
        const std::uint32_t entry = m_entries[unit];
        const char16_t* start = m_pool.data() + (entry >> 8);
        out.append(start, entry & 0xFF);
    }

    bool isIdentity(char16_t unit) const
    {
        const std::uint32_t entry = m_entries[unit];
        return (entry & 0xFF) == 1 && m_pool[entry >> 8] == unit;
    }

private:
    std::array<std::uint32_t, 0x10000> m_entries {};
    std::vector<char16_t> m_pool;
};

const BMPFoldTable& bmpFoldTable()
{
    // Built on the first call, with other threads waiting until it is ready; afterwards it is only
    // read, so threads can share it without a lock.
    static const auto table = std::make_unique<BMPFoldTable>();
    return *table;
}

// Appends without clearing out. ASCII is handled inline, other BMP units come from the table, and
// anything in the surrogate range is decoded and folded directly, because the table is indexed by
// single units.
void caseAndWidthFoldAppending(QStringView text, std::u16string& out)
{
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    const BMPFoldTable& table = bmpFoldTable();
    qsizetype i = 0;
    while (i < length) {
        const char16_t unit = data[i];
        if (unit < 0x80) {
            out.push_back(unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit);
            ++i;
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            table.append(out, unit);
            ++i;
        } else {
            appendCaseAndWidthFoldSlow(out, nextScalar(data, length, i));
        }
    }
}

#if defined(__SSE2__)
// A unit is ASCII when its bits above the low seven are zero. The byte mask has two bits for each
// of the eight units, hence 0xFFFF for a full match.
inline bool isASCIIBlock(__m128i units)
{
    const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
}

// One unsigned test covers both ends of the range. Z gives offset 25, and the saturating
// subtraction leaves 0; [ gives 26 and leaves 1; @ wraps to 0xFFFF and stays far above 0.
inline __m128i upperASCIIMask(__m128i units)
{
    const __m128i offset = _mm_sub_epi16(units, _mm_set1_epi16('A'));
    return _mm_cmpeq_epi16(_mm_subs_epu16(offset, _mm_set1_epi16(25)), _mm_setzero_si128());
}

// Eight ASCII units none of which is a capital letter.
inline bool isLowerASCIIBlock(__m128i units)
{
    return isASCIIBlock(units) && _mm_movemask_epi8(upperASCIIMask(units)) == 0;
}

inline __m128i lowerASCIIBlock(__m128i units)
{
    return _mm_add_epi16(units, _mm_and_si128(upperASCIIMask(units), _mm_set1_epi16(0x20)));
}
#endif

bool isMark(char32_t scalar)
{
    const int8_t type = u_charType(static_cast<UChar32>(scalar));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

} // namespace

bool isWhiteSpaceScalar(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar == 0x20 || (scalar >= 0x09 && scalar <= 0x0D);
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_WHITE_SPACE);
}

namespace {

// Every white-space scalar lies in the BMP, so unit-wise trimming is exact; a Latin-1 character is one unit too.
template<typename View> std::pair<qsizetype, qsizetype> whiteSpaceTrimmed(View text)
{
    // The bounds are half-open: two spaces, ab and a space give {2, 4}. In blank text start runs
    // to the end first, so both are the size and the slice is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isWhiteSpaceScalar(text[start].unicode()))
        ++start;
    while (end > start && isWhiteSpaceScalar(text[end - 1].unicode()))
        --end;
    return {start, end};
}

} // namespace

QStringView trimmedWhiteSpace(QStringView text)
{
    const auto [start, end] = whiteSpaceTrimmed(text);
    return text.sliced(start, end - start);
}

std::pair<qsizetype, qsizetype> trimmedWhiteSpaceBounds(const CompactText& text)
{
    return text.visit([](auto characters) { return whiteSpaceTrimmed(characters); });
}

// Returns the input view itself when nothing changes, leaving buffer as it was; otherwise the view
// points into buffer. The caller must keep both text and buffer alive and unmodified while using
// the result.
QStringView lowercasedInto(QStringView text, std::u16string& buffer)
{
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    qsizetype i = 0;
    qsizetype firstChange = -1;
    while (i < length) {
#if defined(__SSE2__)
        // Runs of lower-case ASCII are skipped eight units at a time.
        while (i + 8 <= length) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            if (!isLowerASCIIBlock(units))
                break;
            i += 8;
        }
        if (i >= length)
            break;
#endif
        const qsizetype at = i;
        if (lowercaseChanges(nextScalar(data, length, i))) {
            firstChange = at;
            break;
        }
    }
    if (firstChange < 0)
        return text;

    // Only capital I with dot above grows (to two units), so twice the rest is always room enough.
    buffer.resize(static_cast<std::size_t>(firstChange + 2 * (length - firstChange)));
    char16_t* out = buffer.data();
    std::memcpy(out, data, static_cast<std::size_t>(firstChange) * sizeof(char16_t));
    out += firstChange;
    i = firstChange;
    while (i < length) {
#if defined(__SSE2__)
        while (i + 8 <= length) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            if (!isASCIIBlock(units))
                break;
            // Storing eight units cannot overrun: eight input units remain, for which sixteen were
            // reserved, and earlier input has used at most its own share.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lowerASCIIBlock(units));
            out += 8;
            i += 8;
        }
        if (i >= length)
            break;
#endif
        const char32_t scalar = nextScalar(data, length, i);
        if (scalar < 0x80) {
            *out++ = static_cast<char16_t>(scalar >= 'A' && scalar <= 'Z' ? scalar + 0x20 : scalar);
        } else {
            thread_local std::u16string one;
            one.clear();
            appendLowercase(one, scalar);
            for (char16_t unit : one)
                *out++ = unit;
        }
    }
    buffer.resize(static_cast<std::size_t>(out - buffer.data()));
    return QStringView(buffer.data(), static_cast<qsizetype>(buffer.size()));
}

// One unit in, one unit out, so positions are kept, at a price: U+0130 becomes plain i without the
// dot, and the halves of a surrogate pair are left alone, unlike in lowercasedInto.
char16_t lowercasedUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return unit;
    return static_cast<char16_t>(u_tolower(static_cast<UChar32>(unit)));
}

QString lowercased(QStringView text)
{
    std::u16string buffer;
    // toString copies, since the view may point into the local buffer.
    return lowercasedInto(text, buffer).toString();
}

void appendCaseAndWidthFolded(QStringView text, std::u16string& out)
{
    caseAndWidthFoldAppending(text, out);
}

QString caseAndWidthFolded(QStringView text)
{
    std::u16string buffer;
    buffer.reserve(static_cast<std::size_t>(text.size()));
    caseAndWidthFoldAppending(text, buffer);
    return QString(reinterpret_cast<const QChar*>(buffer.data()), static_cast<qsizetype>(buffer.size()));
}

char32_t hiraganaToKatakana(char32_t scalar)
{
    // Katakana sits 0x60 above hiragana: U+3042 becomes U+30A2. The gap is left out because the
    // offset does not hold there: U+309B would land on U+30FB, the middle dot.
    if ((scalar >= 0x3041 && scalar <= 0x3096) || scalar == 0x309D || scalar == 0x309E)
        return scalar + 0x60;
    return scalar;
}

QString hiraganaToKatakana(QStringView text)
{
    QString result = text.toString();
    for (QChar& unit : result) {
        // Hiragana and katakana lie in the BMP and map unit for unit.
        unit = QChar(static_cast<char16_t>(hiraganaToKatakana(unit.unicode())));
    }
    return result;
}

bool containsHiragana(QStringView text)
{
    for (QChar unit : text) {
        if (hiraganaToKatakana(unit.unicode()) != unit.unicode())
            return true;
    }
    return false;
}

QString fold(QStringView text)
{
    // The buffer keeps its capacity between calls on the same thread, and the result is a copy.
    // The result may be longer than the text, so offsets into one do not fit the other.
    thread_local std::u16string buffer;
    buffer.clear();
    buffer.reserve(static_cast<std::size_t>(text.size()));
    caseAndWidthFoldAppending(text, buffer);
    // After the width step halfwidth katakana is already fullwidth, so U+FF76, U+304B and U+30AB
    // all end as U+30AB.
    for (char16_t& unit : buffer)
        unit = static_cast<char16_t>(hiraganaToKatakana(unit));
    return QString(reinterpret_cast<const QChar*>(buffer.data()), static_cast<qsizetype>(buffer.size()));
}

// Empty text, digits and plain kana give true. The answer says nothing about width or kana:
// halfwidth katakana passes here, though fold rewrites it. A combining mark makes it false even
// with no letter beside it.
bool isCaseless(QStringView text)
{
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const char32_t scalar = nextScalar(data, length, i);
        if (isSurrogate(scalar))
            continue;
        const auto c = static_cast<UChar32>(scalar);
        if (isMark(scalar) || u_hasBinaryProperty(c, UCHAR_CASED)
            || u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_CASEFOLDED)
            || u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_LOWERCASED))
            return false;
    }
    return true;
}

// Walks grapheme clusters, judging each by its first scalar, so a space with a combining mark
// attached separates words as a whole. A run of spaces yields no empty words, and the views point
// into text.
QList<QStringView> splitWords(QStringView text)
{
    QList<QStringView> words;
    const GraphemeBoundaries boundaries(text);
    const auto& offsets = boundaries.offsets();
    qsizetype wordStart = -1;
    for (std::size_t k = 0; k + 1 < offsets.size(); ++k) {
        const qsizetype start = offsets[k];
        qsizetype i = start;
        const char32_t first = nextScalar(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), i);
        const bool white = isWhiteSpaceScalar(first);
        if (white && wordStart >= 0) {
            words.append(text.sliced(wordStart, start - wordStart));
            wordStart = -1;
        } else if (!white && wordStart < 0) {
            wordStart = start;
        }
    }
    if (wordStart >= 0)
        words.append(text.sliced(wordStart));
    return words;
}

bool isASCII(QStringView text)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    char16_t accumulated = 0;
    // ORs all units together without an early exit; a bit at or above 0x80 in any unit survives.
    // Empty text gives true.
    for (qsizetype i = 0; i < length; ++i)
        accumulated |= data[i];
    return accumulated < 0x80;
}

qsizetype utf8Length(QStringView text)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    qsizetype bytes = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i above7F = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i above7FF = _mm_set1_epi16(static_cast<short>(0xF800));
    const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
    const __m128i byteOne = _mm_set1_epi8(1);
    // Two per unit at or above U+0080 and two more per unit at or above U+0800, summed in the vector (the bit count
    // of a mask is a library call without the processor's own instruction, which made this walk five times slower).
    __m128i extra = zero;
    qsizetype fastUnits = 0;
#endif
    while (i < length) {
#if defined(__SSE2__)
        // Eight units at a time when they hold no surrogate: one byte each, one more from U+0080 and one more from
        // U+0800.
        if (i + 8 <= length) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i high = _mm_and_si128(units, above7FF);
            // Surrogates share the top five bits of 0xD800. A block holding one falls to the
            // scalar code below, which moves on by one character before blocks are tried again.
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, surrogate)) == 0) {
                const __m128i beyondASCII
                    = _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(units, above7F), zero), byteOne);
                const __m128i beyondU0800 = _mm_andnot_si128(_mm_cmpeq_epi16(high, zero), byteOne);
                // The ones fill both bytes of a unit, and the byte sums go to two 64-bit lanes, so
                // each unit adds 0, 2 or 4.
                extra = _mm_add_epi64(extra, _mm_sad_epu8(_mm_add_epi8(beyondASCII, beyondU0800), zero));
                fastUnits += 8;
                i += 8;
                continue;
            }
        }
#endif
        const char16_t unit = data[i];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && data[i + 1] >= 0xDC00
            && data[i + 1] <= 0xDFFF) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
        ++i;
    }
#if defined(__SSE2__)
    // Both lanes are added and halved, as each extra byte was counted twice. Seven ASCII units and
    // U+3042 give 8 + 4 / 2 = 10 bytes.
    const qsizetype extraHalves = static_cast<qsizetype>(_mm_cvtsi128_si64(extra))
        + static_cast<qsizetype>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(extra, extra)));
    bytes += fastUnits + extraHalves / 2;
#endif
    return bytes;
}

qsizetype utf8Length(QLatin1StringView text)
{
    const char* data = text.data();
    const qsizetype length = text.size();
    qsizetype bytes = length;
    qsizetype i = 0;
#if defined(__SSE2__)
    // One more byte for each character from U+0080: sixteen at a time, the high bytes counted in the vector.
    const __m128i zero = _mm_setzero_si128();
    const __m128i byteOne = _mm_set1_epi8(1);
    __m128i extra = zero;
    for (; i + 16 <= length; i += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Bytes from 0x80 are negative when read as signed, so the comparison marks exactly those.
        extra = _mm_add_epi64(extra, _mm_sad_epu8(_mm_and_si128(_mm_cmplt_epi8(chars, zero), byteOne), zero));
    }
    bytes += static_cast<qsizetype>(_mm_cvtsi128_si64(extra))
        + static_cast<qsizetype>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(extra, extra)));
#endif
    for (; i < length; ++i)
        bytes += static_cast<unsigned char>(data[i]) >> 7;
    return bytes;
}

qsizetype utf8Length(const CompactText& text)
{
    return text.visit([](auto characters) { return utf8Length(characters); });
}

} // namespace tovanel::HistorySearch
