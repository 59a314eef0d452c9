#include "popup/views/rows/RowLineStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tovanel {

RowLineStyle RowLineStyle::build(
    const QString& text, const QList<HistorySearch::HighlightRange>& ranges, const QColor& markColor)
{
    RowLineStyle style;
    style.text = text;
    if (ranges.isEmpty()) {
        return style;
    }
    style.highlighted = true;
    style.markColor = markColor;
    for (const HistorySearch::HighlightRange& range : ranges) {
        if (range.start < 0 || range.end < range.start || range.end > text.size()) {
            continue;
        }
        style.marks.append(Mark {range.start, range.end});
    }
    return style;
}

namespace {

constexpr QChar kEllipsis = QChar(0x2026);

// The text laid out on one line with the marks as background formats.
double layOut(QTextLayout& layout, const QString& text, const QList<RowLineStyle::Mark>& marks, const QColor& mark)
{
    layout.setText(text);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (const auto& m : marks) {
        const qsizetype end = std::min(m.end, text.size());
        if (end <= m.start) {
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(m.start);
        range.length = static_cast<int>(end - m.start);
        range.format.setBackground(mark);
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

double drawRowLine(
    QPainter& painter, const RowLineStyle& style, const QRectF& rect, const QFont& font, const QColor& color)
{
    QTextLayout layout(style.text, font, painter.device());
    const double natural = layOut(layout, style.text, style.marks, style.markColor);
    QString shown = style.text;
    if (natural > rect.width() + 0.5) {
        // Keep the longest head (on a character boundary) that fits with the ellipsis after it.
        const QFontMetricsF metrics(font, painter.device());
        const double room = rect.width() - metrics.horizontalAdvance(kEllipsis);
        QTextLine line = layout.lineAt(0);
        int cut = room > 0 ? line.xToCursor(room, QTextLine::CursorOnCharacter) : 0;
        while (cut > 0 && line.cursorToX(cut) > room) {
            cut = layout.previousCursorPosition(cut);
        }
        shown = style.text.left(cut) + kEllipsis;
        layOut(layout, shown, style.marks, style.markColor);
    }
    painter.save();
    painter.setPen(color);
    painter.setClipRect(rect.adjusted(0, -2, 1, 2), Qt::IntersectClip);
    const QTextLine line = layout.lineAt(0);
    const double y = rect.top() + (rect.height() - line.height()) / 2;
    layout.draw(&painter, QPointF(rect.left(), y));
    painter.restore();
    return natural;
}

} // namespace tovanel
