/*
 * Turns the settings' enumerations into the texts shown for them, and a language into its locale
 * code. Each function is a plain lookup without state. Translated texts are looked up at the time
 * of the call, so a caller that keeps the result has to ask again after the interface language
 * changes. The third argument of translate is Qt's disambiguation and takes part in the lookup, so
 * editing one can leave an existing translation unmatched.
 */
#include "settings/SettingsValueTypes.h"

#include <QCoreApplication>

namespace tovanel {

// Every position has its own case and there is no default, so compilers can warn when a new
// position lacks a title.
QString windowPositionTitle(WindowPosition position)
{
    switch (position) {
    case WindowPosition::lastPosition:
        return QCoreApplication::translate(
            "WindowPosition", "Last position", "Settings → General: window-position card — where it last appeared");
    case WindowPosition::centered:
        return QCoreApplication::translate(
            "WindowPosition", "Centered", "Settings → General: window-position card — always at the screen's center");
    case WindowPosition::atCursor:
        return QCoreApplication::translate(
            "WindowPosition", "Cursor position", "Settings → General: window-position card — at the mouse pointer");
    }
    // Only a value outside the enumeration gets here; it yields a null text, not an error.
    return QString();
}

// Only the system entry goes through translation. The others are literals, so someone who cannot
// read the current interface language can still find their own.
QString appLanguageDisplayName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return QCoreApplication::translate(
            "AppLanguage", "System Default", "Language picker option: follow the macOS system language");
    case AppLanguage::en:
        return QStringLiteral("English");
    case AppLanguage::ja:
        return QStringLiteral("日本語");
    case AppLanguage::zhHans:
        return QStringLiteral("简体中文");
    case AppLanguage::zhHant:
        return QStringLiteral("繁體中文");
    case AppLanguage::de:
        return QStringLiteral("Deutsch");
    case AppLanguage::fr:
        return QStringLiteral("Français");
    case AppLanguage::es:
        return QStringLiteral("Español");
    case AppLanguage::ko:
        return QStringLiteral("한국어");
    }
    return QString();
}

// Takes the code from the same table that gives the stored raw value, so zhHans gives zh-Hans.
// Changing a raw value there therefore changes both the stored setting and the locale code.
std::optional<QString> appLanguageLocaleIdentifier(AppLanguage language)
{
    // Has to come before the lookup: system has a raw value too, and the word system would
    // otherwise be handed out as a language code.
    if (language == AppLanguage::system)
        return std::nullopt;
    return rawValue(language);
}

// Names and taglines share the translation context ThemeID, so a theme added to the enumeration
// needs a case here and one in themeTagline.
QString themeDisplayName(ThemeID theme)
{
    switch (theme) {
    case ThemeID::graphite:
        return QCoreApplication::translate(
            "ThemeID", "Graphite", "Settings → Theme picker: name of the Graphite theme (neutral grey palette)");
    case ThemeID::quartz:
        return QCoreApplication::translate(
            "ThemeID", "Quartz", "Settings → Theme picker: name of the Quartz theme (stock-macOS looking palette)");
    case ThemeID::arctic:
        return QCoreApplication::translate(
            "ThemeID", "Arctic", "Settings → Theme picker: name of the Arctic theme (cool blue palette)");
    case ThemeID::porcelain:
        return QCoreApplication::translate(
            "ThemeID", "Porcelain", "Settings → Theme picker: name of the Porcelain theme (light, warm-white palette)");
    case ThemeID::teal:
        return QCoreApplication::translate(
            "ThemeID", "Teal", "Settings → Theme picker: name of the Teal theme (blue-green palette)");
    case ThemeID::iris:
        return QCoreApplication::translate(
            "ThemeID", "Iris", "Settings → Theme picker: name of the Iris theme (violet gradient palette)");
    case ThemeID::ember:
        return QCoreApplication::translate(
            "ThemeID", "Ember", "Settings → Theme picker: name of the Ember theme (warm red-orange palette)");
    }
    return QString();
}

// The source words are lower case, unlike the names from themeDisplayName; they are returned as
// translated, with no change of case here.
QString themeTagline(ThemeID theme)
{
    switch (theme) {
    case ThemeID::graphite:
        return QCoreApplication::translate(
            "ThemeID", "neutral", "Settings → Theme picker tagline for the Graphite theme: one-word mood descriptor");
    case ThemeID::quartz:
        return QCoreApplication::translate("ThemeID", "native",
            "Settings → Theme picker tagline for the Quartz theme: one-word mood descriptor (looks like stock macOS)");
    case ThemeID::arctic:
        return QCoreApplication::translate("ThemeID", "cool",
            "Settings → Theme picker tagline for the Arctic theme: one-word mood descriptor (cool-toned)");
    case ThemeID::porcelain:
        return QCoreApplication::translate("ThemeID", "airy",
            "Settings → Theme picker tagline for the Porcelain theme: one-word mood descriptor (light, spacious)");
    case ThemeID::teal:
        return QCoreApplication::translate(
            "ThemeID", "fresh", "Settings → Theme picker tagline for the Teal theme: one-word mood descriptor");
    case ThemeID::iris:
        return QCoreApplication::translate("ThemeID", "expressive",
            "Settings → Theme picker tagline for the Iris theme: one-word mood descriptor (bold, vivid gradient)");
    case ThemeID::ember:
        return QCoreApplication::translate("ThemeID", "warm",
            "Settings → Theme picker tagline for the Ember theme: one-word mood descriptor (warm-toned)");
    }
    return QString();
}

} // namespace tovanel
