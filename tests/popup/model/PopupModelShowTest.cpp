/*
 * Checks what the popup restores, resets or repairs when it is shown again after a dismissal. A
 * hide records the time on the continuous clock and the capture count; the next show uses up that
 * dismissal and returns true when the old state was kept. Tests therefore narrow the list, hide,
 * change the clock or the history, and show, in that order. The promotion tests at the end cover a
 * copy that arrives just after the show, which may take over the selection only if nothing else
 * has happened since a guard was taken.
 */
#include "PopupLifecycleSupport.h"

namespace tovanel::testing {
namespace {

// Every test starts with the popup already shown over four items, one of them pinned, so the
// default row is "alpha one".
class PopupModelShow : public PopupLifecycleFixture {
protected:
    PopupModelShow()
    {
        setHistory({item("pinned note", true), item("alpha one"), item("alpha two"), item("beta")});
        remakeModel();
        show();
    }

    // Returns the first match, or a null ID when no item has that text. The lookup reads the
    // current history, so an ID needed after a deletion must be fetched beforehand.
    QUuid idOf(const QString& text) const
    {
        for (const ClipboardEntry& entry : history.entries()) {
            if (entry.text == text)
                return entry.id;
        }
        return {};
    }

    // The user narrows to text items, searches "alpha" and selects the second match.
    void narrowAndSelect()
    {
        model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
        type("alpha");
        // Flushing applies the typed text without waiting for the debounce, so the selection below
        // is made against the narrowed rows.
        model->flushQuery();
        model->selection().setSelectedID(idOf("alpha two"));
    }
};

// The limit is inclusive: dismissed at 1000 and shown at 1020 is kept, shown at 1020.01 is not.
// Only the continuous clock decides, so a wall clock that jumps a day ahead two seconds after the
// hide still keeps the state.
TEST_F(PopupModelShow, ADismissedStateComesBackWithinTwentySecondsOnTheContinuousClock)
{
    struct Case {
        const char* name;
        double continuousElapsed;
        double wallElapsed; // what the wall clock did meanwhile
        bool retained;
    };
    const Case cases[] {
        {"19.9 s", 19.9, 19.9, true},
        {"exactly 20 s", 20.0, 20.0, true},
        {"20.01 s", 20.01, 20.01, false},
        // The wall clock set back by an hour while an hour passed: the old state does not come back.
        {"wall clock set back", 3600.0, -3600.0, false},
        // The wall clock jumped a day ahead two seconds after the hide: still the state of a moment ago.
        {"wall clock jumped ahead", 2.0, 86400.0, true},
        // Asleep for an hour: the continuous clock counts the suspend.
        {"suspend", 3600.0, 3600.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own history and model, because the show in the previous case has
        // already consumed its dismissal.
        setHistory({item("pinned note", true), item("alpha one"), item("alpha two"), item("beta")});
        remakeModel();
        show();
        narrowAndSelect();
        const qint64 resetID = model->listResetID();
        // Set before the hide, because the hide stores this reading as the start of the retention
        // window.
        clock.setContinuousSeconds(1000.0);
        hide();
        clock.setContinuousSeconds(1000.0 + c.continuousElapsed);
        clock.setNow(clock.now().addingSeconds(c.wallElapsed));

        EXPECT_EQ(show(), c.retained);
        if (c.retained) {
            EXPECT_EQ(model->search().query(), "alpha");
            EXPECT_EQ(model->search().debouncedQuery(), "alpha");
            EXPECT_EQ(model->search().filter(), ClipboardFilter::ofKind(ClipboardContentType::Text));
            EXPECT_EQ(model->selection().selectedID(), idOf("alpha two"));
            // A kept state leaves the list reset ID alone, while a fresh start raises it by
            // exactly one.
            EXPECT_EQ(model->listResetID(), resetID);
            EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::None);
        } else {
            EXPECT_EQ(model->search().query(), "");
            EXPECT_EQ(model->search().debouncedQuery(), "");
            EXPECT_TRUE(model->search().filter().isAll());
            EXPECT_EQ(model->selection().selectedID(), idOf("alpha one")); // the first unpinned row
            EXPECT_EQ(model->listResetID(), resetID + 1);
        }
        EXPECT_FALSE(model->showing().dismissedAt().has_value()); // every show consumes the dismissal
    }
}

TEST_F(PopupModelShow, ACopyMadeWhileHiddenStartsFreshOnTheCopiedItem)
{
    narrowAndSelect();
    model->layers().setRoute(PopupModel::Route::detail(idOf("beta")));
    hide();
    // Two seconds is well inside the retention window, so the capture alone is what forces the
    // fresh start. It also drops the detail page that was open.
    clock.advance(2.0);
    const ClipboardEntry copied = capture("gamma");

    EXPECT_FALSE(show());
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_TRUE(model->search().filter().isAll());
    EXPECT_EQ(model->selection().selectedID(), copied.id);
}

TEST_F(PopupModelShow, AFinishedShowingStartsFreshEvenAMomentLater)
{
    narrowAndSelect();
    // The hide takes the pending mark down, yet the next show must still know about it: after only
    // one second the query is empty and the default row is selected.
    model->noteActionCompleted();
    hide();
    EXPECT_FALSE(model->sessionCompletedPending());
    clock.advance(1.0);

    EXPECT_FALSE(show());
    EXPECT_EQ(model->search().query(), "");
    EXPECT_EQ(model->selection().selectedID(), idOf("alpha one"));
}

TEST_F(PopupModelShow, ASecondHideKeepsTheFirstTimeButTakesTheNewCaptureCount)
{
    hide();
    const double firstHide = clock.continuousSeconds();
    clock.advance(5.0);
    capture("copied between the hides");
    // Called without a show in between, so the dismissal from the first hide still stands. The
    // retention window keeps running from that first hide, while the stored capture count moves on
    // to include the new copy.
    model->noteDismissed();

    EXPECT_EQ(model->showing().dismissedAt(), firstHide);
    EXPECT_EQ(model->showing().dismissedCaptureSeq(), history.captureSeq());
}

TEST_F(PopupModelShow, RetainedStateRepairsWhatChangedMeanwhile)
{
    // The page's item was deleted: back to the list, without animation.
    model->layers().setRoute(PopupModel::Route::detail(idOf("beta")));
    hide();
    history.deleteEntry(idOf("beta"));
    bool unanimated = false;
    // The flag is up only while the route change is being announced, so it has to be sampled
    // inside the slot; after the show it already reads false.
    QObject::connect(
        &model->layers(), &PopupLayers::routeChanged, [&] { unanimated = model->showing().changeIsUnanimated(); });
    EXPECT_TRUE(show());
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_TRUE(unanimated);
    EXPECT_FALSE(model->showing().changeIsUnanimated());

    // The selected row left the results: the default row.
    model->selection().setSelectedID(idOf("alpha two"));
    hide();
    // Unlike a capture, a deletion does not end retention: the show still returns true and only
    // the lost selection is replaced.
    history.deleteEntry(idOf("alpha two"));
    EXPECT_TRUE(show());
    EXPECT_EQ(model->selection().selectedID(), idOf("alpha one"));
}

TEST_F(PopupModelShow, AFreshStartWithNothingNarrowedWritesNoNarrowing)
{
    hide();
    // Read after the hide, since a dismissal can itself raise the epoch; only the show is being
    // measured.
    const qint64 epoch = model->selection().listWindowEpoch();
    const qint64 resetID = model->listResetID();
    // Thirty seconds is past the limit, so the start is fresh, but query and filter are already at
    // their defaults. Setters announce equal values too, so the recorders would catch even a
    // redundant write.
    clock.advance(30.0);
    Emissions filterWrites(&model->search(), &PopupSearch::filterChanged);
    Emissions queryWrites(&model->search(), &PopupSearch::queryChanged);

    EXPECT_FALSE(show());
    EXPECT_EQ(filterWrites.count(), 0);
    EXPECT_EQ(queryWrites.count(), 0);
    EXPECT_EQ(model->selection().listWindowEpoch(), epoch);
    EXPECT_EQ(model->listResetID(), resetID + 1);
}

TEST_F(PopupModelShow, StagesBeforeAnyDismissal)
{
    // Never shown: the default row. Shown again while visible: the selection stays.
    setHistory({item("pinned", true), item("first"), item("second")});
    remakeModel();
    EXPECT_EQ(
        model->selection().selectedID(), history.entries().first().id); // construction: the first item, pinned or not
    // The first show returns false as there is nothing to restore, and moves the selection from
    // the pinned item to the first unpinned one.
    EXPECT_FALSE(show());
    EXPECT_EQ(model->selection().selectedID(), history.entries()[1].id);
    model->selection().setSelectedID(history.entries()[2].id);
    const qint64 nonce = model->fileRevalidationNonce();
    // A repeated show while visible also returns false, so false does not imply that the selection
    // was reset. File revalidation is requested all the same.
    EXPECT_FALSE(show(true));
    EXPECT_EQ(model->selection().selectedID(), history.entries()[2].id);
    EXPECT_EQ(model->fileRevalidationNonce(), nonce + 1);
}

TEST_F(PopupModelShow, DismissalBookkeeping)
{
    // The store changed while shown: the list's window starts over and the shown version follows.
    capture("while shown");
    const qint64 epoch = model->selection().listWindowEpoch();
    const qint64 sweep = model->dismissalSweepID();
    model->noteDismissed();
    EXPECT_EQ(model->selection().listWindowEpoch(), epoch + 1);
    EXPECT_EQ(model->showing().shownStoreVersion(), history.version());
    EXPECT_EQ(model->dismissalSweepID(), sweep + 1);

    // Unchanged: neither. Already suspended (a second hide): no sweep.
    model->suspendUI();
    // The store version now equals the shown one, so the window epoch stays, and the suspended UI
    // keeps the sweep ID from rising.
    model->noteDismissed();
    EXPECT_EQ(model->selection().listWindowEpoch(), epoch + 1);
    EXPECT_EQ(model->dismissalSweepID(), sweep + 1);
}

TEST_F(PopupModelShow, ADismissalClearsMarksPasteFlagsAndTheLadder)
{
    model->marks().toggle(idOf("beta"));
    model->pasteFlags().plainText = true;
    // The hide does the clearing itself; no later show is needed for the marks and flags to be
    // gone.
    hide();
    EXPECT_TRUE(model->marks().markedIDs().isEmpty());
    EXPECT_FALSE(model->pasteFlags().plainText);
}

TEST_F(PopupModelShow, TheDefaultRowIsTheFirstUnpinnedOneElseTheFirst)
{
    const QList<ClipboardEntry> pinned {item("one", true), item("two", true)};
    // No show follows, so the default must be worked out from the current rows each time: the
    // first pinned item here, and no value for an empty history.
    setHistory(pinned);
    EXPECT_EQ(model->selection().defaultSelectionID(), pinned.first().id);
    setHistory({});
    EXPECT_FALSE(model->selection().defaultSelectionID().has_value());
}

class PopupModelPromotion : public PopupModelShow { };

TEST_F(PopupModelPromotion, ACaptureJustAfterTheShowBecomesTheSelectedRow)
{
    narrowAndSelect();
    hide();
    clock.advance(1.0);
    show();
    // The guard has to be taken after the show and before the capture, because promotion compares
    // the present state with what it recorded.
    const PopupModel::PromotionGuard guard = model->makePromotionGuard();
    const ClipboardEntry copied = capture("late copy");

    // The show after one second brought back the "alpha" query and the Text filter. Promotion
    // clears both, so the new row is selected in the unnarrowed list.
    model->promoteNewCaptureIfUnchanged(guard, false);
    EXPECT_EQ(model->search().query(), "");
    EXPECT_TRUE(model->search().filter().isAll());
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_EQ(model->selection().selectedID(), copied.id);
    EXPECT_TRUE(model->selection().wantsScrollToSelection());
}

TEST_F(PopupModelPromotion, AnyChangeSinceTheShowPreventsIt)
{
    struct Case {
        const char* name;
        std::function<void()> between; // after the guard, before the capture
        bool typingInDetail = false;
        bool capture = true;
    };
    // The lambdas capture `this` and look up the model and IDs when they run, so they act on the
    // model and items made anew for each case. Entries that leave out the last two values get no
    // typing and a capture.
    const std::vector<Case> cases {
        {"nothing captured", [] {}, false, false},
        {"an item pasted", [this] { history.markUsed(idOf("beta"), clock.now(), false); }},
        {"pointer took over", [this] { model->selection().noteMouseInteraction(); }},
        {"selection moved", [this] { model->selection().setSelectedID(idOf("beta")); }},
        {"collection editor", [this] { model->layers().setCollectionEditorOpen(true); }},
        {"context editor", [this] { model->layers().setContextEditorOpen(true); }},
        {"add picker", [this] { model->layers().setAddPickerOpen(true); }},
        {"inline note", [this] { model->notes().beginInlineNoteEdit(*model->selection().selectedID()); }},
        {"typing in the detail page", [] {}, true},
        {"cheat sheet", [this] { model->layers().setCheatSheetOpen(true); }},
        {"filter menu", [this] { model->layers().setFilterMenuOpen(true); }},
        {"share", [this] { model->layers().setShareFlowActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHistory({item("pinned note", true), item("alpha one"), item("alpha two"), item("beta")});
        remakeModel();
        show();
        const PopupModel::PromotionGuard guard = model->makePromotionGuard();
        c.between();
        // Read after `between`, so that the case which moves the selection is compared with the
        // moved row and not with the default one.
        const std::optional<QUuid> selected = model->selection().selectedID();
        if (c.capture)
            capture("late copy");
        model->promoteNewCaptureIfUnchanged(guard, c.typingInDetail);
        EXPECT_EQ(model->selection().selectedID(), selected);
        EXPECT_FALSE(model->selection().wantsScrollToSelection());
    }
}

} // namespace
} // namespace tovanel::testing
