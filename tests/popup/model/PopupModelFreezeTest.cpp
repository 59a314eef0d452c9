/*
 * Drives a popup model and the clipboard history behind it through hide and show, and checks that
 * the popup's answers stay frozen in between. A typical test fills the history, rebuilds the model
 * on it, suspends the model, changes the history, and compares what the model says before and
 * after the resume. Store versions and results epochs serve as witnesses: a version that stands
 * still means the frozen rows are still served, an epoch that stands still means nothing was
 * ranked. Background work is let through with runJobs, so a test can look at the model while a
 * ranking is still under way.
 */
#include "PopupLifecycleSupport.h"

namespace tovanel::testing {
namespace {

using PopupModelFreeze = PopupLifecycleFixture;

TEST_F(PopupModelFreeze, HiddenCapturesCostNothingUntilTheNextShowReadsOnce)
{
    setHistory(numberedItems(10'000));
    remakeModel();
    show();
    // This read has the rows ranked before the hide, so the epoch recorded below belongs to
    // finished rows.
    model->results().filteredEntries();
    hide();
    const qint64 epoch = model->results().filteredResultsEpoch();
    const qint64 started = model->results().ranking().asyncFiltersStarted();
    const qint64 frozen = model->results().effectiveStoreVersion();
    // Attached after the hide, so signals of the hide itself are not counted.
    Emissions results(&model->results(), &PopupResults::resultsChanged);

    // The texts differ by their number, so the history grows to 11,000 entries while the model has
    // to go on answering 10,000.
    for (int i = 0; i < 1000; ++i)
        capture(QStringLiteral("hidden copy %1").arg(i));
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(model->results().filteredEntries().size(), 10'000);
    EXPECT_EQ(model->results().filteredResultsEpoch(), epoch); // nothing ranked
    EXPECT_EQ(model->results().ranking().asyncFiltersStarted(), started);
    EXPECT_EQ(model->results().effectiveStoreVersion(), frozen);
    EXPECT_EQ(model->results().totalEntryCount(), 10'000);
    EXPECT_EQ(model->results().visibleStoreVersion(), frozen);

    model->resumeUI();
    EXPECT_EQ(results.take(), 1); // the flag itself
    EXPECT_EQ(model->results().filteredEntries().size(), 11'000);
    // The repeated read is there for the epoch check below: if it ranked again, the epoch would
    // stand at epoch + 2.
    EXPECT_EQ(model->results().filteredEntries().size(), 11'000);
    EXPECT_EQ(model->results().filteredResultsEpoch(), epoch + 1); // computed once
    EXPECT_EQ(model->results().effectiveStoreVersion(), history.version());
    EXPECT_EQ(model->results().totalEntryCount(), 11'000);
}

// Rows share the history's list, without a copy of their own: changes of the history at the front, in the middle
// and at the end leave rows already taken as they were, hidden or shown, and a query's rows stay exact.
TEST_F(PopupModelFreeze, RowsShareTheHistorysListAndKeepTheirItemsAcrossItsChanges)
{
    setHistory(numberedItems(6'000));
    remakeModel();
    show();
    const PopupRows shown = model->results().filteredEntries();
    EXPECT_TRUE(shown.source().isSharedWith(history.entries()));
    // The ids are taken out now, as a reference that later changes of the shared list cannot
    // touch.
    const QList<QUuid> listed = ids(shown);
    hide();
    runJobs();
    capture(QStringLiteral("first"));
    history.deleteEntry(history.entries().at(3'000).id);
    history.deleteEntry(history.entries().last().id);
    history.setNote(history.entries().at(2'048).id, QStringLiteral("noted"), true);
    // Two separate promises: rows a caller already holds keep their items, and the model, asked
    // again while hidden, still gives the same ones.
    EXPECT_EQ(ids(shown), listed);
    EXPECT_EQ(ids(model->results().filteredEntries()), listed); // frozen
    // 6,000 items, plus one capture, minus two deletions.
    ASSERT_EQ(history.entries().size(), 5'999);
    EXPECT_EQ(history.entries().first().text, QStringLiteral("first"));
    EXPECT_EQ(history.entries().at(2'048).note, QStringLiteral("noted"));

    show();
    type(QStringLiteral("row 1"));
    model->commitDebouncedQuery(QStringLiteral("row 1"));
    (void)model->results().filteredEntries();
    // The read above asks for the query's rows, the jobs let the background ranking finish, and
    // the next read takes its result. The capture below goes through the same steps.
    runJobs();
    const QStringList found = texts(model->results().filteredEntries());
    ASSERT_EQ(found.first(), QStringLiteral("row 1"));
    capture(QStringLiteral("row 1 again"));
    (void)model->results().filteredEntries();
    runJobs();
    const QStringList updated = texts(model->results().filteredEntries());
    // The captured text matches the query, so exactly one row joins those already found.
    EXPECT_EQ(updated.size(), found.size() + 1);
    EXPECT_TRUE(updated.contains(QStringLiteral("row 1 again")));
}

// Large settled rows get the index a capture's update needs built in the background. It serves the next capture
// only while it describes the rows: one built for rows ranked again since is dropped, or the next capture would
// place its item by a stale index.
TEST_F(PopupModelFreeze, AnIndexBuiltAheadServesOnlyTheRowsItWasBuiltFor)
{
    // A hundred items above the minimum, so the rows are large enough for an index to be built
    // ahead.
    setHistory(numberedItems(PopupResults::indexAheadMinimum + 100));
    remakeModel();
    show();
    // The ids are compared in order, so an item put at a wrong position fails just as a missing
    // one does. Each call also reads the rows and so brings them up to date with the history.
    const auto rowsFollowTheHistory
        = [this] { return ids(model->results().filteredEntries()) == ids(PopupRows(history.entries())); };
    ASSERT_TRUE(rowsFollowTheHistory());

    // Built ahead and taken.
    model->results().scheduleIndexBuild(true);
    runJobs();
    const qint64 inPlace = model->results().rowsUpdatedInPlace();
    capture(QStringLiteral("first"));
    EXPECT_TRUE(rowsFollowTheHistory());
    capture(QStringLiteral("second"));
    EXPECT_TRUE(rowsFollowTheHistory());
    // Both captures were worked into the existing rows. The difference is checked because the
    // counter runs over the model's whole life.
    EXPECT_EQ(model->results().rowsUpdatedInPlace() - inPlace, 2);

    // Built ahead, but the rows were ranked again before it arrived: the same items, at other positions.
    history.setEntries(history.entries());
    ASSERT_TRUE(rowsFollowTheHistory());
    // Scheduled for the present order but not run yet: the jobs run only after the reversal, when
    // the rows the index describes are gone.
    model->results().scheduleIndexBuild(true);
    const QList<ClipboardEntry> inOrder = history.entries().toList();
    // Reversed, the list has the same length and the same ids, so neither could give the stale
    // index away; only the positions differ.
    history.setEntries(QList<ClipboardEntry>(inOrder.crbegin(), inOrder.crend()));
    ASSERT_TRUE(rowsFollowTheHistory());
    runJobs();
    capture(QStringLiteral("third"));
    EXPECT_TRUE(rowsFollowTheHistory());
    // A second capture starts from whatever the third left behind, so a wrong index kept until
    // then would show here.
    capture(QStringLiteral("fourth"));
    EXPECT_TRUE(rowsFollowTheHistory());
}

// The capture between the two suspends moves the history on, so a second snapshot would give
// itself away by a newer frozen version and a total of 3 instead of 2.
TEST_F(PopupModelFreeze, SuspendTwiceKeepsTheFirstSnapshotAndResumeWhileLiveWritesNothingObserved)
{
    setHistory(items({"a", "b"}));
    remakeModel();
    model->suspendUI();
    const qint64 frozen = model->results().frozenVersion();
    capture("c");
    Emissions suspended(&model->results(), &PopupResults::uiSuspendedChanged);
    model->suspendUI();
    EXPECT_EQ(model->results().frozenVersion(), frozen);
    EXPECT_EQ(model->results().totalEntryCount(), 2);
    EXPECT_EQ(suspended.count(), 0);

    model->resumeUI();
    // Taking the count also resets it, so the later check for 0 sees only the second resume.
    EXPECT_EQ(suspended.take(), 1);
    capture("d");
    model->resumeUI();
    EXPECT_EQ(suspended.count(), 0);
    EXPECT_EQ(model->showing().shownStoreVersion(), history.version());
}

TEST_F(PopupModelFreeze, TheDetailPageShownAtTheHideStaysUntilTheNextShow)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->notes().openDetail(entries[0].id);
    model->suspendUI();
    // Deleted while suspended, so from here on only the snapshot can still supply the entry.
    history.deleteEntry(entries[0].id);
    ASSERT_TRUE(model->results().detailEntry(entries[0].id).has_value());
    // The other id still names an item of the history; getting entries[0] for it shows that the
    // snapshot answers, not a lookup.
    EXPECT_EQ(model->results().detailEntry(entries[1].id)->id, entries[0].id); // whatever id is asked
    model->resumeUI();
    EXPECT_FALSE(model->results().detailEntry(entries[0].id).has_value());
}

// Here the filter has changed and the rows have not been read since, so the suspend must rank them
// itself before it freezes. In the next test only a query is outstanding, and there the rows
// already shown are kept.
TEST_F(PopupModelFreeze, RowsOfANewNarrowingAreBroughtUpToDateBeforeTheFreeze)
{
    setHistory(numberedItems(3000));
    remakeModel();
    model->results().filteredEntries();
    type("row 1");
    model->results().filteredEntries();
    ASSERT_TRUE(model->results().ranking().asyncFilterRunning());
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    model->suspendUI();
    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
    EXPECT_EQ(model->results().frozenVersion(), history.version());
    EXPECT_TRUE(model->results().filteredEntries().isEmpty()); // no image matches
}

TEST_F(PopupModelFreeze, AQueryStillRankingIsDroppedAndTheShownRowsKeepTheirVersion)
{
    setHistory(numberedItems(3000));
    remakeModel();
    model->results().filteredEntries();
    // Recorded before the capture, so it differs from the history's version at the time of the
    // suspend.
    const qint64 shownAt = history.version();
    capture("newer");
    type("row 1");
    model->results().filteredEntries();
    ASSERT_TRUE(model->results().ranking().asyncFilterRunning());
    model->suspendUI();
    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
    // The frozen rows are the 3,000 from before the capture, so they keep the version they were
    // ranked at; the current one would claim that "newer" is among them.
    EXPECT_EQ(model->results().frozenVersion(), shownAt);
    EXPECT_EQ(model->results().filteredEntries().size(), 3000);
    runJobs(); // a result that still arrives is dropped
    EXPECT_EQ(model->results().filteredEntries().size(), 3000);
}

// The model is built directly, with null in place of its optional parts, and the version is read
// both live and suspended, since neither state may depend on collections being there.
TEST_F(PopupModelFreeze, WithoutCollectionsTheMembershipVersionIsZero)
{
    PopupModel bare(history, nullptr, nullptr);
    EXPECT_EQ(bare.results().effectiveMembershipVersion(), 0);
    bare.suspendUI();
    EXPECT_EQ(bare.results().effectiveMembershipVersion(), 0);
}

// While a detail page covers the list, the keys that make the list reload are held at their values
// from the opening, so changes underneath do not disturb it. Closing the page releases the current
// values.
TEST_F(PopupModelFreeze, ADetailPageKeepsTheListsReloadKeysUntilItCloses)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->results().filteredEntries();
    const qint64 version = model->results().visibleStoreVersion();
    const qint64 epoch = model->results().visibleResultsEpoch();
    const qint64 listEpoch = model->selection().visibleListEpoch();
    model->notes().openDetail(entries[1].id);
    EXPECT_TRUE(model->results().listIsCovered());
    capture("c");
    model->results().filteredEntries();
    // The step of 5 is held back and not lost: it appears as listEpoch + 5 once the list is
    // uncovered.
    model->selection().setListWindowEpoch(listEpoch + 5);
    EXPECT_EQ(model->results().visibleStoreVersion(), version);
    EXPECT_EQ(model->results().visibleResultsEpoch(), epoch);
    EXPECT_EQ(model->selection().visibleListEpoch(), listEpoch);
    model->notes().openDetail(entries[0].id); // another page keeps the snapshot
    EXPECT_EQ(model->results().visibleStoreVersion(), version);

    model->layers().setRoute(PopupModel::Route::list());
    EXPECT_FALSE(model->results().listIsCovered());
    EXPECT_EQ(model->results().visibleStoreVersion(), history.version());
    EXPECT_EQ(model->selection().visibleListEpoch(), listEpoch + 5);
}

// The page opens after the capture but during the freeze, so it must hold the frozen version. That
// hold outlives the resume: the effective version moves on while the visible one stays.
TEST_F(PopupModelFreeze, APageOpenedWhileSuspendedCoversTheFrozenValues)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->suspendUI();
    const qint64 frozen = model->results().effectiveStoreVersion();
    capture("c");
    model->notes().openDetail(entries[0].id);
    model->resumeUI();
    EXPECT_EQ(model->results().visibleStoreVersion(), frozen);
    EXPECT_NE(model->results().effectiveStoreVersion(), frozen);
}

} // namespace
} // namespace tovanel::testing
