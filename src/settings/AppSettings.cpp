#include "settings/AppSettings.h"

#include "settings/AppSettingsTable.h"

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

// --- Assignments: store, write through, side effect, announce ---

// The plain setters, one for each row of the table's plain part.
#define TOVANEL_PLAIN_SETTER(name, Name, ...)                                                                          \
    void AppSettings::set##Name(SetterParameter<decltype(m_##name)> value)                                             \
    {                                                                                                                  \
        assign(table().name, value);                                                                                   \
    }
TOVANEL_PLAIN_SETTINGS(TOVANEL_PLAIN_SETTER)
#undef TOVANEL_PLAIN_SETTER

void AppSettings::setTheme(AppTheme value)
{
    writeThrough(table().theme, value);
    applyAppearance();
    Q_EMIT themeChanged();
}

void AppSettings::setLanguage(AppLanguage value)
{
    writeThrough(table().language, value);
    applyLanguage();
    Q_EMIT languageChanged();
}

void AppSettings::setLaunchAtLogin(bool value)
{
    writeThrough(table().launchAtLogin, value);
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
    m_hotKeyUnavailable = value;
    Q_EMIT hotKeyUnavailableChanged();
}

void AppSettings::setPopupLayoutResetTick(quint64 value)
{
    m_popupLayoutResetTick = value;
    Q_EMIT popupLayoutResetTickChanged();
}

} // namespace tovanel
