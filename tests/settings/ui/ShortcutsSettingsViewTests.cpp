/*
 * Runs the shortcuts tab in a shown window: a click arms a recorder, synthetic key events feed it,
 * and the tests check the text it shows, the settings it stores and the keys it keeps from a text
 * field beside it. The fixture's one AppSettings is shared by the tab and the test, so each sees
 * the other's changes. Most tests call makeWindow() first, since view, field and recorder() depend
 * on it; settings made before that call are the starting state, and later ones check that the tab
 * follows. Refusals time out through a list that the test fires by hand, so nothing waits on a
 * clock.
 */
#include "core/WebSearch.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRecordingLatch.h"
#include "settings/HotKeyRoute.h"
#include "settings/SettingsNavigation.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/PopupShortcutRecorder.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/ShortcutsSettingsView.h"
#include "settings/ui/SymbolCaption.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The caller owns the window that makeWindow() returns, while view and field are plain pointers to
// its children. They are good only as long as that window lives, and the next makeWindow() call
// points them at new widgets.
class ShortcutsSettingsViewTests : public ::testing::Test {
protected:
    // The tab in a window with a text field that holds the keyboard.
    std::unique_ptr<QWidget> makeWindow()
    {
        auto window = std::make_unique<QWidget>();
        // With motion reduced, texts and progress are final as soon as a click or key event
        // returns, so the tests can check them without running the event loop.
        ViewEnvironment::setOverride(
            window.get(), [](ViewEnvironment& environment) { environment.reduceMotion = true; });
        auto* column = new QVBoxLayout(window.get());
        field = new QLineEdit(window.get());
        column->addWidget(field);
        view = new ShortcutsSettingsView(settings, window.get());
        column->addWidget(view);
        window->resize(560, 2600);
        window->show();
        QApplication::setActiveWindow(window.get());
        // The field holds the focus from the start, so a key that a recorder fails to swallow
        // turns up as text in it.
        field->setFocus();
        return window;
    }

    // Fetches a recorder and puts the test in place of its timer. The scheduler gets a delay and a
    // callback and hands back a function that cancels; call this before the recorder is refused
    // anything.
    PopupShortcutRecorder* recorder(PopupShortcut shortcut)
    {
        PopupShortcutRecorder* found = view->recorder(shortcut);
        found->setRefusalScheduler([this](int milliseconds, std::function<void()> clear) {
            scheduled.append({milliseconds, std::move(clear)});
            // The slot is remembered by index, as a later append may move the list's elements.
            // Cancelling empties the callback but leaves the entry in place, so the other slots
            // keep their numbers.
            const qsizetype slot = scheduled.size() - 1;
            return std::function<void()>([this, slot] { scheduled[slot].clear = nullptr; });
        });
        return found;
    }

    // A key press as the application delivers it when no shortcut takes it: the shortcut override first, then the
    // press (with the text a US layout types), then the release.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The target is settled once, so all three events go to the same widget even if the press
        // ends the recording or moves the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : field;
        QString text;
        // Qt's letter keys have the codes of the capitals. With Shift the code is the text itself;
        // without it Key_Q, 0x51, becomes 0x51 - 0x41 + 0x61 = 0x71, a small q.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            text = QChar(modifiers.testFlag(Qt::ShiftModifier) ? key : key - Qt::Key_A + 'a');
        else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            text = QChar(key);
        else if (key == Qt::Key_Backspace)
            text = QStringLiteral("\b");
        else if (key == Qt::Key_Escape)
            text = QStringLiteral("\x1b");
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
        QApplication::sendEvent(target, &override);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }

    // One scheduled end of a refusal: the delay that was asked for and the callback, which is
    // empty once it has been cancelled.
    struct Pending {
        int milliseconds;
        std::function<void()> clear;
    };
    // Declared ahead of settings, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    tovanel::testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    QLineEdit* field = nullptr;
    ShortcutsSettingsView* view = nullptr;
    QList<Pending> scheduled;
};

} // namespace

// Follows the hot key recorder through its ways out: a chord is stored, Escape leaves the old one,
// Backspace removes it, and a second click changes nothing. Arming holds the shared latch, and
// accepting a chord lets it go.
TEST_F(ShortcutsSettingsViewTests, HotKeyRecorderRecordsClearsAndKeepsKeysFromTheField)
{
    settings.setHotKeyCombo(HotKeyCombo {49, HotKeyCombo::kOption, QStringLiteral("Space")});
    const auto window = makeWindow();
    HotKeyRecorder* recorder = view->hotKeyRecorder();
    EXPECT_EQ(recorder->shownText(), QStringLiteral("Alt Space"));

    recorder->click();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(HotKeyRecordingLatch::shared().isHeld());
    EXPECT_EQ(recorder->shownText(), QStringLiteral("Press shortcut · Backspace clears · Esc cancels"));
    EXPECT_DOUBLE_EQ(recorder->armedProgress(), 1.0);

    // Presses without Ctrl, Alt or Super are swallowed and recording goes on.
    type(Qt::Key_Q);
    // Shift alone does not make a chord, so Shift+Q is swallowed just like Q and the recorder
    // stays armed.
    type(Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(field->text().isEmpty());

    type(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(HotKeyRecordingLatch::shared().isHeld());
    // The stored combo carries the key code, a number for the modifiers and the label to show. The
    // same K is expected here and in the displayed text, so both come from one recording.
    EXPECT_EQ(settings.hotKeyCombo(), (HotKeyCombo {40, 2816, QStringLiteral("K")}));
    EXPECT_EQ(recorder->shownText(), QStringLiteral("Ctrl Alt Shift K"));
    EXPECT_TRUE(field->text().isEmpty());

    // Escape under a modifier leaves it; Backspace under one removes it.
    recorder->click();
    // Escape and Backspace are looked at before the modifiers. Otherwise Ctrl+Escape, which does
    // have a modifier, would be recorded as a chord.
    type(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(settings.hotKeyCombo().keyCode, 40u);
    recorder->click();
    type(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(settings.hotKeyCombo().isEmpty());
    EXPECT_EQ(recorder->shownText(), QStringLiteral("Not set"));
    EXPECT_EQ(recorder->accessibleDescription(), QStringLiteral("Not set"));

    // A click while armed ends recording without a change.
    recorder->click();
    recorder->click();
    EXPECT_FALSE(recorder->isRecording());
    // The same key that was swallowed while armed now arrives in the field, which shows that its
    // empty text earlier was the recorder's doing and not a lost focus.
    type(Qt::Key_A);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
}

// On a desktop without a tray the hot key is the way in, and a removed one comes back at once: the armed recorder
// says so instead of offering Backspace, and follows the desktop's answer while it is armed.
TEST_F(ShortcutsSettingsViewTests, TheArmedHotKeyRecorderSaysWhetherBackspaceClearsTheHotKey)
{
    const auto window = makeWindow();
    HotKeyRecorder* recorder = view->hotKeyRecorder();
    recorder->click();
    ASSERT_TRUE(recorder->isRecording());
    const QString clears = QStringLiteral("Press shortcut · Backspace clears · Esc cancels");
    const QString kept = QStringLiteral("Press shortcut · Esc cancels · required without a tray");
    // Both answers are given during a single arming, so the prompt has to change in place without
    // a new click.
    for (const auto& [trayless, text] : {std::pair {true, kept}, std::pair {false, clears}}) {
        settings.setTrayUnavailable(trayless);
        EXPECT_EQ(recorder->shownText(), text) << trayless;
        // The spoken description stays the short prompt in both cases; only the text on the button
        // tells whether Backspace clears.
        EXPECT_EQ(recorder->accessibleDescription(), QStringLiteral("Press shortcut…"));
    }
    // Ends the recording before the test does, since the latch it holds is shared beyond this
    // window.
    recorder->click();
}

// A refused key ends the recording, shows its reason for a while and then gives way to the old
// chord. An accepted chord is stored at once, and what depends on it follows.
TEST_F(ShortcutsSettingsViewTests, PopupRecorderRefusesForATimeAndRecordsAcceptedChords)
{
    const auto window = makeWindow();
    PopupShortcutRecorder* copy = recorder(PopupShortcut::copySelected);
    EXPECT_EQ(copy->shownText(), QStringLiteral("Ctrl C"));
    copy->click();
    EXPECT_EQ(copy->shownText(), QStringLiteral("Press keys · Backspace clears"));

    type(Qt::Key_Q);
    EXPECT_FALSE(copy->isRecording());
    EXPECT_EQ(copy->shownText(), QStringLiteral("Add Ctrl, Super, or Alt"));
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled[0].milliseconds, 2200);
    // Stands in for the 2200 milliseconds running out: the reason goes and the untouched binding
    // is shown again.
    scheduled[0].clear();
    EXPECT_EQ(copy->shownText(), QStringLiteral("Ctrl C"));

    // A new arming drops a refusal at once and cancels its clear.
    copy->click();
    // This chord does have a modifier, so it is refused for another reason than Q was: Ctrl with a
    // digit is already taken for pasting clips.
    type(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(copy->shownText(), QStringLiteral("Ctrl+1–9 paste clips"));
    copy->click();
    EXPECT_FALSE(copy->refusal());
    // An empty callback shows that the recorder called the cancel function. Left alive, the old
    // timer could fire during the new recording and change its text.
    EXPECT_FALSE(scheduled.last().clear);

    // Two refusals have gone by and nothing was stored, so there is nothing to reset yet.
    EXPECT_FALSE(view->resetButton()->isVisible());
    type(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(settings.popupBindings().chord(PopupShortcut::copySelected),
        (PopupChord {QStringLiteral("c"), true, true, false, false}));
    EXPECT_EQ(copy->shownText(), QStringLiteral("Ctrl Alt C"));
    // This shortcut has no recorder of its own here: it is copySelected's chord with Shift added,
    // so rebinding to Ctrl Alt C moves it to Ctrl Alt Shift C, listed as key caps.
    EXPECT_EQ(view->derivedCaps(ShortcutsTabRow::Derived::copyPlainText), (QStringList {"⌥", "⇧", "⌘", "C"}));
    EXPECT_TRUE(view->resetButton()->isVisible());
    EXPECT_TRUE(field->text().isEmpty());

    // deleteItem takes Backspace alone as its chord.
    PopupShortcutRecorder* remove = recorder(PopupShortcut::deleteItem);
    remove->click();
    // The prompt leaves out "Backspace clears", because for this shortcut Backspace is a key to
    // record and not a command to the recorder.
    EXPECT_EQ(remove->shownText(), QStringLiteral("Press shortcut…"));
    type(Qt::Key_Backspace);
    EXPECT_EQ(remove->shownText(), QStringLiteral("⌫"));
}

TEST_F(ShortcutsSettingsViewTests, ResetAsksAndTouchesOnlyThePopupShortcuts)
{
    settings.setHotKeyCombo(HotKeyCombo {40, 2816, QStringLiteral("K")});
    // Removing a binding counts as an override just like changing one, so it is enough to bring up
    // the reset button.
    PopupBindings rebound;
    rebound.unbind(PopupShortcut::togglePin);
    settings.setPopupBindings(rebound);
    const auto window = makeWindow();
    ASSERT_TRUE(view->resetButton()->isVisible());

    // Opens the confirmation and presses the button with the given label. The click returns while
    // the box is open, so the box can be looked up and answered from here.
    const auto answer = [this](const char* button) {
        view->resetButton()->click();
        auto* box = view->findChild<QMessageBox*>(QStringLiteral("settings.resetShortcutsConfirmation"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Reset all shortcuts?"));
        EXPECT_EQ(box->informativeText(), QStringLiteral("Every shortcut returns to its default."));
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == QString::fromUtf8(button))
                candidate->click();
        }
        // Sends the deferred deletions, so that a closed box can go before the next call looks one
        // up under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    answer("Cancel");
    // Cancel must leave the bindings exactly as they were; the second answer then starts from the
    // same state.
    EXPECT_EQ(settings.popupBindings(), rebound);
    answer("Reset");
    EXPECT_TRUE(settings.popupBindings().overrides().isEmpty());
    EXPECT_FALSE(view->resetButton()->isVisible());
    // The hot key set at the start is still there, as the reset covers the popup's bindings alone.
    EXPECT_EQ(settings.hotKeyCombo().keyCode, 40u);
}

TEST_F(ShortcutsSettingsViewTests, RowsFollowTheSettingsLive)
{
    settings.setHotKeyCombo(HotKeyCombo {49, HotKeyCombo::kOption, QStringLiteral("Space")});
    const auto window = makeWindow();
    SettingRow* keepOnTop = view->row(QStringLiteral("Keep on top"));
    ASSERT_NE(keepOnTop, nullptr);
    EXPECT_FALSE(view->hotKeyWarning()->isVisible());
    // The subtitle names the hot key as a way to close the window, so it depends on the current
    // combo and on whether that key works.
    EXPECT_TRUE(keepOnTop->subtitleLabel()->subtitle().contains(QStringLiteral("⌥Space")));

    // The combo is still set but no longer works: the warning appears, and the subtitle drops the
    // key and names Esc alone.
    settings.setHotKeyUnavailable(true);
    EXPECT_TRUE(view->hotKeyWarning()->isVisible());
    EXPECT_EQ(keepOnTop->subtitleLabel()->subtitle(),
        QStringLiteral("The window stays open through clicks and pastes. Press Esc to close."));

    settings.setWebSearchEngine(WebSearchEngine::Off);
    EXPECT_NE(view->row(QStringLiteral("Open or reveal")), nullptr);

    // The row is looked up once and its subtitle read after each change, so the text has to be
    // updated in the row that already exists.
    SettingRow* numbers = view->row(QStringLiteral("Number shortcuts from any app"));
    settings.setEnterCopiesInsteadOfPastes(true);
    EXPECT_TRUE(numbers->subtitleLabel()->subtitle().contains(QStringLiteral("copy the numbered clips")));
    settings.setEnterCopiesInsteadOfPastes(false);
    EXPECT_TRUE(numbers->subtitleLabel()->subtitle().contains(QStringLiteral("paste the numbered clips")));

    // Left and right are unbound by default: their rows read "Not set".
    EXPECT_EQ(view->recorder(PopupShortcut::moveSelectionLeft)->shownText(), QStringLiteral("Not set"));
}

TEST_F(ShortcutsSettingsViewTests, TheHotKeysRoadOnAWaylandDesktopIsToldUnderIt)
{
    const auto window = makeWindow();
    SymbolCaption* note = view->hotKeyRouteNote();
    ASSERT_NE(note, nullptr);
    struct Case {
        HotKeyRoute::Kind kind;
        bool shown;
        const char* says;
    };
    const QList<Case> cases {
        {HotKeyRoute::Kind::xwaylandOnly, true, "bind this command"},
        {HotKeyRoute::Kind::portal, true, "global shortcuts carry this shortcut"},
        // On X11 the key simply works: nothing is said.
        {HotKeyRoute::Kind::x11, false, ""},
    };
    for (const Case& example : cases) {
        // The route is switched under a shown tab, and the note must have both its text and its
        // visibility right when the setter returns. The xwaylandOnly case comes first and x11
        // last, so the note is also seen to go away again.
        settings.setHotKeyRoute(HotKeyRoute {example.kind, QStringLiteral("/opt/tovanel/bin/tovanel --toggle")});
        EXPECT_EQ(note->isVisible(), example.shown) << example.says;
        EXPECT_TRUE(note->text().contains(QLatin1String(example.says))) << note->text().toStdString();
    }
    settings.setHotKeyRoute(HotKeyRoute {HotKeyRoute::Kind::xwaylandOnly, QStringLiteral("tovanel --toggle")});
    // The command stands on a line of its own, to be copied as it is.
    EXPECT_TRUE(note->text().endsWith(QStringLiteral("\ntovanel --toggle")));
}

// Here the tab is built by a page factory inside SettingsView, not by makeWindow(), so that
// leaving it takes the real path of a tab change.
TEST_F(ShortcutsSettingsViewTests, SwitchingTabsDisarmsAndGivesTheGrabBack)
{
    SettingsNavigation navigation;
    navigation.setTab(SettingsTab::shortcuts);
    SettingsView root(settings, navigation,
        {
            {SettingsTab::shortcuts, [this] { return new ShortcutsSettingsView(settings); }},
            {SettingsTab::paste, [] { return new QWidget; }},
        });
    ViewEnvironment::setOverride(&root, [](ViewEnvironment& environment) { environment.reduceMotion = true; });
    root.resize(560, 560);
    root.show();
    // The cast confirms that the shortcuts page is the one on view, and gives access to its
    // recorder.
    auto* tab = qobject_cast<ShortcutsSettingsView*>(root.tabView());
    ASSERT_NE(tab, nullptr);
    tab->hotKeyRecorder()->click();
    ASSERT_TRUE(HotKeyRecordingLatch::shared().isHeld());
    navigation.setTab(SettingsTab::paste);
    // No events are processed after setTab(), so the latch must be let go during the change
    // itself. Waiting for the old view's deferred deletion would be too late here.
    EXPECT_FALSE(HotKeyRecordingLatch::shared().isHeld());
}

TEST_F(ShortcutsSettingsViewTests, ARefusalFadesInAndOutUnlessMotionIsReduced)
{
    for (const bool reduceMotion : {false, true}) {
        const auto window = makeWindow();
        // Replaces the override that makeWindow() has just put on the same window, so it has to
        // come after that call.
        ViewEnvironment::setOverride(
            window.get(), [reduceMotion](ViewEnvironment& environment) { environment.reduceMotion = reduceMotion; });
        PopupShortcutRecorder* copy = recorder(PopupShortcut::copySelected);
        // Counts the fade snapshots under the recorder; one more than before means that a fade has
        // just begun.
        const auto fading = [&] { return copy->findChildren<FadeSnapshot*>().size(); };
        copy->click();
        // Arming may start a fade of its own, so the count is taken after it and only the growth
        // is checked.
        const qsizetype armed = fading();
        type(Qt::Key_Q);
        EXPECT_EQ(fading() > armed, !reduceMotion) << "the refusal comes";
        // A fresh starting count, as the first fade may still be running when the refusal ends.
        const qsizetype refused = fading();
        scheduled.last().clear();
        EXPECT_EQ(fading() > refused, !reduceMotion) << "the refusal goes";
        EXPECT_EQ(copy->shownText(), QStringLiteral("Ctrl C"));
        // The list belongs to the fixture and outlives this pass's window, so the entries of a
        // recorder about to go are dropped.
        scheduled.clear();
    }
}
