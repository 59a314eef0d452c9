#include "ui/controls/ButtonLookEffect.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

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
            const auto channel = [&](int value) { return std::clamp(value + delta, 0, alpha); };
            line[x] = qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), alpha);
        }
    }
}

ButtonLookEffect::ButtonLookEffect(
    QWidget* widget, std::function<ButtonLook()> look, double largestScale, Overlay overlay)
    : QGraphicsEffect(widget)
    , m_widget(widget)
    , m_look(std::move(look))
    , m_largestScale(largestScale)
    , m_overlay(std::move(overlay))
{ }

void ButtonLookEffect::setLargestScale(double scale)
{
    m_largestScale = scale;
    updateBoundingRect();
}

QRectF ButtonLookEffect::boundingRectFor(const QRectF& sourceRect) const
{
    const double grow = std::max(0.0, m_largestScale - 1.0);
    const double dx = std::ceil(sourceRect.width() * grow / 2) + 1;
    const double dy = std::ceil(sourceRect.height() * grow / 2) + 1;
    return sourceRect.adjusted(-dx, -dy, dx, dy);
}

void ButtonLookEffect::draw(QPainter* painter)
{
    drawLook(painter);
    if (m_overlay) {
        painter->save();
        m_overlay(*painter, sourceBoundingRect(Qt::LogicalCoordinates));
        painter->restore();
    }
}

void ButtonLookEffect::drawLook(QPainter* painter)
{
    const ButtonLook look = m_look();
    if (look.scale == 1 && look.brightness == 0 && look.opacity == 1) {
        drawSource(painter);
        return;
    }
    // The widget is drawn again at its scaled size rather than a picture of it stretched, so glyphs and hairlines
    // stay sharp; then the brightness goes on the pixels and the whole is laid down at its opacity.
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF centre = bounds.center();
    const QRectF target(centre.x() - bounds.width() * look.scale / 2, centre.y() - bounds.height() * look.scale / 2,
        bounds.width() * look.scale, bounds.height() * look.scale);
    const double dpr = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QRect pixels = QRectF(target.topLeft() * dpr, target.size() * dpr).toAlignedRect();
    if (pixels.isEmpty()) {
        return;
    }
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const QPointF origin = QPointF(pixels.topLeft()) / dpr;
    {
        QPainter layer(&image);
        layer.setRenderHints(painter->renderHints());
        layer.translate(-origin);
        layer.translate(centre);
        layer.scale(look.scale, look.scale);
        layer.translate(-centre);
        // Inside the effect's own drawing the widget paints plainly; without its window background, so the
        // transparent parts stay transparent.
        m_widget->render(&layer, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    addBrightness(image, look.brightness);
    painter->save();
    painter->setOpacity(painter->opacity() * look.opacity);
    painter->drawImage(origin, image);
    painter->restore();
}

} // namespace tovanel
