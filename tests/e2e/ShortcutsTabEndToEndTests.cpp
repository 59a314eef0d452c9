// The Shortcuts tab on the real desktop: with the stored hot key held by the window manager, the launch alert's
// "Record New Shortcut…" opens the settings window on the Shortcuts tab; recording Ctrl+Alt+Shift+K there stores the
// combo (the key's position 40, Ctrl+Alt+Shift 2816, "K") and that chord then opens the popup.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "platform/linux/JsonFileUserDefaults.h"

#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

TEST(ShortcutsTabEndToEnd, TheConflictAlertOpensTheShortcutsTabWhereANewHotKeyIsRecordedAndOpensThePopup)
{
    if (!desktopAvailable())
        GTEST_SKIP() << desktopMissingReason().toStdString();
    TovanelHome home;
    // Alt+Space, which openbox holds.
    home.setDefault(QStringLiteral("hotKeyCode"), DefaultsValue(qint64(49)));
    home.setDefault(QStringLiteral("hotKeyModifiers"), DefaultsValue(qint64(0x0800)));
    home.setDefault(QStringLiteral("hotKeyLabel"), DefaultsValue(QStringLiteral("Space")));
    TovanelProcess tovanel(home);
    ASSERT_TRUE(tovanel.start());

    const std::optional<quint64> alert = waitForNewWindow(tovanel.pid(), {});
    ASSERT_TRUE(alert) << tovanel.logText().toStdString();
    QThread::msleep(400);
    const std::optional<QRect> alertArea = windowGeometry(*alert);
    ASSERT_TRUE(alertArea);
    const QList<ScreenWord> alertWords = readScreenWordsShowing(*alertArea, QStringLiteral("Record"));
    // The button's word, not the "record" of the message above it: the lowest occurrence.
    std::optional<ScreenWord> record;
    for (const ScreenWord& word : alertWords) {
        if (lettersAndDigits(word.text) == lettersAndDigits(QStringLiteral("Record"))
            && (!record || word.box.y() > record->box.y()))
            record = word;
    }
    ASSERT_TRUE(record) << joinedWords(alertWords).toStdString();
    clickAt(record->box.center());

    const std::optional<quint64> settingsWindow = waitForNewWindow(tovanel.pid(), {*alert});
    ASSERT_TRUE(settingsWindow) << tovanel.logText().toStdString();
    QThread::msleep(600);
    const std::optional<QRect> area = windowGeometry(*settingsWindow);
    ASSERT_TRUE(area);
    const QList<ScreenWord> words = readScreenWordsShowing(*area, QStringLiteral("clipboard"));
    const QString shown = lettersAndDigits(joinedWords(words));
    EXPECT_TRUE(containsApproximately(shown, lettersAndDigits(QStringLiteral("Open clipboard history")), 3))
        << joinedWords(words).toStdString();
    const std::optional<ScreenWord> title = findWord(words, QStringLiteral("clipboard"));
    ASSERT_TRUE(title) << joinedWords(words).toStdString();

    // The recorder sits at the card's right end (20 + 12 points in, at least 96 wide), level with the row's middle,
    // half a subtitle line below its title.
    clickAt(QPoint(area->right() - 20 - 12 - 60, title->box.center().y() + 8));
    QThread::msleep(300);
    // The window manager's own Alt+Space is not in the way of a chord it does not hold.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+k")});
    const QString defaultsFolder = home.configHome() + QStringLiteral("/tovanel");
    const auto combo = [&] {
        const JsonFileUserDefaults stored(defaultsFolder);
        return std::make_tuple(stored.value(QStringLiteral("hotKeyCode")),
            stored.value(QStringLiteral("hotKeyModifiers")), stored.value(QStringLiteral("hotKeyLabel")));
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            return combo()
                == std::make_tuple(std::optional<DefaultsValue>(qint64(40)), std::optional<DefaultsValue>(qint64(2816)),
                    std::optional<DefaultsValue>(QStringLiteral("K")));
        },
        20000))
        << "the recorded hot key was not stored";

    // The new chord opens the popup.
    QThread::msleep(500);
    pressHotKey();
    EXPECT_TRUE(waitForNewWindow(tovanel.pid(), {*alert, *settingsWindow}).has_value())
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
