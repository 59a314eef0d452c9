/*
 * Turns a colour item's text into the strings of its three value rows, parsing the text afresh on
 * each call and keeping no state.
 */
#include "detail/model/ColorValues.h"

#include "core/ColorHelpers.h"

namespace tovanel {

namespace {
const QString kNoValue = QStringLiteral("—");
} // namespace

QString hexValue(const QString& colorText)
{
    const auto rgb = parseHexRGB(colorText);
    return rgb ? canonicalHex(*rgb) : colorText;
}

QString rgbValue(const QString& colorText)
{
    const auto rgb = parseHexRGB(colorText);
    if (!rgb)
        return kNoValue;
    return QStringLiteral("rgb(%1, %2, %3)").arg(rgb->red).arg(rgb->green).arg(rgb->blue);
}

QString hslValue(const QString& colorText)
{
    const auto hsl = hexToHSL(colorText);
    if (!hsl)
        return kNoValue;
    // arg() replaces only numbered markers, so the bare percent signs stay.
    return QStringLiteral("hsl(%1, %2%, %3%)").arg(hsl->hue).arg(hsl->saturation).arg(hsl->lightness);
}

} // namespace tovanel
