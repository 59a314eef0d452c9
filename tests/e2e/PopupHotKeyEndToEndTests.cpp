// The global hot key of the real tovanel on the test desktop: a press brings the popup up over the window in front,
// placed by the stored mode and ready to type into; a second press, or Escape, puts it away and gives the keyboard
// back to that window. A free combo is stored, since openbox holds Alt+Space itself.

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

std::optional<quint64> activeWindow()
{
    const std::optional<QString> out = xdotool({QStringLiteral("getactivewindow")});
    if (!out) {
        return std::nullopt;
    }
    bool ok = false;
    const quint64 window = out->trimmed().toULongLong(&ok);
    return ok ? std::optional(window) : std::nullopt;
}

void pressHotKey()
{
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+k")});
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

    // tovanel's window that has the keyboard, once it has it.
    std::optional<quint64> waitForActivePanel(TovanelProcess& tovanel)
    {
        std::optional<quint64> panel;
        waitUntil(
            [&] {
                const std::optional<quint64> active = activeWindow();
                if (active && visibleWindowsOf(tovanel.pid()).contains(*active)) {
                    panel = active;
                    return true;
                }
                return false;
            },
            10000);
        return panel;
    }

    TovanelHome home;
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

    pressHotKey();
    const std::optional<quint64> panel = waitForActivePanel(tovanel);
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
    EXPECT_TRUE(findWord(readScreenWords(*frame), QStringLiteral("zebra")).has_value());

    // A second press hides it; the window the user came from has the keyboard again.
    pressHotKey();
    EXPECT_TRUE(waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*panel); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 5000));

    // Escape does the same.
    pressHotKey();
    ASSERT_TRUE(waitForActivePanel(tovanel));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*panel); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == source.window(); }, 5000));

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
    const QList<ScreenWord> words = readScreenWords(*area);
    const QString shown = lettersAndDigits(joinedWords(words));
    EXPECT_TRUE(containsApproximately(shown, lettersAndDigits(QStringLiteral("Tovanel’s shortcut is unavailable")), 3))
        << shown.toStdString();
    EXPECT_TRUE(containsApproximately(
        shown, lettersAndDigits(QStringLiteral("Another app or the desktop is already using Alt+Space")), 4))
        << shown.toStdString();
    EXPECT_TRUE(containsApproximately(shown, lettersAndDigits(QStringLiteral("the tray icon still opens it")), 3))
        << shown.toStdString();
    const std::optional<ScreenWord> later = findWord(words, QStringLiteral("Later"));
    ASSERT_TRUE(later) << shown.toStdString();
    const QPoint at = later->box.center();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([&] { return visibleWindowsOf(tovanel.pid()).isEmpty(); }, 5000));
    // Once only: nothing comes back.
    QThread::msleep(500);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).isEmpty());
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
