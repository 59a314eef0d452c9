/*
 * Parses six-digit hex colours and derives their canonical spelling, luminance, HSL values and
 * colour names. Text input passes through parseHexRGB() first, and a failed parse becomes an empty
 * optional or false, so the arithmetic after it can rely on channels from 0 to 255. Name lookups
 * run the parsed colour against the fixed table of namedColors(). Nothing here changes shared
 * state after that table is built.
 */
#include "core/ColorHelpers.h"

#include <cmath>
#include <limits>

namespace tovanel {

std::optional<RGB> parseHexRGB(const QString& text)
{
    // QStringView::trimmed() strips exactly the white space and line breaks (categories Z*, U+0009 to U+000D and
    // U+0085).
    QStringView view = QStringView(text).trimmed();
    // Only one mark is dropped: "##12345" leaves "#12345", which has six units but fails at the
    // first digit.
    if (view.startsWith(u'#'))
        view = view.mid(1);
    // Three-digit forms such as "#FFF" and eight-digit forms with alpha are refused, not expanded
    // or cut.
    if (view.size() != 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : view) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return std::nullopt;
        // Each step moves the earlier digits up four bits. Six digits fill 24 bits, so the int
        // cannot overflow.
        value = value * 16 + digit;
    }
    // For "#1E90FF" the shifts and masks give 30, 144 and 255.
    return RGB {(value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF};
}

QString canonicalHex(const RGB& color)
{
    // Each arg() fills the lowest-numbered marker left, so the calls must run red, green, blue.
    // The width of 2 pads 8 to "08" but is only a minimum: a channel above 255 would print three
    // digits. toUpper() comes last because arg() writes hexadecimal letters in lower case.
    return QStringLiteral("#%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<double> hexRelativeLuminance(const QString& text)
{
    const auto color = parseHexRGB(text);
    if (!color)
        return std::nullopt;
    // Undoes the sRGB transfer curve for one channel: a straight line near black, a power curve
    // above it. The weights below apply to linear light, so they must not be used on the raw
    // channel values.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(color->red) + 0.7152 * linear(color->green) + 0.0722 * linear(color->blue);
}

std::optional<HSL> hexToHSL(const QString& text)
{
    const auto color = parseHexRGB(text);
    if (!color)
        return std::nullopt;
    const double r = color->red / 255.0;
    const double g = color->green / 255.0;
    const double b = color->blue / 255.0;
    const double maxValue = std::max({r, g, b});
    const double minValue = std::min({r, g, b});
    const double d = maxValue - minValue;
    const double l = (maxValue + minValue) / 2.0;
    double hue = 0.0;
    double saturation = 0.0;
    // Greys have no spread between channels and keep hue 0 and saturation 0. Skipping them also
    // avoids dividing by zero, both by d and, for black and white, by the saturation divisor.
    if (d != 0.0) {
        saturation = l > 0.5 ? d / (2.0 - maxValue - minValue) : d / (maxValue + minValue);
        // The exact comparison works because maxValue is a copy of one of the three channels. Each
        // branch places the hue in sixths of the circle around its channel; the added 6 keeps reds
        // that lean to blue from going negative. For "#FF0080" this gives about -0.502 + 6 =
        // 5.498, or 329.9 degrees, and the result is 330, 100, 50.
        if (maxValue == r)
            hue = (g - b) / d + (g < b ? 6.0 : 0.0);
        else if (maxValue == g)
            hue = (b - r) / d + 2.0;
        else
            hue = (r - g) / d + 4.0;
        // Hue is not wrapped after rounding: "#FF0001" comes to about 359.8 degrees and is
        // returned as 360.
        hue = hue / 6.0 * 360.0;
        saturation *= 100.0;
    }
    // std::lround rounds halves away from zero.
    return HSL {static_cast<int>(std::lround(hue)), static_cast<int>(std::lround(saturation)),
        static_cast<int>(std::lround(l * 100.0))};
}

const QList<NamedColor>& namedColors()
{
    // Built once, on the first call, and then shared by reference. Moving entries can change what
    // nearestNamedColor() answers for colours halfway between two of them.
    static const QList<NamedColor> table {
        {QStringLiteral("Black"), QStringLiteral("#000000")},
        {QStringLiteral("White"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("Gray"), QStringLiteral("#808080")},
        {QStringLiteral("Silver"), QStringLiteral("#C0C0C0")},
        {QStringLiteral("Dim Gray"), QStringLiteral("#696969")},
        {QStringLiteral("Slate Gray"), QStringLiteral("#708090")},
        {QStringLiteral("Red"), QStringLiteral("#FF0000")},
        {QStringLiteral("Dark Red"), QStringLiteral("#8B0000")},
        {QStringLiteral("Firebrick"), QStringLiteral("#B22222")},
        {QStringLiteral("Crimson"), QStringLiteral("#DC143C")},
        {QStringLiteral("Tomato"), QStringLiteral("#FF6347")},
        {QStringLiteral("Coral"), QStringLiteral("#FF7F50")},
        {QStringLiteral("Orange"), QStringLiteral("#FFA500")},
        {QStringLiteral("Dark Orange"), QStringLiteral("#FF8C00")},
        {QStringLiteral("Gold"), QStringLiteral("#FFD700")},
        {QStringLiteral("Yellow"), QStringLiteral("#FFFF00")},
        {QStringLiteral("Khaki"), QStringLiteral("#F0E68C")},
        {QStringLiteral("Olive"), QStringLiteral("#808000")},
        {QStringLiteral("Lime"), QStringLiteral("#00FF00")},
        {QStringLiteral("Lime Green"), QStringLiteral("#32CD32")},
        {QStringLiteral("Green"), QStringLiteral("#008000")},
        {QStringLiteral("Forest Green"), QStringLiteral("#228B22")},
        {QStringLiteral("Sea Green"), QStringLiteral("#2E8B57")},
        {QStringLiteral("Teal"), QStringLiteral("#008080")},
        {QStringLiteral("Turquoise"), QStringLiteral("#40E0D0")},
        {QStringLiteral("Cyan"), QStringLiteral("#00FFFF")},
        {QStringLiteral("Sky Blue"), QStringLiteral("#87CEEB")},
        {QStringLiteral("Steel Blue"), QStringLiteral("#4682B4")},
        {QStringLiteral("Dodger Blue"), QStringLiteral("#1E90FF")},
        {QStringLiteral("Blue"), QStringLiteral("#0000FF")},
        {QStringLiteral("Navy"), QStringLiteral("#000080")},
        {QStringLiteral("Royal Blue"), QStringLiteral("#4169E1")},
        {QStringLiteral("Slate Blue"), QStringLiteral("#6A5ACD")},
        {QStringLiteral("Indigo"), QStringLiteral("#4B0082")},
        {QStringLiteral("Blue Violet"), QStringLiteral("#8A2BE2")},
        {QStringLiteral("Purple"), QStringLiteral("#800080")},
        {QStringLiteral("Violet"), QStringLiteral("#EE82EE")},
        {QStringLiteral("Orchid"), QStringLiteral("#DA70D6")},
        {QStringLiteral("Magenta"), QStringLiteral("#FF00FF")},
        {QStringLiteral("Deep Pink"), QStringLiteral("#FF1493")},
        {QStringLiteral("Hot Pink"), QStringLiteral("#FF69B4")},
        {QStringLiteral("Pink"), QStringLiteral("#FFC0CB")},
        {QStringLiteral("Brown"), QStringLiteral("#A52A2A")},
        {QStringLiteral("Sienna"), QStringLiteral("#A0522D")},
        {QStringLiteral("Chocolate"), QStringLiteral("#D2691E")},
        {QStringLiteral("Peru"), QStringLiteral("#CD853F")},
        {QStringLiteral("Tan"), QStringLiteral("#D2B48C")},
        {QStringLiteral("Beige"), QStringLiteral("#F5F5DC")},
        {QStringLiteral("Lavender"), QStringLiteral("#E6E6FA")},
        {QStringLiteral("Plum"), QStringLiteral("#DDA0DD")},
        {QStringLiteral("Salmon"), QStringLiteral("#FA8072")},
        {QStringLiteral("Light Gray"), QStringLiteral("#D3D3D3")},
        {QStringLiteral("Midnight Blue"), QStringLiteral("#191970")},
        {QStringLiteral("Cadet Blue"), QStringLiteral("#5F9EA0")},
    };
    return table;
}

std::optional<QString> nearestNamedColor(const QString& text)
{
    const auto color = parseHexRGB(text);
    if (!color)
        return std::nullopt;
    std::optional<QString> best;
    // Real distances reach at most 3 * 255 * 255 = 195075, so the first entry that parses replaces
    // this start value.
    int bestDistance = std::numeric_limits<int>::max();
    for (const NamedColor& entry : namedColors()) {
        const auto candidate = parseHexRGB(entry.hex);
        if (!candidate)
            continue;
        const int dr = color->red - candidate->red;
        const int dg = color->green - candidate->green;
        const int db = color->blue - candidate->blue;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the earlier entry on a tie: "#004000" is 64 green steps from
        // both Black and Green, 4096 squared, and is named Black.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry.name;
        }
    }
    return best;
}

bool isExactNamedColor(const QString& text)
{
    const auto color = parseHexRGB(text);
    if (!color)
        return false;
    // Rebuilding the text from the parsed colour removes differences in spelling, so " ff0000 "
    // becomes "#FF0000" and matches Red.
    const QString canonical = canonicalHex(*color);
    for (const NamedColor& entry : namedColors()) {
        if (entry.hex.toUpper() == canonical)
            return true;
    }
    return false;
}

} // namespace tovanel
