#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// Red, green and blue components, each 0 to 255.
struct RGB {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RGB&) const = default;
};

// Hue in degrees (0 to 360), saturation and lightness in percent (0 to 100), each rounded half away from zero.
struct HSL {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    bool operator==(const HSL&) const = default;
};

// One entry of the built-in named-colour table: a CSS colour name in words with initial capitals and its value in
// the canonical written form.
struct NamedColor {
    QString name;
    QString hex;
};

// Trims white space and line breaks from both ends, drops one leading "#", requires exactly six hexadecimal digits
// (either letter case) and returns their high, middle and low byte; any other text gives nothing.
std::optional<RGB> parseHexRGB(const QString& text);

// The canonical written form: "#" and two upper-case hexadecimal digits per channel ("#%02X%02X%02X").
QString canonicalHex(const RGB& color);

// WCAG 2 relative luminance (linearisation threshold 0.03928), 0 to 1; nothing for invalid text.
std::optional<double> hexRelativeLuminance(const QString& text);

// Hue, saturation and lightness of the colour; nothing for invalid text.
std::optional<HSL> hexToHSL(const QString& text);

// The 54 named colours, in table order (the order decides ties of nearestNamedColor).
const QList<NamedColor>& namedColors();

// The name of the entry nearest by squared RGB distance; the earlier entry wins a tie; nothing for invalid text.
std::optional<QString> nearestNamedColor(const QString& text);

// Whether the colour is exactly one of namedColors(); false for invalid text.
bool isExactNamedColor(const QString& text);

} // namespace tovanel
