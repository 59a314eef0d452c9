/*
 * Keeps the application's settings in members backed by the defaults store. The constructor loads
 * them; from then on a setter updates the member, writes its key and announces the change, and for
 * the theme, the language and the login item it runs the side effect before the signal. Facts
 * about the running application, such as an unavailable hot key, have setters and signals too but
 * are not stored. On top of this sit the limits as the history uses them, the popup's place and
 * keys, and the matching of the login item with the system.
 */
#include "settings/AppSettings.h"

#include "core/keys/HotKeyCombo.h"
#include "platform/Log.h"
#include "settings/AppSettingsTable.h"
#include "settings/DefaultsReading.h"
#include "settings/SettingsKeys.h"
#include "settings/StorageLimits.h"

#include <QLocale>

#include <limits>

namespace tovanel {

namespace {

bool fitsUInt32(qint64 value)
{
    // 4294967295 is the largest value that passes; 4294967296 would turn into 0 in the cast to 32
    // bits that callers make.
    return value >= 0 && value <= std::numeric_limits<quint32>::max();
}

} // namespace

AppSettings::AppSettings(
    UserDefaults& defaults, QStringList preferredLanguages, AppSettingsServices services, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_services(std::move(services))
{
    // Runs inside the constructor, before anything can be connected to this object's signals.
    load(preferredLanguages);
}

void AppSettings::writeDefault(const std::optional<DefaultsValue>& value, const QString& key)
{
    // No value removes the key, so later reads find it absent and fall back, instead of meeting an
    // empty value.
    if (value)
        m_defaults.setValue(key, *value);
    else
        m_defaults.removeValue(key);
}

// --- Assignments: store, write through, side effect, announce ---

// The plain setters, one for each row of the table's plain part.
#define TOVANEL_PLAIN_SETTER(name, Name, ...)                                                                          \
    void AppSettings::set##Name(SetterParameter<decltype(m_##name)> value)                                             \
    {                                                                                                                  \
        assign(table().name, value);                                                                                   \
    }
// A row of the table knows its member and its key, so one assign serves all plain settings.
// Settings with a side effect or with two keys have setters of their own below.
TOVANEL_PLAIN_SETTINGS(TOVANEL_PLAIN_SETTER)
#undef TOVANEL_PLAIN_SETTER

void AppSettings::setTheme(AppTheme value)
{
    writeThrough(table().theme, value);
    // Reads m_theme, so it comes after the value is stored; it comes before the signal so that
    // listeners run once the appearance has been applied.
    applyAppearance();
    Q_EMIT themeChanged();
}

void AppSettings::setLanguage(AppLanguage value)
{
    writeThrough(table().language, value);
    // Works from m_language, so the new value has to be stored first.
    applyLanguage();
    Q_EMIT languageChanged();
}

void AppSettings::setLaunchAtLogin(bool value)
{
    writeThrough(table().launchAtLogin, value);
    // The flag is up while reconcileLoginItem adopts the system's state; registering or
    // unregistering then would act on the very entry the setting is following.
    if (!m_suppressLaunchAtLoginSideEffect)
        applyLaunchAtLogin();
    Q_EMIT launchAtLoginChanged();
}

// One value in two keys.
void AppSettings::setPopupSize(const QSizeF& value)
{
    m_popupSize = value;
    writeDefault(DefaultsValue(m_popupSize.width()), QLatin1String(SettingsKeys::popupWidth));
    writeDefault(DefaultsValue(m_popupSize.height()), QLatin1String(SettingsKeys::popupHeight));
    Q_EMIT popupSizeChanged();
}

// --- Properties of the running application, never stored ---

void AppSettings::setSuppressLaunchAtLoginSideEffect(bool value)
{
    m_suppressLaunchAtLoginSideEffect = value;
    Q_EMIT suppressLaunchAtLoginSideEffectChanged();
}

void AppSettings::setHotKeyUnavailable(bool value)
{
    // Announced even when the value is the same, unlike the two history setters below, which
    // return early.
    m_hotKeyUnavailable = value;
    Q_EMIT hotKeyUnavailableChanged();
}

void AppSettings::setHotKeyRoute(const HotKeyRoute& route)
{
    m_hotKeyRoute = route;
    Q_EMIT hotKeyRouteChanged();
}

void AppSettings::setTrayUnavailable(bool value)
{
    m_trayUnavailable = value;
    Q_EMIT trayUnavailableChanged();
}

void AppSettings::setHistoryInMemoryOnly(bool value)
{
    if (m_historyInMemoryOnly == value)
        return;
    m_historyInMemoryOnly = value;
    Q_EMIT historyInMemoryOnlyChanged();
}

void AppSettings::setHistoryWritesRefused(HistoryWritesRefused value)
{
    if (m_historyWritesRefused == value)
        return;
    m_historyWritesRefused = value;
    Q_EMIT historyWritesRefusedChanged();
}

void AppSettings::setPopupLayoutResetTick(quint64 value)
{
    m_popupLayoutResetTick = value;
    Q_EMIT popupLayoutResetTickChanged();
}

// --- Loading: every row of the table, the size kept in two keys, limits off their steps ---

std::optional<PopupBindings> AppSettings::decodePopupBindings(const QByteArray& data)
{
    return PopupBindings::fromJsonData(data);
}

std::optional<QList<ContextAppSource>> AppSettings::decodeFollowAppScopeApps(const QByteArray& data)
{
    // Data that cannot be decoded gives no value, which stays distinct from a list that decoded to
    // no apps.
    auto decoded = ContextAppSource::listFromJsonData(data);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

template<typename Setting> void AppSettings::settleStorageLimit(const Setting& limit, const QList<qint64>& steps)
{
    // Only a limit that is stored gets settled. An absent key stays absent, because
    // applyUnlimitedDefaultsIfUnset takes its absence to mean that no limit was ever stored.
    const qint64 loaded = this->*limit.member;
    if (m_defaults.contains(limit.keyName()) && !steps.contains(loaded))
        writeThrough(limit, StorageLimits::snapped(loaded, steps));
}

const AppSettings::Table& AppSettings::table()
{
    static const Table table;
    return table;
}

void AppSettings::load(const QStringList& preferredLanguages)
{
    const Table& table = AppSettings::table();
    // Comes first, because the steps below replace or correct what the rows have loaded.
    table.forEach([this](const auto& setting) { loadSetting(setting); });

    // With nothing stored, the default follows the first preferred language.
    if (!table.searchWhileConverting.stored(m_defaults))
        m_searchWhileConverting = defaultSearchWhileConverting(preferredLanguages);

    // One value in two keys: only both numbers together make a size.
    const auto width = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::popupWidth));
    const auto height = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::popupHeight));
    // A width without a height, or the reverse, is ignored and the default size used. The member
    // is set directly, so nothing is written.
    m_popupSize = width && height ? QSizeF(*width, *height) : defaultPopupSize();

    // Limits stored off the settings' steps move onto the next step and are written back: the only writes of
    // loading. "maxItems" is settled before "retentionDays".
    settleStorageLimit(table.maxItems, StorageLimits::itemSteps());
    settleStorageLimit(table.retentionDays, StorageLimits::daySteps());

    // These describe the running application and are not read from the defaults, so each load
    // starts them afresh.
    m_suppressLaunchAtLoginSideEffect = false;
    m_hotKeyUnavailable = false;
    m_trayUnavailable = false;
    m_popupLayoutResetTick = 0;
}

// --- The storage limits as the history enforces them ---

void AppSettings::applyUnlimitedDefaultsIfUnset()
{
    // Asks whether the key exists, not what it holds: a stored limit that equals the default is
    // kept. Each limit is tested on its own, so one may be filled in while the other stays.
    if (!m_defaults.contains(QLatin1String(SettingsKeys::maxItems)))
        setMaxItems(StorageLimits::kUnlimitedItems);
    if (!m_defaults.contains(QLatin1String(SettingsKeys::retentionDays)))
        setRetentionDays(StorageLimits::kNeverDays);
}

std::optional<qint64> AppSettings::effectiveItemLimit() const
{
    // No value means no limit, so callers need not know which number is stored for "unlimited".
    if (StorageLimits::isUnlimitedItems(m_maxItems))
        return std::nullopt;
    return m_maxItems;
}

std::optional<qint64> AppSettings::effectiveRetentionDays() const
{
    // As with the item limit, no value means that age sets no limit.
    if (StorageLimits::isNeverDays(m_retentionDays))
        return std::nullopt;
    return m_retentionDays;
}

// --- The popup's layout and keys: its place and height, the hot key, the in-popup bindings ---

std::optional<double> AppSettings::centeredHeightFraction() const
{
    // Read from the defaults at each call; no member keeps a copy, so setter and reset work on the
    // key alone.
    return defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::centeredHeightFraction));
}

void AppSettings::setCenteredHeightFraction(std::optional<double> value)
{
    if (value)
        m_defaults.setDouble(QLatin1String(SettingsKeys::centeredHeightFraction), *value);
    else
        m_defaults.removeValue(QLatin1String(SettingsKeys::centeredHeightFraction));
}

std::optional<QPointF> AppSettings::lastPopupOrigin() const
{
    const auto x = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::lastPopupOriginX));
    const auto y = defaultsreading::number(m_defaults, QLatin1String(SettingsKeys::lastPopupOriginY));
    // One coordinate alone makes no position, so it counts as none stored.
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

void AppSettings::resetPopupLayout()
{
    // The size is written back as the default, while the position and the height fraction are
    // removed, so their readers return no value afterwards.
    setPopupSize(defaultPopupSize());
    m_defaults.removeValue(QLatin1String(SettingsKeys::lastPopupOriginX));
    m_defaults.removeValue(QLatin1String(SettingsKeys::lastPopupOriginY));
    m_defaults.removeValue(QLatin1String(SettingsKeys::centeredHeightFraction));
    // Comes last, so listeners of the tick find the whole layout already reset. Counting up gives
    // each reset a new value, even two in a row.
    setPopupLayoutResetTick(m_popupLayoutResetTick + 1);
}

HotKeyCombo AppSettings::defaultHotKeyCombo()
{
    return HotKeyCombo {49, 2048, QStringLiteral("Space")};
}

HotKeyCombo AppSettings::hotKeyCombo() const
{
    // Values that do not fit the combination's 32-bit fields cannot be registered: no hot key.
    if (!fitsUInt32(m_hotKeyCode) || !fitsUInt32(m_hotKeyModifiers))
        return HotKeyCombo {};
    return HotKeyCombo {static_cast<quint32>(m_hotKeyCode), static_cast<quint32>(m_hotKeyModifiers), m_hotKeyLabel};
}

void AppSettings::setHotKeyCombo(const HotKeyCombo& combo)
{
    // The parts are stored one after the other, so hotKeyCombo() returns the whole new combination
    // only after the third call.
    setHotKeyCode(combo.keyCode);
    setHotKeyModifiers(combo.carbonModifiers);
    setHotKeyLabel(combo.keyLabel);
}

void AppSettings::resetPopupBindings()
{
    setPopupBindings(PopupBindings::defaultBindings());
}

void AppSettings::migrateKeepOpenChordToBinding()
{
    const QString flagKey = QLatin1String(SettingsKeys::keepOpenChordMigratedToBinding);
    if (defaultsreading::lenientBool(m_defaults, flagKey))
        return;
    // Recorded first, so the migration is tried at most once whatever follows.
    writeDefault(DefaultsValue(true), flagKey);

    const auto code = defaultsreading::exactInteger(m_defaults, QLatin1String(SettingsKeys::keepOpenHotKeyCode));
    const auto modifiers
        = defaultsreading::exactInteger(m_defaults, QLatin1String(SettingsKeys::keepOpenHotKeyModifiers));
    const auto label = m_defaults.stringValue(QLatin1String(SettingsKeys::keepOpenHotKeyLabel));
    // All three old keys must be there and readable. If one is missing the bindings stay as they
    // are, and the flag above keeps this from being tried again.
    if (!code || !modifiers || !label)
        return;
    if (!fitsUInt32(*code) || !fitsUInt32(*modifiers))
        return;

    // Works on a copy; m_popupBindings changes only through the assign at the end, which also
    // writes it.
    PopupBindings bindings = m_popupBindings;
    if (!label->isEmpty()) {
        const HotKeyCombo legacy {static_cast<quint32>(*code), static_cast<quint32>(*modifiers), *label};
        // An old hot key that has no matching popup chord ends the migration with the bindings
        // untouched.
        const auto chord = popupChordFromLegacyHotKey(legacy);
        if (!chord)
            return;
        // A refused chord leaves the bindings as they were; they are written all the same.
        (void)bindings.assign(*chord, PopupShortcut::keepOnTop);
    } else {
        // An old hot key stored with an empty label leaves the action without a chord, instead of
        // with the one it has by default.
        bindings.unbind(PopupShortcut::keepOnTop);
    }
    assign(table().popupBindings, bindings);
}

// --- Side effects: appearance, language, the login item; the languages the system prefers ---

void AppSettings::applyAppearance()
{
    // The service is optional, and calling an empty std::function would throw.
    if (m_services.applyAppearance)
        m_services.applyAppearance(m_theme);
}

void AppSettings::applyLanguage()
{
    const QString key = QLatin1String(SettingsKeys::appleLanguages);
    // Stored as a list of one, the form preferredLanguages reads back from the same key. A
    // language without an identifier removes the key, so that reading falls back to the system's
    // languages.
    if (const auto code = appLanguageLocaleIdentifier(m_language))
        writeDefault(settingrules::TextList::write({*code}), key);
    else
        writeDefault(std::nullopt, key);
}

void AppSettings::applyLaunchAtLogin()
{
    if (!m_services.loginItems)
        return;
    // Failures are logged and otherwise dropped: the setting keeps the user's choice, and a failed first registration
    // is retried at the next start because "didRegisterLoginItem" is written only after a success.
    if (m_launchAtLogin) {
        if (m_services.loginItems->registerApp())
            writeDefault(DefaultsValue(true), QLatin1String(SettingsKeys::didRegisterLoginItem));
        else
            log::Logger(QStringLiteral("settings"))
                .failed(QStringLiteral("Registering the login item"),
                    QStringLiteral("the autostart entry was not written"));
    } else if (!m_services.loginItems->unregisterApp()) {
        // "didRegisterLoginItem" is left as it is when unregistering. A later switch back on still
        // registers, since this method does not look at that key.
        log::Logger(QStringLiteral("settings"))
            .failed(
                QStringLiteral("Unregistering the login item"), QStringLiteral("the autostart entry was not removed"));
    }
}

AppSettings::LoginItemAction AppSettings::loginItemAction(bool wanted, LoginItemStatus status, bool registeredBefore)
{
    // Compares the setting with what the system reports and only names the step to take;
    // reconcileLoginItem carries it out.
    switch (status) {
    case LoginItemStatus::notRegistered:
    case LoginItemStatus::notFound:
        if (!wanted)
            return LoginItemAction::none;
        // Registered once and gone since: the user removed it, so follow them instead of registering again.
        return registeredBefore ? LoginItemAction::adoptOff : LoginItemAction::registerItem;
    case LoginItemStatus::enabled:
        // The system's state wins: an enabled entry with the setting off turns the setting on
        // instead of being removed.
        return wanted ? LoginItemAction::none : LoginItemAction::adoptOn;
    case LoginItemStatus::requiresApproval:
        // An entry that waits for approval counts as off, so a setting that is on follows it and
        // no new registration is tried.
        return wanted ? LoginItemAction::adoptOff : LoginItemAction::none;
    }
    // Reached only by a status outside the cases above; nothing is changed then.
    return LoginItemAction::none;
}

void AppSettings::reconcileLoginItem()
{
    if (!m_services.loginItems)
        return;
    // Tells a first registration from an entry removed later. With the setting on and no entry, an
    // unset flag leads to registering, a set one to switching the setting off.
    const bool registeredBefore
        = defaultsreading::lenientBool(m_defaults, QLatin1String(SettingsKeys::didRegisterLoginItem));
    const LoginItemStatus status = m_services.loginItems->status();
    switch (loginItemAction(m_launchAtLogin, status, registeredBefore)) {
    case LoginItemAction::registerItem:
        // The flag is written only on success, so after a failure the next call still sees an
        // unregistered first start and tries again.
        if (m_services.loginItems->registerApp())
            writeDefault(DefaultsValue(true), QLatin1String(SettingsKeys::didRegisterLoginItem));
        break;
    case LoginItemAction::adoptOn:
        setLaunchAtLoginQuietly(true);
        break;
    case LoginItemAction::adoptOff:
        setLaunchAtLoginQuietly(false);
        break;
    case LoginItemAction::none:
        break;
    }
}

void AppSettings::setLaunchAtLoginQuietly(bool value)
{
    // Raised just for the one call: the value is stored and announced, but the login item is not
    // touched. Left up, it would keep the user's later choices from reaching the system.
    setSuppressLaunchAtLoginSideEffect(true);
    setLaunchAtLogin(value);
    setSuppressLaunchAtLoginSideEffect(false);
}

QStringList AppSettings::preferredLanguages(const UserDefaults& defaults)
{
    // The application's own choice, written by applyLanguage, comes before the system's languages.
    // An empty list counts as no choice.
    const auto own = defaultsreading::stringList(defaults, QLatin1String(SettingsKeys::appleLanguages));
    if (own && !own->isEmpty())
        return *own;
    return QLocale::system().uiLanguages();
}

bool AppSettings::defaultSearchWhileConverting(const QStringList& languages)
{
    if (languages.isEmpty())
        return false;
    // Only the first language counts: Japanese in second place gives false.
    QString identifier = languages.first();
    // Locale names may use an underscore: "ja_JP.UTF-8" becomes "ja-JP.UTF-8" and is cut to "ja".
    // For "ja.UTF-8" the cut at the hyphen leaves "ja.UTF", and the cut at the dot then leaves
    // "ja".
    identifier.replace(u'_', u'-');
    // The language code is the first subtag; an encoding or modifier ("ja-JP.UTF-8", "ja@x") ends it too.
    const QString code = identifier.section(u'-', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    // A name such as "C" is too short to be a language code and gives false.
    if (code.size() < 2 || code.size() > 8)
        return false;
    for (QChar c : code) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return code == QLatin1String("ja");
}

} // namespace tovanel
