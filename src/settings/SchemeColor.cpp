/*
 * Derives colours with changed opacity, for a single colour or for both schemes at once, and turns
 * hex text into opaque colours.
 */
#include "settings/SchemeColor.h"

#include "core/ColorHelpers.h"

namespace tovanel {

namespace {

QColor multiplied(QColor color, double factor)
{
    // Scales the alpha already there: factor 0.5 on alpha 0.8 gives 0.4, where colorAt with 0.5
    // gives 0.5.
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

} // namespace

SchemeColor SchemeColor::withOpacity(double factor) const
{
    return {multiplied(light, factor), multiplied(dark, factor)};
}

QColor colorFromHex(const QString& hex)
{
    const auto rgb = parseHexRGB(hex);
    if (!rgb)
        return QColor(Qt::transparent);
    return QColor::fromRgbF(static_cast<float>(rgb->red / 255.0), static_cast<float>(rgb->green / 255.0),
        static_cast<float>(rgb->blue / 255.0), 1.0F);
}

QColor colorAt(const QColor& color, double opacity)
{
    QColor result = color;
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

} // namespace tovanel
