// The number keys of the real tovanel on the test desktop: with "unfocusedNumberPaste" on and the popup kept on top
// beside another application, Ctrl+1 and Super+1 type the first unpinned and the first pinned item into the window
// the user works in, while the popup never takes the keyboard; without Keep on Top or without the setting, Ctrl+1
// reaches that window as usual. Whatever is pasted, the history gains no item.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

const QMap<QString, QString> kEnvironment {
    {QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")},
    // The history in a plain database, so that the test can put a pinned item in it before the launch.
    {QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")},
};
constexpr StoreChoice kPlainDatabase {true, false};

const QString kRecent = QStringLiteral("alpha recent");
const QString kPinned = QStringLiteral("beta pinned");

// One unpinned and one pinned item, written where the next launch reads its history.
bool seedHistory(const TovanelHome& home)
{
    QList<ClipboardEntry> entries;
    for (const auto& [text, pinned] : {std::pair {kRecent, false}, std::pair {kPinned, true}}) {
        ClipboardEntry entry;
        entry.text = text;
        entry.isPinned = pinned;
        entries.append(entry);
    }
    return seedEntries(home, entries);
}

class NumberKeyPasteEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        ASSERT_TRUE(seedHistory(home));
    }

    // tovanel running with its storage ready, the text field in front.
    bool launch(TovanelProcess& tovanel, TextField& field)
    {
        return field.window() != 0 && tovanel.start()
            && tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000) >= 0;
    }

    // The status item: tovanel's one visible window before anything else is shown.
    quint64 trayIcon(TovanelProcess& tovanel)
    {
        quint64 icon = 0;
        waitUntil(
            [&] {
                const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
                icon = windows.isEmpty() ? 0 : windows.first();
                return icon != 0;
            },
            20000);
        return icon;
    }

    // Picks "Keep on Top" in the tray menu.
    bool toggleKeepOnTop(TovanelProcess& tovanel, quint64 icon, const QList<quint64>& others)
    {
        const std::optional<QRect> iconFrame = windowGeometry(icon);
        if (!iconFrame) {
            return false;
        }
        clickAt(iconFrame->center(), 3);
        std::optional<quint64> menu;
        waitUntil(
            [&] {
                for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                    if (window != icon && !others.contains(window)) {
                        menu = window;
                        return true;
                    }
                }
                return false;
            },
            20000);
        if (!menu) {
            return false;
        }
        QThread::msleep(300);
        const std::optional<QRect> menuFrame = windowGeometry(*menu);
        const QList<ScreenWord> entries
            = menuFrame ? readScreenWordsShowing(*menuFrame, QStringLiteral("Keep")) : QList<ScreenWord>();
        const std::optional<ScreenWord> keep = findWord(entries, QStringLiteral("Keep"));
        if (!keep) {
            return false;
        }
        clickAt(keep->box.center(), 1);
        return waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*menu); }, 20000);
    }

    // The panel: a visible window of tovanel that is not the tray icon.
    std::optional<quint64> panel(TovanelProcess& tovanel, quint64 icon)
    {
        std::optional<quint64> found;
        waitUntil(
            [&] {
                for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                    if (window != icon) {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            20000);
        return found;
    }

    int historySize()
    {
        QString error;
        const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error, kPlainDatabase);
        EXPECT_TRUE(history) << error.toStdString();
        return history ? static_cast<int>(history->size()) : -1;
    }

    TovanelHome home;
};

TEST_F(NumberKeyPasteEndToEnd, BesideTheKeptOnTopPopupCtrlAndSuperDigitsTypeTheItemsIntoTheWindowInFront)
{
    home.setDefault(QStringLiteral("unfocusedNumberPaste"), DefaultsValue(true));
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TextField field;
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launch(tovanel, field)) << tovanel.logText().toStdString();
    const quint64 icon = trayIcon(tovanel);
    ASSERT_NE(icon, 0u) << "no status item in the tray";

    // Keep on Top from the tray brings the popup up; a click into the text field gives that window the keyboard
    // while the popup stays up beside it, which arms the number keys.
    ASSERT_TRUE(toggleKeepOnTop(tovanel, icon, {}));
    const std::optional<quint64> popup = panel(tovanel, icon);
    ASSERT_TRUE(popup) << tovanel.logText().toStdString();
    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    ASSERT_GE(
        tovanel.waitForLine(QRegularExpression(QStringLiteral("unfocusedPaste: ARMED \\(18 chords\\)")), 10000), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*popup));

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+1")});
    EXPECT_TRUE(waitUntil([&] { return field.text() == kRecent; }, 20000))
        << field.lines().join(QLatin1Char('\n')).toStdString() << "\n"
        << tovanel.logText().toStdString();
    xdotool({QStringLiteral("key"), QStringLiteral("super+1")});
    EXPECT_TRUE(waitUntil([&] { return field.text() == kRecent + kPinned; }, 20000))
        << field.lines().join(QLatin1Char('\n')).toStdString() << "\n"
        << tovanel.logText().toStdString();
    // The chords were taken from the field; the window it is in kept the keyboard, the popup stayed up.
    EXPECT_FALSE(field.received(QStringLiteral("ctrl+1")));
    EXPECT_FALSE(field.received(QStringLiteral("super+1")));
    EXPECT_EQ(activeWindow(), field.window());
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*popup));

    // A click back into the popup gives the keys back; a click into the field takes them again.
    const QRegularExpression disarmed(QStringLiteral("unfocusedPaste: disarmed \\(0 chords\\)"));
    const QRegularExpression armed(QStringLiteral("unfocusedPaste: ARMED \\(18 chords\\)"));
    const std::optional<QRect> popupFrame = windowGeometry(*popup);
    ASSERT_TRUE(popupFrame);
    int from = static_cast<int>(tovanel.lines().size());
    clickAt(popupFrame->center(), 1);
    EXPECT_GE(tovanel.waitForLine(disarmed, 10000, from), 0) << tovanel.logText().toStdString();
    from = static_cast<int>(tovanel.lines().size());
    field.clickInto();
    EXPECT_GE(tovanel.waitForLine(armed, 10000, from), 0) << tovanel.logText().toStdString();

    // Keep on Top off: the keys are given back and Ctrl+1 reaches the field untouched.
    from = static_cast<int>(tovanel.lines().size());
    ASSERT_TRUE(toggleKeepOnTop(tovanel, icon, {*popup}));
    ASSERT_GE(tovanel.waitForLine(disarmed, 10000, from), 0) << tovanel.logText().toStdString();
    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+1")});
    EXPECT_TRUE(waitUntil([&] { return field.received(QStringLiteral("ctrl+1")); }, 20000))
        << field.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(field.text(), kRecent + kPinned);

    EXPECT_TRUE(tovanel.terminate());
    EXPECT_EQ(historySize(), 2);
}

TEST_F(NumberKeyPasteEndToEnd, WithTheSettingOffCtrlDigitReachesTheWindowInFront)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    TextField field;
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launch(tovanel, field)) << tovanel.logText().toStdString();
    const quint64 icon = trayIcon(tovanel);
    ASSERT_NE(icon, 0u) << "no status item in the tray";
    ASSERT_TRUE(toggleKeepOnTop(tovanel, icon, {}));
    ASSERT_TRUE(panel(tovanel, icon)) << tovanel.logText().toStdString();
    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    QThread::msleep(500);

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+1")});
    EXPECT_TRUE(waitUntil([&] { return field.received(QStringLiteral("ctrl+1")); }, 20000))
        << field.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(tovanel.logText().contains(QStringLiteral("ARMED"))) << tovanel.logText().toStdString();

    EXPECT_TRUE(tovanel.terminate());
    EXPECT_EQ(historySize(), 2);
}

} // namespace
} // namespace tovanel::e2e
