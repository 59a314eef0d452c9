#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// The pieces a large text is shown in, found in one pass: paragraphs (ended by "\r\n", "\r", "\n", U+2028 or
// U+2029), and paragraphs longer than the piece size cut at character (grapheme cluster) boundaries, so that no
// piece is laid out longer than a few thousand characters. A view lays out only the pieces it shows.
struct TextPiece {
    qsizetype start = 0; // UTF-16 offset of the piece's first unit
    qsizetype length = 0; // its units, without the line break that ends it
    qsizetype breakLength = 0; // the units of the line break after it (0 when a paragraph continues or at the end)
    bool operator==(const TextPiece&) const = default;
};

inline constexpr qsizetype kLargeTextPieceSize = 4096;

QList<TextPiece> largeTextPieces(QStringView text, qsizetype pieceSize = kLargeTextPieceSize);

// Appends the pieces from `start` (a piece's start) on, up to the text's end or up to the first line break that ends
// beyond `stopAfter`, as largeTextPieces cuts them: a long text can be cut a stretch at a time. Returns where the
// next piece would start, or nothing when the text's last piece was appended.
std::optional<qsizetype> appendLargeTextPieces(QList<TextPiece>& pieces, QStringView text, qsizetype start,
    qsizetype stopAfter, qsizetype pieceSize = kLargeTextPieceSize);

// What an edit changes in the pieces: the old pieces [first, last) give way to `pieces`, and the old pieces after them
// keep their cuts, moved by `shift` units. The result equals cutting the edited text afresh.
struct LargeTextSplice {
    qsizetype first = 0;
    qsizetype last = 0;
    QList<TextPiece> pieces;
    qsizetype shift = 0;
};

// The splice after an edit that replaced `removed` units at `start` with `inserted` units (`text` is the edited
// text): only the paragraph or two around the edit are cut again, so typing into a text of megabytes costs what its
// line costs.
LargeTextSplice largeTextPiecesAfterEdit(const QList<TextPiece>& pieces, QStringView text, qsizetype start,
    qsizetype removed, qsizetype inserted, qsizetype pieceSize = kLargeTextPieceSize);

// The piece that holds a position (the last piece for the end of the text); pieces must not be empty.
qsizetype pieceAt(const QList<TextPiece>& pieces, qsizetype position);

} // namespace tovanel
