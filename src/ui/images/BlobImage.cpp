/*
 * Paints an image that the cache supplies by name, or from fallback bytes when there is no name.
 * The name, size, entry and fallback form a load key: changing it repaints and, while the widget
 * is visible, starts a load, as does showing the widget. A load cancels the one before, then
 * finishes at once from the cache or later through a callback. The result is stored together with
 * its key, and painting uses it only while that key is still the current one.
 */
#include "ui/images/BlobImage.h"

#include "ui/images/ImageCache.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tovanel {

namespace {

// The row's thumbnail size, which stands in while a larger one loads.
constexpr int kInterimThumbnailSize = 160;

} // namespace

BlobImage::BlobImage(QWidget* parent, ImageCache* cache)
    : QWidget(parent)
    , m_cache(cache != nullptr ? cache : &ImageCache::shared())
{ }

// Clearing the shared flag makes callbacks still pending in the cache skip finish(), which would
// otherwise run on a destroyed widget.
BlobImage::~BlobImage()
{
    *m_alive = false;
    m_running.cancel();
}

void BlobImage::setName(const std::optional<QString>& name)
{
    // The key has to be taken before the write; keyChanged compares it with the new one, so
    // setting an equal value neither repaints nor loads.
    const LoadKey before = loadKey();
    m_name = name;
    keyChanged(before);
}

void BlobImage::setThumbnailMaxPixel(const std::optional<int>& maxPixel)
{
    const LoadKey before = loadKey();
    m_maxPixel = maxPixel;
    keyChanged(before);
}

void BlobImage::setEntryID(const std::optional<QUuid>& entryID)
{
    const LoadKey before = loadKey();
    m_entryID = entryID;
    keyChanged(before);
}

void BlobImage::setFallbackData(const std::optional<QByteArray>& data)
{
    const LoadKey before = loadKey();
    m_fallback = data;
    keyChanged(before);
}

void BlobImage::setContentMode(ContentMode mode)
{
    // The content mode is not part of the load key, so a repaint is enough and the image is kept.
    m_contentMode = mode;
    update();
}

void BlobImage::setImageAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void BlobImage::setNearestNeighborMaxSide(double side)
{
    m_nearestNeighborMaxSide = side;
    update();
}

void BlobImage::setPlaceholder(Placeholder placeholder)
{
    m_placeholder = std::move(placeholder);
    update();
}

BlobImage::LoadKey BlobImage::loadKey() const
{
    return LoadKey {m_name, m_maxPixel, m_entryID, m_fallback};
}

void BlobImage::keyChanged(const LoadKey& before)
{
    if (loadKey() == before) {
        return;
    }
    update();
    // A hidden widget does not load; showEvent does it with whatever key is set by then, so
    // several setters called before showing cost one load.
    if (isVisible()) {
        load();
    }
}

void BlobImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    load();
}

void BlobImage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A load cut short here is started again by the next showEvent.
    m_running.cancel();
}

std::optional<QImage> BlobImage::cachedImageForKey() const
{
    if (!m_name) {
        return m_fallback ? m_cache->fallbackImage(*m_fallback) : std::nullopt;
    }
    if (!m_maxPixel) {
        return m_cache->cachedFullImage(*m_name);
    }
    if (auto hit = m_cache->cachedImage(*m_name, *m_maxPixel)) {
        return hit;
    }
    // The small thumbnail stands in only until a load for this key has finished. With 400 wanted
    // and 160 cached, the 160 one is painted meanwhile; if the load ends without an image,
    // m_imageKey equals the key and the placeholder shows instead.
    if (m_entryID && *m_maxPixel > kInterimThumbnailSize && m_imageKey != loadKey()) {
        return m_cache->cachedImage(*m_name, kInterimThumbnailSize);
    }
    return std::nullopt;
}

std::optional<QImage> BlobImage::displayImage() const
{
    // Without the key test, the picture of the former name would stay on screen after a change.
    if (m_imageKey && *m_imageKey == loadKey() && m_image) {
        return m_image;
    }
    return cachedImageForKey();
}

void BlobImage::load()
{
    m_running.cancel();
    // Each run gets its own token, so cancelling the previous run leaves this one alone.
    m_running = CancellationToken();
    const LoadKey key = loadKey();
    const CancellationToken token = m_running;
    std::weak_ptr<bool> alive = m_alive;
    const auto runKey = std::make_shared<const LoadKey>(key);
    auto done = [this, alive, runKey](std::optional<QImage> image) {
        // Written even when the run was cancelled meanwhile: it is kept under its own key.
        const auto living = alive.lock();
        if (living && *living) {
            finish(*runKey, std::move(image));
        }
    };
    if (!key.name) {
        // With neither name nor fallback this still finishes, with no image, so loadFinished is
        // emitted in that case too.
        finish(key, key.fallback ? m_cache->fallbackImage(*key.fallback) : std::nullopt);
        return;
    }
    if (!key.maxPixel) {
        if (auto hit = m_cache->cachedFullImage(*key.name)) {
            finish(key, hit);
            return;
        }
        m_image.reset();
        m_imageKey.reset();
        // No token is passed for a full image, so cancelling does not reach this request and its
        // callback may still arrive.
        m_cache->fullImage(*key.name, done);
        return;
    }
    if (auto hit = m_cache->cachedImage(*key.name, *key.maxPixel)) {
        finish(key, hit);
        return;
    }
    // Emptying the key as well as the image marks the load as unfinished, which lets
    // cachedImageForKey offer the interim thumbnail.
    m_image.reset();
    m_imageKey.reset();
    if (key.entryID) {
        m_cache->entryThumbnail(*key.name, *key.entryID, *key.maxPixel, done, token);
    } else {
        m_cache->thumbnail(*key.name, *key.maxPixel, done, token);
    }
}

void BlobImage::finish(const LoadKey& key, std::optional<QImage> image)
{
    m_image = std::move(image);
    // Stores the key of the run, not the present one, so displayImage can tell a late result from
    // a current one.
    m_imageKey = key;
    update();
    Q_EMIT loadFinished();
}

bool BlobImage::drawsWithoutSmoothing(const QImage& image) const
{
    // The longer side decides: with a limit of 32, a 32 by 20 image is drawn with hard pixels and
    // a 33 by 10 one is smoothed.
    return m_nearestNeighborMaxSide >= std::max(image.width(), image.height());
}

QRectF BlobImage::imageRect(const QImage& image) const
{
    const QSizeF bounds = size();
    QSizeF drawn = QSizeF(image.size());
    if (drawn.isEmpty()) {
        return {};
    }
    // A 200 by 100 image in a 100 by 100 widget becomes 100 by 50 at y 25 with fit; otherwise it
    // stays 200 by 100 at x -50 and the sides are cut off.
    drawn.scale(bounds, m_contentMode == ContentMode::fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    double x = (bounds.width() - drawn.width()) / 2;
    double y = (bounds.height() - drawn.height()) / 2;
    if (m_alignment & Qt::AlignLeft) {
        x = 0;
    } else if (m_alignment & Qt::AlignRight) {
        x = bounds.width() - drawn.width();
    }
    if (m_alignment & Qt::AlignTop) {
        y = 0;
    } else if (m_alignment & Qt::AlignBottom) {
        y = bounds.height() - drawn.height();
    }
    return QRectF(QPointF(x, y), drawn);
}

void BlobImage::setRoundedClip(const std::optional<QRectF>& rect, double radius)
{
    if (m_clipRect == rect && m_clipRadius == radius)
        return;
    m_clipRect = rect;
    m_clipRadius = radius;
    update();
}

void BlobImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto image = displayImage();
    if (!image) {
        if (m_placeholder) {
            m_placeholder(painter, QRectF(rect()));
        }
        return;
    }
    if (m_clipRect) {
        QPainterPath shape;
        // Intersecting first puts the rounded corners at the widget's edge when the clip rectangle
        // reaches beyond it.
        shape.addRoundedRect(m_clipRect->intersected(QRectF(rect())), m_clipRadius, m_clipRadius);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(shape);
    } else {
        painter.setClipRect(rect());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !drawsWithoutSmoothing(*image));
    painter.drawImage(imageRect(*image), *image);
}

} // namespace tovanel
