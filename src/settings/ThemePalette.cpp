/*
 * Supplies colours that don't depend on the chosen theme, the collection swatches and the
 * animation curves. Scheme-dependent colours are light and dark pairs that the caller resolves
 * against a scheme, while status and collection colours are single values. The pairs, lists and
 * curves are built on first call and handed out by reference, so they don't depend on the order in
 * which static objects start up. Drawing a swatch joins the parts: it looks up the collection
 * colour and falls back to a palette ink when there is none.
 */
#include "settings/ThemePalette.h"

#include <QPainter>
#include <QPointF>

#include <cmath>

namespace tovanel {

namespace {

QColor rgb(double r, double g, double b, double a = 1.0)
{
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}
QColor ink(double a = 1.0)
{
    return rgb(0.102, 0.102, 0.1216, a);
}
QColor paper(double a = 1.0)
{
    return rgb(0.949, 0.949, 0.9686, a);
}
QColor white(double a)
{
    return rgb(1, 1, 1, a);
}
QColor black(double a)
{
    return rgb(0, 0, 0, a);
}

} // namespace

namespace Palette {

// Each entry expands to a function with its own static pair, whose initialisation the language
// makes thread-safe. An argument such as rgb(0.1, 0.2, 0.3) passes as one because the preprocessor
// ignores commas inside parentheses; a braced list would be split.
#define TOVANEL_PALETTE_ENTRY(name, lightColor, darkColor)                                                             \
    const SchemeColor& name()                                                                                          \
    {                                                                                                                  \
        static const SchemeColor color {lightColor, darkColor};                                                        \
        return color;                                                                                                  \
    }

TOVANEL_PALETTE_ENTRY(textPrimary, ink(), paper())
TOVANEL_PALETTE_ENTRY(textSecondary, ink(0.75), paper(0.78))
TOVANEL_PALETTE_ENTRY(textTertiary, ink(0.56), paper(0.6))
TOVANEL_PALETTE_ENTRY(textQuaternary, ink(0.38), paper(0.38))
TOVANEL_PALETTE_ENTRY(hairline, ink(0.08), white(0.08))
TOVANEL_PALETTE_ENTRY(menuHighlight, rgb(0.8431, 0.8431, 0.8627), rgb(0.2196, 0.2196, 0.2471))
TOVANEL_PALETTE_ENTRY(rowFill, rgb(0.898, 0.898, 0.9137), rgb(0.1725, 0.1725, 0.1922))
TOVANEL_PALETTE_ENTRY(controlStroke, ink(0.12), white(0.16))
TOVANEL_PALETTE_ENTRY(subtleFill, ink(0.05), white(0.07))
TOVANEL_PALETTE_ENTRY(windowTranslucent, rgb(0.9569, 0.9569, 0.9725, 0.72), rgb(0.149, 0.149, 0.1725, 0.78))
TOVANEL_PALETTE_ENTRY(cardStroke, black(0.1), white(0.1))
TOVANEL_PALETTE_ENTRY(cardHighlight, white(0.55), white(0.1))
TOVANEL_PALETTE_ENTRY(thumbnailBackdrop, ink(0.04), white(0.05))
TOVANEL_PALETTE_ENTRY(barDivider, ink(0.085), black(0.18))
TOVANEL_PALETTE_ENTRY(windowOpaque, rgb(0.9333, 0.9294, 0.949), rgb(0.1412, 0.1412, 0.1608))

#undef TOVANEL_PALETTE_ENTRY

QColor success()
{
    return rgb(0.1804, 0.7451, 0.4353);
}
QColor warning()
{
    return rgb(0.898, 0.6471, 0.2392);
}
QColor danger()
{
    return rgb(0.8863, 0.3608, 0.3608);
}
QColor caution()
{
    return rgb(0.6627, 0.4549, 0.0588);
}

} // namespace Palette

QColor matchHighlightColor(ColorScheme scheme)
{
    return colorAt(colorFromHex(QStringLiteral("#FFD60A")), scheme == ColorScheme::dark ? 0.34 : 0.5);
}

QColor currentMatchHighlightColor(ColorScheme scheme)
{
    return colorFromHex(scheme == ColorScheme::dark ? QStringLiteral("#FF9F0A") : QStringLiteral("#FF9500"));
}

namespace CollectionColor {

// Kept apart from the map because QMap iterates by sorted key, which would put amber first and red
// fifth. An identifier listed here also needs an entry in palette(), or color() finds nothing for
// it.
const QStringList& order()
{
    static const QStringList identifiers {QStringLiteral("red"), QStringLiteral("amber"), QStringLiteral("yellow"),
        QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("purple"), QStringLiteral("stone")};
    return identifiers;
}

const QMap<QString, QColor>& palette()
{
    static const QMap<QString, QColor> colors {
        {QStringLiteral("red"), rgb(0.8314, 0.3412, 0.2980)},
        {QStringLiteral("amber"), rgb(0.8784, 0.6000, 0.1804)},
        {QStringLiteral("yellow"), rgb(0.8471, 0.7451, 0.2353)},
        {QStringLiteral("green"), rgb(0.3098, 0.6588, 0.4157)},
        {QStringLiteral("blue"), rgb(0.3059, 0.5176, 0.7686)},
        {QStringLiteral("purple"), rgb(0.5412, 0.4353, 0.7529)},
        {QStringLiteral("stone"), rgb(0.5490, 0.5216, 0.4784)},
    };
    return colors;
}

std::optional<QColor> color(const std::optional<QString>& colorID)
{
    if (!colorID)
        return std::nullopt;
    const auto found = palette().constFind(*colorID);
    if (found == palette().constEnd())
        return std::nullopt;
    return *found;
}

QImage menuSwatchImage(const std::optional<QString>& colorID, double size, double devicePixelRatio, ColorScheme scheme)
{
    // Rounded up so that a fractional size is not cut off: 11 points at a ratio of 1.25 is 13.75
    // and gives 14 pixels. The minimum of 1 avoids a null image.
    const int side = std::max(1, static_cast<int>(std::ceil(size * devicePixelRatio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that the coordinates below are points, not pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage has uninitialised pixels, and the circle leaves the corners untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inset(1, 1, size - 2, size - 2);
    if (const auto fill = color(colorID)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*fill);
        painter.drawEllipse(inset);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::textQuaternary().resolve(scheme), 1));
        // The pen is centred on the path, so moving the path in by half its width keeps the ring
        // within the inset: at size 12 it covers 1 to 2 points from the edge.
        painter.drawEllipse(inset.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return image;
}

} // namespace CollectionColor

// Carries the shape only; the duration has to be taken separately from durationMilliseconds().
QEasingCurve MotionCurve::easingCurve() const
{
    switch (kind) {
    case Kind::easeInOut:
        return QEasingCurve(QEasingCurve::InOutQuad);
    case Kind::easeOut:
        return QEasingCurve(QEasingCurve::OutQuad);
    case Kind::cubicBezier: {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
        return curve;
    }
    // At a damping fraction of 0.775 the overshoot is half the default, 0.85079; at 1 it is zero
    // and the curve eases out without passing its target.
    case Kind::spring: {
        QEasingCurve curve(QEasingCurve::OutBack);
        // Less damping, more overshoot; OutBack's default overshoot (1.70158) sits near a damping fraction of 0.55.
        curve.setOvershoot(1.70158 * (1.0 - dampingFraction) / 0.45);
        return curve;
    }
    }
    return QEasingCurve();
}

namespace Motion {

const MotionCurve& quick()
{
    static const MotionCurve curve {MotionCurve::Kind::easeInOut, 0.12};
    return curve;
}
const MotionCurve& hover()
{
    static const MotionCurve curve {MotionCurve::Kind::easeOut, 0.1};
    return curve;
}
const MotionCurve& slide()
{
    static const MotionCurve curve {MotionCurve::Kind::cubicBezier, 0.2, 0.32, 0.72, 0, 1};
    return curve;
}
const MotionCurve& expand()
{
    static const MotionCurve curve {MotionCurve::Kind::cubicBezier, 0.2, 0.2, 0.8, 0.2, 1};
    return curve;
}
const MotionCurve& menu()
{
    static const MotionCurve curve {MotionCurve::Kind::cubicBezier, 0.12, 0.2, 0.8, 0.2, 1};
    return curve;
}
const MotionCurve& bounce()
{
    // The 0, 0, 1, 1 only fill the control-point positions, which a spring doesn't read, so that
    // 0.55 lands on dampingFraction. The response of 0.26 s becomes 260 ms.
    static const MotionCurve curve {MotionCurve::Kind::spring, 0.26, 0, 0, 1, 1, 0.55};
    return curve;
}

} // namespace Motion

} // namespace tovanel
