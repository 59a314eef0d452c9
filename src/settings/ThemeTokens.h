#pragma once

#include "settings/SchemeColor.h"
#include "settings/SettingsValueTypes.h"

#include <QColor>

#include <optional>
#include <variant>

namespace tovanel {

// How the selected row or tile is drawn.
struct SelectionStyle {
    struct Solid {
        QColor fill;
        bool operator==(const Solid&) const = default;
    };
    struct Gradient {
        QColor start;
        QColor end;
        bool operator==(const Gradient&) const = default;
    };
    struct RaisedCard {
        QColor fill;
        bool operator==(const RaisedCard&) const = default;
    };
    // Tinted with `fill`, outlined with `ring` and, when present, marked with a bar.
    struct Tint {
        QColor fill;
        std::optional<QColor> bar;
        QColor ring;
        bool operator==(const Tint&) const = default;
    };

    std::variant<Solid, Gradient, RaisedCard, Tint> value;

    bool operator==(const SelectionStyle&) const = default;
};

// The colours of one theme in one colour scheme.
struct ThemeTokens {
    QColor panelBackground;
    QColor accent;
    SelectionStyle selection;
    QColor noteAccent;

    bool operator==(const ThemeTokens&) const = default;

    static ThemeTokens lightTokens(ThemeID theme);
    static ThemeTokens darkTokens(ThemeID theme);
    // The theme's tokens for the scheme; never fails.
    static const ThemeTokens& resolve(ThemeID theme, ColorScheme scheme);
    // What a view outside a themed window uses: graphite, light.
    static const ThemeTokens& environmentDefault();
};

} // namespace tovanel
