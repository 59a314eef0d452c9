#pragma once

#include "settings/SchemeColor.h"

#include <QString>

namespace tovanel {

// The accent colour and its two soft fills (the accent at 0.14 and at 0.2 opacity).
struct AccentPalette {
    SchemeColor base;
    SchemeColor soft;
    SchemeColor softStrong;

    bool operator==(const AccentPalette&) const = default;

    static AccentPalette fromAccent(const SchemeColor& accent);
    // The default accent's palette.
    static const AccentPalette& defaultPalette();
};

// The stored accent text that means "the default accent".
inline constexpr const char* kDefaultAccentHex = "#39393F";

// The default accent: #39393F in the light scheme, #C8C8CF in the dark one.
SchemeColor defaultAccentColor();

// Whether the accent text is the default, ignoring letter case.
bool isDefaultAccentHex(const QString& accentHex);

// The accent of a stored text: the adaptive default for the default text (in any letter case), the parsed opaque
// colour otherwise, the clear colour when the text is no colour.
SchemeColor accentColorFromHex(const QString& accentHex);

// Text and glyphs drawn on an accent fill: white where the accent's perceived luminance (0.299 R + 0.587 G + 0.114 B
// in sRGB) is below 0.6 in that scheme, else near black (0.11, 0.11, 0.12).
SchemeColor onAccentForegroundColor(const SchemeColor& accent);

// The perceived luminance of a colour, for the rule above.
double perceivedLuminance(const QColor& color);

} // namespace tovanel
