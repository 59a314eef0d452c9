/*
 * Draws a blurred shadow from a small cache of finished images. On a miss, the card's shape is
 * painted with a margin, its alpha is taken out as plain integers, blurred by alternating row and
 * column passes, and then coloured. Images are made in device pixels and carry their ratio, so
 * painting works in logical coordinates. Looking up an image reorders the cache, so even a hit
 * changes the object.
 */
#include "onboarding/CardShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovanel {

namespace {

// One box pass over a coverage buffer, along rows (horizontal) or columns, with a running sum.
void boxPass(std::vector<int>& coverage, int width, int height, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int step = horizontal ? 1 : width;
    const int window = 2 * radius + 1;
    // The line is copied first because results overwrite it in place, while the sum still needs
    // the unblurred values it drops later.
    std::vector<int> source(size_t(length), 0);
    for (int line = 0; line < lines; ++line) {
        int* start = coverage.data() + (horizontal ? size_t(line) * size_t(width) : size_t(line));
        for (int at = 0; at < length; ++at)
            source[size_t(at)] = start[size_t(at) * size_t(step)];
        int sum = 0;
        for (int at = 0; at <= radius && at < length; ++at)
            sum += source[size_t(at)];
        for (int at = 0; at < length; ++at) {
            start[size_t(at) * size_t(step)] = sum / window;
            const int leaving = at - radius;
            const int entering = at + radius + 1;
            sum += (entering < length ? source[size_t(entering)] : 0) - (leaving >= 0 ? source[size_t(leaving)] : 0);
        }
    }
}

} // namespace

CardShadow::CardShadow(QColor color, double blurRadius, QPointF offset)
    : m_color(color)
    , m_blur(blurRadius)
    , m_offset(offset)
{ }

QImage CardShadow::image(const QSizeF& card, double cornerRadius, double devicePixelRatio)
{
    for (int index = 0; index < m_cached.size(); ++index) {
        const Cached& entry = m_cached.at(index);
        // Colour and blur are not part of the key, as they are set only at construction.
        if (entry.size == card && entry.radius == cornerRadius && entry.ratio == devicePixelRatio) {
            m_cached.move(index, 0);
            return m_cached.first().image;
        }
    }
    const double ratio = devicePixelRatio;
    // Rounded up so that a fractional size still fits. A card of 100 by 50 with blur 10 at ratio
    // 1.5 takes 180 by 105 pixels.
    const QSize pixels(
        int(std::ceil((card.width() + 2 * m_blur) * ratio)), int(std::ceil((card.height() + 2 * m_blur) * ratio)));
    QImage alpha(pixels, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(m_blur, m_blur), card), cornerRadius, cornerRadius);
        painter.fillPath(shape, Qt::black);
    }
    // Three passes of a box of width w approach a gaussian of deviation sigma when w² ≈ 12 sigma² / 3 + 1.
    const double sigma = m_blur / 2 * ratio;
    // Solves that relation for w = 2 * radius + 1. Blur 20 at ratio 1 gives sigma 10, w about
    // 20.02 and a radius of 10; blur 0 gives radius 0, which boxPass leaves unblurred.
    const int boxRadius = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<int> coverage(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < width; ++x)
            coverage[size_t(y) * size_t(width) + size_t(x)] = qAlpha(in[x]);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(coverage, width, height, boxRadius, true);
        boxPass(coverage, width, height, boxRadius, false);
    }
    // Colour it: the shadow's colour at the blurred coverage times the colour's own opacity.
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    const double opacity = m_color.alphaF();
    for (int y = 0; y < height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Coverage 128 at opacity 0.25 gives alpha 32.
            const int a = int(std::lround(coverage[size_t(y) * size_t(width) + size_t(x)] * opacity));
            out[x] = qPremultiply(qRgba(m_color.red(), m_color.green(), m_color.blue(), a));
        }
    }
    tinted.setDevicePixelRatio(ratio);
    m_cached.prepend({card, cornerRadius, devicePixelRatio, tinted});
    // Hits move to the front, so the last entry is the one unused for longest.
    if (m_cached.size() > kCachedSizes)
        m_cached.removeLast();
    return tinted;
}

void CardShadow::paint(QPainter& painter, const QRectF& card, double cornerRadius, double devicePixelRatio)
{
    const QImage shadow = image(card.size(), cornerRadius, devicePixelRatio);
    // Steps back by the margin so that the shape inside the image, not the image's corner, lands
    // on the card plus the offset.
    painter.drawImage(card.topLeft() + m_offset - QPointF(m_blur, m_blur), shadow);
}

} // namespace tovanel
