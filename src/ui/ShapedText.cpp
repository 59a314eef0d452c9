/*
 * Draws one-line labels from a per-thread cache of shaped glyph runs. draw() builds a key from the
 * painter's state, shapes the text only on a miss, and paints the runs shifted to the caller's
 * baseline.
 */
#include "ui/ShapedText.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace tovanel {

namespace {

// Must hold every input that shape() depends on; a property left out would let one label's glyphs
// be drawn for another. The pen is not part of it, because colour is applied when the runs are
// drawn.
struct ShapeKey {
    QString text;
    QString font;
    int direction = 0;
    int dpiX = 0;
    int dpiY = 0;
    qreal ratio = 1;
    bool operator==(const ShapeKey&) const = default;
};

size_t qHash(const ShapeKey& key, size_t seed = 0) noexcept
{
    return ::qHashMulti(seed, key.text, key.font, key.direction, key.dpiX, key.dpiY, key.ratio);
}

// Enough for the labels of a few screens of rows; past it the cache starts again rather than keeping an order.
constexpr qsizetype kKeptShapes = 1024;

// The text on one line as drawText lays it out, its glyphs placed relative to the baseline.
QList<QGlyphRun> shape(const QString& text, const QFont& font, Qt::LayoutDirection direction, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the label's width does not matter to the layout.
    line.setLineWidth(1e7);
    layout.endLayout();
    QList<QGlyphRun> runs = line.glyphRuns();
    // The layout measures from the top of the line, where the baseline lies at the ascent. With an
    // ascent of 12, a glyph at y 12 moves to 0, so draw() can add any baseline.
    const double ascent = line.ascent();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= ascent;
        run.setPositions(positions);
        run.setBoundingRect(run.boundingRect().translated(0, -ascent));
    }
    return runs;
}

} // namespace

void ShapedText::draw(QPainter& painter, const QPointF& baseline, const QString& text)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    QPaintDevice* device = painter.device();
    ShapeKey key {text, painter.font().key(), static_cast<int>(painter.layoutDirection()),
        device != nullptr ? device->logicalDpiX() : 0, device != nullptr ? device->logicalDpiY() : 0,
        device != nullptr ? device->devicePixelRatioF() : 1.0};
    thread_local QHash<ShapeKey, QList<QGlyphRun>> kept;
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        // Clearing comes before the insertion, so the iterator used below points at a live entry.
        if (kept.size() >= kKeptShapes)
            kept.clear();
        found = kept.insert(key, shape(text, painter.font(), painter.layoutDirection(), device));
    }
    for (const QGlyphRun& run : *found)
        painter.drawGlyphRun(baseline, run);
}

} // namespace tovanel
