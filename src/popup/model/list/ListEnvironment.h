#pragma once

#include "settings/AccentPalette.h"
#include "settings/AppSettings.h"
#include "settings/SchemeColor.h"
#include "settings/ThemeTokens.h"

#include <QPointer>

#include <optional>

namespace tovanel {

// What the list's rows and headers read of the window around the list, taken once before every update of the list
// and handed unchanged to every row it paints, so a row painted outside the widget tree sees exactly what the list
// sees. Never changed after it is made; the next update makes a new one.
struct ListEnvironment {
    QPointer<AppSettings> settings;
    double uiScale = 1.0;
    AccentPalette accent = AccentPalette::defaultPalette();
    ThemeTokens theme = ThemeTokens::environmentDefault();
    ColorScheme scheme = ColorScheme::light;

    bool operator==(const ListEnvironment& other) const
    {
        return settings == other.settings && uiScale == other.uiScale && accent == other.accent && theme == other.theme
            && scheme == other.scheme;
    }
};

// The scale that heights use: the snapshot's, or 1 before the first update.
inline double listScale(const std::optional<ListEnvironment>& environment)
{
    return environment ? environment->uiScale : 1.0;
}

} // namespace tovanel
