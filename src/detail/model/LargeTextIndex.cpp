#include "detail/model/LargeTextIndex.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

qsizetype breakLengthAt(QStringView text, qsizetype i)
{
    switch (text[i].unicode()) {
    case u'\r':
        return (i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
    case u'\n':
    case 0x2028:
    case 0x2029:
        return 1;
    default:
        return 0;
    }
}

// A cut at or before `at` that does not split a character; `at` itself when no boundary lies in a short window.
qsizetype graphemeCutBefore(QStringView text, qsizetype pieceStart, qsizetype at)
{
    const qsizetype windowStart = std::max(pieceStart, at - 64);
    // Look only at a short window before the cut: clusters longer than that are cut anyway.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(windowStart, at - windowStart + 1));
    finder.setPosition(at - windowStart);
    if (finder.isAtBoundary())
        return at;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous > 0 ? windowStart + previous : at;
}

} // namespace

namespace {

// The first unit at or after `from` that may start a line break ("\r", "\n", U+2028, U+2029), or the end: eight
// units at a time where the processor can, as a text of megabytes is cut in one pass.
qsizetype nextBreakCandidate(QStringView text, qsizetype from)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi16(u'\n');
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    const __m128i separatorsMask = _mm_set1_epi16(short(0xFFFE));
    const __m128i separators = _mm_set1_epi16(short(0x2028));
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i found
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, lineFeed), _mm_cmpeq_epi16(block, carriageReturn)),
                _mm_cmpeq_epi16(_mm_and_si128(block, separatorsMask), separators));
        if (const int mask = _mm_movemask_epi8(found))
            return i + qsizetype(std::countr_zero(unsigned(mask)) / 2);
    }
#endif
    for (; i < size; ++i)
        if (breakLengthAt(text, i) > 0)
            return i;
    return size;
}

} // namespace

std::optional<qsizetype> appendLargeTextPieces(
    QList<TextPiece>& pieces, QStringView text, qsizetype start, qsizetype stopAfter, qsizetype pieceSize)
{
    const qsizetype size = text.size();
    qsizetype pieceStart = start;
    for (;;) {
        const qsizetype lineEnd = nextBreakCandidate(text, pieceStart);
        // A paragraph longer than a piece is cut at character boundaries, every piece size.
        while (lineEnd > pieceStart + pieceSize) {
            const qsizetype at = pieceStart + pieceSize;
            const qsizetype cut = graphemeCutBefore(text, pieceStart, at);
            const qsizetype end = cut > pieceStart ? cut : at;
            pieces.append({pieceStart, end - pieceStart, 0});
            pieceStart = end;
        }
        const qsizetype breakLength = lineEnd < size ? breakLengthAt(text, lineEnd) : 0;
        pieces.append({pieceStart, lineEnd - pieceStart, breakLength});
        if (lineEnd == size)
            return std::nullopt;
        pieceStart = lineEnd + breakLength;
        if (pieceStart > stopAfter)
            return pieceStart;
    }
}

QList<TextPiece> largeTextPieces(QStringView text, qsizetype pieceSize)
{
    QList<TextPiece> pieces;
    // Most texts this large are lines of some tens of units: room for them at once instead of growing step by step.
    pieces.reserve(text.size() / 64 + 1);
    appendLargeTextPieces(pieces, text, 0, std::numeric_limits<qsizetype>::max(), pieceSize);
    return pieces;
}

LargeTextSplice largeTextPiecesAfterEdit(const QList<TextPiece>& pieces, QStringView text, qsizetype start,
    qsizetype removed, qsizetype inserted, qsizetype pieceSize)
{
    LargeTextSplice splice;
    splice.shift = inserted - removed;
    if (pieces.isEmpty()) {
        splice.pieces = largeTextPieces(text, pieceSize);
        return splice;
    }
    // From the piece before the edit's (a line break it ended may now be longer, "\r" becoming "\r\n"), to the end
    // of the paragraph the edit ends in.
    splice.first = std::max<qsizetype>(0, pieceAt(pieces, start) - 1);
    qsizetype last = pieceAt(pieces, start + removed);
    while (last + 1 < pieces.size() && pieces[last].breakLength == 0)
        ++last;
    splice.last = last + 1;
    const qsizetype oldEnd = pieces[last].start + pieces[last].length + pieces[last].breakLength;
    const std::optional<qsizetype> stopped
        = appendLargeTextPieces(splice.pieces, text, pieces[splice.first].start, oldEnd + splice.shift - 1, pieceSize);
    if (!stopped) {
        splice.last = pieces.size();
        return splice;
    }
    // The cut went past the old paragraph's end (its break was removed or joined the next): the old pieces up to where
    // it stopped are replaced too, and the rest line up with the new cuts.
    while (splice.last < pieces.size() && pieces[splice.last].start + splice.shift < *stopped)
        ++splice.last;
    if (splice.last == pieces.size() || pieces[splice.last].start + splice.shift != *stopped) {
        splice.pieces.resize(0);
        splice.last = pieces.size();
        appendLargeTextPieces(
            splice.pieces, text, pieces[splice.first].start, std::numeric_limits<qsizetype>::max(), pieceSize);
    }
    return splice;
}

qsizetype pieceAt(const QList<TextPiece>& pieces, qsizetype position)
{
    const auto after = std::upper_bound(pieces.cbegin(), pieces.cend(), position,
        [](qsizetype value, const TextPiece& piece) { return value < piece.start; });
    return std::max<qsizetype>(0, (after - pieces.cbegin()) - 1);
}

} // namespace tovanel
