#include "settings/AppSettings.h"

#include "settings/SettingsKeys.h"

namespace tovanel {

AppSettings::AppSettings(
    UserDefaults& defaults, QStringList preferredLanguages, AppSettingsServices services, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_services(std::move(services))
{
    load(preferredLanguages);
}

void AppSettings::writeDefault(const std::optional<DefaultsValue>& value, const QString& key)
{
    if (value)
        m_defaults.setValue(key, *value);
    else
        m_defaults.removeValue(key);
}

void AppSettings::writeStringList(const QStringList& value, const QString& key)
{
    DefaultsValue::Array array;
    array.reserve(value.size());
    for (const QString& item : value)
        array.append(DefaultsValue(item));
    writeDefault(DefaultsValue(array), key);
}

void AppSettings::writePopupBindings()
{
    writeDefault(DefaultsValue(m_popupBindings.toJsonData()), QLatin1String(SettingsKeys::popupBindings));
}

void AppSettings::writeFollowAppScopeApps()
{
    writeDefault(DefaultsValue(ContextAppSource::listToJsonData(m_followAppScopeApps)),
        QLatin1String(SettingsKeys::followAppScopeApps));
}

// --- Assignments: store, write through, side effect, announce ---

void AppSettings::setTheme(AppTheme value)
{
    m_theme = value;
    writeString(rawValue(m_theme), QLatin1String(SettingsKeys::theme));
    applyAppearance();
    Q_EMIT themeChanged();
}

void AppSettings::setThemeID(ThemeID value)
{
    m_themeID = value;
    writeString(rawValue(m_themeID), QLatin1String(SettingsKeys::themeID));
    Q_EMIT themeIDChanged();
}

void AppSettings::setInterfaceSize(InterfaceSize value)
{
    m_interfaceSize = value;
    writeString(rawValue(m_interfaceSize), QLatin1String(SettingsKeys::interfaceSize));
    Q_EMIT interfaceSizeChanged();
}

void AppSettings::setLanguage(AppLanguage value)
{
    m_language = value;
    writeString(rawValue(m_language), QLatin1String(SettingsKeys::language));
    applyLanguage();
    Q_EMIT languageChanged();
}

void AppSettings::setSearchWhileConverting(bool value)
{
    m_searchWhileConverting = value;
    writeBool(m_searchWhileConverting, QLatin1String(SettingsKeys::searchWhileConverting));
    Q_EMIT searchWhileConvertingChanged();
}

void AppSettings::setPopupSize(const QSizeF& value)
{
    m_popupSize = value;
    writeDefault(DefaultsValue(m_popupSize.width()), QLatin1String(SettingsKeys::popupWidth));
    writeDefault(DefaultsValue(m_popupSize.height()), QLatin1String(SettingsKeys::popupHeight));
    Q_EMIT popupSizeChanged();
}

void AppSettings::setReduceTransparency(bool value)
{
    m_reduceTransparency = value;
    writeBool(m_reduceTransparency, QLatin1String(SettingsKeys::reduceTransparency));
    Q_EMIT reduceTransparencyChanged();
}

void AppSettings::setLaunchAtLogin(bool value)
{
    m_launchAtLogin = value;
    writeBool(m_launchAtLogin, QLatin1String(SettingsKeys::launchAtLogin));
    if (!m_suppressLaunchAtLoginSideEffect)
        applyLaunchAtLogin();
    Q_EMIT launchAtLoginChanged();
}

void AppSettings::setSuppressLaunchAtLoginSideEffect(bool value)
{
    m_suppressLaunchAtLoginSideEffect = value;
    Q_EMIT suppressLaunchAtLoginSideEffectChanged();
}

void AppSettings::setShowMenuBarIcon(bool value)
{
    m_showMenuBarIcon = value;
    writeBool(m_showMenuBarIcon, QLatin1String(SettingsKeys::showMenuBarIcon));
    Q_EMIT showMenuBarIconChanged();
}

void AppSettings::setCaptureEnabled(bool value)
{
    m_captureEnabled = value;
    writeBool(m_captureEnabled, QLatin1String(SettingsKeys::captureEnabled));
    Q_EMIT captureEnabledChanged();
}

void AppSettings::setPlaySoundWhenCopying(bool value)
{
    m_playSoundWhenCopying = value;
    writeBool(m_playSoundWhenCopying, QLatin1String(SettingsKeys::playSoundWhenCopying));
    Q_EMIT playSoundWhenCopyingChanged();
}

void AppSettings::setShowWindowAt(WindowPosition value)
{
    m_showWindowAt = value;
    writeString(rawValue(m_showWindowAt), QLatin1String(SettingsKeys::showWindowAt));
    Q_EMIT showWindowAtChanged();
}

void AppSettings::setSidePreviewEnabled(bool value)
{
    m_sidePreviewEnabled = value;
    writeBool(m_sidePreviewEnabled, QLatin1String(SettingsKeys::sidePreviewEnabled));
    Q_EMIT sidePreviewEnabledChanged();
}

void AppSettings::setGridViewEnabled(bool value)
{
    m_gridViewEnabled = value;
    writeBool(m_gridViewEnabled, QLatin1String(SettingsKeys::gridViewEnabled));
    Q_EMIT gridViewEnabledChanged();
}

void AppSettings::setLargeImageThumbnailsInAllTypes(bool value)
{
    m_largeImageThumbnailsInAllTypes = value;
    writeBool(m_largeImageThumbnailsInAllTypes, QLatin1String(SettingsKeys::largeImageThumbnailsInAllTypes));
    Q_EMIT largeImageThumbnailsInAllTypesChanged();
}

void AppSettings::setHideTypeIcons(bool value)
{
    m_hideTypeIcons = value;
    writeBool(m_hideTypeIcons, QLatin1String(SettingsKeys::hideTypeIcons));
    Q_EMIT hideTypeIconsChanged();
}

void AppSettings::setShowCollectionMarkers(bool value)
{
    m_showCollectionMarkers = value;
    writeBool(m_showCollectionMarkers, QLatin1String(SettingsKeys::showCollectionMarkers));
    Q_EMIT showCollectionMarkersChanged();
}

void AppSettings::setUnfocusedNumberPaste(bool value)
{
    m_unfocusedNumberPaste = value;
    writeBool(m_unfocusedNumberPaste, QLatin1String(SettingsKeys::unfocusedNumberPaste));
    Q_EMIT unfocusedNumberPasteChanged();
}

void AppSettings::setAccentHex(const QString& value)
{
    m_accentHex = value;
    writeString(m_accentHex, QLatin1String(SettingsKeys::accentHex));
    Q_EMIT accentHexChanged();
}

void AppSettings::setHotKeyCode(qint64 value)
{
    m_hotKeyCode = value;
    writeInt(m_hotKeyCode, QLatin1String(SettingsKeys::hotKeyCode));
    Q_EMIT hotKeyCodeChanged();
}

void AppSettings::setHotKeyModifiers(qint64 value)
{
    m_hotKeyModifiers = value;
    writeInt(m_hotKeyModifiers, QLatin1String(SettingsKeys::hotKeyModifiers));
    Q_EMIT hotKeyModifiersChanged();
}

void AppSettings::setHotKeyLabel(const QString& value)
{
    m_hotKeyLabel = value;
    writeString(m_hotKeyLabel, QLatin1String(SettingsKeys::hotKeyLabel));
    Q_EMIT hotKeyLabelChanged();
}

void AppSettings::setHotKeyUnavailable(bool value)
{
    m_hotKeyUnavailable = value;
    Q_EMIT hotKeyUnavailableChanged();
}

void AppSettings::setPopupBindings(const PopupBindings& value)
{
    m_popupBindings = value;
    writePopupBindings();
    Q_EMIT popupBindingsChanged();
}

void AppSettings::setWebSearchEngine(WebSearchEngine value)
{
    m_webSearchEngine = value;
    writeString(webSearchEngineRawValue(m_webSearchEngine), QLatin1String(SettingsKeys::webSearchEngine));
    Q_EMIT webSearchEngineChanged();
}

void AppSettings::setListTextWeight(ListTextWeight value)
{
    m_listTextWeight = value;
    writeString(rawValue(m_listTextWeight), QLatin1String(SettingsKeys::listTextWeight));
    Q_EMIT listTextWeightChanged();
}

void AppSettings::setHasCompletedOnboarding(bool value)
{
    m_hasCompletedOnboarding = value;
    writeBool(m_hasCompletedOnboarding, QLatin1String(SettingsKeys::hasCompletedOnboarding));
    Q_EMIT hasCompletedOnboardingChanged();
}

void AppSettings::setPasteFormat(PasteFormat value)
{
    m_pasteFormat = value;
    writeString(rawValue(m_pasteFormat), QLatin1String(SettingsKeys::pasteFormat));
    Q_EMIT pasteFormatChanged();
}

void AppSettings::setRestoreClipboardAfterPaste(bool value)
{
    m_restoreClipboardAfterPaste = value;
    writeBool(m_restoreClipboardAfterPaste, QLatin1String(SettingsKeys::restoreClipboardAfterPaste));
    Q_EMIT restoreClipboardAfterPasteChanged();
}

void AppSettings::setPasteAndClose(bool value)
{
    m_pasteAndClose = value;
    writeBool(m_pasteAndClose, QLatin1String(SettingsKeys::pasteAndClose));
    Q_EMIT pasteAndCloseChanged();
}

void AppSettings::setDismissAfterCopy(bool value)
{
    m_dismissAfterCopy = value;
    writeBool(m_dismissAfterCopy, QLatin1String(SettingsKeys::dismissAfterCopy));
    Q_EMIT dismissAfterCopyChanged();
}

void AppSettings::setMoveUsedClipsToTop(bool value)
{
    m_moveUsedClipsToTop = value;
    writeBool(m_moveUsedClipsToTop, QLatin1String(SettingsKeys::moveUsedClipsToTop));
    Q_EMIT moveUsedClipsToTopChanged();
}

void AppSettings::setEnterCopiesInsteadOfPastes(bool value)
{
    m_enterCopiesInsteadOfPastes = value;
    writeBool(m_enterCopiesInsteadOfPastes, QLatin1String(SettingsKeys::enterCopiesInsteadOfPastes));
    Q_EMIT enterCopiesInsteadOfPastesChanged();
}

void AppSettings::setFollowAppScope(bool value)
{
    m_followAppScope = value;
    writeBool(m_followAppScope, QLatin1String(SettingsKeys::followAppScope));
    Q_EMIT followAppScopeChanged();
}

void AppSettings::setFollowAppScopeMode(FollowAppScopeMode value)
{
    m_followAppScopeMode = value;
    writeString(rawValue(m_followAppScopeMode), QLatin1String(SettingsKeys::followAppScopeMode));
    Q_EMIT followAppScopeModeChanged();
}

void AppSettings::setFollowAppScopeApps(const QList<ContextAppSource>& value)
{
    m_followAppScopeApps = value;
    writeFollowAppScopeApps();
    Q_EMIT followAppScopeAppsChanged();
}

void AppSettings::setTrimWhitespace(bool value)
{
    m_trimWhitespace = value;
    writeBool(m_trimWhitespace, QLatin1String(SettingsKeys::trimWhitespace));
    Q_EMIT trimWhitespaceChanged();
}

void AppSettings::setStraightenQuotes(bool value)
{
    m_straightenQuotes = value;
    writeBool(m_straightenQuotes, QLatin1String(SettingsKeys::straightenQuotes));
    Q_EMIT straightenQuotesChanged();
}

void AppSettings::setPreserveRichContent(bool value)
{
    m_preserveRichContent = value;
    writeBool(m_preserveRichContent, QLatin1String(SettingsKeys::preserveRichContent));
    Q_EMIT preserveRichContentChanged();
}

void AppSettings::setIgnorePasswordManagers(bool value)
{
    m_ignorePasswordManagers = value;
    writeBool(m_ignorePasswordManagers, QLatin1String(SettingsKeys::ignorePasswordManagers));
    Q_EMIT ignorePasswordManagersChanged();
}

void AppSettings::setBlurSensitive(bool value)
{
    m_blurSensitive = value;
    writeBool(m_blurSensitive, QLatin1String(SettingsKeys::blurSensitive));
    Q_EMIT blurSensitiveChanged();
}

void AppSettings::setBlurSensitiveLinks(bool value)
{
    m_blurSensitiveLinks = value;
    writeBool(m_blurSensitiveLinks, QLatin1String(SettingsKeys::blurSensitiveLinks));
    Q_EMIT blurSensitiveLinksChanged();
}

void AppSettings::setClearOnLock(bool value)
{
    m_clearOnLock = value;
    writeBool(m_clearOnLock, QLatin1String(SettingsKeys::clearOnLock));
    Q_EMIT clearOnLockChanged();
}

void AppSettings::setExcludedAppBundleIDs(const QStringList& value)
{
    m_excludedAppBundleIDs = value;
    writeStringList(m_excludedAppBundleIDs, QLatin1String(SettingsKeys::excludedAppBundleIDs));
    Q_EMIT excludedAppBundleIDsChanged();
}

void AppSettings::setMaxItems(qint64 value)
{
    m_maxItems = value;
    writeInt(m_maxItems, QLatin1String(SettingsKeys::maxItems));
    Q_EMIT maxItemsChanged();
}

void AppSettings::setRetentionDays(qint64 value)
{
    m_retentionDays = value;
    writeInt(m_retentionDays, QLatin1String(SettingsKeys::retentionDays));
    Q_EMIT retentionDaysChanged();
}

void AppSettings::setKeepPinnedAndAnnotatedForever(bool value)
{
    m_keepPinnedAndAnnotatedForever = value;
    writeBool(m_keepPinnedAndAnnotatedForever, QLatin1String(SettingsKeys::keepPinnedAndAnnotatedForever));
    Q_EMIT keepPinnedAndAnnotatedForeverChanged();
}

void AppSettings::setCollectionRegexDefault(bool value)
{
    m_collectionRegexDefault = value;
    writeBool(m_collectionRegexDefault, QLatin1String(SettingsKeys::collectionRegexDefault));
    Q_EMIT collectionRegexDefaultChanged();
}

void AppSettings::setDeleteKeepUncheckedCollections(const QStringList& value)
{
    m_deleteKeepUncheckedCollections = value;
    writeStringList(m_deleteKeepUncheckedCollections, QLatin1String(SettingsKeys::deleteKeepUncheckedCollections));
    Q_EMIT deleteKeepUncheckedCollectionsChanged();
}

void AppSettings::setPopupLayoutResetTick(quint64 value)
{
    m_popupLayoutResetTick = value;
    Q_EMIT popupLayoutResetTickChanged();
}

} // namespace tovanel
