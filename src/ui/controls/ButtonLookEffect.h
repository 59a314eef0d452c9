#pragma once

#include "ui/controls/ButtonStyle.h"

#include <QGraphicsEffect>
#include <QImage>

#include <functional>

namespace tovanel {

// Adds `brightness` to each colour channel of a premultiplied image, keeping alpha: transparent parts stay
// transparent, and channels clamp at 0 and at their alpha.
void addBrightness(QImage& premultiplied, double brightness);

// Draws a widget and its children with a button's brightness, scale about the centre and opacity, and then, over
// all of it, the overlay (the focus ring). Drawn through a graphics effect, the grown button may reach past its own
// rectangle by the margin of its largest scale.
class ButtonLookEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    // Paints over the drawn widget; `bounds` is the widget's rectangle in the painter's coordinates.
    using Overlay = std::function<void(QPainter& painter, const QRectF& bounds)>;

    // The effect goes on `widget`, which it draws again itself when the look is not the plain one.
    ButtonLookEffect(QWidget* widget, std::function<ButtonLook()> look, double largestScale, Overlay overlay = {});
    void setLargestScale(double scale);
    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    void drawLook(QPainter* painter);

    QWidget* m_widget;
    std::function<ButtonLook()> m_look;
    double m_largestScale;
    Overlay m_overlay;
};

} // namespace tovanel
