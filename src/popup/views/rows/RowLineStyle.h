#pragma once

#include "history/HistorySearchHighlights.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace tovanel {

// How one line of item text is drawn: the plain text, or the text with its search hits marked by a background
// colour. Font, text colour and truncation are the caller's; the style decides only the characters and the marks.
// The text is always plain: never markup, never a translation key.
struct RowLineStyle {
    // A mark: UTF-16 positions [start, end) of the text.
    struct Mark {
        qsizetype start = 0;
        qsizetype end = 0;
        bool operator==(const Mark&) const = default;
    };

    QString text;
    bool highlighted = false;
    // In the given order; a range outside the text is left out.
    QList<Mark> marks;
    QColor markColor;

    bool operator==(const RowLineStyle&) const = default;

    // No ranges: plain. Otherwise highlighted, keeping the ranges whose bounds both lie in the text (also when that
    // leaves none).
    static RowLineStyle build(
        const QString& text, const QList<HistorySearch::HighlightRange>& ranges, const QColor& markColor);
    // The text as the row's one line shows and measures it: a space where each line ended (an image's recognised
    // text), which a laid-out line break would not draw at all. One for one, so positions keep their places.
    static QString oneLine(const QString& text);
};

// Draws the style on one line in `rect` (vertically centred, left-aligned), elided at the tail with "…" when wider
// than the rectangle; marks past the cut are cut with it. Returns the natural width of the whole line.
//
// `measuredWidth` is the width the row's layout measured for the line, when it did: the line is then cut only when
// that width does not fit, so that the drawing and the layout agree. Shaping the marked line may come out a pixel or
// two wider than the layout's measure (marks split the text into runs, hinting rounds each run), and a line the
// layout gave its whole width must not lose its tail for it.
double drawRowLine(QPainter& painter, const RowLineStyle& style, const QRectF& rect, const QFont& font,
    const QColor& color, std::optional<double> measuredWidth = std::nullopt);

} // namespace tovanel
