/*
 * Turns a painted piece into a pixmap once and copies it on later repaints. draw extends the
 * caller's key with the pixel size and ratio, looks it up in one store shared by the whole
 * process, and calls paint only on a miss. Hit or miss, the pixmap is then placed on the device's
 * pixel grid.
 */
#include "popup/views/rows/RowPixmapCache.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace tovanel::RowPixmapCache {

namespace {

constexpr qsizetype kCapacity = 512;

struct Store {
    QHash<QString, QPixmap> pixmaps;
    QList<QString> order;
};

Store& store()
{
    static Store s;
    return s;
}

} // namespace

void draw(QPainter& painter, const QRectF& target, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint)
{
    if (target.isEmpty()) {
        return;
    }
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounds up so that no edge is cut, less a sliver that absorbs floating-point noise:
    // 30.0000000001 stays 30 pixels instead of becoming 31.
    const QSize pixels(qCeil(target.width() * ratio - 1e-6), qCeil(target.height() * ratio - 1e-6));
    const QString fullKey = key + QStringLiteral("|%1x%2@%3").arg(pixels.width()).arg(pixels.height()).arg(ratio);
    Store& s = store();
    auto found = s.pixmaps.constFind(fullKey);
    if (found == s.pixmaps.constEnd()) {
        QPixmap pixmap(pixels);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter piece(&pixmap);
        piece.setRenderHint(QPainter::TextAntialiasing);
        paint(piece, QRectF(QPointF(0, 0), target.size()));
        piece.end();
        // The oldest insertion goes first, and a hit does not renew a piece. The hash and the list
        // must hold the same keys. Removing before inserting keeps the iterator found valid.
        if (s.pixmaps.size() >= kCapacity) {
            s.pixmaps.remove(s.order.takeFirst());
        }
        found = s.pixmaps.insert(fullKey, pixmap);
        s.order.append(fullKey);
    }
    // Whole device pixels, so the copy is a plain blit.
    const QTransform& transform = painter.deviceTransform();
    const QPointF device = transform.map(target.topLeft());
    // With only a ratio of 1.5 in the transform, a left edge of 5 maps to 7.5, rounds to 8 and is
    // drawn at logical 5.33.
    const QPointF snapped(std::round(device.x()), std::round(device.y()));
    const QPointF logical = transform.inverted().map(snapped);
    painter.drawPixmap(logical, *found);
}

} // namespace tovanel::RowPixmapCache
