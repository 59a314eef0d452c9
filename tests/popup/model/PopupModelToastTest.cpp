/*
 * Shows toasts on a model and checks when they leave and what their undo and action buttons do,
 * with time moved by hand instead of waited for. A test shows a toast, moves the continuous clock
 * with elapse, and reads back whether the toast still stands. Undo has two sources, the closure a
 * toast carries and the history's own undo stack, and the undo tests go through both. Where
 * entries matter, the history is filled before remakeModel, so the model starts over them.
 */
#include "PopupLifecycleSupport.h"
#include "popup/model/toasts/ToastTimer.h"
#include "settings/ThemePalette.h"

namespace tovanel::testing {
namespace {

class PopupModelToast : public PopupLifecycleFixture {
protected:
    // Lets the timers' wakes run, as the event loop would after `seconds` on the continuous clock.
    void elapse(double seconds)
    {
        // The clock moves first, so the timer sees the new time when it is woken. The timer is
        // fetched after the first drain, because a cancelled one may end in that drain, and it is
        // null once no toast is waiting.
        clock.setContinuousSeconds(clock.continuousSeconds() + seconds);
        drainMainThread();
        if (ToastTimer* timer = model->toasts().toastTask())
            timer->wake();
        // Whatever the wake leaves on the main thread's queue runs here, before the caller looks
        // at the toast.
        drainMainThread();
    }

    // Empty without a toast, so a comparison with an expected text fails cleanly instead of
    // reading an empty optional.
    QString message() const { return model->toasts().toast() ? model->toasts().toast()->message : QString(); }
};

TEST_F(PopupModelToast, EachToastStaysItsOwnTimeOnTheContinuousClock)
{
    // Either button lengthens the stay from 1.8 s to 5 s, and both together add nothing more.
    const struct {
        const char* name;
        bool undo;
        bool action;
        double seconds;
    } cases[] {
        {"neither", false, false, 1.8},
        {"action only", false, true, 5.0},
        {"undo", true, false, 5.0},
        {"undo and action", true, true, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held as a std::function so both arms of the conditionals below convert to one type; the
        // nullptr arm becomes an empty function, which stands for no button.
        std::function<void()> noop = [] {};
        model->toasts().showToast("t", "checkmark", ToastTint::statusGreen(), c.undo ? noop : nullptr,
            c.action ? noop : nullptr, c.action ? std::optional<QString>("Open") : std::nullopt);
        // The wall clock does not count: set back a day, the toast still goes on time.
        clock.setNow(clock.now().addingSeconds(-86400));
        // Looks on both sides of the deadline: a toast of 1.8 s must stand at 1.75 s and be gone
        // at 1.8 s.
        elapse(c.seconds - 0.05);
        EXPECT_TRUE(model->toasts().toast().has_value());
        elapse(0.05);
        EXPECT_FALSE(model->toasts().toast().has_value());
    }
}

TEST_F(PopupModelToast, AnOlderTimerNeverRemovesANewerToast)
{
    model->toasts().showToast("first", "a", ToastTint::statusGreen());
    // A QPointer turns null when its object is deleted, so the check below holds whether the
    // cancelled timer is already destroyed or not.
    QPointer<ToastTimer> first = model->toasts().toastTask();
    elapse(1.0);
    model->toasts().showToast("second", "b", ToastTint::statusGreen());
    drainMainThread(); // the first timer, cancelled, ends now
    EXPECT_EQ(message(), "second");
    EXPECT_TRUE(first.isNull() || first->cancelled());
    elapse(1.0); // 2 s after the first, 1 s after the second
    EXPECT_EQ(message(), "second");
    // Now 1.8 s after the second toast, which leaves on its own deadline and not on one counted
    // from the first.
    elapse(0.8);
    EXPECT_FALSE(model->toasts().toast().has_value());

    // A dismissal followed by a new toast: the dismissed toast's timer leaves the new one alone.
    model->toasts().showToast("third", "c", ToastTint::statusGreen());
    // No drain between the dismissal and the next toast, so the fourth is already up when the main
    // thread's queue next runs.
    model->toasts().dismissToast();
    model->toasts().showToast("fourth", "d", ToastTint::statusGreen());
    drainMainThread();
    elapse(1.7);
    EXPECT_EQ(message(), "fourth");
}

TEST_F(PopupModelToast, APendingTimerDoesNotKeepTheModelOrTouchItOnceGone)
{
    model->toasts().showToast("t", "a", ToastTint::statusGreen());
    QPointer<ToastTimer> timer = model->toasts().toastTask();
    // The model goes while the toast still has its whole time left; the drains then give the timer
    // its chance to end, and the null pointer shows it was deleted.
    model.reset();
    drainMainThread();
    drainMainThread();
    EXPECT_TRUE(timer.isNull());
    remakeModel();
}

TEST_F(PopupModelToast, UndoOffersAndRuns)
{
    const QList<ClipboardEntry> entries = items({"alpha", "beta", "gamma"});
    setHistory(entries);
    remakeModel();
    EXPECT_FALSE(model->toasts().toastOffersUndo());

    int toastUndos = 0;
    // This toast brings its own undo, so performUndo runs the closure and takes the toast down
    // without needing a record in the store.
    model->toasts().showToast("Deleted", "trash", ToastTint::statusRed(), [&] { toastUndos += 1; });
    EXPECT_TRUE(model->toasts().toastOffersUndo()); // the store's stack is empty
    EXPECT_TRUE(model->performUndo());
    EXPECT_EQ(toastUndos, 1);
    EXPECT_FALSE(model->toasts().toast().has_value());

    history.deleteEntry(entries[1].id);
    EXPECT_TRUE(model->toasts().toastOffersUndo()); // no toast, a record on the stack
    model->selection().setSelectedID(entries[0].id);
    // Without a closure in the toast, performUndo falls through to the store's record. The
    // restored item becomes the selection, with a scroll request, as after a keyboard move.
    model->toasts().showToast("Deleted", "trash", ToastTint::statusRed());
    EXPECT_TRUE(model->performUndo()); // the store's undo
    EXPECT_TRUE(history.containsID(entries[1].id));
    EXPECT_EQ(model->selection().selectedID(), entries[1].id);
    EXPECT_TRUE(model->selection().wantsScrollToSelection());
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Keyboard);
    EXPECT_FALSE(model->toasts().toast().has_value());
    EXPECT_FALSE(model->undoLastStoreChange()); // nothing left

    // Restored but hidden by the query: back in the store, selection left alone.
    history.deleteEntry(entries[2].id);
    type("alpha");
    // Commits the typed text at once, so the rows already leave out "gamma" when it is restored.
    model->flushQuery();
    model->selection().setSelectedID(entries[0].id);
    model->toasts().showToast("Deleted", "trash", ToastTint::statusRed());
    // True reports the change in the store, even though the restored item has no row to select.
    EXPECT_TRUE(model->undoLastStoreChange());
    EXPECT_TRUE(history.containsID(entries[2].id));
    EXPECT_EQ(model->selection().selectedID(), entries[0].id);
    EXPECT_FALSE(model->toasts().toast().has_value());
}

TEST_F(PopupModelToast, ARestoreInFlightRefusesUndoSilentlyAndEditsWithAToast)
{
    const QList<ClipboardEntry> entries = items({"alpha", "beta"});
    setHistory(entries);
    remakeModel();
    bool restoring = false;
    // The probe reads the local flag by reference, so flipping it later changes the answer without
    // setting a new probe.
    model->toasts().setRestoreInFlightProbe([&] { return restoring; });
    EXPECT_FALSE(model->toasts().refuseWhileRestoring());
    EXPECT_FALSE(model->toasts().toast().has_value());

    history.deleteEntry(entries[0].id);
    int toastUndos = 0;
    model->toasts().showToast("Deleted", "trash", ToastTint::statusRed(), [&] { toastUndos += 1; });
    // The id tells one toast from another: the same id afterwards means the refused undos neither
    // dismissed nor replaced it.
    const QUuid shown = model->toasts().toast()->id;
    restoring = true;
    EXPECT_FALSE(model->performUndo());
    EXPECT_FALSE(model->undoLastStoreChange());
    model->toasts().runToastUndo();
    EXPECT_EQ(toastUndos, 0);
    EXPECT_FALSE(history.containsID(entries[0].id));
    EXPECT_EQ(model->toasts().toast()->id, shown);

    // An edit, unlike an undo, says why it is refused, so a new toast with another id takes the
    // place of the old one.
    EXPECT_TRUE(model->toasts().refuseWhileRestoring());
    EXPECT_NE(model->toasts().toast()->id, shown);
}

// Every toast these operations show, as the views receive it.
TEST_F(PopupModelToast, ToastsAndTints)
{
    model->toasts().setRestoreInFlightProbe([] { return true; });
    model->toasts().refuseWhileRestoring();
    ASSERT_TRUE(model->toasts().toast().has_value());
    const ToastState& refusal = *model->toasts().toast();
    EXPECT_EQ(refusal.message, QStringLiteral("Restoring a backup — try again in a moment."));
    EXPECT_EQ(refusal.systemImage, "arrow.counterclockwise.circle.fill");
    EXPECT_EQ(refusal.tint, Palette::caution());
    EXPECT_FALSE(refusal.undo);
    EXPECT_FALSE(refusal.action);
    EXPECT_FALSE(refusal.actionLabel.has_value());
    // The clock has not moved since the toast was shown, so the difference is its whole stay, the
    // short one because it has no button.
    EXPECT_NEAR(model->toasts().toastTask()->deadline() - clock.continuousSeconds(), 1.8, 1e-9);

    // The expected colours come from the palette itself, so a new shade there needs no change
    // here; mutedInk is matched with the light variant.
    const struct {
        const char* name;
        QColor tint;
        QColor palette;
    } tints[] {
        {"statusGreen", ToastTint::statusGreen(), Palette::success()},
        {"statusOrange", ToastTint::statusOrange(), Palette::warning()},
        {"statusAmber", ToastTint::statusAmber(), Palette::caution()},
        {"statusRed", ToastTint::statusRed(), Palette::danger()},
        {"mutedInk", ToastTint::mutedInk(), Palette::textTertiary().light},
    };
    for (const auto& t : tints) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.tint, t.palette);
    }
}

TEST_F(PopupModelToast, TheActionButtonRunsTheActionThenDismisses)
{
    int actions = 0;
    model->toasts().showToast(
        "Saved", "checkmark", ToastTint::statusGreen(), nullptr, [&] { actions += 1; }, "Open");
    model->toasts().runToastAction();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(model->toasts().toast().has_value());
}

} // namespace
} // namespace tovanel::testing
