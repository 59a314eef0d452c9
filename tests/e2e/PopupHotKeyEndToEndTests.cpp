// The global hot key of the real tovanel on the test desktop: a press brings the popup up over the window in front,
// placed by the stored mode and ready to type into; a second press, or Escape, puts it away and gives the keyboard
// back to that window. A free combo is stored, since openbox holds Alt+Space itself.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTerminal.h"
#include "platform/linux/JsonFileUserDefaults.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// How long the popup gets to act on typed text.
constexpr int kTypeSettleMs = 300;

void clickAt(const QPoint& point, int button)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
        QString::number(point.y()), QStringLiteral("click"), QString::number(button)});
}

// The words the panel shows, read off the screen.
QList<ScreenWord> panelWords(quint64 panel)
{
    const std::optional<QRect> frame = windowGeometry(panel);
    return frame ? readScreenWords(*frame) : QList<ScreenWord>();
}

// Whether the window manager keeps the window above others (_NET_WM_STATE_ABOVE in its state).
bool keptAbove(quint64 window)
{
    QProcess xprop;
    xprop.start(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("_NET_WM_STATE_ABOVE");
}

// Opens the status item's menu with a right click on the icon and chooses the entry showing `word`; false when the
// menu or the entry did not show, or the menu stayed.
bool chooseFromTrayMenu(qint64 pid, quint64 icon, const QString& word)
{
    const std::optional<QRect> iconFrame = windowGeometry(icon);
    if (!iconFrame) {
        return false;
    }
    const QList<quint64> before = visibleWindowsOf(pid);
    clickAt(iconFrame->center(), 3);
    const std::optional<quint64> menu = waitForNewWindow(pid, before);
    if (!menu) {
        return false;
    }
    QThread::msleep(300);
    const std::optional<QRect> menuFrame = windowGeometry(*menu);
    const std::optional<ScreenWord> entry
        = menuFrame ? findWord(readScreenWordsShowing(*menuFrame, word), word) : std::nullopt;
    if (!entry) {
        return false;
    }
    clickAt(entry->box.center(), 1);
    return waitUntilWindowHidden(pid, *menu);
}

class PopupHotKeyEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        // The home's ⌘⌥⇧K, shown centred (no remembered height: 20 points above the bottom).
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    // tovanel started with the diagnostics on, its storage ready, and the source window in front.
    bool launch(TovanelProcess& tovanel, SourceWindow& source)
    {
        return source.started() && tovanel.start()
            && tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000) >= 0
            && source.activate();
    }

    // The same beside a tray host once it holds the tray: the status item, tovanel's one visible window, in `icon`.
    void launchWithStatusItem(TrayHost& tray, TovanelProcess& tovanel, SourceWindow& source, quint64& icon)
    {
        ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
        icon = launch(tovanel, source) ? waitForFirstWindowOf(tovanel.pid(), 20000) : 0;
        ASSERT_NE(icon, 0u) << "no status item in the tray\n" << tovanel.logText().toStdString();
    }

    TovanelHome home;
    const QMap<QString, QString> diagnostics {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}};
};

TEST_F(PopupHotKeyEndToEnd, APressShowsTheActivePanelAndASecondPressOrEscapeHandsTheKeyboardBack)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    ASSERT_TRUE(source.started());
    TovanelProcess tovanel(home, {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}});
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
        << tovanel.logText().toStdString();
    ASSERT_TRUE(source.activate());

    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << "the panel did not take the keyboard\n" << tovanel.logText().toStdString();
    // Centred on the 1920 × 1080 screen, 620 × 440, its bottom 20 points above the screen's.
    const std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(620, 440));
    EXPECT_NEAR(frame->x(), 650, 2);
    EXPECT_NEAR(frame->y(), 1080 - 20 - 440, 2);

    // Typing goes to the search field.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("zebra")});
    QThread::msleep(300);
    EXPECT_TRUE(findWord(readScreenWordsShowing(*frame, QStringLiteral("zebra")), QStringLiteral("zebra")).has_value());

    // A second press hides it; the window the user came from has the keyboard again.
    pressHotKey();
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 20000));

    // Escape does the same once the search is empty: the shown query (kept from the last show) goes first.
    ASSERT_TRUE(openPopup(tovanel));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QThread::msleep(300);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the first Escape clears the search";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 20000));

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupHotKeyEndToEnd, ReopeningSoonKeepsTheQuerySelectedAndAfterEscapeItStartsFresh)
{
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, diagnostics);
    ASSERT_TRUE(launch(tovanel, source)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    typeText(QStringLiteral("zebra"), kTypeSettleMs);
    pressHotKey();
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));

    // Back within the 20 seconds: the query is still there, selected, so typing replaces it.
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const QList<ScreenWord> kept = panelWords(*panel);
    EXPECT_TRUE(findWord(kept, QStringLiteral("zebra")).has_value()) << joinedWords(kept).toStdString();
    typeText(QStringLiteral("lion"), kTypeSettleMs);
    const QList<ScreenWord> replaced = panelWords(*panel);
    EXPECT_TRUE(findWord(replaced, QStringLiteral("lion")).has_value()) << joinedWords(replaced).toStdString();
    EXPECT_FALSE(findWord(replaced, QStringLiteral("zebralion")).has_value()) << joinedWords(replaced).toStdString();

    // Escape clears the query, a second one puts the panel away: the next show starts with the empty field.
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const QList<ScreenWord> fresh = panelWords(*panel);
    EXPECT_FALSE(findWord(fresh, QStringLiteral("lion")).has_value()) << joinedWords(fresh).toStdString();
    EXPECT_TRUE(findWord(fresh, QStringLiteral("Search")).has_value()) << joinedWords(fresh).toStdString();

    EXPECT_TRUE(tovanel.terminate());
}

// The row chosen before a hide comes back with the query when the popup is shown again a few seconds later, whether
// the hot key or a click on another window put it away: Return then pastes that row, not the first match.
TEST_F(PopupHotKeyEndToEnd, ReopeningSoonAfterTheHotKeyOrAClickOutsidePastesTheRowChosenBeforeTheHide)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()) {
        GTEST_SKIP() << "needs xterm (scripts/install-deps.sh)";
    }
    // Newest first in the list: each query matches three rows, the third being the oldest.
    ASSERT_TRUE(seedTexts(home,
        {QStringLiteral("berthing charlie"), QStringLiteral("berthing bravo"), QStringLiteral("berthing alpha"),
            QStringLiteral("mooring foxtrot"), QStringLiteral("mooring echo"), QStringLiteral("mooring delta")}));
    QTemporaryDir scratch;
    Terminal terminal(scratch.filePath(QStringLiteral("xterm.txt")));
    ASSERT_NE(terminal.window(), 0u) << "the terminal did not start";
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
        << tovanel.logText().toStdString();

    const struct {
        const char* hide;
        QString query;
        QByteArray third;
    } rounds[] = {
        {"the hot key", QStringLiteral("berthing"), "berthing charlie"},
        {"a click outside", QStringLiteral("mooring"), "mooring foxtrot"},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.hide);
        ASSERT_TRUE(terminal.focus());
        std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        typeText(round.query, kTypeSettleMs);
        pressKeys(QStringLiteral("Down"), 100);
        pressKeys(QStringLiteral("Down"), kTypeSettleMs);
        if (QByteArray(round.hide) == "the hot key") {
            pressHotKey();
        } else {
            const std::optional<QRect> frame = windowGeometry(*panel);
            const std::optional<QRect> terminalFrame = windowGeometry(terminal.window());
            ASSERT_TRUE(frame && terminalFrame);
            // Not where the terminal's focusing click left the pointer: a move to where it is never ends.
            const QPoint inside = terminalFrame->topLeft() + QPoint(60, 40);
            ASSERT_FALSE(frame->contains(inside)) << "the panel covers the terminal";
            clickAt(inside, 1);
        }
        ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel)) << tovanel.logText().toStdString();
        QThread::msleep(3000);

        panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        const int from = static_cast<int>(tovanel.lines().size());
        pressKeys(QStringLiteral("Return"), 0);
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from), 0)
            << tovanel.logText().toStdString();
        EXPECT_TRUE(terminal.waitToReceive(round.third)) << terminal.received().toStdString();
        ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    }
    const QByteArray received = terminal.received();
    EXPECT_FALSE(received.contains("berthing alpha")) << received.toStdString();
    EXPECT_FALSE(received.contains("mooring delta")) << received.toStdString();

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupHotKeyEndToEnd, AMovedPanelStoresItsOriginFromTheScreenBottomAndTheNextShowOpensThere)
{
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(0))); // where the user left it
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, diagnostics);
    ASSERT_TRUE(launch(tovanel, source)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QRect> shown = windowGeometry(*panel);
    ASSERT_TRUE(shown);
    const QPoint moved(shown->x() > 400 ? 200 : 900, 150);
    xdotool({QStringLiteral("windowmove"), QString::number(*panel), QString::number(moved.x()),
        QString::number(moved.y())});
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<QRect> frame = windowGeometry(*panel);
            return frame && frame->topLeft() == moved;
        },
        20000));
    pressHotKey();
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));

    // The stored origin is the frame's bottom-left corner, measured up from the bottom of the 1080-high screen.
    const auto stored = [&](const QString& key) {
        return JsonFileUserDefaults(home.configHome() + QStringLiteral("/tovanel")).doubleValue(key);
    };
    ASSERT_TRUE(waitUntil([&] { return stored(QStringLiteral("lastPopupOriginY")).has_value(); }, 20000));
    EXPECT_NEAR(stored(QStringLiteral("lastPopupOriginX")).value_or(-1), moved.x(), 1);
    EXPECT_NEAR(stored(QStringLiteral("lastPopupOriginY")).value_or(-1), 1080 - moved.y() - shown->height(), 1);

    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const std::optional<QRect> reopened = windowGeometry(*panel);
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(reopened->x(), moved.x(), 2);
    EXPECT_NEAR(reopened->y(), moved.y(), 2);

    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PopupHotKeyEndToEnd, WithKeepOnTopFromTheTrayAClickElsewhereLeavesThePanelUpAndTheHotKeyHandsOverTheKeyboard)
{
    TrayHost tray;
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, diagnostics);
    quint64 icon = 0;
    ASSERT_NO_FATAL_FAILURE(launchWithStatusItem(tray, tovanel, source, icon));
    // The status item's menu turns Keep on Top on.
    ASSERT_TRUE(chooseFromTrayMenu(tovanel.pid(), icon, QStringLiteral("Keep")));
    // Turning it on brings the panel up.
    std::optional<quint64> panel;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                if (window != icon) {
                    panel = window;
                    return true;
                }
            }
            return false;
        },
        20000))
        << tovanel.logText().toStdString();
    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    const std::optional<QRect> sourceFrame = windowGeometry(source.window());
    ASSERT_TRUE(panelFrame && sourceFrame);
    // A point of the source window that the panel does not cover.
    std::optional<QPoint> outside;
    for (const QPoint candidate :
        {sourceFrame->topLeft() + QPoint(10, 10), sourceFrame->center(), sourceFrame->bottomRight() - QPoint(10, 10)}) {
        if (!panelFrame->contains(candidate)) {
            outside = candidate;
            break;
        }
    }
    ASSERT_TRUE(outside) << "the panel covers the source window";
    clickAt(*outside, 1);
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 20000));
    QThread::msleep(1000);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));

    // The hot key brings the keyboard back to the floating panel, and a second press hands it to the window the
    // user works in while the panel stays up beside it.
    ASSERT_EQ(openPopup(tovanel), panel) << tovanel.logText().toStdString();
    pressHotKey();
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 20000)) << tovanel.logText().toStdString();
    QThread::msleep(1000);
    EXPECT_EQ(activeWindow(), source.window());
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));
    // Typing goes to that window, not into the panel's search field.
    typeText(QStringLiteral("zebra"), kTypeSettleMs);
    const QList<ScreenWord> shown = panelWords(*panel);
    EXPECT_FALSE(findWord(shown, QStringLiteral("zebra")).has_value()) << joinedWords(shown).toStdString();

    EXPECT_TRUE(tovanel.terminate());
}

// Turning Keep on Top off from the tray while the settings window is open puts the panel under the ordinary rules at
// once: it is no longer kept above other windows, and a click on another application's window hides it.
TEST_F(PopupHotKeyEndToEnd, KeepOnTopTurnedOffFromTheTrayWithTheSettingsWindowOpenLetsAClickElsewhereHideThePanel)
{
    TrayHost tray;
    SourceWindow source(QStringLiteral("Editor"), QStringLiteral("org.example.Editor"));
    TovanelProcess tovanel(home, diagnostics);
    quint64 icon = 0;
    ASSERT_NO_FATAL_FAILURE(launchWithStatusItem(tray, tovanel, source, icon));
    // Out of the way of the centred panel and settings window.
    xdotool(
        {QStringLiteral("windowmove"), QString::number(source.window()), QStringLiteral("40"), QStringLiteral("40")});
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<QRect> frame = windowGeometry(source.window());
            return frame && frame->right() < 600;
        },
        20000));

    QList<quint64> known {icon};
    ASSERT_TRUE(chooseFromTrayMenu(tovanel.pid(), icon, QStringLiteral("Settings")));
    const std::optional<quint64> settings = waitForNewWindow(tovanel.pid(), known);
    ASSERT_TRUE(settings) << "no settings window";
    known << *settings;
    ASSERT_TRUE(chooseFromTrayMenu(tovanel.pid(), icon, QStringLiteral("Keep")));
    const std::optional<quint64> panel = waitForNewWindow(tovanel.pid(), known);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    ASSERT_TRUE(waitUntilWindowPlaced(*panel));
    ASSERT_TRUE(chooseFromTrayMenu(tovanel.pid(), icon, QStringLiteral("Keep")));
    QThread::msleep(500);
    ASSERT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "turning Keep on Top off hid the panel";
    EXPECT_FALSE(keptAbove(*panel)) << "the panel is still kept above other windows";

    const std::optional<QRect> panelFrame = windowGeometry(*panel);
    const std::optional<QRect> settingsFrame = windowGeometry(*settings);
    const std::optional<QRect> sourceFrame = windowGeometry(source.window());
    ASSERT_TRUE(panelFrame && settingsFrame && sourceFrame);
    std::optional<QPoint> outside;
    for (int y = sourceFrame->top() + 10; y < sourceFrame->bottom() && !outside; y += 20) {
        for (int x = sourceFrame->left() + 10; x < sourceFrame->right() && !outside; x += 20) {
            if (!panelFrame->contains(x, y) && !settingsFrame->contains(x, y)) {
                outside = QPoint(x, y);
            }
        }
    }
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    ASSERT_TRUE(outside) << "the panel and the settings window cover the source window: panel " << text(*panelFrame)
                         << ", settings " << text(*settingsFrame) << ", source " << text(*sourceFrame);
    clickAt(*outside, 1);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel)) << tovanel.logText().toStdString();
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*settings)) << "the settings window went with the panel";

    EXPECT_TRUE(tovanel.terminate());
}

TEST(PopupHotKeyConflictEndToEnd, TheDefaultAltSpaceHeldByTheWindowManagerIsReportedOnceAtLaunch)
{
    if (!desktopAvailable()) {
        GTEST_SKIP() << desktopMissingReason().toStdString();
    }
    TovanelHome home;
    // The default hot key, ⌥Space.
    home.setDefault(QStringLiteral("hotKeyCode"), DefaultsValue(qint64(49)));
    home.setDefault(QStringLiteral("hotKeyModifiers"), DefaultsValue(qint64(0x0800)));
    home.setDefault(QStringLiteral("hotKeyLabel"), DefaultsValue(QStringLiteral("Space")));
    TovanelProcess tovanel(home);
    ASSERT_TRUE(tovanel.start());
    // The alert is tovanel's one visible window (no tray host here).
    std::optional<quint64> alert;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            alert = windows.isEmpty() ? std::nullopt : std::optional(windows.first());
            return alert.has_value();
        },
        20000))
        << tovanel.logText().toStdString();
    QThread::msleep(400);
    const std::optional<QRect> area = windowGeometry(*alert);
    ASSERT_TRUE(area);
    const QList<ScreenWord> words = readScreenWordsShowing(*area, QStringLiteral("Later"));
    const QString shown = lettersAndDigits(joinedWords(words));
    EXPECT_TRUE(containsApproximately(shown, lettersAndDigits(QStringLiteral("Tovanel’s shortcut is unavailable")), 3))
        << shown.toStdString();
    EXPECT_TRUE(containsApproximately(
        shown, lettersAndDigits(QStringLiteral("Another app or the desktop is already using Alt+Space")), 4))
        << shown.toStdString();
    // No tray host on this desktop: the alert points at a second start instead of the tray icon.
    EXPECT_TRUE(containsApproximately(shown, lettersAndDigits(QStringLiteral("run tovanel again to open it")), 3))
        << shown.toStdString();
    const std::optional<ScreenWord> later = findWord(words, QStringLiteral("Later"));
    ASSERT_TRUE(later) << shown.toStdString();
    const QPoint at = later->box.center();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([&] { return visibleWindowsOf(tovanel.pid()).isEmpty(); }, 20000));
    // Once only: nothing comes back.
    QThread::msleep(500);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).isEmpty());
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
