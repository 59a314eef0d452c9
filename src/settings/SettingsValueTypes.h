#pragma once

#include "settings/RawValueEnum.h"

#include <QString>

#include <optional>

namespace tovanel {

// Light, dark or following the desktop's colour scheme.
enum class AppTheme { system, light, dark };
enum class InterfaceSize { compact, standard, large };
enum class ListTextWeight { standard, lighter, lightest };
// Where the popup opens: where it was last shown, centred on the screen, or at the pointer.
enum class WindowPosition { lastPosition, centered, atCursor };
enum class PasteFormat { matchSource, plainText, smart };
// The interface language; `system` follows the desktop's language list.
enum class AppLanguage { system, en, ja, zhHans, zhHant, de, fr, es, ko };
// The seven named colour themes.
enum class ThemeID { graphite, quartz, arctic, porcelain, teal, iris, ember };
// Where follow-app scope applies: everywhere, or only in listed applications and applications with a context.
enum class FollowAppScopeMode { allApps, onlySelected };
// Why the history takes no new copies for now (not stored: found at run time): its folder is read-only, its disk is
// full, or the database refuses writes for another reason; none while it takes them.
enum class HistoryWritesRefused { none, folderReadOnly, diskFull, other };

template<> struct RawValueCases<AppTheme> {
    static constexpr std::array<std::pair<AppTheme, const char*>, 3> cases {{
        {AppTheme::system, "system"},
        {AppTheme::light, "light"},
        {AppTheme::dark, "dark"},
    }};
};

template<> struct RawValueCases<InterfaceSize> {
    static constexpr std::array<std::pair<InterfaceSize, const char*>, 3> cases {{
        {InterfaceSize::compact, "compact"},
        {InterfaceSize::standard, "standard"},
        {InterfaceSize::large, "large"},
    }};
};

template<> struct RawValueCases<ListTextWeight> {
    static constexpr std::array<std::pair<ListTextWeight, const char*>, 3> cases {{
        {ListTextWeight::standard, "standard"},
        {ListTextWeight::lighter, "lighter"},
        {ListTextWeight::lightest, "lightest"},
    }};
};

template<> struct RawValueCases<WindowPosition> {
    static constexpr std::array<std::pair<WindowPosition, const char*>, 3> cases {{
        {WindowPosition::lastPosition, "lastPosition"},
        {WindowPosition::centered, "centered"},
        {WindowPosition::atCursor, "atCursor"},
    }};
};

template<> struct RawValueCases<PasteFormat> {
    static constexpr std::array<std::pair<PasteFormat, const char*>, 3> cases {{
        {PasteFormat::matchSource, "matchSource"},
        {PasteFormat::plainText, "plainText"},
        {PasteFormat::smart, "smart"},
    }};
};

template<> struct RawValueCases<AppLanguage> {
    static constexpr std::array<std::pair<AppLanguage, const char*>, 9> cases {{
        {AppLanguage::system, "system"},
        {AppLanguage::en, "en"},
        {AppLanguage::ja, "ja"},
        {AppLanguage::zhHans, "zh-Hans"},
        {AppLanguage::zhHant, "zh-Hant"},
        {AppLanguage::de, "de"},
        {AppLanguage::fr, "fr"},
        {AppLanguage::es, "es"},
        {AppLanguage::ko, "ko"},
    }};
};

template<> struct RawValueCases<ThemeID> {
    static constexpr std::array<std::pair<ThemeID, const char*>, 7> cases {{
        {ThemeID::graphite, "graphite"},
        {ThemeID::quartz, "quartz"},
        {ThemeID::arctic, "arctic"},
        {ThemeID::porcelain, "porcelain"},
        {ThemeID::teal, "teal"},
        {ThemeID::iris, "iris"},
        {ThemeID::ember, "ember"},
    }};
};

template<> struct RawValueCases<FollowAppScopeMode> {
    static constexpr std::array<std::pair<FollowAppScopeMode, const char*>, 2> cases {{
        {FollowAppScopeMode::allApps, "allApps"},
        {FollowAppScopeMode::onlySelected, "onlySelected"},
    }};
};

// The window-position card titles of the general settings, localised.
QString windowPositionTitle(WindowPosition position);

// The language picker's entry: "System Default" (localised) for `system`, else the language's own name, which reads
// the same in every interface language.
QString appLanguageDisplayName(AppLanguage language);

// The code written into the application's language list; nothing for `system`.
std::optional<QString> appLanguageLocaleIdentifier(AppLanguage language);

// The theme picker's name and one-word tagline, localised.
QString themeDisplayName(ThemeID theme);
QString themeTagline(ThemeID theme);

} // namespace tovanel
