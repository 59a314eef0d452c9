#include "detail/model/LargeTextIndex.h"

#include <QTextBoundaryFinder>

#include <algorithm>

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

QList<TextPiece> largeTextPieces(QStringView text, qsizetype pieceSize)
{
    QList<TextPiece> pieces;
    const qsizetype size = text.size();
    // Most texts this large are lines of some tens of units: room for them at once instead of growing step by step.
    pieces.reserve(size / 64 + 1);
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        const qsizetype breakLength = i < size ? breakLengthAt(text, i) : 0;
        if (i == size || breakLength > 0) {
            pieces.append({pieceStart, i - pieceStart, breakLength});
            i += breakLength > 0 ? breakLength - 1 : 0;
            pieceStart = i + 1;
            continue;
        }
        if (i - pieceStart >= pieceSize) {
            const qsizetype cut = graphemeCutBefore(text, pieceStart, i);
            const qsizetype end = cut > pieceStart ? cut : i;
            pieces.append({pieceStart, end - pieceStart, 0});
            pieceStart = end;
        }
    }
    return pieces;
}

qsizetype pieceAt(const QList<TextPiece>& pieces, qsizetype position)
{
    const auto after = std::upper_bound(pieces.cbegin(), pieces.cend(), position,
        [](qsizetype value, const TextPiece& piece) { return value < piece.start; });
    return std::max<qsizetype>(0, (after - pieces.cbegin()) - 1);
}

} // namespace tovanel
