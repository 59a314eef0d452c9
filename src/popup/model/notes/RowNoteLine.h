#pragma once

#include "popup/model/list/RowLineCache.h"
#include "settings/SchemeColor.h"
#include "settings/ThemeTokens.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

namespace tovanel {

// The note line a list row draws under its one-line text: a thin rule, a quote glyph and the note on one line
// (during a search an excerpt around the first hit, hits marked), or, while that row's note is edited in place, the
// same glyph and the inline note field in a tinted box. Pure: what to show, its colours and its geometry. The row
// painter draws it; the list lays the one inline note field over the rectangle `layout` gives for the edited row.
namespace RowNoteLine {

struct Metrics {
    double ruleWidth = 1;
    double ruleHeight = 16; // × scale
    double ruleGap = 6; // rule to content
    double glyphGap = 4; // glyph to text or field
    double displayInset = 3; // every side
    double editorInsetX = 3;
    double editorInsetY = 2;
    double editorRadius = 5;
    double editorBorder = 1;
    double glyphSize = 9.5; // × scale above 1 only
    double fontSize = 11.5; // × scale
    double maxTextWidth = 150;
    double minFieldWidth = 44;
    double maxFieldWidth = 150;
    double maxEditingWidth = 210;
};
Metrics metrics(double uiScale);

struct Colors {
    QColor rule;
    QColor glyph;
    QColor text;
    QColor editorFill;
    QColor editorBorder;
    QColor fieldText; // also the insertion point
};
// `selLight`: the row is selected under a selection style whose content is white.
Colors colors(ColorScheme scheme, const ThemeTokens& theme, bool selLight);

// A present note with at least one character (white space counts).
bool hasNote(const std::optional<QString>& note);
bool isVisible(const std::optional<QString>& note, bool editing);

// The text shown and the hit ranges to mark in it: the note as it is without a query; the cache's excerpt memo when
// given; else the excerpt around the first hit ("…" in front when cut at the start) with every hit of the query.
struct Styled {
    QString text;
    RowLineCache::Ranges ranges;
    bool operator==(const Styled&) const = default;
};
Styled lineStyle(const std::optional<QString>& note, const std::optional<RowLineCache::RowExcerptMemo>& render,
    const QString& query);

// The hover hint: always the whole note, never the excerpt.
inline QString hintText(const std::optional<QString>& note)
{
    return note.value_or(QString());
}

// The inline field's width for the measured width of its sample (the bound text, else the placeholder): the sample
// plus 8, between 44 and 150, rounded up; a finite proposed width narrows it, never below 44.
double fieldWidth(double sampleWidth, std::optional<double> proposedWidth = std::nullopt);

// Where the parts go for a note line whose left edge is `left` and whose vertical centre is `centerY`.
// `contentWidth` is the note text's width (display) or the field's width (editing), `contentHeight` the text's or
// the field's line height.
struct Geometry {
    QRectF rule;
    QRectF box; // the display box (insets only) or the editor's tinted box
    QRectF glyph;
    QRectF content; // the note text, or the inline field
    double width() const { return box.right() - rule.left(); }
};
Geometry layout(const Metrics& m, double left, double centerY, double contentWidth, double contentHeight, bool editing);

} // namespace RowNoteLine

} // namespace tovanel
