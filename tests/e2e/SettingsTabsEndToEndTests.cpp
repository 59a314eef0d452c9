// The Shortcuts, Paste and Privacy tabs change the running application, in one launch reached through the tray's
// "Settings…": Copy rebound to Ctrl+Alt+C copies the selected clip in the popup while Ctrl+C no longer does; a plain
// letter is refused with its reason and changes nothing; "Restore previous clipboard" switched on puts back what the
// clipboard held after a paste, without a restart; the source application added as excluded (chosen by name among the
// installed applications of "Add Application…") has its copies left out, and removing its chip records them again.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "core/keys/PopupBindings.h"
#include "platform/linux/JsonFileUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

void clickAt(const QPoint& point, int button = 1)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
        QString::number(point.y()), QStringLiteral("click"), QString::number(button)});
}

QByteArray clipboardText()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"),
            QStringLiteral("UTF8_STRING")});
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

// The first place where the words read follow one another as in `phrase` (letters and digits compared).
std::optional<ScreenWord> phraseAt(const QList<ScreenWord>& words, const QStringList& phrase)
{
    for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
        bool matches = true;
        for (qsizetype j = 0; j < phrase.size() && matches; ++j)
            matches = lettersAndDigits(words.at(i + j).text) == lettersAndDigits(phrase.at(j));
        if (matches)
            return words.at(i);
    }
    return std::nullopt;
}

class SettingsTabsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
            GTEST_SKIP() << "needs trayer as the tray host";
    }

    std::optional<quint64> waitForNewWindow(const QList<quint64>& known, int timeoutMs = 20000)
    {
        return e2e::waitForNewWindow(m_tovanel->pid(), QList<quint64>(known) << m_icon, timeoutMs);
    }

    // Reads the window until the phrase shows; where it was read.
    std::optional<ScreenWord> waitForPhrase(const QRect& area, const QStringList& phrase, int timeoutMs = 20000)
    {
        std::optional<ScreenWord> found;
        waitUntil(
            [&] {
                m_lastWords = readScreenWords(area);
                found = phraseAt(m_lastWords, phrase);
                return found.has_value();
            },
            timeoutMs);
        return found;
    }

    // Scrolls the settings window down a little at a time until the phrase shows clear of its bottom edge.
    std::optional<ScreenWord> scrollTo(quint64 window, const QRect& area, const QStringList& phrase)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        for (int step = 0; step < 30; ++step) {
            m_lastWords = readScreenWords(area);
            if (const std::optional<ScreenWord> found = phraseAt(m_lastWords, phrase);
                found && found->box.bottom() < area.bottom() - 90)
                return found;
            xdotool(
                {QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.center().y())});
            xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("4"), QStringLiteral("5")});
        }
        return std::nullopt;
    }

    // Shows a tab by its pill (where the window's first reading found it) and waits until a phrase of it is read.
    bool showTab(quint64 window, const QRect& area, const QString& pill, const QStringList& phrase)
    {
        const std::optional<ScreenWord> tab = phraseAt(m_pills, {pill});
        if (!tab)
            return false;
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        clickAt(tab->box.center());
        return waitForPhrase(area, phrase).has_value();
    }

    std::optional<DefaultsValue> stored(const QString& key) const
    {
        return JsonFileUserDefaults(m_home.configHome() + QStringLiteral("/tovanel")).value(key);
    }

    PopupChord storedChord(PopupShortcut shortcut) const
    {
        const std::optional<DefaultsValue> value = stored(QStringLiteral("popupBindings"));
        if (!value || value->kind() != DefaultsValue::Kind::Data)
            return PopupBindings().chord(shortcut);
        const std::optional<PopupBindings> bindings = PopupBindings::fromJsonData(value->toData());
        return bindings ? bindings->chord(shortcut) : PopupChord();
    }

    QString joinedLastWords() const { return joinedWords(m_lastWords); }

    TovanelHome m_home;
    std::unique_ptr<TovanelProcess> m_tovanel;
    quint64 m_icon = 0;
    QList<ScreenWord> m_lastWords;
    QList<ScreenWord> m_pills;
};

TEST_F(SettingsTabsEndToEnd, RebindingRefusalRestoreAndExclusionTakeEffectInTheRunningApplication)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    // The source application's desktop file, where "Add Application…" lists it: its id is the source's identity.
    QTemporaryDir dataHome;
    ASSERT_TRUE(QDir(dataHome.path()).mkpath(QStringLiteral("applications")));
    const QString desktopFile
        = dataHome.path() + QStringLiteral("/applications/") + kPermittedId + QStringLiteral(".desktop");
    {
        QFile file(desktopFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=E2ePermitted\nExec=true\n");
    }
    ASSERT_TRUE(
        seedTexts(m_home, {QStringLiteral("settings e2e older clip"), QStringLiteral("settings e2e newer clip")}));
    SourceWindow source(kPermittedName, kPermittedId);
    QMap<QString, QString> environment = kPlainDiagnostics;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    m_tovanel = std::make_unique<TovanelProcess>(m_home, environment);
    TovanelProcess& tovanel = *m_tovanel;
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            m_icon = windows.isEmpty() ? 0 : windows.first();
            return m_icon != 0;
        },
        20000))
        << "no status item in the tray";

    // The tray's "Settings…".
    const std::optional<QRect> icon = windowGeometry(m_icon);
    ASSERT_TRUE(icon);
    clickAt(icon->center(), 3);
    const std::optional<quint64> menu = waitForNewWindow({});
    ASSERT_TRUE(menu) << "the status menu did not open";
    const std::optional<QRect> menuArea = windowGeometry(*menu);
    ASSERT_TRUE(menuArea);
    const std::optional<ScreenWord> settingsItem = waitForPhrase(*menuArea, {QStringLiteral("Settings")});
    ASSERT_TRUE(settingsItem) << joinedLastWords().toStdString();
    clickAt(settingsItem->box.center());
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*menu); }, 20000));
    const std::optional<quint64> settingsWindow = waitForNewWindow({});
    ASSERT_TRUE(settingsWindow) << "no settings window";
    const std::optional<QRect> area = windowGeometry(*settingsWindow);
    ASSERT_TRUE(area);
    ASSERT_TRUE(waitForPhrase(*area, {QStringLiteral("Storage"), QStringLiteral("Privacy")}))
        << joinedLastWords().toStdString();
    m_pills = m_lastWords;

    // Shortcuts: Copy rebound to Ctrl+Alt+C, its recorder at the row's right end (20 + 12 points in, at least 76
    // wide), level with its title (the row has no subtitle).
    ASSERT_TRUE(showTab(*settingsWindow, *area, QStringLiteral("Shortcuts"),
        {QStringLiteral("Open"), QStringLiteral("clipboard"), QStringLiteral("history")}))
        << joinedLastWords().toStdString();
    std::optional<ScreenWord> copyRow = scrollTo(
        *settingsWindow, *area, {QStringLiteral("Copy"), QStringLiteral("selected"), QStringLiteral("item")});
    ASSERT_TRUE(copyRow) << joinedLastWords().toStdString();
    const QPoint copyRecorder(area->right() - 20 - 12 - 38, copyRow->box.center().y());
    clickAt(copyRecorder);
    ASSERT_TRUE(waitForPhrase(*area, {QStringLiteral("Press"), QStringLiteral("keys")}))
        << joinedLastWords().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+c")});
    const PopupChord ctrlAltC {QStringLiteral("c"), true, true, false, false};
    EXPECT_TRUE(waitUntil([&] { return storedChord(PopupShortcut::copySelected) == ctrlAltC; }, 20000))
        << "the new Copy chord was not stored";

    // A plain letter for "Save to file" (the row below, half a subtitle line lower): refused with its reason, nothing
    // stored.
    const std::optional<ScreenWord> saveRow
        = phraseAt(m_lastWords, {QStringLiteral("Save"), QStringLiteral("to"), QStringLiteral("file")});
    ASSERT_TRUE(saveRow) << joinedLastWords().toStdString();
    clickAt(QPoint(copyRecorder.x(), saveRow->box.center().y() + 8));
    ASSERT_TRUE(waitForPhrase(*area, {QStringLiteral("Press"), QStringLiteral("keys")}))
        << joinedLastWords().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("x")});
    // The reason shows for a little over two seconds, too short a time for a loaded machine to read it off the
    // screen: the log has it.
    EXPECT_GE(tovanel.waitForLine(
                  QRegularExpression(QStringLiteral("shortcut refused: saveToFile: Add Ctrl, Super, or Alt")), 10000),
        0)
        << tovanel.logText().toStdString();
    EXPECT_EQ(storedChord(PopupShortcut::saveToFile), PopupBindings().chord(PopupShortcut::saveToFile));
    // The refusal ends the recording by itself; an Escape now would close the settings window.
    ASSERT_TRUE(waitUntil(
        [&] {
            return !phraseAt(readScreenWords(*area), {QStringLiteral("Press"), QStringLiteral("keys")});
        },
        20000));

    // In the popup, the older clip selected: Ctrl+C leaves the clipboard alone, Ctrl+Alt+C copies the clip.
    ASSERT_TRUE(source.activate());
    const QByteArray sourceText = "settings e2e from the source";
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), sourceText}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    const std::optional<quint64> popup = openPopup(tovanel);
    ASSERT_TRUE(popup.has_value()) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("Down"), 300);
    pressKeys(QStringLiteral("ctrl+c"), 1500);
    EXPECT_EQ(clipboardText(), sourceText);
    pressKeys(QStringLiteral("ctrl+alt+c"), 0);
    EXPECT_TRUE(waitUntil([&] { return clipboardText() == "settings e2e newer clip"; }, 20000))
        << clipboardText().toStdString();
    // Gone before the settings window is clicked: a popup still on its way out would take the click.
    pressKeys(QStringLiteral("Escape"), 0);
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *popup)) << tovanel.logText().toStdString();

    // Paste: "Restore previous clipboard" on, then a paste into an ordinary field puts the previous owner back.
    ASSERT_TRUE(showTab(*settingsWindow, *area, QStringLiteral("Paste"),
        {QStringLiteral("Restore"), QStringLiteral("previous"), QStringLiteral("clipboard")}))
        << joinedLastWords().toStdString();
    const std::optional<ScreenWord> restore
        = phraseAt(m_lastWords, {QStringLiteral("Restore"), QStringLiteral("previous"), QStringLiteral("clipboard")});
    ASSERT_TRUE(restore);
    // The switch at the row's right end (20 + 12 in, 38 wide), half a subtitle line below its title.
    clickAt(QPoint(area->right() - 20 - 12 - 19, restore->box.center().y() + 8));
    EXPECT_TRUE(waitUntil(
        [&] { return stored(QStringLiteral("restoreClipboardAfterPaste")) == std::optional<DefaultsValue>(true); },
        20000))
        << "the switch did not store its setting";
    ASSERT_TRUE(source.activate());
    const QByteArray previousText = "settings e2e previous owner";
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), previousText}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    TextField field;
    ASSERT_NE(field.window(), 0u) << "the text field did not start";
    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    ASSERT_TRUE(openPopup(tovanel).has_value()) << tovanel.logText().toStdString();
    // The second row, an older clip than the previous owner's.
    pressKeys(QStringLiteral("Down"), 300);
    pressKeys(QStringLiteral("Return"), 0);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QString text = field.text();
            return text.startsWith(QStringLiteral("settings e2e ")) && !text.contains(QString::fromUtf8(previousText));
        },
        20000))
        << field.text().toStdString();
    EXPECT_TRUE(waitUntil([&] { return clipboardText() == previousText; }, 20000)) << clipboardText().toStdString();

    // Privacy: the source's desktop file chosen in "Add Application…" stops its copies being recorded.
    ASSERT_TRUE(showTab(*settingsWindow, *area, QStringLiteral("Privacy"),
        {QStringLiteral("Ignore"), QStringLiteral("password"), QStringLiteral("managers")}))
        << joinedLastWords().toStdString();
    const std::optional<ScreenWord> add
        = scrollTo(*settingsWindow, *area, {QStringLiteral("Add"), QStringLiteral("Application")});
    ASSERT_TRUE(add) << joinedLastWords().toStdString();
    clickAt(add->box.center());
    const std::optional<quint64> chooser = waitForNewWindow({*settingsWindow});
    ASSERT_TRUE(chooser) << "the application chooser did not open";
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == *chooser; }, 20000));
    // The chooser lists the installed applications with its search field holding the keyboard: the source's name
    // narrows the list to it, and Return adds it.
    typeText(kPermittedName, 300);
    pressKeys(QStringLiteral("Return"), 0);
    const auto excluded = [&] {
        const std::optional<DefaultsValue> value = stored(QStringLiteral("excludedAppBundleIDs"));
        return value && value->kind() == DefaultsValue::Kind::Array && value->toArray().size() == 1
            && value->toArray().first() == DefaultsValue(kPermittedId);
    };
    ASSERT_TRUE(waitUntil(excluded, 20000)) << "the source application was not excluded";
    ASSERT_TRUE(source.activate());
    EXPECT_NE(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), "settings e2e excluded"}});
                  }),
        QStringLiteral("CAPTURED kind=text"));

    // Its chip's cross takes it off the list: copies are recorded again.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(*settingsWindow)});
    const std::optional<ScreenWord> chip = waitForPhrase(*area, {QStringLiteral("E2ePermitted")});
    ASSERT_TRUE(chip) << joinedLastWords().toStdString();
    // The cross closes the chip, past the name and the identifier on the chip's line: found by its effect, stepping
    // right from the identifier (or from the name, when the identifier's dots were misread).
    const std::optional<ScreenWord> identifier = phraseAt(m_lastWords, {kPermittedId});
    const int crossFrom = identifier ? identifier->box.right() : chip->box.right();
    const int reach = identifier ? 60 : 320;
    for (int x = crossFrom + 8; x < crossFrom + reach && excluded(); x += 6)
        clickAt(QPoint(x, chip->box.center().y()));
    ASSERT_TRUE(waitUntil([&] { return !excluded(); }, 20000)) << "the chip's cross did not remove the application";
    ASSERT_TRUE(source.activate());
    EXPECT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), "settings e2e recorded"}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
