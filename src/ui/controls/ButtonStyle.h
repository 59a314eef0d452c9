#pragma once

#include "settings/SchemeColor.h"
#include "settings/ThemePalette.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <optional>
#include <variant>

namespace tovanel {

// The one look of the application's own buttons: a padding around the caller's label, an optional fill behind it
// that shows on hover and press, a brightness and scale response, and the dimmed disabled look. Values only; the
// widget that applies them is TovanelButton.
struct ButtonStyle {
    // The shape of the hover fill. Two rounded surfaces are equal when their radii are.
    struct Rounded {
        double radius = 0;
        bool operator==(const Rounded&) const = default;
    };
    struct NoSurface {
        bool operator==(const NoSurface&) const = default;
    };
    struct Capsule {
        bool operator==(const Capsule&) const = default;
    };
    struct Circle {
        bool operator==(const Circle&) const = default;
    };
    using Surface = std::variant<Rounded, NoSurface, Capsule, Circle>;

    Surface surface = Rounded {6};
    double labelPadding = 0; // points, on all four edges
    double hoverScale = 1; // while hovered and not pressed
    double pressScale = 1; // while pressed
    double hoverBrighten = 0; // added to each channel while hovered and not pressed
    std::optional<SchemeColor> hoverFill; // absent: the primary ink of the scheme

    bool operator==(const ButtonStyle&) const = default;

    // Toolbar, find, footer and header icons, the search field's clear button.
    static const ButtonStyle& icon();
    // Round icon buttons.
    static const ButtonStyle& iconCircle();
    // Icon buttons that bring their own frame (row and tile actions, filter and scope bars).
    static const ButtonStyle& iconFlush();
    // Buttons that draw their own background.
    static const ButtonStyle& bare();
    // Small text and row buttons.
    static const ButtonStyle& compact();
    // Chips and pills.
    static const ButtonStyle& chip();
    // Options of the segmented control and the settings window's tab pills.
    static const ButtonStyle& segment();

    // The combinations some views build themselves: rows of popup menus and pickers, list rows in sheets, and the
    // settings control that only scales.
    static const ButtonStyle& menuRow();
    static const ButtonStyle& sheetListRow();
    static const ButtonStyle& settingsControl();
};

// What a button shows in one state; the widget animates between two of these.
struct ButtonLook {
    double fillOpacity = 0;
    double brightness = 0; // the hover brightening and the press darkening together
    double scale = 1;
    double opacity = 1; // 0.4 while disabled, outside the animations

    bool operator==(const ButtonLook&) const = default;
    // The look part of the way from `from` to `to` (opacity is taken from `to`).
    static ButtonLook interpolated(const ButtonLook& from, const ButtonLook& to, double progress);
};

// The brightness a pressed button adds (it darkens).
inline constexpr double kPressDarkening = -0.05;
inline constexpr double kDisabledOpacity = 0.4;
inline constexpr double kHoverFillOpacity = 0.07;
inline constexpr double kPressFillOpacity = 0.12;

// The look of a button in a state. A disabled button is idle whatever the pointer and the mouse do; pressing wins
// over hover, and the hover brightening does not apply while pressed.
ButtonLook buttonLook(const ButtonStyle& style, bool hovering, bool pressed, bool enabled);

// The fill's shape in a rectangle; empty for NoSurface.
QPainterPath buttonSurfacePath(const ButtonStyle::Surface& surface, const QRectF& rect);

// The colour of the fill before its opacity: the style's hover fill, else the primary ink.
QColor buttonFillColor(const ButtonStyle& style, ColorScheme scheme);

// Hover changes animate with the ease-in-out 0.12 s curve, press changes with the ease-out 0.1 s one.
const MotionCurve& buttonHoverMotion();
const MotionCurve& buttonPressMotion();

} // namespace tovanel
