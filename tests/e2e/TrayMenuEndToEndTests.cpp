// The status item in a real tray host: its menu pauses and resumes capture, clears the history only through the
// alert's "Clear All" (Return does not confirm, Escape cancels), and opens the settings window, whose capture switch
// stores its setting at once, whose language picker with "Relaunch" brings the application back in German, and whose
// Storage tab sets the item limit, clears and deletes a range. What the menu, the alert and the window show is read
// off the screen.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "platform/linux/JsonFileUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <list>

namespace tovanel::e2e {
namespace {

// Whether the text read off the screen shows the expected text, allowing one misread character in ten.
bool readAs(const QString& readLettersAndDigits, const QString& expected)
{
    const QString wanted = lettersAndDigits(expected);
    return containsApproximately(readLettersAndDigits, wanted, static_cast<int>(wanted.size() / 10));
}

// The tovanel running for `home` besides `known`: a relaunch starts it through a shell, not through the test.
std::optional<qint64> otherTovanelOf(const TovanelHome& home, qint64 known)
{
    const QString executable = QFileInfo(QStringLiteral(TOVANEL_E2E_EXECUTABLE)).canonicalFilePath();
    const QByteArray marker = "XDG_CONFIG_HOME=" + home.configHome().toLocal8Bit();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == known
            || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != executable) {
            continue;
        }
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(marker)) {
            return pid;
        }
    }
    return std::nullopt;
}

// Ends a process the test did not start itself but brought about, when the test ends early too.
struct RelaunchedProcess {
    qint64 pid = 0;
    bool terminate()
    {
        if (pid == 0) {
            return true;
        }
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        const bool ended = waitUntil([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }, 15000);
        if (!ended) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        pid = 0;
        return ended;
    }
    ~RelaunchedProcess() { terminate(); }
};

class TrayMenuEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
            GTEST_SKIP() << "needs trayer as the tray host";
        }
    }

    // A window of tovanel's that is neither the tray icon nor one of the `known` windows, once it shows.
    std::optional<quint64> waitForNewWindow(const QList<quint64>& known, int timeoutMs = 10000)
    {
        return e2e::waitForNewWindow(ownerPid(), QList<quint64>(known) << m_icon, timeoutMs);
    }

    bool waitForWindowGone(quint64 window, int timeoutMs = 10000)
    {
        return waitUntil([&] { return !visibleWindowsOf(ownerPid()).contains(window); }, timeoutMs);
    }

    // The process whose windows the test looks at: the relaunched one once the application has relaunched.
    qint64 ownerPid() const { return m_relaunched.pid != 0 ? m_relaunched.pid : m_tovanel->pid(); }

    static void clickAt(const QPoint& point, int button)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y()), QStringLiteral("click"), QString::number(button)});
    }

    // Opens the status menu with a right click on the icon; the menu's window and the words it shows.
    std::optional<std::pair<quint64, QList<ScreenWord>>> openMenu()
    {
        const std::optional<QRect> icon = windowGeometry(m_icon);
        if (!icon) {
            return std::nullopt;
        }
        clickAt(icon->center(), 3);
        // The icon's tooltip, a line high, may show first while the pointer rests on the icon: the menu is the new
        // window taller than that.
        QList<quint64> passedOver;
        std::optional<quint64> menu;
        std::optional<QRect> area;
        waitUntil(
            [&] {
                menu = waitForNewWindow(passedOver, 1000);
                area = menu ? windowGeometry(*menu) : std::nullopt;
                if (menu && area && area->height() < 60) {
                    passedOver << *menu;
                    menu.reset();
                }
                return menu.has_value() && area.has_value();
            },
            20000);
        if (!menu || !area) {
            return std::nullopt;
        }
        // Let the menu paint before reading it: read until the application's name (in every language) shows.
        QThread::msleep(300);
        return std::make_pair(*menu, readScreenWordsShowing(*area, QStringLiteral("Tovanel")));
    }

    // Clicks the lowest occurrence of a word among the words read (buttons sit below titles and texts).
    static bool clickWord(const QList<ScreenWord>& words, const QString& word)
    {
        std::optional<ScreenWord> lowest;
        for (const ScreenWord& candidate : words) {
            if (lettersAndDigits(candidate.text) == lettersAndDigits(word)
                && (!lowest || candidate.box.y() > lowest->box.y())) {
                lowest = candidate;
            }
        }
        if (!lowest) {
            return false;
        }
        clickAt(lowest->box.center(), 1);
        return true;
    }

    std::unique_ptr<TovanelProcess> m_tovanel;
    RelaunchedProcess m_relaunched;
    quint64 m_icon = 0;
};

TEST_F(TrayMenuEndToEnd, TheMenuPausesCaptureClearsOnlyWhenConfirmedAndOpensSettingsThatRelaunchInAnotherLanguage)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TovanelHome home;
    SourceWindow source(kPermittedName, kPermittedId);
    m_tovanel = std::make_unique<TovanelProcess>(home);
    TovanelProcess& tovanel = *m_tovanel;
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();

    // The status item: tovanel's one visible window, embedded in the tray.
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            m_icon = windows.isEmpty() ? 0 : windows.first();
            return m_icon != 0;
        },
        20000))
        << "no status item in the tray";

    std::list<XclipCopy> owners;
    auto xclip = [&](const QByteArray& text) { return [&owners, text] { owners.emplace_back(text); }; };
    EXPECT_EQ(copyVerdict(tovanel, xclip("e2e before the pause")), QStringLiteral("CAPTURED kind=text"));

    // The menu, and pausing from it.
    auto menu = openMenu();
    ASSERT_TRUE(menu.has_value()) << "the status menu did not open";
    const QString shown = lettersAndDigits(joinedWords(menu->second));
    for (const char* title :
        {"Open Tovanel", "Keep on Top", "Settings…", "Pause Capture", "Clear History…", "Quit Tovanel"}) {
        EXPECT_TRUE(readAs(shown, QString::fromUtf8(title)))
            << title << " not in the menu, which reads: " << joinedWords(menu->second).toStdString();
    }
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Pause")));
    EXPECT_TRUE(waitForWindowGone(menu->first));
    const QString defaultsFolder = home.configHome() + QStringLiteral("/tovanel");
    auto captureSetting = [&] { return JsonFileUserDefaults(defaultsFolder).value(QStringLiteral("captureEnabled")); };
    ASSERT_TRUE(waitUntil([&] { return captureSetting() == std::optional<DefaultsValue>(false); }, 20000));

    // Paused: the monitor is stopped, so a copy gets no verdict at all and is never stored.
    EXPECT_EQ(copyVerdict(tovanel, xclip("e2e while paused"), 1500), QString());

    menu = openMenu();
    ASSERT_TRUE(menu.has_value());
    const QString paused = lettersAndDigits(joinedWords(menu->second));
    EXPECT_TRUE(readAs(paused, QStringLiteral("Resume Capture"))) << joinedWords(menu->second).toStdString();
    EXPECT_FALSE(paused.contains(QStringLiteral("pausecapture")));
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Resume")));
    EXPECT_TRUE(waitForWindowGone(menu->first));
    ASSERT_TRUE(waitUntil([&] { return captureSetting() == std::optional<DefaultsValue>(true); }, 20000));
    // Resuming starts from the clipboard as it is: the copy made while paused is not taken now either.
    EXPECT_EQ(copyVerdict(tovanel, xclip("e2e after the resume")), QStringLiteral("CAPTURED kind=text"));

    auto storedTexts = [&] {
        QStringList texts;
        if (const auto history = readHistory(home)) {
            for (const ClipboardEntry& entry : *history) {
                texts << entry.text;
            }
        }
        return texts;
    };
    const QStringList beforeClearing {QStringLiteral("e2e before the pause"), QStringLiteral("e2e after the resume")};
    EXPECT_EQ(storedTexts(), beforeClearing);

    // Clear History…: the alert's texts; Return does nothing, Escape cancels.
    menu = openMenu();
    ASSERT_TRUE(menu.has_value());
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Clear")));
    std::optional<quint64> alert = waitForNewWindow({});
    ASSERT_TRUE(alert.has_value()) << "no alert";
    QThread::msleep(300);
    const std::optional<QRect> alertArea = windowGeometry(*alert);
    ASSERT_TRUE(alertArea.has_value());
    const QList<ScreenWord> alertWords = readScreenWordsShowing(*alertArea, QStringLiteral("Cancel"));
    const QString alertText = lettersAndDigits(joinedWords(alertWords));
    for (const char* text : {"Clear all clipboard history?",
             "This permanently removes every saved item, including pinned ones. It can’t be undone.", "Clear All",
             "Cancel"}) {
        EXPECT_TRUE(readAs(alertText, QString::fromUtf8(text)))
            << text << " not in the alert, which reads: " << joinedWords(alertWords).toStdString();
    }
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(*alert)});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QThread::msleep(700);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*alert)) << "Return closed the alert";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(*alert)) << "Escape did not close the alert";
    EXPECT_EQ(storedTexts(), beforeClearing);

    // "Clear All" clears.
    menu = openMenu();
    ASSERT_TRUE(menu.has_value());
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Clear")));
    alert = waitForNewWindow({});
    ASSERT_TRUE(alert.has_value());
    QThread::msleep(300);
    const std::optional<QRect> confirmArea = windowGeometry(*alert);
    ASSERT_TRUE(confirmArea.has_value());
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*confirmArea, QStringLiteral("Clear")), QStringLiteral("Clear")));
    EXPECT_TRUE(waitForWindowGone(*alert));
    EXPECT_TRUE(waitUntil([&] { return storedTexts().isEmpty(); }, 20000))
        << storedTexts().join(QLatin1Char('|')).toStdString();

    // "Settings…" opens the settings window, whose switches store their setting at once.
    menu = openMenu();
    ASSERT_TRUE(menu.has_value());
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Settings")));
    EXPECT_TRUE(waitForWindowGone(menu->first));
    const std::optional<quint64> settingsWindow = waitForNewWindow({});
    ASSERT_TRUE(settingsWindow.has_value()) << "no settings window";
    EXPECT_EQ(
        xdotool({QStringLiteral("getwindowname"), QString::number(*settingsWindow)}).value_or(QString()).trimmed(),
        QStringLiteral("Tovanel Settings"));
    QThread::msleep(500);
    const std::optional<QRect> settingsArea = windowGeometry(*settingsWindow);
    ASSERT_TRUE(settingsArea.has_value());
    const QList<ScreenWord> settingsWords = readScreenWordsShowing(*settingsArea, QStringLiteral("Capture"));
    EXPECT_TRUE(readAs(lettersAndDigits(joinedWords(settingsWords)), QStringLiteral("Capture clipboard history")))
        << joinedWords(settingsWords).toStdString();
    const std::optional<ScreenWord> captureTitle = findWord(settingsWords, QStringLiteral("Capture"));
    ASSERT_TRUE(captureTitle.has_value()) << joinedWords(settingsWords).toStdString();
    // The row's switch sits at the card's right end (20 + 12 points in, 38 wide), level with the row's middle,
    // which lies half a subtitle line below its title.
    clickAt(QPoint(settingsArea->right() - 20 - 12 - 19, captureTitle->box.center().y() + 8), 1);
    EXPECT_TRUE(waitUntil([&] { return captureSetting() == std::optional<DefaultsValue>(false); }, 20000))
        << "the capture switch did not store its setting";
    EXPECT_EQ(copyVerdict(tovanel, xclip("e2e with capture switched off"), 1500), QString());

    // "Deutsch" in the language picker, the last row group of the tab, then "Relaunch": the application quits and
    // comes back in German.
    xdotool({QStringLiteral("mousemove"), QString::number(settingsArea->center().x()),
        QString::number(settingsArea->center().y())});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("20"), QStringLiteral("5")});
    QThread::msleep(800);
    QList<ScreenWord> generalWords = readScreenWords(*settingsArea);
    auto lowest = [](const QList<ScreenWord>& words, const QString& word) {
        std::optional<ScreenWord> found;
        for (const ScreenWord& candidate : words) {
            if (lettersAndDigits(candidate.text) == word && (!found || candidate.box.y() > found->box.y())) {
                found = candidate;
            }
        }
        return found;
    };
    // The row title "Language" lies below the section's caption, which names it too.
    const std::optional<ScreenWord> language = lowest(generalWords, QStringLiteral("language"));
    ASSERT_TRUE(language.has_value()) << joinedWords(generalWords).toStdString();
    // The picker, 200 wide, at the row's right end (20 + 12 in), level with the row's middle.
    clickAt(QPoint(settingsArea->right() - 20 - 12 - 100, language->box.center().y() + 8), 1);
    const std::optional<quint64> choices = waitForNewWindow({*settingsWindow});
    ASSERT_TRUE(choices.has_value()) << "the language picker's list did not open";
    QThread::msleep(300);
    const std::optional<QRect> choicesArea = windowGeometry(*choices);
    ASSERT_TRUE(choicesArea.has_value());
    const QList<ScreenWord> choiceWords = readScreenWordsShowing(*choicesArea, QStringLiteral("Deutsch"));
    ASSERT_TRUE(clickWord(choiceWords, QStringLiteral("Deutsch"))) << joinedWords(choiceWords).toStdString();
    ASSERT_TRUE(waitUntil(
        [&] {
            return JsonFileUserDefaults(defaultsFolder).value(QStringLiteral("TovanelLanguage"))
                == std::optional<DefaultsValue>(DefaultsValue(QStringLiteral("de")));
        },
        20000))
        << "the language was not stored";
    QThread::msleep(500);
    generalWords = readScreenWordsShowing(*settingsArea, QStringLiteral("apply"));
    // "Relaunch to apply" shows under the picker; its button sits at the row's right end.
    const std::optional<ScreenWord> apply = lowest(generalWords, QStringLiteral("apply"));
    ASSERT_TRUE(apply.has_value() && apply->box.y() > language->box.y()) << joinedWords(generalWords).toStdString();
    clickAt(QPoint(settingsArea->right() - 20 - 12 - 30, apply->box.center().y()), 1);
    ASSERT_TRUE(waitUntil([&] { return !tovanel.running(); }, 20000)) << "Relaunch did not quit the application";
    EXPECT_EQ(tovanel.exitCode(), 0);
    ASSERT_TRUE(waitUntil(
        [&] {
            m_relaunched.pid = otherTovanelOf(home, tovanel.pid()).value_or(0);
            return m_relaunched.pid != 0;
        },
        20000))
        << "no new instance after the relaunch";
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(m_relaunched.pid);
            m_icon = windows.isEmpty() ? 0 : windows.first();
            return m_icon != 0;
        },
        30000))
        << "the relaunched application shows no status item";
    const auto german = openMenu();
    ASSERT_TRUE(german.has_value()) << "the relaunched application's menu did not open";
    // The menu's first entry: the words of its top line.
    int top = std::numeric_limits<int>::max();
    for (const ScreenWord& word : german->second) {
        top = std::min(top, word.box.center().y());
    }
    QString firstEntry;
    for (const ScreenWord& word : german->second) {
        if (std::abs(word.box.center().y() - top) <= word.box.height() / 2) {
            firstEntry += word.text;
        }
    }
    EXPECT_TRUE(readAs(lettersAndDigits(firstEntry), QStringLiteral("Tovanel öffnen")))
        << "the first entry reads " << firstEntry.toStdString() << "; the menu reads "
        << joinedWords(german->second).toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(german->first)) << "Escape did not close the menu";
    // Off the tray: a pointer resting there raises the icon's tooltip over the next test's icon.
    xdotool({QStringLiteral("mousemove"), QString::number(settingsArea->center().x()),
        QString::number(settingsArea->center().y())});

    EXPECT_TRUE(m_relaunched.terminate());
    EXPECT_EQ(storedTexts(), QStringList());
}

} // namespace
} // namespace tovanel::e2e

namespace tovanel::e2e {
namespace {

// The settings window's Storage tab on the real history: a new item limit is stored at once and takes effect when the
// popup shows; "Clear all…" empties the history only through its alert's "Clear All"; "Delete…" removes the last
// hour's clips after its confirmation.
TEST_F(TrayMenuEndToEnd, TheStorageTabSetsTheLimitClearsAndDeletesARange)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TovanelHome home;
    QStringList seeded;
    for (int i = 0; i < 150; ++i)
        seeded << QStringLiteral("storage e2e %1").arg(i);
    ASSERT_TRUE(seedTexts(home, seeded));
    SourceWindow source(kPermittedName, kPermittedId);
    m_tovanel = std::make_unique<TovanelProcess>(home);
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
    auto storedCount = [&] {
        const auto history = readHistory(home);
        return history ? static_cast<int>(history->size()) : -1;
    };
    ASSERT_TRUE(waitUntil([&] { return storedCount() == 150; }, 20000)) << storedCount();

    auto menu = openMenu();
    ASSERT_TRUE(menu.has_value());
    ASSERT_TRUE(clickWord(menu->second, QStringLiteral("Settings"))) << joinedWords(menu->second).toStdString();
    const std::optional<quint64> settingsWindow = waitForNewWindow({});
    ASSERT_TRUE(settingsWindow.has_value()) << "no settings window";
    QThread::msleep(500);
    const std::optional<QRect> area = windowGeometry(*settingsWindow);
    ASSERT_TRUE(area.has_value());
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*area, QStringLiteral("Storage")), QStringLiteral("Storage")));
    QThread::msleep(500);

    // "Keep up to": its picker at the row's right end (20 + 12 in, 140 wide), level with the row's middle.
    QList<ScreenWord> words = readScreenWordsShowing(*area, QStringLiteral("Keep"));
    const std::optional<ScreenWord> keepUpTo = findWord(words, QStringLiteral("Keep"));
    ASSERT_TRUE(keepUpTo.has_value()) << joinedWords(words).toStdString();
    clickAt(QPoint(area->right() - 20 - 12 - 70, keepUpTo->box.center().y() + 8), 1);
    const std::optional<quint64> list = waitForNewWindow({*settingsWindow});
    ASSERT_TRUE(list.has_value()) << "the item limit's list did not open";
    QThread::msleep(300);
    const std::optional<QRect> listArea = windowGeometry(*list);
    ASSERT_TRUE(listArea.has_value());
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*listArea, QStringLiteral("100")), QStringLiteral("100")));
    const QString defaultsFolder = home.configHome() + QStringLiteral("/tovanel");
    EXPECT_TRUE(waitUntil(
        [&] {
            return JsonFileUserDefaults(defaultsFolder).value(QStringLiteral("maxItems"))
                == std::optional<DefaultsValue>(DefaultsValue(qint64(100)));
        },
        20000))
        << "the item limit was not stored";
    // The tab never trims: the popup's showing applies the limit.
    EXPECT_EQ(storedCount(), 150);
    ASSERT_TRUE(openPopup(tovanel).has_value());
    EXPECT_TRUE(waitUntil([&] { return storedCount() == 100; }, 20000)) << storedCount();
    pressKeys(QStringLiteral("Escape"), 500);

    // "Clear all…", then the alert's "Clear All".
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(*settingsWindow)});
    QThread::msleep(500);
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*area, QStringLiteral("Clear")), QStringLiteral("Clear")));
    const std::optional<quint64> alert = waitForNewWindow({*settingsWindow});
    ASSERT_TRUE(alert.has_value()) << "no confirmation";
    QThread::msleep(300);
    const std::optional<QRect> alertArea = windowGeometry(*alert);
    ASSERT_TRUE(alertArea.has_value());
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*alertArea, QStringLiteral("Clear")), QStringLiteral("Clear")));
    EXPECT_TRUE(waitUntil([&] { return storedCount() == 0; }, 20000)) << storedCount();

    // A new copy, then "Delete…" over the last hour and its confirmation.
    std::list<XclipCopy> owners;
    EXPECT_EQ(
        copyVerdict(tovanel, [&] { owners.emplace_back("e2e range delete"); }), QStringLiteral("CAPTURED kind=text"));
    EXPECT_TRUE(waitUntil([&] { return storedCount() == 1; }, 20000)) << storedCount();
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(*settingsWindow)});
    // Down to the form's foot: the wheel over the tab (a move onto the same spot would wait for ever).
    xdotool({QStringLiteral("mousemove"), QString::number(area->center().x()), QString::number(area->center().y())});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("12"), QStringLiteral("5")});
    QThread::msleep(800);
    words = readScreenWordsShowing(*area, QStringLiteral("Removes"));
    // The red "Delete…" button (white on red, which recognition does not read) ends the count's line, at the card's
    // right end (20 + 12 in).
    const std::optional<ScreenWord> count = findWord(words, QStringLiteral("Removes"));
    ASSERT_TRUE(count.has_value()) << joinedWords(words).toStdString();
    clickAt(QPoint(area->right() - 20 - 12 - 30, count->box.center().y()), 1);
    const std::optional<quint64> confirm = waitForNewWindow({*settingsWindow});
    ASSERT_TRUE(confirm.has_value()) << "no confirmation; the tab read: " << joinedWords(words).toStdString();
    QThread::msleep(300);
    const std::optional<QRect> confirmArea = windowGeometry(*confirm);
    ASSERT_TRUE(confirmArea.has_value());
    ASSERT_TRUE(clickWord(readScreenWordsShowing(*confirmArea, QStringLiteral("Delete")), QStringLiteral("Delete")));
    EXPECT_TRUE(waitUntil([&] { return storedCount() == 0; }, 20000)) << storedCount();

    ASSERT_TRUE(tovanel.terminate());
    EXPECT_EQ(tovanel.exitCode(), 0);
}

} // namespace
} // namespace tovanel::e2e
