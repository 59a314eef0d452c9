/*
 * Turns a row's note, the theme and the scale into plain values for drawing: scaled sizes,
 * colours, text with hit ranges, and rectangles. The sizes from metrics go into layout, which
 * chains the rectangles from left to right around one vertical centre. The caller measures the
 * text or field and passes its size in. No function here keeps state, so equal inputs give equal
 * results.
 */
#include "popup/model/notes/RowNoteLine.h"

#include "settings/ThemePalette.h"

#include <algorithm>
#include <cmath>

namespace tovanel::RowNoteLine {

namespace {

QColor withAlpha(QColor color, double alpha)
{
    // Multiplies the alpha the colour already has: 0.5 with a factor of 0.82 gives 0.41.
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color;
}

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

} // namespace

Metrics metrics(double uiScale)
{
    Metrics m;
    m.ruleHeight = 16 * uiScale;
    // The glyph never shrinks: at 0.8 the rule is 12.8 high but the glyph stays 9.5; at 1.2 it
    // grows to 11.4.
    m.glyphSize = uiScale <= 1 ? 9.5 : 9.5 * uiScale;
    m.fontSize = 11.5 * uiScale;
    return m;
}

Colors colors(ColorScheme scheme, const ThemeTokens& theme, bool selLight)
{
    const QColor primary = Palette::textPrimary().resolve(scheme);
    if (selLight)
        return {white(0.22), white(1), white(0.96), white(0.14), white(0.5), white(1)};
    return {Palette::hairline().resolve(scheme), theme.noteAccent, withAlpha(primary, 0.82),
        withAlpha(theme.noteAccent, 0.1), withAlpha(theme.noteAccent, 0.5), primary};
}

bool hasNote(const std::optional<QString>& note)
{
    return note && !note->isEmpty();
}

bool isVisible(const std::optional<QString>& note, bool editing)
{
    return editing || hasNote(note);
}

Styled lineStyle(
    const std::optional<QString>& note, const std::optional<RowLineCache::RowExcerptMemo>& render, const QString& query)
{
    const QString text = note.value_or(QString());
    if (query.isEmpty())
        return {text, {}};
    if (render)
        return {render->display, render->highlightRanges};
    const RowLineCache::NoteMatchExcerpt excerpt = RowLineCache::noteMatchExcerpt(text, query);
    // The ranges below are searched in this final string, so they already count the ellipsis.
    const QString display = excerpt.clippedAtStart ? QStringLiteral("\u2026") + excerpt.text : excerpt.text;
    return {
        display, HistorySearch::highlightRanges(display, query, 0, true, HistorySearch::HighlightMatchMode::Tokens)};
}

double fieldWidth(double sampleWidth, std::optional<double> proposedWidth)
{
    // A sample of 50.3 gives 59; a proposal of 30 then gives 44, and an infinite one leaves 59.
    const double w = std::ceil(std::min(150.0, std::max(44.0, sampleWidth + 8)));
    if (proposedWidth && std::isfinite(*proposedWidth))
        return std::min(w, std::max(*proposedWidth, 44.0));
    return w;
}

Geometry layout(const Metrics& m, double left, double centerY, double contentWidth, double contentHeight, bool editing)
{
    Geometry g;
    g.rule = QRectF(left, centerY - m.ruleHeight / 2, m.ruleWidth, m.ruleHeight);
    const double boxLeft = g.rule.right() + m.ruleGap;
    const double insetX = editing ? m.editorInsetX : m.displayInset;
    const double insetY = editing ? m.editorInsetY : m.displayInset;
    // Only displayed text is capped here; a field keeps the width given.
    const double width = editing ? contentWidth : std::min(contentWidth, m.maxTextWidth);
    const double innerHeight = std::max(m.glyphSize, contentHeight);
    g.glyph = QRectF(boxLeft + insetX, centerY - m.glyphSize / 2, m.glyphSize, m.glyphSize);
    g.content = QRectF(g.glyph.right() + m.glyphGap, centerY - contentHeight / 2, width, contentHeight);
    g.box = QRectF(
        boxLeft, centerY - innerHeight / 2 - insetY, g.content.right() + insetX - boxLeft, innerHeight + 2 * insetY);
    return g;
}

} // namespace tovanel::RowNoteLine
