#include "settings/AppSettings.h"
#include "settings/DefaultsReading.h"
#include "settings/SettingsKeys.h"
#include "settings/StorageLimits.h"

namespace tovanel {

namespace {

QString key(const char* name)
{
    return QLatin1String(name);
}

// An enumeration stored as its raw value; anything else (another kind, an unknown or differently cased text)
// gives the default.
template<typename E> E loadEnum(const UserDefaults& defaults, const char* name, E fallback)
{
    const auto text = defaults.stringValue(key(name));
    if (!text)
        return fallback;
    return fromRawValue<E>(*text).value_or(fallback);
}

bool loadStrictBool(const UserDefaults& defaults, const char* name, bool fallback)
{
    return defaultsreading::strictBool(defaults, key(name)).value_or(fallback);
}

bool loadLenientBool(const UserDefaults& defaults, const char* name)
{
    return defaultsreading::lenientBool(defaults, key(name));
}

QString loadText(const UserDefaults& defaults, const char* name, const QString& fallback)
{
    return defaults.stringValue(key(name)).value_or(fallback);
}

} // namespace

std::optional<PopupBindings> AppSettings::decodePopupBindings(const QByteArray& data)
{
    return PopupBindings::fromJsonData(data);
}

std::optional<QList<ContextAppSource>> AppSettings::decodeFollowAppScopeApps(const QByteArray& data)
{
    auto decoded = ContextAppSource::listFromJsonData(data);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

qint64 AppSettings::loadStorageLimit(const QString& limitKey, qint64 fallback, const QList<qint64>& steps)
{
    qint64 value = defaultsreading::exactInteger(m_defaults, limitKey).value_or(fallback);
    if (m_defaults.contains(limitKey) && !steps.contains(value)) {
        value = StorageLimits::snapped(value, steps);
        writeInt(value, limitKey);
    }
    return value;
}

void AppSettings::load(const QStringList& preferredLanguages)
{
    const UserDefaults& d = m_defaults;

    m_theme = loadEnum(d, SettingsKeys::theme, AppTheme::system);
    m_themeID = loadEnum(d, SettingsKeys::themeID, ThemeID::graphite);
    m_interfaceSize = loadEnum(d, SettingsKeys::interfaceSize, InterfaceSize::standard);
    m_language = loadEnum(d, SettingsKeys::language, AppLanguage::system);
    m_searchWhileConverting
        = loadStrictBool(d, SettingsKeys::searchWhileConverting, defaultSearchWhileConverting(preferredLanguages));

    const auto width = defaultsreading::number(d, key(SettingsKeys::popupWidth));
    const auto height = defaultsreading::number(d, key(SettingsKeys::popupHeight));
    m_popupSize = width && height ? QSizeF(*width, *height) : defaultPopupSize();

    // The desktop offers no reduce-transparency switch, so the default is off.
    m_reduceTransparency = loadStrictBool(d, SettingsKeys::reduceTransparency, false);
    m_launchAtLogin = loadStrictBool(d, SettingsKeys::launchAtLogin, true);
    m_showMenuBarIcon = loadStrictBool(d, SettingsKeys::showMenuBarIcon, true);
    m_captureEnabled = loadStrictBool(d, SettingsKeys::captureEnabled, true);
    m_playSoundWhenCopying = loadLenientBool(d, SettingsKeys::playSoundWhenCopying);
    m_showWindowAt = loadEnum(d, SettingsKeys::showWindowAt, WindowPosition::lastPosition);
    m_sidePreviewEnabled = loadStrictBool(d, SettingsKeys::sidePreviewEnabled, true);
    m_gridViewEnabled = loadLenientBool(d, SettingsKeys::gridViewEnabled);
    m_largeImageThumbnailsInAllTypes = loadLenientBool(d, SettingsKeys::largeImageThumbnailsInAllTypes);
    m_hideTypeIcons = loadLenientBool(d, SettingsKeys::hideTypeIcons);
    m_showCollectionMarkers = loadLenientBool(d, SettingsKeys::showCollectionMarkers);
    m_unfocusedNumberPaste = loadLenientBool(d, SettingsKeys::unfocusedNumberPaste);
    m_tableViewList = loadStrictBool(d, SettingsKeys::tableViewList, true);
    m_accentHex = loadText(d, SettingsKeys::accentHex, QLatin1String(kDefaultAccentHex));
    m_hotKeyCode = defaultsreading::exactInteger(d, key(SettingsKeys::hotKeyCode)).value_or(49);
    m_hotKeyModifiers = defaultsreading::exactInteger(d, key(SettingsKeys::hotKeyModifiers)).value_or(2048);
    m_hotKeyLabel = loadText(d, SettingsKeys::hotKeyLabel, QStringLiteral("Space"));

    m_popupBindings = PopupBindings::defaultBindings();
    if (const auto data = d.dataValue(key(SettingsKeys::popupBindings))) {
        if (auto bindings = decodePopupBindings(*data))
            m_popupBindings = std::move(*bindings);
    }

    m_webSearchEngine = WebSearchEngine::Google;
    if (const auto text = d.stringValue(key(SettingsKeys::webSearchEngine)))
        m_webSearchEngine = webSearchEngineFromRawValue(*text).value_or(WebSearchEngine::Google);
    m_listTextWeight = loadEnum(d, SettingsKeys::listTextWeight, ListTextWeight::lighter);
    m_hasCompletedOnboarding = loadLenientBool(d, SettingsKeys::hasCompletedOnboarding);
    m_pasteFormat = loadEnum(d, SettingsKeys::pasteFormat, PasteFormat::matchSource);
    m_restoreClipboardAfterPaste = loadStrictBool(d, SettingsKeys::restoreClipboardAfterPaste, false);
    m_pasteAndClose = loadStrictBool(d, SettingsKeys::pasteAndClose, true);
    m_dismissAfterCopy = loadStrictBool(d, SettingsKeys::dismissAfterCopy, true);
    m_moveUsedClipsToTop = loadStrictBool(d, SettingsKeys::moveUsedClipsToTop, true);
    m_enterCopiesInsteadOfPastes = loadLenientBool(d, SettingsKeys::enterCopiesInsteadOfPastes);
    m_followAppScope = loadLenientBool(d, SettingsKeys::followAppScope);
    m_followAppScopeMode = loadEnum(d, SettingsKeys::followAppScopeMode, FollowAppScopeMode::allApps);

    m_followAppScopeApps.clear();
    if (const auto data = d.dataValue(key(SettingsKeys::followAppScopeApps))) {
        if (auto apps = decodeFollowAppScopeApps(*data))
            m_followAppScopeApps = std::move(*apps);
    }

    m_trimWhitespace = loadLenientBool(d, SettingsKeys::trimWhitespace);
    m_straightenQuotes = loadLenientBool(d, SettingsKeys::straightenQuotes);
    m_preserveRichContent = loadLenientBool(d, SettingsKeys::preserveRichContent);
    m_ignorePasswordManagers = loadStrictBool(d, SettingsKeys::ignorePasswordManagers, true);
    m_blurSensitive = loadStrictBool(d, SettingsKeys::blurSensitive, true);
    m_blurSensitiveLinks = loadStrictBool(d, SettingsKeys::blurSensitiveLinks, true);
    m_clearOnLock = loadLenientBool(d, SettingsKeys::clearOnLock);
    m_excludedAppBundleIDs
        = defaultsreading::stringList(d, key(SettingsKeys::excludedAppBundleIDs)).value_or(QStringList());

    // "maxItems" is settled before "retentionDays".
    m_maxItems
        = loadStorageLimit(key(SettingsKeys::maxItems), StorageLimits::kUnlimitedItems, StorageLimits::itemSteps());
    m_retentionDays
        = loadStorageLimit(key(SettingsKeys::retentionDays), StorageLimits::kNeverDays, StorageLimits::daySteps());

    m_keepPinnedAndAnnotatedForever = loadStrictBool(d, SettingsKeys::keepPinnedAndAnnotatedForever, true);
    m_collectionRegexDefault = loadLenientBool(d, SettingsKeys::collectionRegexDefault);
    m_deleteKeepUncheckedCollections
        = defaultsreading::stringList(d, key(SettingsKeys::deleteKeepUncheckedCollections)).value_or(QStringList());

    m_suppressLaunchAtLoginSideEffect = false;
    m_hotKeyUnavailable = false;
    m_popupLayoutResetTick = 0;
}

} // namespace tovanel
