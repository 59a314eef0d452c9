/*
 * Covers what AppSettings does outside its own values: applying the appearance, writing the
 * application's language list and keeping the login item in step with the setting. Fakes record
 * the calls, and a callback stands in for the real appearance change. At start, reconcileLoginItem
 * compares the setting, the status of the service and the memory of an earlier registration, then
 * registers, adopts the outside state or does nothing. The remaining tests exercise the XDG
 * autostart entry as a real file in a temporary folder.
 */
#include "SettingsTestSupport.h"
#include "settings/SettingsKeys.h"
#include "settings/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::FakeLoginItems;
using tovanel::testing::InMemoryUserDefaults;

namespace {

// Store and login items belong to the fixture and not to the settings, so each call of make() acts
// like another start of the application on the same stored state. The callback captures this, so
// settings from make() must not outlive the fixture.
struct Fixture {
    InMemoryUserDefaults store;
    std::shared_ptr<FakeLoginItems> loginItems = std::make_shared<FakeLoginItems>();
    QList<AppTheme> appearances;

    std::unique_ptr<AppSettings> make()
    {
        AppSettingsServices services;
        services.loginItems = loginItems;
        services.applyAppearance = [this](AppTheme theme) { appearances << theme; };
        return std::make_unique<AppSettings>(store, QStringList {}, services);
    }
};

} // namespace

TEST(AppSettingsSideEffects, ThemeIsStoredBeforeTheAppearanceChanges)
{
    Fixture f;
    auto settings = f.make();
    EXPECT_TRUE(f.appearances.isEmpty()) << "construction applies nothing";
    AppSettingsServices services;
    QString storedAtApply;
    // The callback reads the store at the moment the appearance is applied. If the theme were
    // stored afterwards, this would find no value and leave the text empty.
    services.applyAppearance = [&](AppTheme) { storedAtApply = f.store.stringValue("theme").value_or(QString()); };
    AppSettings observed(f.store, {}, services);
    observed.setTheme(AppTheme::dark);
    EXPECT_EQ(storedAtApply, "dark");

    // The theme was system already, and setting it again still applies it. The explicit
    // applyAppearance then applies the current theme once more, which makes two entries.
    settings->setTheme(AppTheme::system);
    settings->applyAppearance();
    EXPECT_EQ(f.appearances, (QList {AppTheme::system, AppTheme::system}));
}

TEST(AppSettingsSideEffects, LanguageWritesTheApplicationsOwnList)
{
    Fixture f;
    auto settings = f.make();
    settings->setLanguage(AppLanguage::zhHant);
    // A chosen language becomes a list with one entry. For system the list is removed, so the
    // desktop's languages count again, while the choice itself stays under TovanelLanguage.
    EXPECT_EQ(f.store.value("AppleLanguages"), DefaultsValue(DefaultsValue::Array {DefaultsValue("zh-Hant")}));
    settings->setLanguage(AppLanguage::system);
    EXPECT_FALSE(f.store.contains("AppleLanguages"));
    EXPECT_EQ(f.store.value("TovanelLanguage"), DefaultsValue("system"));
}

TEST(AppSettingsSideEffects, LoginItemDecisionTable)
{
    using S = LoginItemStatus;
    using A = AppSettings::LoginItemAction;
    // Registration happens only for a wanted item that was never registered before. If it was
    // registered once and is now missing, it was removed elsewhere, so the setting goes off
    // instead of the item coming back. An enabled item turns the setting on, and one that still
    // requires approval counts as off. No action results when setting and status already agree.
    const struct {
        S status;
        bool wanted;
        bool registeredBefore;
        A action;
    } cases[] = {
        {S::notRegistered, true, false, A::registerItem},
        {S::notFound, true, false, A::registerItem},
        {S::notRegistered, true, true, A::adoptOff},
        {S::notFound, true, true, A::adoptOff},
        {S::notRegistered, false, true, A::none},
        {S::enabled, true, false, A::none},
        {S::enabled, false, true, A::adoptOn},
        {S::requiresApproval, true, true, A::adoptOff},
        {S::requiresApproval, false, false, A::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppSettings::loginItemAction(c.wanted, c.status, c.registeredBefore), c.action)
            << int(c.status) << c.wanted << c.registeredBefore;
    }
}

TEST(AppSettingsSideEffects, LoginItemLifecycle)
{
    // The blocks below build on each other through this one fixture: the stored setting, the
    // registration memory and the call counts carry over, so their order matters.
    Fixture f;
    {
        // A fresh installation registers itself once.
        auto settings = f.make();
        // In an empty store launchAtLogin defaults to true and no registration is remembered,
        // which is the case that registers.
        settings->reconcileLoginItem();
        EXPECT_EQ(f.loginItems->registerCalls, 1);
        EXPECT_EQ(f.store.value("didRegisterLoginItem"), DefaultsValue(true));

        // Turning it off unregisters and keeps the memory of the registration.
        settings->setLaunchAtLogin(false);
        EXPECT_EQ(f.loginItems->unregisterCalls, 1);
        EXPECT_EQ(f.store.value("didRegisterLoginItem"), DefaultsValue(true));
    }
    {
        // Next start: not registered and not wanted: nothing happens.
        auto settings = f.make();
        settings->reconcileLoginItem();
        EXPECT_EQ(f.loginItems->registerCalls, 1);
        EXPECT_FALSE(settings->launchAtLogin());

        // An explicit choice by the user goes to the service at once and is not held back by the
        // remembered registration.
        settings->setLaunchAtLogin(true);
        EXPECT_EQ(f.loginItems->registerCalls, 2);
    }
    {
        // The user removed the entry in the session settings: the setting follows, without asking the service.
        f.loginItems->currentStatus = LoginItemStatus::notRegistered;
        auto settings = f.make();
        settings->reconcileLoginItem();
        EXPECT_FALSE(settings->launchAtLogin());
        // The suppression is lifted again after adopting the outside state; if it stayed on, the
        // user's next change would not reach the service. The unchanged call counts below show
        // that the adopted value was not passed on.
        EXPECT_FALSE(settings->suppressLaunchAtLoginSideEffect());
        EXPECT_EQ(f.store.value("launchAtLogin"), DefaultsValue(false));
        EXPECT_EQ(f.loginItems->registerCalls, 2);
        EXPECT_EQ(f.loginItems->unregisterCalls, 1);
    }
    {
        // Enabled elsewhere while the setting was off: the setting turns on.
        f.loginItems->currentStatus = LoginItemStatus::enabled;
        // The block before left the stored setting at false, so an enabled item is a disagreement
        // that the setting has to follow.
        auto settings = f.make();
        settings->reconcileLoginItem();
        EXPECT_TRUE(settings->launchAtLogin());
        EXPECT_EQ(f.loginItems->registerCalls, 2);
    }
    {
        f.loginItems->currentStatus = LoginItemStatus::requiresApproval;
        auto settings = f.make();
        settings->reconcileLoginItem();
        // The setting was true from the block before. An item awaiting approval will not start, so
        // the setting is turned off.
        EXPECT_FALSE(settings->launchAtLogin());
    }
}

TEST(AppSettingsSideEffects, FailedFirstRegistrationIsRetriedNextStart)
{
    Fixture f;
    f.loginItems->requestsSucceed = false;
    // The temporary settings end with the statement, so the later make() is the next start. The
    // memory is written only after a successful request; written earlier, the second start would
    // see a removed item and turn the setting off instead of trying again.
    f.make()->reconcileLoginItem();
    EXPECT_FALSE(f.store.contains("didRegisterLoginItem"));
    f.loginItems->requestsSucceed = true;
    f.make()->reconcileLoginItem();
    EXPECT_EQ(f.loginItems->registerCalls, 2);
    EXPECT_EQ(f.store.value("didRegisterLoginItem"), DefaultsValue(true));
}

TEST(XdgAutostartLoginItem, EntryLifecycle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The autostart folder does not exist yet, so registering has to create it. The program path
    // holds a space, a quote, a dollar sign and a percent sign, each of which needs care in an
    // Exec line.
    XdgAutostartLoginItem item(dir.path() + "/autostart", "/opt/My Apps/to\"va$nel%x");
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(item.registerApp());
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);
    EXPECT_EQ(item.entryPath(), dir.path() + "/autostart/io.tovanel.Tovanel.desktop");

    QFile file(item.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(file.readAll());
    file.close();
    // Quote and dollar sign are escaped twice, once for the quoted argument and once for the
    // string value of the desktop file, hence two backslashes. The percent sign is doubled because
    // a single one would start a field code such as %x.
    EXPECT_TRUE(contents.contains(R"(Exec="/opt/My Apps/to\\"va\\$nel%%x")")) << contents.toStdString();

    // Disabled by the session's own settings reads as not registered.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The complete entry is written back with one line added, so the changed status can come only
    // from Hidden=true and not from a damaged file.
    file.write(contents.toUtf8() + "Hidden=true\n");
    file.close();
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);

    EXPECT_TRUE(item.unregisterApp());
    EXPECT_FALSE(QFile::exists(item.entryPath()));
    // Unregistering without a file succeeds too, so the call can be repeated.
    EXPECT_TRUE(item.unregisterApp());
}

TEST(XdgAutostartLoginItem, RefusesAPathThatWouldBreakTheEntry)
{
    QTemporaryDir dir;
    // A line break in the path would end the Exec line, and the rest would be read as a key of its
    // own, here one that disables the entry. Registration fails and leaves no file behind.
    XdgAutostartLoginItem item(dir.path(), "/tmp/a\nHidden=true");
    EXPECT_FALSE(item.registerApp());
    EXPECT_FALSE(QFile::exists(item.entryPath()));
}

TEST(XdgAutostartLoginItem, WlrootsCompositorsAreToldFromTheirEnvironment)
{
    struct Case {
        QMap<QString, QString> variables;
        bool starts;
    };
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY");
    // Entries count as not started only if a Wayland display is set and something else points to
    // such a compositor: its own variable, or a name in XDG_CURRENT_DESKTOP. SWAYSOCK alone is
    // therefore not enough, and "labwc:wlroots" matches although it holds two names separated by a
    // colon.
    const QList<Case> cases {
        {{}, true}, // X11: the session decides, as it always did
        {{{QStringLiteral("SWAYSOCK"), QStringLiteral("/run/sway.sock")}}, true}, // no Wayland display
        {{{wayland, QStringLiteral("wayland-1")}, {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME")}},
            true},
        {{{wayland, QStringLiteral("wayland-0")}, {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE")}},
            true},
        {{{wayland, QStringLiteral("wayland-1")}, {QStringLiteral("SWAYSOCK"), QStringLiteral("/run/sway.sock")}},
            false},
        {{{wayland, QStringLiteral("wayland-1")}, {QStringLiteral("HYPRLAND_INSTANCE_SIGNATURE"), QStringLiteral("x")}},
            false},
        {{{wayland, QStringLiteral("wayland-0")},
             {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("labwc:wlroots")}},
            false},
        {{{wayland, QStringLiteral("wayland-1")}, {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("Hyprland")}},
            false},
    };
    for (const Case& example : cases) {
        // A default-constructed QProcessEnvironment is empty, so the session in which the test
        // runs cannot influence the result.
        QProcessEnvironment environment;
        for (auto it = example.variables.cbegin(); it != example.variables.cend(); ++it)
            environment.insert(it.key(), it.value());
        EXPECT_EQ(XdgAutostartLoginItem::sessionStartsEntries(environment), example.starts)
            << environment.toStringList().join(' ').toStdString();
    }
}

TEST(AppSettingsSideEffects, PreferredLanguagesPreferTheApplicationsOwnList)
{
    InMemoryUserDefaults own = tovanel::testing::storeWith(
        "AppleLanguages", DefaultsValue(DefaultsValue::Array {DefaultsValue("ja"), DefaultsValue("en")}));
    EXPECT_EQ(AppSettings::preferredLanguages(own), (QStringList {"ja", "en"}));

    // The expected list is taken from the running machine, since it differs from one desktop to
    // the next.
    const QStringList desktop = QLocale::system().uiLanguages();
    InMemoryUserDefaults none;
    EXPECT_EQ(AppSettings::preferredLanguages(none), desktop);
    // An empty list counts as no list; otherwise the application would be left without a preferred
    // language.
    InMemoryUserDefaults emptyList
        = tovanel::testing::storeWith("AppleLanguages", DefaultsValue(DefaultsValue::Array {}));
    EXPECT_EQ(AppSettings::preferredLanguages(emptyList), desktop);
    // One entry that is not text makes the whole list unusable: "ja" is not rescued from it, and
    // the desktop's list is used.
    InMemoryUserDefaults mixed = tovanel::testing::storeWith(
        "AppleLanguages", DefaultsValue(DefaultsValue::Array {DefaultsValue("ja"), DefaultsValue(1)}));
    EXPECT_EQ(AppSettings::preferredLanguages(mixed), desktop);
}
