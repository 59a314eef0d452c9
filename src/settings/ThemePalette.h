#pragma once

#include "settings/SchemeColor.h"

#include <QColor>
#include <QEasingCurve>
#include <QImage>
#include <QMap>
#include <QStringList>

#include <optional>

namespace tovanel {

// Scheme-dependent colours shared by every theme: text inks, strokes, fills and window backdrops.
namespace Palette {
const SchemeColor& textPrimary();
const SchemeColor& textSecondary();
const SchemeColor& textTertiary();
const SchemeColor& textQuaternary();
const SchemeColor& hairline();
const SchemeColor& menuHighlight();
const SchemeColor& rowFill();
const SchemeColor& controlStroke();
const SchemeColor& subtleFill();
const SchemeColor& windowTranslucent(); // settings and onboarding backdrop while transparency is allowed
const SchemeColor& cardStroke();
const SchemeColor& cardHighlight();
const SchemeColor& thumbnailBackdrop();
const SchemeColor& barDivider();
const SchemeColor& windowOpaque(); // the same backdrop while transparency is reduced

// Status colours, the same in both schemes.
QColor success();
QColor warning();
QColor danger();
QColor caution();
} // namespace Palette

// Background of matched ranges: #FFD60A at 0.34 in the dark scheme and 0.5 in the light one.
QColor matchHighlightColor(ColorScheme scheme);
// The current find match in text views: #FF9F0A in the dark scheme, #FF9500 in the light one.
QColor currentMatchHighlightColor(ColorScheme scheme);

// The collection colours: identifiers in picker order and their opaque colours.
namespace CollectionColor {
const QStringList& order();
const QMap<QString, QColor>& palette();
// No colour for an absent or unknown identifier.
std::optional<QColor> color(const std::optional<QString>& colorID);
// The swatch of a collection's menu item, `size` points square at the device pixel ratio: a filled circle of its
// colour inset by 1 point, or, without a palette colour, a 1-point ring in the scheme's tertiary ink.
QImage menuSwatchImage(const std::optional<QString>& colorID, double size, double devicePixelRatio, ColorScheme scheme);
} // namespace CollectionColor

// Shared lengths, in points; views that scale multiply them by the interface scale where they say so.
namespace Metrics {
constexpr double cardCornerRadius = 12;
constexpr double controlCornerRadius = 8;
constexpr double thumbnailCornerRadius = 6;
constexpr double keycapCornerRadius = 6;
constexpr double barHeight = 46;
constexpr double dropdownRowHeight = 24;
constexpr double rowInset = 12;
constexpr double controlFontSize = 12;
constexpr double smallFontSize = 11;
constexpr double popupInitialWidth = 480;
constexpr double popupInitialHeight = 600;
constexpr double popupMinWidth = 360;
constexpr double popupMinHeight = 420;
constexpr double scopeBarWidth = 72;
constexpr double scopeChipMinWidth = 40;
constexpr double scopeBarReserve = 40;
constexpr double gridUnit = 4;
} // namespace Metrics

// Shared animation curves.
struct MotionCurve {
    enum class Kind { easeInOut, easeOut, cubicBezier, spring };
    Kind kind = Kind::easeInOut;
    double duration = 0; // seconds; for a spring, its response
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1; // control points of a cubic Bézier
    double dampingFraction = 1; // springs only

    // The curve for Qt's animations; a spring is approximated by an overshooting ease-out.
    QEasingCurve easingCurve() const;
    int durationMilliseconds() const { return static_cast<int>(duration * 1000.0 + 0.5); }
};

namespace Motion {
const MotionCurve& quick();
const MotionCurve& hover();
const MotionCurve& slide();
const MotionCurve& expand();
const MotionCurve& menu();
const MotionCurve& bounce();
} // namespace Motion

} // namespace tovanel
