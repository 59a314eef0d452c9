#pragma once

#include <QColor>
#include <QString>

namespace tovanel {

enum class ColorScheme { light, dark };

// A colour that depends on the colour scheme it is drawn in: one member for light, one for dark. Views resolve it with
// the scheme of their window.
struct SchemeColor {
    QColor light;
    QColor dark;

    static SchemeColor same(const QColor& color) { return {color, color}; }

    QColor resolve(ColorScheme scheme) const { return scheme == ColorScheme::dark ? dark : light; }
    // The same colours with their opacity multiplied by `factor`.
    SchemeColor withOpacity(double factor) const;

    bool operator==(const SchemeColor&) const = default;
};

// An opaque sRGB colour from "#RRGGBB" (optional "#"); the clear colour when the text does not parse.
QColor colorFromHex(const QString& hex);
// The same colour at the given opacity (replacing its alpha).
QColor colorAt(const QColor& color, double opacity);

} // namespace tovanel
