#include "onboarding/CardShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovanel {

namespace {

// One box pass of the alpha channel along rows (horizontal) or columns, with a running sum.
void boxPass(QImage& image, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<int> source(size_t(length), 0);
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const auto pixel = [&](int at) -> QRgb& {
            const int x = horizontal ? at : line;
            const int y = horizontal ? line : at;
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int at = 0; at < length; ++at)
            source[size_t(at)] = qAlpha(pixel(at));
        int sum = 0;
        for (int at = -radius; at <= radius; ++at)
            sum += (at >= 0 && at < length) ? source[size_t(at)] : 0;
        for (int at = 0; at < length; ++at) {
            pixel(at) = qRgba(0, 0, 0, sum / window);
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
    if (m_cachedSize == card && m_cachedRadius == cornerRadius && m_cachedRatio == devicePixelRatio)
        return m_cached;
    const double ratio = devicePixelRatio;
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
    const int boxRadius = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(alpha, boxRadius, true);
        boxPass(alpha, boxRadius, false);
    }
    // Colour it: the shadow's colour at the blurred coverage times the colour's own opacity.
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    const double opacity = m_color.alphaF();
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int a = int(std::lround(qAlpha(in[x]) * opacity));
            out[x] = qPremultiply(qRgba(m_color.red(), m_color.green(), m_color.blue(), a));
        }
    }
    tinted.setDevicePixelRatio(ratio);
    m_cached = tinted;
    m_cachedSize = card;
    m_cachedRadius = cornerRadius;
    m_cachedRatio = devicePixelRatio;
    return m_cached;
}

void CardShadow::paint(QPainter& painter, const QRectF& card, double cornerRadius, double devicePixelRatio)
{
    const QImage shadow = image(card.size(), cornerRadius, devicePixelRatio);
    painter.drawImage(card.topLeft() + m_offset - QPointF(m_blur, m_blur), shadow);
}

} // namespace tovanel
