#pragma once

#include "settings/AppSettings.h"
#include "settings/SettingRules.h"
#include "settings/SettingsKeys.h"
#include "settings/StorageLimits.h"

#include <type_traits>

namespace tovanel {

// One stored property of the settings: the key it is stored under, the member that holds it, its change signal and
// its default; its rule (SettingRules.h) reads the stored value and gives its stored form.
template<typename SettingRule> struct StoredSetting {
    using Rule = SettingRule;
    using Value = typename Rule::Value;

    const char* key;
    Value AppSettings::*member;
    void (AppSettings::*changed)();
    Value defaultValue;

    QString keyName() const { return QLatin1String(key); }
    // What the rule accepts of the stored value; nothing when the key is absent or holds something else.
    std::optional<Value> stored(const UserDefaults& defaults) const { return Rule::read(defaults, keyName()); }
};

namespace settingrules {

inline QByteArray popupBindingsJson(const PopupBindings& bindings)
{
    return bindings.toJsonData();
}

// Stored as JSON in a data value; JSON stored as a text does not count.
using PopupBindingsJson
    = Encoded<PopupBindings, &UserDefaults::dataValue, &AppSettings::decodePopupBindings, &popupBindingsJson>;
using AppListJson = Encoded<QList<ContextAppSource>, &UserDefaults::dataValue, &AppSettings::decodeFollowAppScopeApps,
    &ContextAppSource::listToJsonData>;
using WebSearchEngineName
    = Encoded<WebSearchEngine, &UserDefaults::stringValue, &webSearchEngineFromRawValue, &webSearchEngineRawValue>;

} // namespace settingrules

// The table of stored properties: ROW(name, Name, rule, default) a property. `name` is the property, its key in
// SettingsKeys, its member m_name and its signal nameChanged; `Name` makes its setter setName.
//
// The plain ones: their setter assigns, writes through and announces, nothing else (AppSettings.cpp). Exceptions
// made by hand in load(): searchWhileConverting's default follows the preferred languages, and storage limits
// stored off their steps are moved onto them and written back.
#define TOVANEL_PLAIN_SETTINGS(ROW)                                                                                    \
    ROW(themeID, ThemeID, RawEnum<ThemeID>, ThemeID::graphite)                                                         \
    ROW(interfaceSize, InterfaceSize, RawEnum<InterfaceSize>, InterfaceSize::standard)                                 \
    ROW(searchWhileConverting, SearchWhileConverting, StrictBool, false)                                               \
    /* The desktop offers no reduce-transparency switch, so the default is off. */                                     \
    ROW(reduceTransparency, ReduceTransparency, StrictBool, false)                                                     \
    ROW(showMenuBarIcon, ShowMenuBarIcon, StrictBool, true)                                                            \
    ROW(captureEnabled, CaptureEnabled, StrictBool, true)                                                              \
    ROW(playSoundWhenCopying, PlaySoundWhenCopying, LenientBool, false)                                                \
    ROW(showWindowAt, ShowWindowAt, RawEnum<WindowPosition>, WindowPosition::lastPosition)                             \
    ROW(sidePreviewEnabled, SidePreviewEnabled, StrictBool, true)                                                      \
    ROW(gridViewEnabled, GridViewEnabled, LenientBool, false)                                                          \
    ROW(largeImageThumbnailsInAllTypes, LargeImageThumbnailsInAllTypes, LenientBool, false)                            \
    ROW(hideTypeIcons, HideTypeIcons, LenientBool, false)                                                              \
    ROW(showCollectionMarkers, ShowCollectionMarkers, LenientBool, false)                                              \
    ROW(unfocusedNumberPaste, UnfocusedNumberPaste, LenientBool, false)                                                \
    ROW(accentHex, AccentHex, Text, QLatin1String(kDefaultAccentHex))                                                  \
    ROW(hotKeyCode, HotKeyCode, ExactInteger, 49)                                                                      \
    ROW(hotKeyModifiers, HotKeyModifiers, ExactInteger, 2048)                                                          \
    ROW(hotKeyLabel, HotKeyLabel, Text, QStringLiteral("Space"))                                                       \
    ROW(popupBindings, PopupBindings, PopupBindingsJson, PopupBindings::defaultBindings())                             \
    ROW(webSearchEngine, WebSearchEngine, WebSearchEngineName, WebSearchEngine::Google)                                \
    ROW(listTextWeight, ListTextWeight, RawEnum<ListTextWeight>, ListTextWeight::lighter)                              \
    ROW(hasCompletedOnboarding, HasCompletedOnboarding, LenientBool, false)                                            \
    ROW(pasteFormat, PasteFormat, RawEnum<PasteFormat>, PasteFormat::matchSource)                                      \
    ROW(restoreClipboardAfterPaste, RestoreClipboardAfterPaste, StrictBool, false)                                     \
    ROW(pasteAndClose, PasteAndClose, StrictBool, true)                                                                \
    ROW(dismissAfterCopy, DismissAfterCopy, StrictBool, true)                                                          \
    ROW(moveUsedClipsToTop, MoveUsedClipsToTop, StrictBool, true)                                                      \
    ROW(enterCopiesInsteadOfPastes, EnterCopiesInsteadOfPastes, LenientBool, false)                                    \
    ROW(followAppScope, FollowAppScope, LenientBool, false)                                                            \
    ROW(followAppScopeMode, FollowAppScopeMode, RawEnum<FollowAppScopeMode>, FollowAppScopeMode::allApps)              \
    ROW(followAppScopeApps, FollowAppScopeApps, AppListJson, {})                                                       \
    ROW(trimWhitespace, TrimWhitespace, LenientBool, false)                                                            \
    ROW(straightenQuotes, StraightenQuotes, LenientBool, false)                                                        \
    ROW(preserveRichContent, PreserveRichContent, LenientBool, false)                                                  \
    ROW(ignorePasswordManagers, IgnorePasswordManagers, StrictBool, true)                                              \
    ROW(blurSensitive, BlurSensitive, StrictBool, true)                                                                \
    ROW(blurSensitiveLinks, BlurSensitiveLinks, StrictBool, true)                                                      \
    ROW(clearOnLock, ClearOnLock, LenientBool, false)                                                                  \
    ROW(excludedAppBundleIDs, ExcludedAppBundleIDs, TextList, {})                                                      \
    ROW(maxItems, MaxItems, ExactInteger, StorageLimits::kUnlimitedItems)                                              \
    ROW(retentionDays, RetentionDays, ExactInteger, StorageLimits::kNeverDays)                                         \
    ROW(keepPinnedAndAnnotatedForever, KeepPinnedAndAnnotatedForever, StrictBool, true)                                \
    ROW(collectionRegexDefault, CollectionRegexDefault, LenientBool, false)                                            \
    ROW(deleteKeepUncheckedCollections, DeleteKeepUncheckedCollections, TextList, {})

// Stored and loaded like the plain ones, but their setters act on the system too and are written by hand
// (AppSettings.cpp): the theme applies the appearance, the language writes the application's own language list, and
// launch at login registers or removes the login item.
#define TOVANEL_SETTINGS_WITH_SIDE_EFFECTS(ROW)                                                                        \
    ROW(theme, Theme, RawEnum<AppTheme>, AppTheme::system)                                                             \
    ROW(language, Language, RawEnum<AppLanguage>, AppLanguage::system)                                                 \
    ROW(launchAtLogin, LaunchAtLogin, StrictBool, true)

struct AppSettings::Table {
#define TOVANEL_SETTING_ROW(name, Name, rule, defaultValue)                                                            \
    StoredSetting<settingrules::rule> name {                                                                           \
        SettingsKeys::name, &AppSettings::m_##name, &AppSettings::name##Changed, defaultValue};
    TOVANEL_PLAIN_SETTINGS(TOVANEL_SETTING_ROW)
    TOVANEL_SETTINGS_WITH_SIDE_EFFECTS(TOVANEL_SETTING_ROW)
#undef TOVANEL_SETTING_ROW

    // Read only: nothing assigns it, so it has no signal.
    StoredSetting<settingrules::StrictBool> tableViewList {
        SettingsKeys::tableViewList, &AppSettings::m_tableViewList, nullptr, true};

    // Calls the function with every row, in the order of the table.
    template<typename Function> void forEach(Function&& function) const
    {
#define TOVANEL_VISIT_ROW(name, ...) function(name);
        TOVANEL_PLAIN_SETTINGS(TOVANEL_VISIT_ROW)
        TOVANEL_SETTINGS_WITH_SIDE_EFFECTS(TOVANEL_VISIT_ROW)
#undef TOVANEL_VISIT_ROW
        function(tableViewList);
    }
};

// A setter's parameter: small values by value, the others by reference, as the setters declare them.
template<typename T> using SetterParameter = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template<typename Setting> void AppSettings::loadSetting(const Setting& setting)
{
    this->*setting.member = setting.stored(m_defaults).value_or(setting.defaultValue);
}

template<typename Setting> void AppSettings::writeThrough(const Setting& setting, const typename Setting::Value& value)
{
    this->*setting.member = value;
    writeDefault(Setting::Rule::write(this->*setting.member), setting.keyName());
}

template<typename Setting> void AppSettings::assign(const Setting& setting, const typename Setting::Value& value)
{
    writeThrough(setting, value);
    Q_EMIT(this->*setting.changed)();
}

} // namespace tovanel
