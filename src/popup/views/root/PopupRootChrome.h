#pragma once

#include "settings/SchemeColor.h"
#include "settings/SettingsValueTypes.h"

#include <QColor>
#include <QSize>

class QPainter;
class QRectF;

namespace tovanel {

// The popup's card: a rounded, tinted background with a light sheen from the top and a one-point rim. Without a
// compositing manager, or with reduce transparency, the card is the opaque panel colour and the window is shaped
// to the rounded corners.
struct PopupRootChrome {
    static constexpr double cornerRadius = 12.0;
    static constexpr double rimWidth = 1.0;
    static constexpr QSize minimumSize {360, 420};

    ColorScheme scheme = ColorScheme::light;
    ThemeID theme = ThemeID::graphite;
    bool opaque = false; // reduce transparency, or no compositing manager

    QColor panelColor() const; // the theme's panel background at its own opacity
    // The background fill: the panel colour at 0.62 (light) or 0.70 (dark); opaque: the panel colour alone.
    QColor tint() const;
    // The sheen from the top edge to the centre: white at 0.20 (light) or 0.08 (dark), fading to clear; none when
    // opaque.
    QColor sheenTop() const;
    // The rim's gradient from top to bottom.
    QColor rimTop() const;
    QColor rimBottom() const;

    void paint(QPainter& painter, const QRectF& rect) const;
};

} // namespace tovanel
