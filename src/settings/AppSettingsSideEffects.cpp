/*
 * Carries the theme, language and launch-at-login settings out to the system and brings the login
 * item's real state back into the settings. A service that is not supplied turns its step into a
 * no-op. reconcileLoginItem() gathers the wish, the system's status and the record of an earlier
 * registration, loginItemAction() picks one action from these, and the adopting actions change the
 * setting without touching the login item. The language functions share one stored list:
 * applyLanguage() writes it and preferredLanguages() reads it first.
 */
#include "settings/AppSettings.h"
#include "settings/AppSettingsTable.h"
#include "settings/DefaultsReading.h"
#include "settings/SettingsKeys.h"

#include <QLocale>

namespace tovanel {

void AppSettings::applyAppearance()
{
    if (m_services.applyAppearance)
        m_services.applyAppearance(m_theme);
}

void AppSettings::applyLanguage()
{
    const QString key = QLatin1String(SettingsKeys::appleLanguages);
    if (const auto code = appLanguageLocaleIdentifier(m_language))
        writeDefault(settingrules::TextList::write({*code}), key);
    else
        writeDefault(std::nullopt, key);
}

void AppSettings::applyLaunchAtLogin()
{
    if (!m_services.loginItems)
        return;
    // Failures are dropped: the setting keeps the user's choice, and a failed first registration is retried at the
    // next start because "didRegisterLoginItem" is written only after a success.
    if (m_launchAtLogin) {
        if (m_services.loginItems->registerApp())
            writeDefault(DefaultsValue(true), QLatin1String(SettingsKeys::didRegisterLoginItem));
    } else {
        m_services.loginItems->unregisterApp();
    }
}

// Decides from its arguments alone and changes nothing. With the item wanted but notFound,
// registeredBefore false gives registerItem and true gives adoptOff.
AppSettings::LoginItemAction AppSettings::loginItemAction(bool wanted, LoginItemStatus status, bool registeredBefore)
{
    switch (status) {
    case LoginItemStatus::notRegistered:
    case LoginItemStatus::notFound:
        if (!wanted)
            return LoginItemAction::none;
        // Registered once and gone since: the user removed it, so follow them instead of registering again.
        return registeredBefore ? LoginItemAction::adoptOff : LoginItemAction::registerItem;
    case LoginItemStatus::enabled:
        return wanted ? LoginItemAction::none : LoginItemAction::adoptOn;
    // An item waiting for approval counts as off: a wanted setting follows it to off, and no new
    // registration is tried.
    case LoginItemStatus::requiresApproval:
        return wanted ? LoginItemAction::adoptOff : LoginItemAction::none;
    }
    return LoginItemAction::none;
}

void AppSettings::reconcileLoginItem()
{
    if (!m_services.loginItems)
        return;
    const bool registeredBefore
        = defaultsreading::lenientBool(m_defaults, QLatin1String(SettingsKeys::didRegisterLoginItem));
    const LoginItemStatus status = m_services.loginItems->status();
    switch (loginItemAction(m_launchAtLogin, status, registeredBefore)) {
    case LoginItemAction::registerItem:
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
    // The flag is up only around the setter, which otherwise registers or removes the login item;
    // here the system's state is the source and must not be acted on. It has to come down again,
    // or later changes by the user would not reach the system.
    setSuppressLaunchAtLoginSideEffect(true);
    setLaunchAtLogin(value);
    setSuppressLaunchAtLoginSideEffect(false);
}

QStringList AppSettings::preferredLanguages(const UserDefaults& defaults)
{
    const auto own = defaultsreading::stringList(defaults, QLatin1String(SettingsKeys::appleLanguages));
    // An empty stored list is treated like a missing one, so the system's languages apply.
    if (own && !own->isEmpty())
        return *own;
    return QLocale::system().uiLanguages();
}

bool AppSettings::defaultSearchWhileConverting(const QStringList& languages)
{
    if (languages.isEmpty())
        return false;
    // Only the first language counts: "ja_JP" gives true, but "en-US" followed by "ja" gives
    // false.
    QString identifier = languages.first();
    identifier.replace(u'_', u'-');
    // The language code is the first subtag; an encoding or modifier ("ja-JP.UTF-8", "ja@x") ends it too.
    const QString code = identifier.section(u'-', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    if (code.size() < 2 || code.size() > 8)
        return false;
    for (QChar c : code) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return code == QLatin1String("ja");
}

} // namespace tovanel
