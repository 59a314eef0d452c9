/*
 * Redraws its source scaled, brightened and faded as the look function says at the moment of
 * painting. A neutral look draws the source directly; any other works on a picture of it, whose
 * pixels are brightened before the painter scales and fades it. boundingRectFor reserves room for
 * the largest scale, so a source that grows within it is not cut off.
 */
#include "ui/ButtonLookEffect.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tovanel {

void addBrightness(QImage& premultiplied, double brightness)
{
    if (brightness == 0) {
        return;
    }
    if (premultiplied.format() != QImage::Format_ARGB32_Premultiplied) {
        premultiplied = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    for (int y = 0; y < premultiplied.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                continue;
            }
            // In premultiplied form the added amount is scaled by alpha as well.
            const int delta = static_cast<int>(std::lround(brightness * alpha));
            // A premultiplied channel may not exceed its alpha. With brightness 0.1 and alpha 128
            // the delta is 13, so 120 becomes 128 and not 133.
            const auto channel = [&](int value) { return std::clamp(value + delta, 0, alpha); };
            line[x] = qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), alpha);
        }
    }
}

ButtonLookEffect::ButtonLookEffect(std::function<ButtonLook()> look, double largestScale, QObject* parent)
    : QGraphicsEffect(parent)
    , m_look(std::move(look))
    , m_largestScale(largestScale)
{ }

void ButtonLookEffect::setLargestScale(double scale)
{
    m_largestScale = scale;
    // The bounds depend on this scale, and Qt has to be told when they change.
    updateBoundingRect();
}

QRectF ButtonLookEffect::boundingRectFor(const QRectF& sourceRect) const
{
    const double grow = std::max(0.0, m_largestScale - 1.0);
    // Half the growth goes on each side, with one unit to spare: 100 wide at a largest scale of
    // 1.05 grows by 2.5 a side, so 4 are added.
    const double dx = std::ceil(sourceRect.width() * grow / 2) + 1;
    const double dy = std::ceil(sourceRect.height() * grow / 2) + 1;
    return sourceRect.adjusted(-dx, -dy, dx, dy);
}

void ButtonLookEffect::draw(QPainter* painter)
{
    const ButtonLook look = m_look();
    if (look.scale == 1 && look.brightness == 0 && look.opacity == 1) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) {
        return;
    }
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    addBrightness(image, look.brightness);
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF centre = bounds.center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplied in so that an opacity already on the painter still holds.
    painter->setOpacity(painter->opacity() * look.opacity);
    painter->translate(centre);
    painter->scale(look.scale, look.scale);
    painter->translate(-centre);
    // The picture can hold several device pixels per logical unit, so its size is divided back:
    // 200 pixels at ratio 2 cover 100.
    const double dpr = image.devicePixelRatio();
    painter->drawImage(QRectF(offset, QSizeF(image.width() / dpr, image.height() / dpr)), image);
    painter->restore();
}

} // namespace tovanel
