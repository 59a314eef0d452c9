#include "app/PopupHost.h"
#include "app/tray/ClearHistoryAlert.h"
#include "app/tray/MenuKeyEquivalent.h"
#include "app/tray/StatusMenu.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Kind = StatusMenu::Item::Kind;

TEST(StatusMenuTests, EightEntriesInOrderWithTheirTitles)
{
    const QList<StatusMenu::Item> expected {{Kind::open}, {Kind::keepWindowOpen, true}, {Kind::settings},
        {Kind::separator}, {Kind::toggleCapture, false}, {Kind::clearHistory}, {Kind::separator}, {Kind::quit}};
    EXPECT_EQ(StatusMenu::menuItems(false, true), expected);

    const QList<std::pair<StatusMenu::Item, QString>> titles {
        {{Kind::open}, QStringLiteral("Open Tovanel")},
        {{Kind::keepWindowOpen, true}, QStringLiteral("Keep on Top")},
        {{Kind::settings}, QStringLiteral("Settings…")},
        {{Kind::toggleCapture, true}, QStringLiteral("Pause Capture")},
        {{Kind::toggleCapture, false}, QStringLiteral("Resume Capture")},
        {{Kind::clearHistory}, QStringLiteral("Clear History…")},
        {{Kind::quit}, QStringLiteral("Quit Tovanel")},
    };
    for (const auto& [item, title] : titles)
        EXPECT_EQ(StatusMenu::menuTitle(item), title);
}

TEST(StatusMenuTests, ShortcutsShownBesideTheEntries)
{
    PopupChord keepOnTop {QStringLiteral("k"), true, false, true, false};
    EXPECT_EQ(popupChordMenuSequence(keepOnTop), QKeySequence(Qt::ControlModifier | Qt::MetaModifier | Qt::Key_K));
    EXPECT_TRUE(popupChordMenuSequence(PopupChord::unbound()).isEmpty());
    EXPECT_TRUE(popupChordMenuSequence(PopupChord {QString(QChar(PopupChord::kReturnKey))}).isEmpty());
    EXPECT_EQ(popupChordMenuSequence(PopupChord {QString(QChar(PopupChord::kReturnKey)), true}),
        QKeySequence(Qt::ControlModifier | Qt::Key_Return));
    EXPECT_EQ(
        popupChordMenuSequence(PopupChord {QString(QChar(PopupChord::kDeleteKey))}), QKeySequence(Qt::Key_Backspace));

    // The global hot key: ⌘⇧V shows; a Space combo has no key equivalent.
    const HotKeyCombo v {9, HotKeyCombo::kCommand | HotKeyCombo::kShift, QStringLiteral("V")};
    EXPECT_EQ(hotKeyMenuSequence(v), QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V));
    const HotKeyCombo space {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    EXPECT_TRUE(hotKeyMenuSequence(space).isEmpty());
    EXPECT_TRUE(hotKeyMenuSequence(HotKeyCombo {}).isEmpty());

    // What the menu writes beside the entries: the Super key by its name, the modifiers in the order the popup's hints
    // write them.
    const QList<std::pair<QKeySequence, QString>> texts {
        {popupChordMenuSequence(keepOnTop), QStringLiteral("Ctrl+Super+K")},
        {hotKeyMenuSequence(
             {40, HotKeyCombo::kCommand | HotKeyCombo::kOption | HotKeyCombo::kShift, QStringLiteral("K")}),
            QStringLiteral("Ctrl+Alt+Shift+K")},
        {QKeySequence(Qt::ControlModifier | Qt::Key_Comma), QStringLiteral("Ctrl+,")},
        {QKeySequence(), QString()},
    };
    for (const auto& [sequence, text] : texts)
        EXPECT_EQ(menuShortcutText(sequence), text) << sequence.toString().toStdString();
}

// The hot-key conflict alert names the taken key in the desktop's words and offers to record another one in the
// Shortcuts tab; "Later" is the default and the Escape button.
TEST(StatusMenuTests, HotKeyConflictAlertOffersRecordingANewShortcut)
{
    QMessageBox box;
    const HotKeyCombo space {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    QPushButton* record = PopupHost::fillHotKeyConflictAlert(box, space);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->text(), QStringLiteral("Record New Shortcut…"));
    EXPECT_TRUE(record->isEnabled());
    ASSERT_NE(box.defaultButton(), nullptr);
    EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("Later"));
    EXPECT_EQ(box.escapeButton(), box.defaultButton());
    EXPECT_EQ(box.informativeText(),
        QStringLiteral("Another app or the desktop is already using Alt+Space. Until you record a different shortcut, "
                       "Tovanel has no global shortcut — the tray icon still opens it."));
}

// Without a tray the alert points at what still opens Tovanel: starting it again.
TEST(StatusMenuTests, HotKeyConflictAlertOnADesktopWithoutATray)
{
    QMessageBox box;
    PopupHost::fillHotKeyConflictAlert(box, HotKeyCombo {49, HotKeyCombo::kOption, QStringLiteral("Space")}, false);
    EXPECT_EQ(box.informativeText(),
        QStringLiteral("Another app or the desktop is already using Alt+Space. Until you record a different shortcut, "
                       "Tovanel has no global shortcut, and this desktop has no tray — run tovanel again to open it."));
}

// A desktop shortcut that took Tovanel's own paste stroke: the alert names the chord and the command it runs, and
// suggests a chord no application pastes with.
TEST(StatusMenuTests, PasteStrokeTakenAlertNamesTheChordAndTheCommand)
{
    QMessageBox box;
    PopupHost::fillPasteStrokeTakenAlert(box, QStringLiteral("Ctrl+Shift+V"), QStringLiteral("tovanel --toggle"));
    EXPECT_EQ(box.text(), QStringLiteral("Your desktop took the paste keys Ctrl+Shift+V"));
    EXPECT_EQ(box.informativeText(),
        QStringLiteral("Tovanel pasted with Ctrl+Shift+V, but your desktop runs “tovanel --toggle” for that chord, so "
                       "the window got nothing. The item is on the clipboard. Bind the command to a chord no "
                       "application pastes with, such as Super+Shift+V."));
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
}

void press(QWidget* target, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
}

TEST(StatusMenuTests, ClearHistoryAlertIgnoresReturnAndEscapeCancels)
{
    ClearHistoryAlert alert;
    EXPECT_EQ(alert.text(), QStringLiteral("Clear all clipboard history?"));
    EXPECT_EQ(alert.informativeText(),
        QStringLiteral("This permanently removes every saved item, including pinned ones. It can’t be undone."));
    EXPECT_EQ(alert.clearButton()->text(), QStringLiteral("Clear All"));
    EXPECT_EQ(alert.cancelButton()->text(), QStringLiteral("Cancel"));
    alert.show();
    QApplication::processEvents();

    // Return, to the alert and to whichever button has the focus, confirms nothing.
    press(&alert, Qt::Key_Return);
    for (QPushButton* button : {alert.clearButton(), alert.cancelButton()}) {
        button->setFocus();
        press(button, Qt::Key_Return);
        press(button, Qt::Key_Enter);
    }
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.clickedButton(), nullptr);

    press(&alert, Qt::Key_Escape);
    EXPECT_FALSE(alert.isVisible());
    EXPECT_FALSE(alert.confirmed());

    ClearHistoryAlert confirm;
    confirm.show();
    confirm.clearButton()->click();
    EXPECT_TRUE(confirm.confirmed());
}

// The tray's actions reach the popup only through the closures it is given: a plain click toggles it, and Keep on
// Top chosen while it is hidden brings it up with the mode on, while it is up flips the mode and leaves it shown.
TEST(StatusMenuTests, ClickAndKeepOnTopReachThePopupThroughItsActions)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {}, {});
    testing::ManualClock clock;
    ClipboardStore store({}, clock);
    PopupModel model(store, nullptr, nullptr);
    bool visible = false;
    int toggles = 0;
    int shows = 0;
    StatusMenu::Actions actions;
    actions.popupModel = [&]() -> PopupModel& { return model; };
    actions.popupVisible = [&] { return visible; };
    actions.togglePopup = [&] { ++toggles; };
    actions.showPopup = [&] { ++shows; };
    StatusMenu menu(settings, store, actions);

    menu.statusItemClicked(false);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(shows, 0);

    menu.menuToggleKeepOpen();
    EXPECT_TRUE(model.layers().keepWindowOpen());
    EXPECT_EQ(shows, 1);

    visible = true;
    menu.menuToggleKeepOpen();
    EXPECT_FALSE(model.layers().keepWindowOpen());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(toggles, 1);
}

} // namespace
} // namespace tovanel
