/*
 * Tests PopupToasts for showing, expiring, dismissing and acting on a toast. Showing one replaces
 * the current toast and starts a timer bound to the new toast's ID, with a deadline read from the
 * injected clock. A probe supplied by the test says whether a restore is running, which holds back
 * undo and makes edits refused. The offer of undo draws on both the current toast and the history.
 */
#include "popup/model/toasts/PopupToasts.h"

#include "PopupModelTestSupport.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/toasts/ToastTimer.h"
#include "settings/ThemePalette.h"

namespace tovanel::testing {
namespace {

// The toasts on their own, over a history and a clock of the test's.
class PopupToastsTest : public ::testing::Test {
protected:
    // The clock goes in before any toast is shown, because the deadlines checked below are
    // measured against it.
    PopupToastsTest() { toasts.setClock(clock); }

    // Must stay declared before toasts, which is constructed from it. Members are destroyed in
    // reverse order, so the history also outlives the toasts.
    ClipboardStore history;
    ManualClock clock;
    PopupToasts toasts {history};
};

TEST_F(PopupToastsTest, EachShowIsOneAnnouncedWriteWithATimerOfItsKind)
{
    const struct {
        const char* name;
        bool undo;
        bool action;
        double seconds;
    } cases[] {
        {"neither", false, false, PopupToasts::plainToastSeconds},
        {"action", false, true, PopupToasts::actionToastSeconds},
        {"undo", true, false, PopupToasts::actionToastSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new counter for each case counts only that case's show. From the second case on a
        // toast is already present, so replacing one must also be a single change.
        Emissions changes(&toasts, &PopupToasts::toastChanged);
        // Held as a std::function because the conditional expressions below need a common type
        // with nullptr, which a bare lambda would not give.
        std::function<void()> noop = [] {};
        toasts.showToast(
            "t", "checkmark", ToastTint::statusGreen(), c.undo ? noop : nullptr, c.action ? noop : nullptr);
        EXPECT_EQ(changes.count(), 1);
        ASSERT_NE(toasts.toastTask(), nullptr);
        // The timer must carry the ID of the toast on display, since expiry is matched by ID.
        EXPECT_EQ(toasts.toastTask()->toastID(), toasts.toast()->id);
        EXPECT_NEAR(toasts.toastTask()->deadline() - clock.continuousSeconds(), c.seconds, 1e-9);
    }
}

TEST_F(PopupToastsTest, ATimerClearsOnlyItsOwnToast)
{
    toasts.showToast("first", "a", ToastTint::statusGreen());
    const QUuid first = toasts.toast()->id;
    toasts.showToast("second", "b", ToastTint::statusGreen());
    // Stands for a late timer of the replaced toast. Its ID no longer matches, so the second toast
    // has to survive.
    toasts.expireToast(first);
    ASSERT_TRUE(toasts.toast().has_value());
    EXPECT_EQ(toasts.toast()->message, "second");
    toasts.expireToast(toasts.toast()->id);
    EXPECT_FALSE(toasts.toast().has_value());
}

TEST_F(PopupToastsTest, TheButtonsRunTheirFunctionThenDismissButUndoWaitsForARestore)
{
    bool restoring = false;
    // The probe captures the variable by reference, so changing restoring in the loop alters its
    // answer without installing it again.
    toasts.setRestoreInFlightProbe([&restoring] { return restoring; });
    const struct {
        const char* name;
        bool restoring;
        bool useUndo;
        int runs;
        bool dismissed;
    } cases[] {
        {"undo", false, true, 1, true},
        {"action", false, false, 1, true},
        {"undo while restoring", true, true, 0, false},
        {"action while restoring", true, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoring = c.restoring;
        int runs = 0;
        const std::function<void()> run = [&runs] { runs += 1; };
        // Gives the toast exactly one callback, so the run count shows that the button used
        // reached its own function.
        toasts.showToast("t", "a", ToastTint::statusGreen(), c.useUndo ? run : nullptr, c.useUndo ? nullptr : run);
        if (c.useUndo)
            toasts.runToastUndo();
        else
            toasts.runToastAction();
        // With undo during a restore, the count stays 0 and the toast remains, so the undo can
        // still be used later. An action in the same state runs once and dismisses.
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(!toasts.toast().has_value(), c.dismissed);
    }
}

TEST_F(PopupToastsTest, EditsAreRefusedWithAToastOnlyWhileARestoreRuns)
{
    EXPECT_FALSE(toasts.restoreInFlight()); // no probe: never
    EXPECT_FALSE(toasts.refuseWhileRestoring());
    EXPECT_FALSE(toasts.toast().has_value());
    toasts.setRestoreInFlightProbe([] { return true; });
    // The call both answers and shows the toast, so a caller needs only to stop when it returns
    // true.
    EXPECT_TRUE(toasts.refuseWhileRestoring());
    ASSERT_TRUE(toasts.toast().has_value());
    EXPECT_EQ(toasts.toast()->message, "Restoring a backup — try again in a moment.");
}

TEST_F(PopupToastsTest, UndoIsOfferedByTheToastOrByTheHistory)
{
    EXPECT_FALSE(toasts.toastOffersUndo());
    toasts.showToast("t", "a", ToastTint::statusGreen(), [] {});
    EXPECT_TRUE(toasts.toastOffersUndo());
    toasts.dismissToast();
    EXPECT_FALSE(toasts.toastOffersUndo());
    const ClipboardEntry entry = item("a");
    history.setEntries({entry});
    // Deletes directly in the history with no toast on display, so the offer of undo can come only
    // from the history.
    history.deleteEntry(entry.id);
    EXPECT_TRUE(toasts.toastOffersUndo());
}

} // namespace
} // namespace tovanel::testing
