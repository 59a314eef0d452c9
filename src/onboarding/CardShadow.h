#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace tovanel {

// A soft shadow under a rounded card: the card's shape filled once in the shadow's colour and blurred (three box
// passes each way, close to a gaussian whose deviation is half the radius). Made once per size and kept: drawing it
// is one image blit per frame.
class CardShadow {
public:
    CardShadow(QColor color, double blurRadius, QPointF offset);

    // Draws the shadow of a card occupying `card` (logical pixels) with the given corner radius.
    void paint(QPainter& painter, const QRectF& card, double cornerRadius, double devicePixelRatio);

    // The blurred image for a card of that size: larger than the card by the blur radius on each side.
    QImage image(const QSizeF& card, double cornerRadius, double devicePixelRatio);

private:
    QColor m_color;
    double m_blur;
    QPointF m_offset;
    QSizeF m_cachedSize;
    double m_cachedRadius = -1;
    double m_cachedRatio = 0;
    QImage m_cached;
};

} // namespace tovanel
