/*
 * Checks the rules behind the settings window: its tabs, its minimum width, the texts and choices
 * of the general page, the relaunch command, and the reading of desktop entries. Most tests
 * compare a function's result with a fixed value. The relaunch test goes further and runs the
 * command on a script in a temporary folder.
 */
#include "settings/DesktopEntryName.h"
#include "settings/GeneralSettingsRules.h"
#include "settings/SettingsNavigation.h"
#include "settings/SettingsTab.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

TEST(SettingsTabs, TableOfCasesTitlesSymbolsAndIdentifiers)
{
    struct Row {
        SettingsTab tab;
        const char* title;
        const char* symbol;
        const char* identifier;
    };
    const Row rows[] = {
        {SettingsTab::general, "General", "gearshape", "settings.tab.general"},
        {SettingsTab::shortcuts, "Shortcuts", "command", "settings.tab.shortcuts"},
        {SettingsTab::paste, "Paste", "doc.on.clipboard", "settings.tab.paste"},
        {SettingsTab::storage, "Storage", "internaldrive", "settings.tab.storage"},
        {SettingsTab::privacy, "Privacy", "hand.raised", "settings.tab.privacy"},
        {SettingsTab::about, "About", "info.circle", "settings.tab.about"},
    };
    // Stops the test when the count differs, because the loop indexes both lists up to 6.
    ASSERT_EQ(allSettingsTabs().size(), 6);
    for (int index = 0; index < 6; ++index) {
        const Row& row = rows[index];
        EXPECT_EQ(allSettingsTabs().at(index), row.tab);
        EXPECT_EQ(settingsTabTitle(row.tab), QString::fromUtf8(row.title));
        EXPECT_EQ(settingsTabSymbol(row.tab), QString::fromUtf8(row.symbol));
        EXPECT_EQ(settingsTabIdentifier(row.tab), QString::fromUtf8(row.identifier));
    }
}

TEST(SettingsTabs, NavigationStartsAtGeneralAndAnnouncesEveryWrite)
{
    SettingsNavigation navigation;
    EXPECT_EQ(navigation.tab(), SettingsTab::general);
    int announced = 0;
    QObject::connect(&navigation, &SettingsNavigation::tabChanged, [&] { ++announced; });
    navigation.setTab(SettingsTab::privacy);
    // Choosing the tab that is already open still announces, so the count below is 2.
    navigation.setTab(SettingsTab::privacy);
    EXPECT_EQ(navigation.tab(), SettingsTab::privacy);
    EXPECT_EQ(announced, 2);
}

TEST(SettingsTabs, MinimumWidthRoundsEachTitleUpAndStaysBetween480And640)
{
    // Six titles of 40.2 points: 6 × (41 + 18) + 5 × 2 + 40 = 404, raised to 480.
    EXPECT_EQ(settingsMinimumWidth(QList<double>(6, 40.2)), 480);
    // Six of 70.01: 6 × (71 + 18) + 10 + 40 = 584.
    EXPECT_EQ(settingsMinimumWidth(QList<double>(6, 70.01)), 584);
    // Whole widths are not rounded up further: 6 × (70 + 18) + 50 = 578.
    EXPECT_EQ(settingsMinimumWidth(QList<double>(6, 70.0)), 578);
    // 6 × (200 + 18) + 50 = 1358, lowered to the upper bound of 640.
    EXPECT_EQ(settingsMinimumWidth(QList<double>(6, 200)), 640);
}

TEST(SettingsTabs, VersionStringFallsBackAndLeavesOutAnEmptyOrRepeatedBuild)
{
    using V = std::optional<QString>;
    // A missing version falls back to 0.1.0. The build is added only when it is present, not empty
    // and different from the version.
    EXPECT_EQ(settingsVersionString(V(), V()), QStringLiteral("0.1.0"));
    EXPECT_EQ(settingsVersionString(V("1.2.0"), V()), QStringLiteral("1.2.0"));
    EXPECT_EQ(settingsVersionString(V("1.2.0"), V("")), QStringLiteral("1.2.0"));
    EXPECT_EQ(settingsVersionString(V("1.2.0"), V("1.2.0")), QStringLiteral("1.2.0"));
    EXPECT_EQ(settingsVersionString(V("1.2.0"), V("417")), QStringLiteral("1.2.0 (build 417)"));
    EXPECT_EQ(settingsVersionString(V(), V("9")), QStringLiteral("0.1.0 (build 9)"));
}

TEST(GeneralSettingsRules, CaptureAndTrayIconSubtitlesFollowTheirState)
{
    using namespace GeneralSettingsRules;
    EXPECT_EQ(captureSubtitle(true), QStringLiteral("Capturing. New clips are saved to your history."));
    EXPECT_EQ(captureSubtitle(false), QStringLiteral("Paused. New clips aren’t saved; your history stays put."));
    // Both combos have the same numbers, so the empty name alone marks the shortcut as not set and
    // locks the icon.
    EXPECT_TRUE(trayIconLocked(HotKeyCombo {49, 2048, QString()}));
    EXPECT_FALSE(trayIconLocked(HotKeyCombo {49, 2048, QStringLiteral("Space")}));
    EXPECT_EQ(trayIconSubtitle(true),
        QStringLiteral("Stays on while no global shortcut is set. It’s the only way to open Tovanel."));
    EXPECT_EQ(trayIconSubtitle(false), QStringLiteral("Keep the Tovanel icon in the tray."));
    EXPECT_EQ(themeEntry(ThemeID::ember), QStringLiteral("Ember · warm"));
}

TEST(GeneralSettingsRules, WebSearchSubtitleShowsTheEffectiveChordOrNone)
{
    using namespace GeneralSettingsRules;
    PopupBindings bindings;
    // Untouched bindings show the default chord.
    EXPECT_EQ(webSearchSubtitle(bindings), QStringLiteral("Engine used when you search the web for a text clip (⌘L)."));
    PopupChord rebound;
    // The key is given in lower case but shown as G. With all four modifiers set, the text also
    // pins their order, whatever the order of assignment.
    rebound.key = QStringLiteral("g");
    rebound.command = true;
    rebound.option = true;
    rebound.shift = true;
    rebound.control = true;
    bindings.assign(rebound, PopupShortcut::webSearch);
    EXPECT_EQ(
        webSearchSubtitle(bindings), QStringLiteral("Engine used when you search the web for a text clip (⌃⌥⇧⌘G)."));
    // Without a chord the parentheses go too, along with the space before them.
    bindings.unbind(PopupShortcut::webSearch);
    EXPECT_EQ(webSearchSubtitle(bindings), QStringLiteral("Engine used when you search the web for a text clip."));
}

TEST(GeneralSettingsRules, LanguagePickerOffersOnlyShippedLanguages)
{
    using namespace GeneralSettingsRules;
    EXPECT_EQ(languageChoices({QStringLiteral("en")}), (QList<AppLanguage> {AppLanguage::system, AppLanguage::en}));
    // In the language list's order, whatever the order of the files.
    EXPECT_EQ(languageChoices({QStringLiteral("ko"), QStringLiteral("zh-Hans"), QStringLiteral("en")}),
        (QList<AppLanguage> {AppLanguage::system, AppLanguage::en, AppLanguage::zhHans, AppLanguage::ko}));
    // A stored choice that has no shipped language is shown as the system default, since the
    // picker has no entry for it.
    EXPECT_EQ(shownLanguage(AppLanguage::de, {QStringLiteral("en")}), AppLanguage::system);
    EXPECT_EQ(shownLanguage(AppLanguage::en, {QStringLiteral("en")}), AppLanguage::en);
    // A relaunch is pending only while the two languages differ.
    EXPECT_FALSE(relaunchPending(AppLanguage::en, AppLanguage::en));
    EXPECT_TRUE(relaunchPending(AppLanguage::system, AppLanguage::en));
}

TEST(GeneralSettingsRules, RelaunchWaitsForTheProcessAndStartsAPathWithShellCharactersAsIs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Spaces, both kinds of quotes, a dollar sign, a semicolon and backticks would each be
    // interpreted if the path were pasted into shell text.
    const QString dir = folder.filePath(QStringLiteral("a dir with 'quotes' \"and\" $HOME; `x`"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/run me.sh");
    // Lies outside the oddly named folder, so the script can name it in plain single quotes.
    const QString marker = folder.filePath(QStringLiteral("started"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
    // The script has to be closed before it runs: that flushes its content, and Linux refuses to
    // execute a file that is still open for writing.
    script.close();
    // The owner's execute permission is needed because the script is started as a program.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A process that has already ended: the wait is over at once.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForFinished());
    // QProcess gives 0 as the id when no process is running, so another number is passed in that
    // case.
    const GeneralSettingsRules::RelaunchCommand command
        = GeneralSettingsRules::relaunchCommand(ended.processId() > 0 ? ended.processId() : 999999, program);
    EXPECT_EQ(command.program, QStringLiteral("/bin/sh"));
    // The path travels as an argument of its own and must not appear in the text at index 1, so
    // the shell does not parse it.
    EXPECT_EQ(command.arguments.last(), program);
    EXPECT_FALSE(command.arguments.at(1).contains(program));
    // Waits for the command to end. The marker is checked right afterwards, so the program must
    // have run by then.
    EXPECT_EQ(QProcess::execute(command.program, command.arguments), 0);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST(DesktopEntryName, IdentityAndTheNameChain)
{
    // An entry's identity is its path below one of these folders.
    const QStringList folders {
        QStringLiteral("/home/u/.local/share/applications"), QStringLiteral("/usr/share/applications")};
    using DesktopEntryName::fileIdentity;
    EXPECT_EQ(fileIdentity(QStringLiteral("/usr/share/applications/org.gnome.Editor.desktop"), folders),
        QStringLiteral("org.gnome.Editor"));
    // The subfolder becomes part of the identity, with a dash in place of the slash: kde/kate
    // gives kde-kate.
    EXPECT_EQ(
        fileIdentity(QStringLiteral("/usr/share/applications/kde/kate.desktop"), folders), QStringLiteral("kde-kate"));
    // Outside the listed folders the bare file name is used, and a file without the .desktop
    // suffix has no identity at all.
    EXPECT_EQ(fileIdentity(QStringLiteral("/opt/tool/tool.desktop"), folders), QStringLiteral("tool"));
    EXPECT_EQ(fileIdentity(QStringLiteral("/opt/tool/tool.txt"), folders), std::nullopt);

    // The French name sits in an action's group, not in the main one, so it must not be taken for
    // the application's name.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n"
                                         "Name[de_AT]=Editor AT\n[Desktop Action new]\nName[fr]=Nouveau\n");
    using DesktopEntryName::applicationName;
    const QString fallback = QStringLiteral("base");
    EXPECT_EQ(applicationName(entry, QStringLiteral("de_AT"), fallback), QStringLiteral("Editor AT"));
    // There is no de_DE entry, so the lookup falls back to the language alone, de.
    EXPECT_EQ(applicationName(entry, QStringLiteral("de_DE"), fallback), QStringLiteral("Bearbeiter"));
    // The main group has nothing for French, so the name without a locale is used.
    EXPECT_EQ(applicationName(entry, QStringLiteral("fr_FR"), fallback), QStringLiteral("Editor"));
    EXPECT_EQ(
        applicationName(QStringLiteral("[Desktop Entry]\nExec=x\n"), QStringLiteral("fr_FR"), fallback), fallback);
    // An entry of another type is not an application, even though it has a name; a missing type,
    // as in the case above, is accepted.
    EXPECT_EQ(
        applicationName(QStringLiteral("[Desktop Entry]\nType=Link\nName=Site\n"), QStringLiteral("en"), fallback),
        std::nullopt);
    // Markup characters must pass through unchanged in both the identity and the name.
    EXPECT_EQ(DesktopEntryName::chosenApplication(QStringLiteral("/usr/share/applications/A&B <b>.desktop"),
                  QStringLiteral("[Desktop Entry]\nName=<b>A&B</b>\n"), folders, QStringLiteral("en_US")),
        (ContextAppSource {QStringLiteral("A&B <b>"), QStringLiteral("<b>A&B</b>")}));
}

// The pills share the bar equally: the window is at least wide enough for the widest title at the least size the
// pills shrink titles to, whatever the sum of the titles asks (a long Spanish "Almacenamiento" among short ones).
TEST(SettingsWindowRules, TheWidestTitleFitsItsEqualPill)
{
    // 85% of the widest title, times the number of pills, plus 32 and 10: 6 × 85 + 42 = 552.
    EXPECT_EQ(settingsMinimumWidthForEqualPills(100, 6), std::ceil(6 * 85.0 + 32 + 10));
    EXPECT_EQ(settingsMinimumWidthForEqualPills(50, 6), std::ceil(6 * 42.5 + 32 + 10));
    // 6 × 102 + 42 = 654, which is above the 640 that bounds the other rule.
    EXPECT_GT(settingsMinimumWidthForEqualPills(120, 6), 640) << "not held to the sum's upper bound";
    // A single pill has no gap beside it, so the 10 falls away and 32 remains.
    EXPECT_EQ(settingsMinimumWidthForEqualPills(0, 1), 32);
}
