/*
 * Holds the button styles as shared constants and works out what a button shows from a style and
 * its state. buttonLook turns the state flags into a target look, interpolated gives the steps
 * between two looks, and buttonSurfacePath and buttonFillColor supply the shape and colour that
 * the look's fill opacity applies to.
 */
#include "ui/controls/ButtonStyle.h"

#include <algorithm>

namespace tovanel {

namespace {

// Leaves hoverFill absent, so the styles built here fill with the primary ink.
ButtonStyle make(ButtonStyle::Surface surface, double padding, double hoverScale, double pressScale, double brighten)
{
    ButtonStyle style;
    style.surface = surface;
    style.labelPadding = padding;
    style.hoverScale = hoverScale;
    style.pressScale = pressScale;
    style.hoverBrighten = brighten;
    return style;
}

} // namespace

// Defines an accessor around a function-local static: the style is built once, on the first call,
// and callers share a reference to it. The shape names need no qualifier because the arguments
// expand inside a member of ButtonStyle.
#define TOVANEL_BUTTON_STYLE(name, ...)                                                                                \
    const ButtonStyle& ButtonStyle::name()                                                                             \
    {                                                                                                                  \
        static const ButtonStyle style = make(__VA_ARGS__);                                                            \
        return style;                                                                                                  \
    }

// After the surface come label padding, hover scale, press scale and hover brightening: icon pads
// by 5, grows to 1.06, shrinks to 0.9 and does not brighten.
TOVANEL_BUTTON_STYLE(icon, Rounded {6}, 5, 1.06, 0.9, 0)
TOVANEL_BUTTON_STYLE(iconCircle, Circle {}, 6, 1.08, 0.9, 0)
TOVANEL_BUTTON_STYLE(iconFlush, Rounded {6}, 0, 1.06, 0.9, 0)
TOVANEL_BUTTON_STYLE(bare, NoSurface {}, 0, 1.02, 0.97, 0.06)
TOVANEL_BUTTON_STYLE(compact, Rounded {5}, 3, 1.0, 0.97, 0.1)
TOVANEL_BUTTON_STYLE(chip, Capsule {}, 0, 1.04, 0.95, 0.05)
TOVANEL_BUTTON_STYLE(segment, Rounded {7}, 0, 1.0, 0.97, 0)
TOVANEL_BUTTON_STYLE(menuRow, Rounded {6}, 0, 1.0, 0.99, 0)
TOVANEL_BUTTON_STYLE(sheetListRow, Rounded {5}, 0, 1.0, 0.98, 0.1)
TOVANEL_BUTTON_STYLE(settingsControl, NoSurface {}, 0, 1.06, 0.94, 0)

#undef TOVANEL_BUTTON_STYLE

ButtonLook ButtonLook::interpolated(const ButtonLook& from, const ButtonLook& to, double progress)
{
    // Progress is not clamped. Halfway from idle to hover, the fill opacity is 0 + (0.07 - 0) *
    // 0.5 = 0.035.
    const auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
    return {mix(from.fillOpacity, to.fillOpacity), mix(from.brightness, to.brightness), mix(from.scale, to.scale),
        to.opacity};
}

ButtonLook buttonLook(const ButtonStyle& style, bool hovering, bool pressed, bool enabled)
{
    // With both flags masked, a disabled button skips the two branches below and keeps fill 0 and
    // scale 1; only its opacity drops to 0.4.
    const bool isPressed = pressed && enabled;
    const bool isHovered = hovering && enabled;
    ButtonLook look;
    look.opacity = enabled ? 1.0 : kDisabledOpacity;
    if (isPressed) {
        look.fillOpacity = kPressFillOpacity;
        look.brightness = kPressDarkening;
        look.scale = style.pressScale;
    } else if (isHovered) {
        look.fillOpacity = kHoverFillOpacity;
        look.brightness = style.hoverBrighten;
        look.scale = style.hoverScale;
    }
    return look;
}

QPainterPath buttonSurfacePath(const ButtonStyle::Surface& surface, const QRectF& rect)
{
    QPainterPath path;
    if (const auto* rounded = std::get_if<ButtonStyle::Rounded>(&surface)) {
        // The radius is held to half the shorter side: 6 in a 20 by 8 rectangle becomes 4.
        const double r = std::min({rounded->radius, rect.width() / 2, rect.height() / 2});
        path.addRoundedRect(rect, r, r);
    } else if (std::holds_alternative<ButtonStyle::Capsule>(surface)) {
        const double r = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, r, r);
    } else if (std::holds_alternative<ButtonStyle::Circle>(surface)) {
        // The circle takes the shorter side and is centred: in a 30 by 20 rectangle it is 20
        // across and starts 5 from the left.
        const double d = std::min(rect.width(), rect.height());
        path.addEllipse(QRectF(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d));
    }
    return path;
}

QColor buttonFillColor(const ButtonStyle& style, ColorScheme scheme)
{
    return style.hoverFill ? style.hoverFill->resolve(scheme) : Palette::textPrimary().resolve(scheme);
}

const MotionCurve& buttonHoverMotion()
{
    return Motion::quick();
}

const MotionCurve& buttonPressMotion()
{
    return Motion::hover();
}

} // namespace tovanel
