#include "popup/views/rows/RowLineStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace tovanel {

QString RowLineStyle::oneLine(const QString& text)
{
    const auto breaks = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
    };
    // Most lines have no break: they are shared as they are, without a copy at every paint.
    if (std::none_of(text.cbegin(), text.cend(), breaks))
        return text;
    QString line = text;
    for (QChar& c : line) {
        if (breaks(c))
            c = u' ';
    }
    return line;
}

RowLineStyle RowLineStyle::build(
    const QString& text, const QList<HistorySearch::HighlightRange>& ranges, const QColor& markColor)
{
    RowLineStyle style;
    style.text = oneLine(text);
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
    // The layout is kept for the next paints of the row: without the cache, QTextLayout frees its shaped glyphs at
    // the end of the layout and every draw shapes the whole line again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

namespace {

// A line laid out and elided for one width, kept for the next paint of the same row: shaping a long line is the
// costly part of a row, and a repaint draws the same lines again.
struct PreparedLine {
    std::shared_ptr<QTextLayout> layout;
    double natural = 0;
};

struct LineKey {
    QString text;
    QList<RowLineStyle::Mark> marks;
    QRgb markColor = 0;
    QString font;
    qint64 width = 0; // in 1/64 points
    qreal ratio = 1;
    int cut = -1; // elided (1) or whole (0) as the layout decided, or left to the shaping (-1)
    bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0) noexcept
{
    return ::qHashMulti(seed, key.text, key.marks.size(), key.markColor, key.font, key.width, key.ratio, key.cut);
}

constexpr qsizetype kPreparedLines = 512;

// `elide`: whether the line is elided; absent: when its shaped width exceeds `width`.
PreparedLine prepare(
    const RowLineStyle& style, double width, const QFont& font, QPaintDevice* device, std::optional<bool> elide)
{
    static QHash<LineKey, PreparedLine> cache;
    static QList<LineKey> order;
    LineKey key {style.text, style.marks, style.markColor.rgba(), font.key(), qRound64(width * 64),
        device != nullptr ? device->devicePixelRatioF() : 1.0, elide ? int(*elide) : -1};
    if (auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    PreparedLine prepared;
    prepared.layout = std::make_shared<QTextLayout>(style.text, font, device);
    QTextLayout& layout = *prepared.layout;
    prepared.natural = layOut(layout, style.text, style.marks, style.markColor);
    if (elide.value_or(prepared.natural > width + 0.5)) {
        // Keep the longest head (on a character boundary) that fits with the ellipsis after it.
        const QFontMetricsF metrics(font, device);
        const double room = width - metrics.horizontalAdvance(kEllipsis);
        QTextLine line = layout.lineAt(0);
        int cut = room > 0 ? line.xToCursor(room, QTextLine::CursorOnCharacter) : 0;
        while (cut > 0 && line.cursorToX(cut) > room) {
            cut = layout.previousCursorPosition(cut);
        }
        QList<RowLineStyle::Mark> kept;
        for (const auto& mark : style.marks) {
            if (mark.start < cut) {
                kept.append({mark.start, std::min<qsizetype>(mark.end, cut)});
            }
        }
        layOut(layout, style.text.left(cut) + kEllipsis, kept, style.markColor);
    }
    if (cache.size() >= kPreparedLines) {
        cache.remove(order.takeFirst());
    }
    cache.insert(key, prepared);
    order.append(key);
    return prepared;
}

} // namespace

double drawRowLine(QPainter& painter, const RowLineStyle& style, const QRectF& rect, const QFont& font,
    const QColor& color, std::optional<double> measuredWidth)
{
    std::optional<bool> cut;
    if (measuredWidth)
        cut = *measuredWidth > rect.width() + 0.5;
    const PreparedLine prepared = prepare(style, rect.width(), font, painter.device(), cut);
    painter.save();
    painter.setPen(color);
    // A whole line may come out of the shaping slightly wider than measured: its last pixels stay visible.
    const double overhang = cut == false ? 4 : 1;
    painter.setClipRect(rect.adjusted(0, -2, overhang, 2), Qt::IntersectClip);
    const QTextLine line = prepared.layout->lineAt(0);
    const double y = rect.top() + (rect.height() - line.height()) / 2;
    prepared.layout->draw(&painter, QPointF(rect.left(), y));
    painter.restore();
    return prepared.natural;
}

} // namespace tovanel
