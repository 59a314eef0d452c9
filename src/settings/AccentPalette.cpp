/*
 * Derives the colours that go with an accent: its soft fills, the default accent for both schemes,
 * and the text colour for an accent fill, chosen by luminance.
 */
#include "settings/AccentPalette.h"

namespace tovanel {

namespace {

constexpr double kSoftOpacity = 0.14;
constexpr double kSoftStrongOpacity = 0.2;

QColor onAccent(const QColor& accent)
{
    // The default accent comes to about 0.23 in the light scheme, which gives white, and to about
    // 0.79 in the dark one, which gives near black.
    if (perceivedLuminance(accent) < 0.6)
        return QColor::fromRgbF(1, 1, 1, 1);
    return QColor::fromRgbF(0.11F, 0.11F, 0.12F, 1);
}

} // namespace

AccentPalette AccentPalette::fromAccent(const SchemeColor& accent)
{
    return {accent, accent.withOpacity(kSoftOpacity), accent.withOpacity(kSoftStrongOpacity)};
}

const AccentPalette& AccentPalette::defaultPalette()
{
    static const AccentPalette palette = fromAccent(defaultAccentColor());
    return palette;
}

SchemeColor defaultAccentColor()
{
    return {QColor::fromRgbF(0.2235F, 0.2235F, 0.2471F, 1), QColor::fromRgbF(0.7843F, 0.7843F, 0.8118F, 1)};
}

bool isDefaultAccentHex(const QString& accentHex)
{
    return accentHex.compare(QLatin1String(kDefaultAccentHex), Qt::CaseInsensitive) == 0;
}

SchemeColor accentColorFromHex(const QString& accentHex)
{
    // Tested before parsing, which would give the default text one fixed colour for both schemes.
    if (isDefaultAccentHex(accentHex))
        return defaultAccentColor();
    return SchemeColor::same(colorFromHex(accentHex));
}

SchemeColor onAccentForegroundColor(const SchemeColor& accent)
{
    return {onAccent(accent.light), onAccent(accent.dark)};
}

double perceivedLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // A colour that is not valid counts as 0.5, below the 0.6 limit, and so gets white text.
    if (!rgb.isValid())
        return 0.5;
    return 0.299 * rgb.redF() + 0.587 * rgb.greenF() + 0.114 * rgb.blueF();
}

} // namespace tovanel
