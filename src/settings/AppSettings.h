#pragma once

#include "core/WebSearch.h"
#include "core/keys/HotKeyCombo.h"
#include "core/keys/PopupBindings.h"
#include "core/rules/ContextAppSource.h"
#include "platform/DefaultsValue.h"
#include "platform/UserDefaults.h"
#include "settings/AccentPalette.h"
#include "settings/HotKeyRoute.h"
#include "settings/LoginItemService.h"
#include "settings/SettingsValueTypes.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// What the settings act on outside themselves. Everything is optional: a missing service makes its side effect do
// nothing (tests, and start-up before the application object exists).
struct AppSettingsServices {
    // Starts the application at login (an XDG autostart entry on Linux).
    std::shared_ptr<LoginItemService> loginItems;
    // Applies the appearance of the chosen theme to the application (palette and style); `system` follows the desktop.
    std::function<void(AppTheme)> applyAppearance;
};

// The one settings object of the application. Every option is a property that is loaded once from the user defaults
// when the object is made, written straight back on every assignment and announced by its change signal after the
// write, also when the new value equals the old one. Main thread only.
class AppSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool searchWhileConverting READ searchWhileConverting WRITE setSearchWhileConverting NOTIFY
            searchWhileConvertingChanged)
    Q_PROPERTY(
        bool reduceTransparency READ reduceTransparency WRITE setReduceTransparency NOTIFY reduceTransparencyChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool suppressLaunchAtLoginSideEffect READ suppressLaunchAtLoginSideEffect WRITE
            setSuppressLaunchAtLoginSideEffect NOTIFY suppressLaunchAtLoginSideEffectChanged)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY showMenuBarIconChanged)
    Q_PROPERTY(bool captureEnabled READ captureEnabled WRITE setCaptureEnabled NOTIFY captureEnabledChanged)
    Q_PROPERTY(bool playSoundWhenCopying READ playSoundWhenCopying WRITE setPlaySoundWhenCopying NOTIFY
            playSoundWhenCopyingChanged)
    Q_PROPERTY(
        bool sidePreviewEnabled READ sidePreviewEnabled WRITE setSidePreviewEnabled NOTIFY sidePreviewEnabledChanged)
    Q_PROPERTY(bool gridViewEnabled READ gridViewEnabled WRITE setGridViewEnabled NOTIFY gridViewEnabledChanged)
    Q_PROPERTY(bool largeImageThumbnailsInAllTypes READ largeImageThumbnailsInAllTypes WRITE
            setLargeImageThumbnailsInAllTypes NOTIFY largeImageThumbnailsInAllTypesChanged)
    Q_PROPERTY(bool hideTypeIcons READ hideTypeIcons WRITE setHideTypeIcons NOTIFY hideTypeIconsChanged)
    Q_PROPERTY(bool showCollectionMarkers READ showCollectionMarkers WRITE setShowCollectionMarkers NOTIFY
            showCollectionMarkersChanged)
    Q_PROPERTY(bool unfocusedNumberPaste READ unfocusedNumberPaste WRITE setUnfocusedNumberPaste NOTIFY
            unfocusedNumberPasteChanged)
    Q_PROPERTY(bool tableViewList READ tableViewList CONSTANT)
    Q_PROPERTY(QString accentHex READ accentHex WRITE setAccentHex NOTIFY accentHexChanged)
    Q_PROPERTY(qint64 hotKeyCode READ hotKeyCode WRITE setHotKeyCode NOTIFY hotKeyCodeChanged)
    Q_PROPERTY(qint64 hotKeyModifiers READ hotKeyModifiers WRITE setHotKeyModifiers NOTIFY hotKeyModifiersChanged)
    Q_PROPERTY(QString hotKeyLabel READ hotKeyLabel WRITE setHotKeyLabel NOTIFY hotKeyLabelChanged)
    Q_PROPERTY(bool hotKeyUnavailable READ hotKeyUnavailable WRITE setHotKeyUnavailable NOTIFY hotKeyUnavailableChanged)
    // Not stored: the desktop was asked and has no tray (no StatusNotifier host, no XEmbed tray), so the tray icon
    // is no way to the popup.
    Q_PROPERTY(bool trayUnavailable READ trayUnavailable WRITE setTrayUnavailable NOTIFY trayUnavailableChanged)
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY
            hasCompletedOnboardingChanged)
    Q_PROPERTY(bool restoreClipboardAfterPaste READ restoreClipboardAfterPaste WRITE setRestoreClipboardAfterPaste
            NOTIFY restoreClipboardAfterPasteChanged)
    Q_PROPERTY(bool pasteAndClose READ pasteAndClose WRITE setPasteAndClose NOTIFY pasteAndCloseChanged)
    Q_PROPERTY(bool dismissAfterCopy READ dismissAfterCopy WRITE setDismissAfterCopy NOTIFY dismissAfterCopyChanged)
    Q_PROPERTY(
        bool moveUsedClipsToTop READ moveUsedClipsToTop WRITE setMoveUsedClipsToTop NOTIFY moveUsedClipsToTopChanged)
    Q_PROPERTY(bool enterCopiesInsteadOfPastes READ enterCopiesInsteadOfPastes WRITE setEnterCopiesInsteadOfPastes
            NOTIFY enterCopiesInsteadOfPastesChanged)
    Q_PROPERTY(bool followAppScope READ followAppScope WRITE setFollowAppScope NOTIFY followAppScopeChanged)
    Q_PROPERTY(bool trimWhitespace READ trimWhitespace WRITE setTrimWhitespace NOTIFY trimWhitespaceChanged)
    Q_PROPERTY(bool straightenQuotes READ straightenQuotes WRITE setStraightenQuotes NOTIFY straightenQuotesChanged)
    Q_PROPERTY(bool preserveRichContent READ preserveRichContent WRITE setPreserveRichContent NOTIFY
            preserveRichContentChanged)
    Q_PROPERTY(bool ignorePasswordManagers READ ignorePasswordManagers WRITE setIgnorePasswordManagers NOTIFY
            ignorePasswordManagersChanged)
    Q_PROPERTY(bool blurSensitive READ blurSensitive WRITE setBlurSensitive NOTIFY blurSensitiveChanged)
    Q_PROPERTY(
        bool blurSensitiveLinks READ blurSensitiveLinks WRITE setBlurSensitiveLinks NOTIFY blurSensitiveLinksChanged)
    Q_PROPERTY(bool clearOnLock READ clearOnLock WRITE setClearOnLock NOTIFY clearOnLockChanged)
    Q_PROPERTY(QStringList excludedAppBundleIDs READ excludedAppBundleIDs WRITE setExcludedAppBundleIDs NOTIFY
            excludedAppBundleIDsChanged)
    Q_PROPERTY(qint64 maxItems READ maxItems WRITE setMaxItems NOTIFY maxItemsChanged)
    Q_PROPERTY(qint64 retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionDaysChanged)
    Q_PROPERTY(bool keepPinnedAndAnnotatedForever READ keepPinnedAndAnnotatedForever WRITE
            setKeepPinnedAndAnnotatedForever NOTIFY keepPinnedAndAnnotatedForeverChanged)
    Q_PROPERTY(bool collectionRegexDefault READ collectionRegexDefault WRITE setCollectionRegexDefault NOTIFY
            collectionRegexDefaultChanged)
    Q_PROPERTY(QStringList deleteKeepUncheckedCollections READ deleteKeepUncheckedCollections WRITE
            setDeleteKeepUncheckedCollections NOTIFY deleteKeepUncheckedCollectionsChanged)
    Q_PROPERTY(quint64 popupLayoutResetTick READ popupLayoutResetTick WRITE setPopupLayoutResetTick NOTIFY
            popupLayoutResetTickChanged)

public:
    // What the start-up reconciliation of the login item does.
    enum class LoginItemAction { none, registerItem, adoptOn, adoptOff };

    // Loads every property by its rule; the only writes are storage limits moved onto their steps. Applies nothing:
    // the controller calls applyAppearance() and reconcileLoginItem() right after.
    AppSettings(UserDefaults& defaults, QStringList preferredLanguages, AppSettingsServices services = {},
        QObject* parent = nullptr);

    static QSizeF defaultPopupSize() { return QSizeF(620, 440); }

    UserDefaults& defaults() const { return m_defaults; }

    // --- Properties ---
    AppTheme theme() const { return m_theme; }
    ThemeID themeID() const { return m_themeID; }
    InterfaceSize interfaceSize() const { return m_interfaceSize; }
    AppLanguage language() const { return m_language; }
    bool searchWhileConverting() const { return m_searchWhileConverting; }
    const QSizeF& popupSize() const { return m_popupSize; }
    bool reduceTransparency() const { return m_reduceTransparency; }
    bool launchAtLogin() const { return m_launchAtLogin; }
    bool suppressLaunchAtLoginSideEffect() const { return m_suppressLaunchAtLoginSideEffect; }
    bool showMenuBarIcon() const { return m_showMenuBarIcon; }
    bool captureEnabled() const { return m_captureEnabled; }
    bool playSoundWhenCopying() const { return m_playSoundWhenCopying; }
    WindowPosition showWindowAt() const { return m_showWindowAt; }
    bool sidePreviewEnabled() const { return m_sidePreviewEnabled; }
    bool gridViewEnabled() const { return m_gridViewEnabled; }
    bool largeImageThumbnailsInAllTypes() const { return m_largeImageThumbnailsInAllTypes; }
    bool hideTypeIcons() const { return m_hideTypeIcons; }
    bool showCollectionMarkers() const { return m_showCollectionMarkers; }
    bool unfocusedNumberPaste() const { return m_unfocusedNumberPaste; }
    bool tableViewList() const { return m_tableViewList; }
    const QString& accentHex() const { return m_accentHex; }
    qint64 hotKeyCode() const { return m_hotKeyCode; }
    qint64 hotKeyModifiers() const { return m_hotKeyModifiers; }
    const QString& hotKeyLabel() const { return m_hotKeyLabel; }
    bool hotKeyUnavailable() const { return m_hotKeyUnavailable; }
    // How the hot key reaches us in this session (not stored: the launch finds it out).
    const HotKeyRoute& hotKeyRoute() const { return m_hotKeyRoute; }
    bool trayUnavailable() const { return m_trayUnavailable; }
    // Not stored: the key store gave no keys, and this run's history is kept in memory only.
    bool historyInMemoryOnly() const { return m_historyInMemoryOnly; }
    // Not stored: the history takes no new copies for now, and why (they are kept until it does).
    HistoryWritesRefused historyWritesRefused() const { return m_historyWritesRefused; }
    const PopupBindings& popupBindings() const { return m_popupBindings; }
    WebSearchEngine webSearchEngine() const { return m_webSearchEngine; }
    ListTextWeight listTextWeight() const { return m_listTextWeight; }
    bool hasCompletedOnboarding() const { return m_hasCompletedOnboarding; }
    PasteFormat pasteFormat() const { return m_pasteFormat; }
    bool restoreClipboardAfterPaste() const { return m_restoreClipboardAfterPaste; }
    bool pasteAndClose() const { return m_pasteAndClose; }
    bool dismissAfterCopy() const { return m_dismissAfterCopy; }
    bool moveUsedClipsToTop() const { return m_moveUsedClipsToTop; }
    bool enterCopiesInsteadOfPastes() const { return m_enterCopiesInsteadOfPastes; }
    bool followAppScope() const { return m_followAppScope; }
    FollowAppScopeMode followAppScopeMode() const { return m_followAppScopeMode; }
    const QList<ContextAppSource>& followAppScopeApps() const { return m_followAppScopeApps; }
    bool trimWhitespace() const { return m_trimWhitespace; }
    bool straightenQuotes() const { return m_straightenQuotes; }
    bool preserveRichContent() const { return m_preserveRichContent; }
    bool ignorePasswordManagers() const { return m_ignorePasswordManagers; }
    bool blurSensitive() const { return m_blurSensitive; }
    bool blurSensitiveLinks() const { return m_blurSensitiveLinks; }
    bool clearOnLock() const { return m_clearOnLock; }
    const QStringList& excludedAppBundleIDs() const { return m_excludedAppBundleIDs; }
    qint64 maxItems() const { return m_maxItems; }
    qint64 retentionDays() const { return m_retentionDays; }
    bool keepPinnedAndAnnotatedForever() const { return m_keepPinnedAndAnnotatedForever; }
    bool collectionRegexDefault() const { return m_collectionRegexDefault; }
    const QStringList& deleteKeepUncheckedCollections() const { return m_deleteKeepUncheckedCollections; }
    quint64 popupLayoutResetTick() const { return m_popupLayoutResetTick; }

    void setTheme(AppTheme value);
    void setThemeID(ThemeID value);
    void setInterfaceSize(InterfaceSize value);
    void setLanguage(AppLanguage value);
    void setSearchWhileConverting(bool value);
    void setPopupSize(const QSizeF& value);
    void setReduceTransparency(bool value);
    void setLaunchAtLogin(bool value);
    void setSuppressLaunchAtLoginSideEffect(bool value);
    void setShowMenuBarIcon(bool value);
    void setCaptureEnabled(bool value);
    void setPlaySoundWhenCopying(bool value);
    void setShowWindowAt(WindowPosition value);
    void setSidePreviewEnabled(bool value);
    void setGridViewEnabled(bool value);
    void setLargeImageThumbnailsInAllTypes(bool value);
    void setHideTypeIcons(bool value);
    void setShowCollectionMarkers(bool value);
    void setUnfocusedNumberPaste(bool value);
    void setAccentHex(const QString& value);
    void setHotKeyCode(qint64 value);
    void setHotKeyModifiers(qint64 value);
    void setHotKeyLabel(const QString& value);
    void setHotKeyUnavailable(bool value);
    void setHotKeyRoute(const HotKeyRoute& route);
    void setTrayUnavailable(bool value);
    void setHistoryInMemoryOnly(bool value);
    void setHistoryWritesRefused(HistoryWritesRefused value);
    void setPopupBindings(const PopupBindings& value);
    void setWebSearchEngine(WebSearchEngine value);
    void setListTextWeight(ListTextWeight value);
    void setHasCompletedOnboarding(bool value);
    void setPasteFormat(PasteFormat value);
    void setRestoreClipboardAfterPaste(bool value);
    void setPasteAndClose(bool value);
    void setDismissAfterCopy(bool value);
    void setMoveUsedClipsToTop(bool value);
    void setEnterCopiesInsteadOfPastes(bool value);
    void setFollowAppScope(bool value);
    void setFollowAppScopeMode(FollowAppScopeMode value);
    void setFollowAppScopeApps(const QList<ContextAppSource>& value);
    void setTrimWhitespace(bool value);
    void setStraightenQuotes(bool value);
    void setPreserveRichContent(bool value);
    void setIgnorePasswordManagers(bool value);
    void setBlurSensitive(bool value);
    void setBlurSensitiveLinks(bool value);
    void setClearOnLock(bool value);
    void setExcludedAppBundleIDs(const QStringList& value);
    void setMaxItems(qint64 value);
    void setRetentionDays(qint64 value);
    void setKeepPinnedAndAnnotatedForever(bool value);
    void setCollectionRegexDefault(bool value);
    void setDeleteKeepUncheckedCollections(const QStringList& value);
    void setPopupLayoutResetTick(quint64 value);

    // --- The single writer ---

    // Stores a value under the key, or removes the key when given nothing.
    void writeDefault(const std::optional<DefaultsValue>& value, const QString& key);

    // --- Storage limits ---

    // Assigns the top steps when nothing is stored yet, so a new installation records "keep everything".
    void applyUnlimitedDefaultsIfUnset();
    // Absent from 10000 items up.
    std::optional<qint64> effectiveItemLimit() const;
    // Absent from 365 days up.
    std::optional<qint64> effectiveRetentionDays() const;
    bool effectiveKeepForever() const { return m_keepPinnedAndAnnotatedForever; }

    // --- Side effects and system defaults ---

    void applyAppearance();
    // Writes the chosen language into the application's own "AppleLanguages" list, or removes the list to follow
    // the desktop. Takes effect at the next start.
    void applyLanguage();
    void applyLaunchAtLogin();
    // Once at start-up: registers a fresh installation, and adopts what the user changed in the session settings.
    void reconcileLoginItem();
    static LoginItemAction loginItemAction(bool wanted, LoginItemStatus status, bool registeredBefore);
    // Assigns launchAtLogin without touching the login item.
    void setLaunchAtLoginQuietly(bool value);

    // The user's preferred languages, most preferred first: the application's own "AppleLanguages" list when it holds
    // at least one text, otherwise the desktop's list from the locale environment.
    static QStringList preferredLanguages(const UserDefaults& defaults);
    // On when the first preferred language is Japanese, with or without a region.
    static bool defaultSearchWhileConverting(const QStringList& languages);

    // --- Popup placement, hot key and bindings ---

    std::optional<double> centeredHeightFraction() const;
    void setCenteredHeightFraction(std::optional<double> value);
    // Only when both coordinates are stored (y-up, as the popup window stores them).
    std::optional<QPointF> lastPopupOrigin() const;
    // The general settings' "Reset to default" for the window layout.
    void resetPopupLayout();

    // The combination of the three stored hot-key values; an empty label when they do not fit 32 bits.
    HotKeyCombo hotKeyCombo() const;
    // The hot key of a fresh install: Alt+Space.
    static HotKeyCombo defaultHotKeyCombo();
    // Three assignments, each stored and announced: code, modifiers, label.
    void setHotKeyCombo(const HotKeyCombo& combo);

    void resetPopupBindings();
    // Once per start-up: moves the old keep-open hot key into the keepOnTop binding, at most once ever.
    void migrateKeepOpenChordToBinding();

    // --- Theme ---

    bool isDefaultAccent() const { return isDefaultAccentHex(m_accentHex); }
    SchemeColor accentColor() const { return accentColorFromHex(m_accentHex); }
    AccentPalette accentPalette() const { return AccentPalette::fromAccent(accentColor()); }

    // Decoders of the two JSON-valued keys; nothing when the data does not decode.
    static std::optional<PopupBindings> decodePopupBindings(const QByteArray& data);
    static std::optional<QList<ContextAppSource>> decodeFollowAppScopeApps(const QByteArray& data);

Q_SIGNALS:
    void themeChanged();
    void themeIDChanged();
    void interfaceSizeChanged();
    void languageChanged();
    void searchWhileConvertingChanged();
    void popupSizeChanged();
    void reduceTransparencyChanged();
    void launchAtLoginChanged();
    void suppressLaunchAtLoginSideEffectChanged();
    void showMenuBarIconChanged();
    void captureEnabledChanged();
    void playSoundWhenCopyingChanged();
    void showWindowAtChanged();
    void sidePreviewEnabledChanged();
    void gridViewEnabledChanged();
    void largeImageThumbnailsInAllTypesChanged();
    void hideTypeIconsChanged();
    void showCollectionMarkersChanged();
    void unfocusedNumberPasteChanged();
    void accentHexChanged();
    void hotKeyCodeChanged();
    void hotKeyModifiersChanged();
    void hotKeyLabelChanged();
    void hotKeyUnavailableChanged();
    void hotKeyRouteChanged();
    void trayUnavailableChanged();
    void historyInMemoryOnlyChanged();
    void historyWritesRefusedChanged();
    void popupBindingsChanged();
    void webSearchEngineChanged();
    void listTextWeightChanged();
    void hasCompletedOnboardingChanged();
    void pasteFormatChanged();
    void restoreClipboardAfterPasteChanged();
    void pasteAndCloseChanged();
    void dismissAfterCopyChanged();
    void moveUsedClipsToTopChanged();
    void enterCopiesInsteadOfPastesChanged();
    void followAppScopeChanged();
    void followAppScopeModeChanged();
    void followAppScopeAppsChanged();
    void trimWhitespaceChanged();
    void straightenQuotesChanged();
    void preserveRichContentChanged();
    void ignorePasswordManagersChanged();
    void blurSensitiveChanged();
    void blurSensitiveLinksChanged();
    void clearOnLockChanged();
    void excludedAppBundleIDsChanged();
    void maxItemsChanged();
    void retentionDaysChanged();
    void keepPinnedAndAnnotatedForeverChanged();
    void collectionRegexDefaultChanged();
    void deleteKeepUncheckedCollectionsChanged();
    void popupLayoutResetTickChanged();

private:
    // The stored properties, one row each: key, member, change signal, default and the rule that reads and writes
    // the stored value (AppSettingsTable.h).
    struct Table;
    static const Table& table();

    void load(const QStringList& preferredLanguages);
    template<typename Setting> void loadSetting(const Setting& setting);
    template<typename Setting> void settleStorageLimit(const Setting& limit, const QList<qint64>& steps);
    // Sets the member and writes the value through; assign() announces it after.
    template<typename Setting> void writeThrough(const Setting& setting, const typename Setting::Value& value);
    template<typename Setting> void assign(const Setting& setting, const typename Setting::Value& value);

    UserDefaults& m_defaults;
    AppSettingsServices m_services;

    // All are given their values by load() when the object is made; the defaults of the table's properties are in
    // the table (AppSettingsTable.h).
    AppTheme m_theme {};
    ThemeID m_themeID {};
    InterfaceSize m_interfaceSize {};
    AppLanguage m_language {};
    bool m_searchWhileConverting {};
    QSizeF m_popupSize = defaultPopupSize();
    bool m_reduceTransparency {};
    bool m_launchAtLogin {};
    bool m_suppressLaunchAtLoginSideEffect = false;
    bool m_showMenuBarIcon {};
    bool m_captureEnabled {};
    bool m_playSoundWhenCopying {};
    WindowPosition m_showWindowAt {};
    bool m_sidePreviewEnabled {};
    bool m_gridViewEnabled {};
    bool m_largeImageThumbnailsInAllTypes {};
    bool m_hideTypeIcons {};
    bool m_showCollectionMarkers {};
    bool m_unfocusedNumberPaste {};
    bool m_tableViewList {};
    QString m_accentHex {};
    qint64 m_hotKeyCode {};
    qint64 m_hotKeyModifiers {};
    QString m_hotKeyLabel {};
    bool m_hotKeyUnavailable = false;
    HotKeyRoute m_hotKeyRoute;
    bool m_trayUnavailable = false;
    bool m_historyInMemoryOnly = false;
    HistoryWritesRefused m_historyWritesRefused = HistoryWritesRefused::none;
    PopupBindings m_popupBindings {};
    WebSearchEngine m_webSearchEngine {};
    ListTextWeight m_listTextWeight {};
    bool m_hasCompletedOnboarding {};
    PasteFormat m_pasteFormat {};
    bool m_restoreClipboardAfterPaste {};
    bool m_pasteAndClose {};
    bool m_dismissAfterCopy {};
    bool m_moveUsedClipsToTop {};
    bool m_enterCopiesInsteadOfPastes {};
    bool m_followAppScope {};
    FollowAppScopeMode m_followAppScopeMode {};
    QList<ContextAppSource> m_followAppScopeApps {};
    bool m_trimWhitespace {};
    bool m_straightenQuotes {};
    bool m_preserveRichContent {};
    bool m_ignorePasswordManagers {};
    bool m_blurSensitive {};
    bool m_blurSensitiveLinks {};
    bool m_clearOnLock {};
    QStringList m_excludedAppBundleIDs {};
    qint64 m_maxItems {};
    qint64 m_retentionDays {};
    bool m_keepPinnedAndAnnotatedForever {};
    bool m_collectionRegexDefault {};
    QStringList m_deleteKeepUncheckedCollections {};
    quint64 m_popupLayoutResetTick = 0;
};

} // namespace tovanel
