/*
 * Holds the two brand colours, built on first use, and chooses between them by scheme or by exact,
 * case-sensitive name; any scheme but dark gets ink.
 */
#include "ui/BrandColors.h"

namespace tovanel::Brand {

QColor bone()
{
    static const QColor colour(0xF2, 0xEF, 0xE8);
    return colour;
}

QColor ink()
{
    static const QColor colour(0x1A, 0x1A, 0x1F);
    return colour;
}

QColor forScheme(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? bone() : ink();
}

std::optional<QColor> named(QStringView name)
{
    if (name == QLatin1String(kBoneName)) {
        return bone();
    }
    if (name == QLatin1String(kInkName)) {
        return ink();
    }
    return std::nullopt;
}

} // namespace tovanel::Brand
