/*
 * Checks the general settings page from both sides: a click in the page must reach AppSettings at
 * once, and a value set on AppSettings must show up in the page. View and test share one settings
 * object over an in-memory store, so nothing is refreshed or saved in between. Controls are found
 * by object name or row title. The painter test builds a whole SettingsView instead, because it is
 * about scrolling, and the language tests supply services that say which translations exist and
 * what a relaunch does.
 */
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/GeneralSettingsView.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/SettingsSmallButton.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/ShowAtCard.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

class GeneralSettingsViewTests : public ::testing::Test {
protected:
    std::unique_ptr<GeneralSettingsView> makeView(GeneralSettingsServices services = {})
    {
        // An empty list counts as not given, so a test that does not care about languages still
        // gets a picker with English to offer.
        if (services.shippedLanguages.isEmpty())
            services.shippedLanguages = {QStringLiteral("en")};
        auto view = std::make_unique<GeneralSettingsView>(settings, std::move(services));
        ViewEnvironment::setOverride(view.get(), [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        view->resize(520, 1600);
        // isVisible is true when the widget and its parents are shown, so the view has to be shown
        // before a test can ask about a row in it.
        view->show();
        return view;
    }

    static void click(QAbstractButton* button) { button->click(); }

    static QString subtitle(SettingRow* row)
    {
        return QTextDocumentFragment::fromHtml(row->subtitleLabel()->text()).toPlainText();
    }

    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
};

} // namespace

TEST_F(GeneralSettingsViewTests, EachSwitchStoresItsSettingAtOnceAndFollowsOutsideChanges)
{
    // Getter and setter are member pointers, which lets one loop drive all the switches. A null
    // key skips the look into the store and leaves the other checks in place.
    struct Case {
        const char* name; // object name, or the row title for switches without one
        const char* key;
        bool (AppSettings::*read)() const;
        void (AppSettings::*write)(bool);
    };
    const Case cases[] = {
        {"settings.captureEnabledToggle", "captureEnabled", &AppSettings::captureEnabled,
            &AppSettings::setCaptureEnabled},
        {"settings.playSoundWhenCopyingToggle", "playSoundWhenCopying", &AppSettings::playSoundWhenCopying,
            &AppSettings::setPlaySoundWhenCopying},
        {"settings.enterCopiesToggle", "enterCopiesInsteadOfPastes", &AppSettings::enterCopiesInsteadOfPastes,
            &AppSettings::setEnterCopiesInsteadOfPastes},
        {"Reduce transparency", nullptr, &AppSettings::reduceTransparency, &AppSettings::setReduceTransparency},
        {"Show side preview", "sidePreviewEnabled", &AppSettings::sidePreviewEnabled,
            &AppSettings::setSidePreviewEnabled},
        {"Grid view for images, files & colors", "gridViewEnabled", &AppSettings::gridViewEnabled,
            &AppSettings::setGridViewEnabled},
        {"settings.largeImageThumbnailsToggle", "largeImageThumbnailsInAllTypes",
            &AppSettings::largeImageThumbnailsInAllTypes, &AppSettings::setLargeImageThumbnailsInAllTypes},
        {"settings.typeIconsToggle", "hideTypeIcons", &AppSettings::hideTypeIcons, &AppSettings::setHideTypeIcons},
        {"settings.collectionMarkersToggle", "showCollectionMarkers", &AppSettings::showCollectionMarkers,
            &AppSettings::setShowCollectionMarkers},
        {"settings.followAppScopeToggle", "followAppScope", &AppSettings::followAppScope,
            &AppSettings::setFollowAppScope},
        {"settings.launchAtLoginToggle", "launchAtLogin", &AppSettings::launchAtLogin, &AppSettings::setLaunchAtLogin},
        {"settings.trayIconToggle", "showMenuBarIcon", &AppSettings::showMenuBarIcon, &AppSettings::setShowMenuBarIcon},
        {"settings.searchWhileConvertingToggle", nullptr, &AppSettings::searchWhileConverting,
            &AppSettings::setSearchWhileConverting},
    };
    const auto view = makeView();
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // Lookup goes by object name first. A title such as Reduce transparency is not an object
        // name, so for it the row of that title is found and its trailing widget taken.
        TovanelToggle* toggle = view->control<TovanelToggle>(name);
        if (!toggle && view->row(name))
            toggle = qobject_cast<TovanelToggle*>(view->row(name)->trailing());
        ASSERT_NE(toggle, nullptr) << c.name;
        // The start value is read rather than assumed, so the loop works for a switch that is on
        // by default as well as for one that is off.
        const bool before = (settings.*c.read)();
        EXPECT_EQ(toggle->isOn(), before) << c.name;
        click(toggle);
        EXPECT_EQ((settings.*c.read)(), !before) << c.name;
        if (c.key) {
            EXPECT_EQ(defaults.value(QString::fromUtf8(c.key)), DefaultsValue(!before))
                << c.name << " is stored at once";
        }
        (settings.*c.write)(before);
        // Writing the old value past the toggle serves twice: the toggle must follow, and the
        // setting is back where it was before the next case.
        EXPECT_EQ(toggle->isOn(), before) << c.name << " follows a change made elsewhere";
    }
}

TEST_F(GeneralSettingsViewTests, PickersSegmentsCardsAndResetWriteTheirSettings)
{
    const auto view = makeView();
    auto* engines = view->control<SettingsPicker>(QStringLiteral("settings.webSearchEnginePicker"));
    ASSERT_NE(engines, nullptr);
    EXPECT_EQ(engines->labels(), (QStringList {"Google", "DuckDuckGo", "Bing", "Off"}));
    // Four labels but five entries: labels() leaves the separator out, count() includes it.
    EXPECT_EQ(engines->count(), 5) << "a separator stands before Off";
    engines->choose(static_cast<int>(WebSearchEngine::Off));
    EXPECT_EQ(settings.webSearchEngine(), WebSearchEngine::Off);
    settings.setWebSearchEngine(WebSearchEngine::Bing);
    EXPECT_EQ(engines->currentText(), QStringLiteral("Bing"));

    auto* themes = view->control<SettingsPicker>(QStringLiteral("settings.themePicker"));
    EXPECT_EQ(themes->labels().first(), QStringLiteral("Graphite · neutral"));
    themes->choose(static_cast<int>(ThemeID::iris));
    EXPECT_EQ(settings.themeID(), ThemeID::iris);

    auto* weight = view->control<SegmentedControl>(QStringLiteral("settings.listTextWeight"));
    ASSERT_EQ(weight->count(), 3);
    EXPECT_EQ(weight->segment(0)->text(), QStringLiteral("Bold"));
    EXPECT_EQ(weight->segment(2)->text(), QStringLiteral("Regular"));
    click(weight->segment(2));
    EXPECT_EQ(settings.listTextWeight(), ListTextWeight::lightest);
    EXPECT_EQ(weight->accessibleName(), QStringLiteral("List text boldness"));

    auto* centered = view->control<ShowAtCard>(QStringLiteral("settings.showAt.centered"));
    ASSERT_NE(centered, nullptr);
    click(centered);
    EXPECT_EQ(settings.showWindowAt(), WindowPosition::centered);
    EXPECT_TRUE(centered->isSelected());
    // The view runs with reduced motion, so the amount is expected at its end value right after
    // the click, with no steps in between.
    EXPECT_EQ(centered->selectionAmount(), 1.0);
    settings.setShowWindowAt(WindowPosition::atCursor);
    EXPECT_FALSE(centered->isSelected());
    EXPECT_EQ(centered->selectionAmount(), 0.0);

    // The reset is a counter, not a flag: a second reset is a change too, and the test compares
    // with the count before the click.
    const quint64 tick = settings.popupLayoutResetTick();
    click(view->control<SettingsSmallButton>(QStringLiteral("settings.windowLayoutReset")));
    EXPECT_EQ(settings.popupLayoutResetTick(), tick + 1);
}

TEST_F(GeneralSettingsViewTests, SubtitlesFollowCaptureAndTheWebSearchChord)
{
    const auto view = makeView();
    SettingRow* capture = view->row(QStringLiteral("Capture clipboard history"));
    EXPECT_EQ(subtitle(capture), QStringLiteral("Capturing. New clips are saved to your history."));
    settings.setCaptureEnabled(false);
    EXPECT_EQ(subtitle(capture), QStringLiteral("Paused. New clips aren’t saved; your history stays put."));

    SettingRow* web = view->row(QStringLiteral("Search the web with"));
    EXPECT_EQ(subtitle(web), QStringLiteral("Engine used when you search the web for a text clip (Ctrl+L)."));
    // Takes one shortcut away from default-constructed bindings. The chord in brackets then goes,
    // and no gap is left before the full stop.
    PopupBindings unbound;
    unbound.unbind(PopupShortcut::webSearch);
    settings.setPopupBindings(unbound);
    EXPECT_EQ(subtitle(web), QStringLiteral("Engine used when you search the web for a text clip."));
}

TEST_F(GeneralSettingsViewTests, TheTrayIconSwitchIsLockedWhileNoGlobalShortcutIsSet)
{
    const auto view = makeView();
    auto* toggle = view->control<TovanelToggle>(QStringLiteral("settings.trayIconToggle"));
    SettingRow* row = view->row(QStringLiteral("Show tray icon"));
    const auto opacity = [&] { return toggle->fade(); };
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_EQ(opacity(), 1.0);
    EXPECT_EQ(subtitle(row), QStringLiteral("Keep the Tovanel icon in the tray."));

    // A combo of zeros without a label counts as no shortcut. The switch is then disabled and
    // dimmed to 0.45, since turning the icon off would leave no way to open the app.
    settings.setHotKeyCombo(HotKeyCombo {0, 0, QString()});
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(opacity(), 0.45);
    EXPECT_EQ(
        subtitle(row), QStringLiteral("Stays on while no global shortcut is set. It’s the only way to open Tovanel."));
    const bool shown = settings.showMenuBarIcon();
    // Qt ignores click() on a disabled button, so the toggle gets no chance to write. The value is
    // read beforehand because the test does not assume that it is on.
    click(toggle);
    EXPECT_EQ(settings.showMenuBarIcon(), shown) << "a locked switch writes nothing";

    settings.setHotKeyCombo(HotKeyCombo {49, 2048, QStringLiteral("Space")});
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_EQ(subtitle(row), QStringLiteral("Keep the Tovanel icon in the tray."));
}

// The switch once sat in a container with an opacity effect of its own: two nested effects, which Qt paints with a
// second painter on a device the first still holds ("QPainter::begin: A paint device can only be painted by one
// painter at a time"), so the switch vanished from the row as the tab scrolled to it.
TEST_F(GeneralSettingsViewTests, TheTrayIconRowScrollsIntoViewWithOnePainter)
{
    // The message handler below is a plain function pointer, and a lambda turned into one cannot
    // capture, so the list is static. It is cleared because a static keeps its content if the test
    // runs twice in one process.
    static QStringList painterWarnings;
    painterWarnings.clear();
    SettingsNavigation navigation;
    SettingsView window(
        settings, navigation, {{SettingsTab::general, [this] { return new GeneralSettingsView(settings, {}); }}});
    window.resize(480, 460);
    window.show();
    // While installed, this handler takes all Qt messages and keeps those that begin with
    // QPainter::, without passing any on. An assertion that left the test before the handler is
    // put back would keep it active for later tests, so none stands in between.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
              if (text.startsWith(QLatin1String("QPainter::")))
                  painterWarnings.append(text);
          });
    QScrollBar* bar = window.scrollArea()->verticalScrollBar();
    // Steps of 140 are well below the window height of 460, so neighbouring stops overlap. With a
    // maximum of 300 the stops would be 0, 140 and 280.
    for (int value = 0; value <= bar->maximum(); value += 140) {
        bar->setValue(value);
        // Painting happens in the event loop, and one round may post new events, so several rounds
        // are run at each stop.
        for (int turn = 0; turn < 4; ++turn)
            QApplication::processEvents();
    }
    settings.setHotKeyCombo(HotKeyCombo {0, 0, QString()}); // locked: faded and disabled too
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneralSettingsViewTests, LanguagePickerAndTheRelaunchPrompt)
{
    int relaunches = 0;
    GeneralSettingsServices services;
    services.shippedLanguages = {QStringLiteral("en")};
    // The prompt compares the stored language with this one. Here de is stored and system in use,
    // so the prompt shows although the picker, which cannot offer de, reads System Default.
    services.languageAtStart = AppLanguage::system;
    services.relaunch = [&] { ++relaunches; };
    settings.setLanguage(AppLanguage::de); // stored but not shipped
    const auto view = makeView(services);
    auto* picker = view->control<SettingsPicker>(QStringLiteral("settings.languagePicker"));
    EXPECT_EQ(picker->labels(), (QStringList {QStringLiteral("System Default"), QStringLiteral("English")}));
    EXPECT_EQ(picker->currentText(), QStringLiteral("System Default"));

    SettingRow* relaunch = view->row(QStringLiteral("Relaunch to apply"));
    EXPECT_TRUE(relaunch->isVisible()) << "the stored language differs from the one in use";
    // Chooses the entry already displayed. It must still be written, for the store holds de until
    // then; afterwards both languages are system and the prompt goes.
    picker->choose(static_cast<int>(AppLanguage::system));
    EXPECT_EQ(settings.language(), AppLanguage::system);
    EXPECT_FALSE(relaunch->isVisible());
    picker->choose(static_cast<int>(AppLanguage::en));
    EXPECT_TRUE(relaunch->isVisible());
    click(view->control<SettingsSmallButton>(QStringLiteral("settings.relaunch")));
    EXPECT_EQ(relaunches, 1);

    // A new view (after a tab switch) still shows the prompt.
    const auto again = makeView(services);
    // Nothing is handed over from the first view: en is stored, languageAtStart is still system,
    // and comparing them brings the prompt back.
    EXPECT_TRUE(again->row(QStringLiteral("Relaunch to apply"))->isVisible());
}

// With every translation in the tree the picker offers all nine entries in the language list's order, whatever
// order the codes come in, each language named in its own language and never translated.
TEST_F(GeneralSettingsViewTests, LanguagePickerOffersEveryShippedLanguageInItsOwnName)
{
    GeneralSettingsServices services;
    // The codes come in with de first and en second, while the picker is expected to put System
    // Default and English first and Deutsch sixth, so the order is the picker's own.
    services.shippedLanguages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")};
    const auto view = makeView(services);
    auto* picker = view->control<SettingsPicker>(QStringLiteral("settings.languagePicker"));
    EXPECT_EQ(picker->labels(),
        (QStringList {QStringLiteral("System Default"), QStringLiteral("English"), QStringLiteral("日本語"),
            QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("Deutsch"),
            QStringLiteral("Français"), QStringLiteral("Español"), QStringLiteral("한국어")}));
    picker->choose(static_cast<int>(AppLanguage::zhHant));
    EXPECT_EQ(settings.language(), AppLanguage::zhHant);
    // What the next start reads to choose the translation.
    EXPECT_EQ(AppSettings::preferredLanguages(defaults), QStringList {QStringLiteral("zh-Hant")});
}
