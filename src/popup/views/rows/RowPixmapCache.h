#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace tovanel {

// Pieces of a row that look the same from one repaint to the next (thumbnails, key caps) are drawn once into a
// pixmap at the device's pixel ratio and then copied: filling their rounded shapes again on every repaint costs more
// than the rest of the row. The piece is placed on whole device pixels. Main thread; the newest 512 pieces are kept.
namespace RowPixmapCache {

// Draws the piece `key` at `target`, painting it with `paint` (in coordinates whose origin is the piece's top-left
// corner) the first time. The key must name everything the piece's pixels depend on except size and pixel ratio.
void draw(QPainter& painter, const QRectF& target, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace RowPixmapCache

} // namespace tovanel
