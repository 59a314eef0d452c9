/*
 * Drives the welcome window through its real widgets, in two layers: some tests build an
 * OnboardingWindowController, which makes the window and records the end of onboarding, while
 * others build an OnboardingView alone. Each test starts from an OnboardingFixture, whose settings
 * rest on in-memory defaults and whose counters are raised by callbacks. Paste trust is a plain
 * bool read through a callback, so a test flips it and calls pollTrust() to make the view follow.
 * Tests that check visibility show their widget first, and those that wait for a fade or a scroll
 * run the event loop themselves.
 */
#include "core/keys/KeyDisplay.h"
#include "onboarding/OnboardingCard.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindowController.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRoute.h"
#include "settings/LaunchAtLoginNote.h"
#include "settings/ThemePalette.h"
#include "settings/ui/HotKeyRecorder.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/TovanelToggle.h"
#include "ui/BrandMark.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/AccentFillButton.h"
#include "ui/controls/Keycap.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The order of the members matters: settings is built on defaults, so defaults must be constructed
// first and destroyed last. The callbacks capture this, so a fixture has to be declared before the
// controller or view that uses it and must stay where it is while they live.
struct OnboardingFixture {
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    bool trusted = false;
    int prompts = 0;
    int completions = 0;
    int flagWrites = 0;

    OnboardingFixture()
    {
        // Counting the signals shows how often the flag changed; reading the flag at the end would
        // show only its last value.
        QObject::connect(&settings, &AppSettings::hasCompletedOnboardingChanged, [this] { ++flagWrites; });
    }

    OnboardingWindowController::Services services()
    {
        return {
            settings,
            OnboardingPasteAccess {[this] { return trusted; }, [this] { ++prompts; }},
            [this] { ++completions; },
            {},
            {},
        };
    }
};

// Each way of ending gets a fresh fixture and controller, so the counts of one round cannot hide a
// missing or doubled call in the next.
TEST(OnboardingWindowTests, FinishRunsOnceWhicheverWayTheWindowEnds)
{
    enum class End { finalButton, closeButton, buttonThenClose, escape, ctrlW };
    for (End end : {End::finalButton, End::closeButton, End::buttonThenClose, End::escape, End::ctrlW}) {
        OnboardingFixture f;
        OnboardingWindowController controller(f.services());
        // The window is made by show(), not by the constructor, so there is nothing to return
        // before it.
        EXPECT_EQ(controller.window(), nullptr);
        controller.show();
        QWidget* window = controller.window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Welcome to Tovanel"));
        EXPECT_GE(window->minimumWidth(), 480);
        EXPECT_GE(window->minimumHeight(), 580);
        if (end == End::closeButton) {
            window->close();
        } else if (end == End::escape || end == End::ctrlW) {
            // Pressed where the keyboard is, on the final button, which leaves both keys to its window.
            QKeyEvent press(QEvent::KeyPress, end == End::escape ? Qt::Key_Escape : Qt::Key_W,
                end == End::escape ? Qt::NoModifier : Qt::ControlModifier);
            // sendEvent() delivers the press before it returns, so the checks below need no event
            // loop. A key press the button ignores goes on to its parents, which is how it reaches
            // the window.
            QApplication::sendEvent(controller.view()->finalButton(), &press);
        } else {
            controller.view()->finalButton()->click();
        }
        if (end == End::buttonThenClose) {
            // The button has already finished onboarding here. Closing the reopened window is a
            // second end, and both counters below must still read 1.
            controller.show(); // the kept window, reopened
            window->close();
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(f.settings.hasCompletedOnboarding());
        EXPECT_EQ(f.flagWrites, 1);
        EXPECT_EQ(f.completions, 1);
        EXPECT_EQ(controller.window(), window) << "the window is kept after closing";
    }
}

// On a screen smaller than the view (a scale of 2 on 1920 × 1080 leaves 540 points) the window opens scrolled so that
// its final button, which has the keyboard, is in sight.
TEST(OnboardingWindowTests, TheControlWithTheKeyboardStaysInSightInAWindowSmallerThanItsView)
{
    OnboardingFixture f;
    OnboardingWindowController controller(f.services());
    controller.show();
    QWidget* window = controller.window();
    // The window's own minimum height is at least 580, and resize() never goes below a widget's
    // minimum. Without this line the window would not shrink to 320 and the button could be in
    // sight without any scrolling.
    window->setMinimumSize(0, 0);
    window->resize(480, 320);
    QWidget* button = controller.view()->finalButton();
    const auto scroll = window->findChild<QScrollArea*>(QStringLiteral("onboarding.scroll"));
    ASSERT_NE(scroll, nullptr);
    const QRect inSight = scroll->viewport()->rect();
    // Maps the button into the viewport's coordinates and asks for its whole rectangle: a button
    // cut off at the edge does not count as shown.
    const auto shown
        = [&] { return inSight.contains(QRect(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size())); };
    // Focus and scrolling may need several rounds of events, so the loop stops as soon as the
    // button is in sight and gives up after two seconds. The expectations after it then report the
    // failure instead of a hang.
    const QDeadlineTimer deadline(2000);
    while (!shown() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(shown()) << "the final button lies outside the visible part";
    controller.finish();
}

// Without the key store's keys nothing of this run's history is saved: the privacy note does not say it is stored.
TEST(OnboardingWindowTests, ThePrivacyNoteSaysWhenTheHistoryIsKeptInMemoryOnly)
{
    for (const bool inMemoryOnly : {false, true}) {
        OnboardingFixture f;
        OnboardingWindowController::Services services = f.services();
        // Changed before the controller is built, because the controller gets its services in the
        // constructor.
        services.historyInMemoryOnly = inMemoryOnly;
        OnboardingWindowController controller(services);
        controller.show();
        const auto* note = controller.window()->findChild<QLabel*>(QStringLiteral("onboarding.storageNote"));
        ASSERT_NE(note, nullptr);
        // Both phrases are checked in both rounds with opposite expectations, so a note that holds
        // both of them, or neither, fails.
        EXPECT_EQ(note->text().contains(QStringLiteral("stored on this computer")), !inMemoryOnly) << inMemoryOnly;
        EXPECT_EQ(note->text().contains(QStringLiteral("kept in memory only")), inMemoryOnly) << inMemoryOnly;
        controller.finish();
    }
}

// The same pointer from window() would not rule out a stray second window, so the test also counts
// the visible top-level widgets with the welcome title. Showing alone must not count as completion
// either.
TEST(OnboardingWindowTests, ShowTwiceMakesOneWindow)
{
    OnboardingFixture f;
    OnboardingWindowController controller(f.services());
    controller.show();
    QWidget* first = controller.window();
    controller.show();
    EXPECT_EQ(controller.window(), first);
    int welcomeWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        welcomeWindows += widget->windowTitle() == QStringLiteral("Welcome to Tovanel") && widget->isVisible();
    EXPECT_EQ(welcomeWindows, 1);
    EXPECT_EQ(f.completions, 0);
}

// Takes one view from untrusted to trusted and back, to show that the paste card, the grant button
// and the final button are all brought up to date in both directions and not just set up once.
TEST(OnboardingWindowTests, TrustDecidesThePasteCardGrantAndFinalButton)
{
    OnboardingFixture f;
    int done = 0;
    OnboardingView view(f.settings, {[&f] { return f.trusted; }, [&f] { ++f.prompts; }}, [&done] { ++done; });
    view.show();
    // The timer would ask once a second. The test only checks that it runs and calls pollTrust()
    // directly, so it does not have to wait.
    EXPECT_TRUE(view.trustPoll()->isActive());
    EXPECT_EQ(view.trustPoll()->interval(), 1000);
    ASSERT_NE(view.findChild<BrandMark*>(), nullptr);
    EXPECT_EQ(view.findChild<BrandMark*>()->size(), QSize(72, 72));

    // Used twice, for the first state and again after trust is withdrawn, so that both must look
    // exactly alike.
    const auto expectUntrusted = [&] {
        EXPECT_FALSE(view.axTrusted());
        EXPECT_EQ(view.pasteCard()->title(), QStringLiteral("Enable paste"));
        EXPECT_EQ(view.pasteCard()->symbol(), QStringLiteral("lock.shield"));
        EXPECT_EQ(view.pasteCard()->iconColor(), Palette::caution());
        EXPECT_TRUE(view.pasteCard()->subtitle().contains(QStringLiteral("Ctrl+V")));
        ASSERT_NE(view.grantButton(), nullptr);
        EXPECT_EQ(view.grantButton()->title(), QStringLiteral("Grant…"));
        EXPECT_EQ(view.finalButton()->title(), QStringLiteral("Continue without paste"));
    };
    expectUntrusted();
    // The click only asks for access. The view changes when a later poll finds trusted set, which
    // is why the flag is set by hand below.
    view.grantButton()->click();
    EXPECT_EQ(f.prompts, 1);

    f.trusted = true;
    view.pollTrust();
    EXPECT_TRUE(view.axTrusted());
    EXPECT_EQ(view.pasteCard()->symbol(), QStringLiteral("checkmark.shield.fill"));
    EXPECT_EQ(view.pasteCard()->iconColor(), Palette::success());
    EXPECT_EQ(view.grantButton(), nullptr);
    // The accessor alone could be cleared while the widget stayed behind. Looking it up by name
    // shows that the button is no longer among the view's descendants, not even hidden or waiting
    // for deleteLater().
    EXPECT_EQ(view.findChild<AccentFillButton*>(QStringLiteral("onboarding.grantButton")), nullptr);
    EXPECT_EQ(view.finalButton()->title(), QStringLiteral("Start using Tovanel"));

    f.trusted = false;
    view.pollTrust();
    expectUntrusted();

    view.finalButton()->click();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(f.settings.hasCompletedOnboarding()) << "the view only reports; the controller finishes";
}

// Counts direct children only, so the pictures on the card and those on the bottom row are told
// apart. Hidden snapshots are left out, and since isVisible() also depends on the ancestors, the
// view must be shown for the count to mean anything.
int shownSnapshots(const QWidget* parent)
{
    int shown = 0;
    for (const FadeSnapshot* shot : parent->findChildren<FadeSnapshot*>(Qt::FindDirectChildrenOnly))
        shown += shot->isVisible() ? 1 : 0;
    return shown;
}

// A change of trust while the window is up: the card's icon and texts and the final button fade from old to new and
// the grant button leaves and comes back with its transition (a fade alone under reduce motion, which also keeps the
// rest still); afterwards the button is there and works.
TEST(OnboardingWindowTests, ATrustChangeAnimatesUnlessMotionIsReduced)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        OnboardingFixture f;
        OnboardingView view(f.settings, {[&f] { return f.trusted; }, [&f] { ++f.prompts; }}, [] {});
        // Set before show() and before the first change of trust, so the same environment holds
        // for everything the view animates in this round.
        ViewEnvironment::setOverride(&view, [reduceMotion](ViewEnvironment& environment) {
            environment.animationsArmed = true;
            environment.reduceMotion = reduceMotion;
        });
        view.show();
        QWidget* card = view.pasteCard();
        // The final button's picture is a child of the button's parent, not of the button, so the
        // parent is what gets counted.
        QWidget* bottom = view.finalButton()->parentWidget();
        EXPECT_EQ(shownSnapshots(card), 0) << "the first state shows at once";

        f.trusted = true;
        view.pollTrust();
        // The grant button's picture, plus the icon, title and subtitle unless motion is reduced.
        EXPECT_EQ(shownSnapshots(card), reduceMotion ? 1 : 4);
        EXPECT_EQ(shownSnapshots(bottom), reduceMotion ? 0 : 1);
        // The accessor is empty at once, although the button's picture is still fading out on the
        // card.
        EXPECT_EQ(view.grantButton(), nullptr);

        f.trusted = false;
        view.pollTrust();
        ASSERT_NE(view.grantButton(), nullptr);
        // No events have run since the first change, so its pictures are still there and the
        // second change adds as many again: 4 + 4 = 8 with motion, 1 + 1 = 2 without.
        EXPECT_EQ(shownSnapshots(card), reduceMotion ? 2 : 8);
        // Waits for the pictures to go, however long the fades last, with ten seconds as the limit
        // for a fade that never ends.
        const QDeadlineTimer deadline(10000);
        while (shownSnapshots(card) + shownSnapshots(bottom) > 0 && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(shownSnapshots(card), 0);
        EXPECT_TRUE(view.grantButton()->isVisible());
        view.grantButton()->click();
        EXPECT_EQ(f.prompts, 1);
    }
}

// The callback counts its calls: one while the view is built and one for each of the two polls
// make 3. axTrusted() answers from what is stored; if it asked again, the count would be higher.
TEST(OnboardingWindowTests, TrustStartsFromTheFirstAnswerAndThePollWritesOnlyChanges)
{
    OnboardingFixture f;
    f.trusted = true;
    int asked = 0;
    OnboardingView view(f.settings,
        {[&] {
             ++asked;
             return f.trusted;
         },
            {}},
        {});
    EXPECT_TRUE(view.axTrusted());
    EXPECT_EQ(view.finalButton()->title(), QStringLiteral("Start using Tovanel"));
    QWidget* card = view.pasteCard();
    const QString before = view.pasteCard()->title();
    view.pollTrust();
    view.pollTrust();
    EXPECT_EQ(asked, 3);
    // Polls that bring the same answer must leave the card alone: same widget, same title.
    EXPECT_EQ(view.pasteCard(), card);
    EXPECT_EQ(view.pasteCard()->title(), before);
}

TEST(OnboardingWindowTests, LaunchAtLoginAndTheHotKeySlot)
{
    OnboardingFixture f;
    OnboardingView view(f.settings, {[] { return false; }, {}}, {});
    auto* toggle = view.findChild<TovanelToggle*>(QStringLiteral("onboarding.launchAtLoginToggle"));
    ASSERT_NE(toggle, nullptr);
    // Read rather than assumed, so the test holds whatever the default is.
    const bool before = f.settings.launchAtLogin();
    toggle->click();
    EXPECT_EQ(f.settings.launchAtLogin(), !before) << "written at once";

    // Until a recorder is set, the slot shows the hot key's caps. Setting one replaces them, and a
    // plain QWidget is enough to show it.
    QWidget* caps = view.hotKeyCard()->trailing();
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(caps->objectName(), QStringLiteral("onboarding.hotKeyCaps"));
    auto* recorder = new QWidget;
    view.setHotKeyRecorder(recorder);
    EXPECT_EQ(view.hotKeyCard()->trailing(), recorder);
}

// sway starts no autostart entries: the welcome window's launch card says what to add instead, in the settings'
// words, and elsewhere keeps its own.
TEST(OnboardingWindowTests, TheLaunchCardGivesTheCompositorsLineWhereNoAutostartEntryIsStarted)
{
    // Finds the card by its title. A missing card gives a text of its own, so the failure can be
    // told from a card that has no subtitle.
    const auto loginSubtitle = [](OnboardingView& view) -> QString {
        for (SettingRow* row : view.findChildren<SettingRow*>()) {
            if (row->title() == QStringLiteral("Launch at login"))
                return row->subtitleLabel() ? row->subtitleLabel()->subtitle() : QString();
        }
        return QStringLiteral("no launch card");
    };
    // The variables belong to the whole test process, so their values are kept here and put back
    // at the end for the tests that follow.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray sway = qgetenv("SWAYSOCK");
    for (const bool onSway : {true, false}) {
        SCOPED_TRACE(onSway ? "sway" : "a session that starts autostart entries");
        if (onSway) {
            qputenv("WAYLAND_DISPLAY", "wayland-1");
            qputenv("SWAYSOCK", "/run/user/1000/sway-ipc.sock");
        } else {
            // Both are removed rather than left as they were, so the second round also holds when
            // the tests themselves run inside a sway session.
            qunsetenv("WAYLAND_DISPLAY");
            qunsetenv("SWAYSOCK");
        }
        OnboardingFixture f;
        OnboardingView view(f.settings, {[] { return false; }, {}}, {});
        const std::optional<QString> note = launchAtLoginCompositorNote(QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(note.has_value(), onSway);
        // The expected note comes from the function itself, so its wording can change without
        // touching this line; only the card's own text is spelled out.
        EXPECT_EQ(loginSubtitle(view),
            note.value_or(QStringLiteral("Keep your clipboard history running in the background.")));
        EXPECT_EQ(note && note->contains(QStringLiteral("“exec tovanel”")), onSway);
    }
    const auto restore = [](const char* name, const QByteArray& value) {
        // A variable that was not set reads as a null array, one set to nothing as an empty array
        // that is not null. Testing isNull() keeps the two apart, where isEmpty() would remove a
        // variable that was set.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("WAYLAND_DISPLAY", wayland);
    restore("SWAYSOCK", sway);
}

TEST(OnboardingWindowTests, TheHotKeyCardSaysWhichRoadTheKeyTakesOnAWaylandDesktop)
{
    OnboardingFixture f;
    OnboardingView view(f.settings, {[] { return true; }, {}}, {});
    const QString onX11 = view.hotKeyCard()->subtitle();
    EXPECT_EQ(onX11, QStringLiteral("Press this hotkey to open Tovanel — click it to pick your own."));
    // The portal's answer comes while the window may be up.
    f.settings.setHotKeyRoute(HotKeyRoute {HotKeyRoute::Kind::xwaylandOnly, QStringLiteral("tovanel --toggle")});
    EXPECT_TRUE(view.hotKeyCard()->subtitle().contains(QStringLiteral("bind “tovanel --toggle” to a key")));
    f.settings.setHotKeyRoute(HotKeyRoute {HotKeyRoute::Kind::portal, QStringLiteral("tovanel --toggle")});
    EXPECT_TRUE(view.hotKeyCard()->subtitle().contains(QStringLiteral("Your desktop may ask you to confirm it.")));
    EXPECT_EQ(view.hotKeyCard()->title(), QStringLiteral("Open your history anywhere"));
}

// The hot-key card says when another program holds the hot key (beside the recorder, which stays) and, on a desktop
// without a tray, that the hot key and a second start are the ways in.
TEST(OnboardingWindowTests, TheHotKeyCardSaysWhenTheHotKeyIsTakenAndWhenThereIsNoTray)
{
    OnboardingFixture f;
    OnboardingView view(f.settings, {[] { return false; }, {}}, {});
    view.resize(520, 640);
    // isVisible() is false for any child of a window that is not shown, so without this the note
    // could never count as visible.
    view.show();
    auto* recorder = new QWidget;
    view.setHotKeyRecorder(recorder);
    const QString usual = QStringLiteral("Press this hotkey to open Tovanel — click it to pick your own.");
    EXPECT_EQ(view.hotKeyCard()->subtitle(), usual);
    EXPECT_FALSE(view.hotKeyNote()->isVisible());

    // Taken: no "Press this hotkey", the warning beside the recorder instead.
    f.settings.setHotKeyUnavailable(true);
    EXPECT_TRUE(view.hotKeyNote()->isVisible());
    EXPECT_TRUE(view.hotKeyCard()->subtitle().isEmpty());
    EXPECT_EQ(view.hotKeyCard()->trailing(), recorder);
    // Both troubles at once: the hot key cannot be offered, so a second start is the only way in
    // that the card names.
    f.settings.setTrayUnavailable(true);
    EXPECT_EQ(view.hotKeyCard()->subtitle(),
        QStringLiteral("This desktop has no tray: running tovanel again opens Tovanel."));
    f.settings.setHotKeyUnavailable(false);
    EXPECT_FALSE(view.hotKeyNote()->isVisible());
    EXPECT_EQ(view.hotKeyCard()->subtitle(),
        QStringLiteral("This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click "
                       "it to pick your own."));
    // On a Wayland desktop without a shortcuts portal the hot key is heard over X11 windows only: the card says so,
    // and gives the command to bind.
    f.settings.setHotKeyRoute(HotKeyRoute {HotKeyRoute::Kind::xwaylandOnly, QStringLiteral("tovanel --toggle")});
    EXPECT_EQ(view.hotKeyCard()->subtitle(),
        QStringLiteral("This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running "
                       "tovanel again. To open Tovanel anywhere, bind “tovanel --toggle” to a key in your desktop’s "
                       "keyboard settings."));
    // Undoing the settings must bring back the usual text, which shows that the card goes by the
    // present state and not by the changes that led to it.
    f.settings.setHotKeyRoute({});
    f.settings.setTrayUnavailable(false);
    EXPECT_EQ(view.hotKeyCard()->subtitle(), usual);
}

// Armed, the recorder's prompt is too wide to sit beside the card's texts: it goes under them, so the title stays on
// one line and the warning reads whole; let go, it comes back beside them.
TEST(OnboardingWindowTests, AnArmedRecorderGoesUnderTheTextsRatherThanSqueezeThem)
{
    OnboardingFixture f;
    // Set before the view is built so that the warning is part of the layout, since the recorder's
    // place is measured against it below.
    f.settings.setHotKeyUnavailable(true);
    OnboardingView view(f.settings, {[] { return true; }, {}}, {});
    HotKeyRecorder* recorder = HotKeyRecorder::forSettings(f.settings);
    view.setHotKeyRecorder(recorder);
    view.resize(480, 580);
    view.show();
    // Layout work is posted as events. Without this turn, here and after each click, the geometry
    // read next would be that of the earlier layout.
    QApplication::processEvents();
    OnboardingCard* card = view.hotKeyCard();
    // Takes the first label found in the card for the title, so a label placed before it would
    // break the measurements.
    auto* title = card->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    const int oneLine = title->fontMetrics().height();
    const auto besideTheTexts = [&] { return recorder->geometry().left() > title->geometry().right(); };
    EXPECT_TRUE(besideTheTexts());

    recorder->click();
    QApplication::processEvents();
    EXPECT_FALSE(besideTheTexts());
    EXPECT_GE(recorder->geometry().top(), view.hotKeyNote()->geometry().bottom()) << "under the warning";
    // A line may be somewhat taller than the font's height, but two lines would reach twice that:
    // with a height of 17, a title of 20 passes and one of 34 fails.
    EXPECT_LT(title->height(), 2 * oneLine) << "the title on one line";
    EXPECT_LE(recorder->geometry().right(), card->contentsRect().right()) << "the prompt whole inside the card";
    EXPECT_GE(recorder->width(), recorder->sizeHint().width()) << "the prompt not clipped";

    recorder->click();
    QApplication::processEvents();
    EXPECT_TRUE(besideTheTexts());
}

// The hot key's caps come in the desktop's order, Ctrl, Alt, Shift, Super, then the key, as the recorder shows them
// (they came as the stored glyphs are, Super first).
TEST(OnboardingWindowTests, TheHotKeysCapsComeInTheDesktopsOrder)
{
    OnboardingFixture f;
    // The modifiers are combined into one value, so the order they are written in here is lost.
    // The order of the caps has to come from the code that builds them.
    f.settings.setHotKeyCombo(
        {40, HotKeyCombo::kCommand | HotKeyCombo::kOption | HotKeyCombo::kShift | HotKeyCombo::kControl,
            QStringLiteral("K")});
    OnboardingView view(f.settings, {[] { return false; }, {}}, {});
    QStringList shown;
    for (const Keycap* cap : view.hotKeyCard()->trailing()->findChildren<Keycap*>())
        shown.append(displayKeyText(cap->label()));
    EXPECT_EQ(shown, (QStringList {"Ctrl", "Alt", "Shift", "Super", "K"}));
}

} // namespace
} // namespace tovanel
