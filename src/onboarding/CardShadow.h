#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace tovanel {

// A soft shadow under a rounded card: the card's shape filled once in the shadow's colour and blurred (three box
// passes each way, close to a gaussian whose deviation is half the radius). Made once per size and kept: drawing it
// is one image blit per frame. The last few sizes are kept, so switching between the tiers blurs nothing again.
class CardShadow {
public:
    CardShadow(QColor color, double blurRadius, QPointF offset);

    // Draws the shadow of a card occupying `card` (logical pixels) with the given corner radius.
    void paint(QPainter& painter, const QRectF& card, double cornerRadius, double devicePixelRatio);

    // The blurred image for a card of that size: larger than the card by the blur radius on each side.
    QImage image(const QSizeF& card, double cornerRadius, double devicePixelRatio);

private:
    struct Cached {
        QSizeF size;
        double radius = 0;
        double ratio = 0;
        QImage image;
    };
    static constexpr int kCachedSizes = 4;

    QColor m_color;
    double m_blur;
    QPointF m_offset;
    QList<Cached> m_cached; // most recent first
};

} // namespace tovanel
