#pragma once

#include "settings/SchemeColor.h"

#include <QColor>

namespace tovanel {

// The cheat sheet's fixed inks: not the theme's, so the card reads the same over every theme. The light scheme
// draws in near-black, the dark one in near-white.
struct CheatSheetInk {
    QColor primary; // titles, the emphasized row
    QColor secondary; // rows, "All shortcuts", group symbols
    QColor faint; // "Press any key to close"
    QColor rule; // the line under a group header
    QColor hairline; // the card's border

    static CheatSheetInk of(ColorScheme scheme)
    {
        if (scheme == ColorScheme::dark) {
            const auto ink = [](double alpha) { return QColor::fromRgbF(0.949f, 0.949f, 0.9686f, float(alpha)); };
            return {ink(1), ink(0.6), ink(0.38), QColor::fromRgbF(1, 1, 1, 0.08f), QColor::fromRgbF(1, 1, 1, 0.1f)};
        }
        const auto ink = [](double alpha) { return QColor::fromRgbF(0.102f, 0.102f, 0.1216f, float(alpha)); };
        return {ink(1), ink(0.56), ink(0.38), ink(0.08), QColor::fromRgbF(0, 0, 0, 0.1f)};
    }
};

} // namespace tovanel
