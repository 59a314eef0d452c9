#include "PopupLifecycleSupport.h"

namespace tovanel::testing {
namespace {

using PopupModelFreeze = PopupLifecycleFixture;

TEST_F(PopupModelFreeze, HiddenCapturesCostNothingUntilTheNextShowReadsOnce)
{
    setHistory(numberedItems(10'000));
    remakeModel();
    show();
    model->filteredEntries();
    hide();
    const qint64 epoch = model->filteredResultsEpoch();
    const qint64 started = model->asyncFiltersStarted();
    const qint64 frozen = model->effectiveStoreVersion();
    Emissions results(model.get(), &PopupModel::resultsChanged);

    for (int i = 0; i < 1000; ++i)
        capture(QStringLiteral("hidden copy %1").arg(i));
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(model->filteredEntries().size(), 10'000);
    EXPECT_EQ(model->filteredResultsEpoch(), epoch); // nothing ranked
    EXPECT_EQ(model->asyncFiltersStarted(), started);
    EXPECT_EQ(model->effectiveStoreVersion(), frozen);
    EXPECT_EQ(model->totalEntryCount(), 10'000);
    EXPECT_EQ(model->visibleStoreVersion(), frozen);

    model->resumeUI();
    EXPECT_EQ(results.take(), 1); // the flag itself
    EXPECT_EQ(model->filteredEntries().size(), 11'000);
    EXPECT_EQ(model->filteredEntries().size(), 11'000);
    EXPECT_EQ(model->filteredResultsEpoch(), epoch + 1); // computed once
    EXPECT_EQ(model->effectiveStoreVersion(), history.version());
    EXPECT_EQ(model->totalEntryCount(), 11'000);
}

// Rows share the history's list; once they settle, a copy made in the background takes its place under them, so the
// history's next change copies nothing on the GUI thread. A change that comes first makes the copy useless.
TEST_F(PopupModelFreeze, SettledRowsLetGoOfTheHistorysListWithoutChangingWhatTheyShow)
{
    setHistory(numberedItems(2'000));
    remakeModel();
    show();
    const QList<QUuid> listed = ids(model->filteredEntries());
    Emissions replaced(model.get(), &PopupModel::rowsSourceReplaced);
    hide();
    EXPECT_FALSE(history.entries().isDetached());
    runJobs();
    EXPECT_EQ(model->rowsDetachesAdopted(), 1);
    EXPECT_EQ(replaced.take(), 1);
    EXPECT_TRUE(history.entries().isDetached());
    EXPECT_EQ(ids(model->filteredEntries()), listed);

    // A capture before the copy arrives: the history copied its list already, the frozen rows stay as they were.
    show();
    (void)model->filteredEntries();
    hide();
    capture(QStringLiteral("first"));
    runJobs();
    EXPECT_EQ(model->rowsDetachesAdopted(), 1);
    EXPECT_EQ(ids(model->filteredEntries()), listed);

    // While shown, the rows of a query and their ladder rung let go a moment after they were stored.
    show();
    type(QStringLiteral("row 1"));
    model->commitDebouncedQuery(QStringLiteral("row 1"));
    (void)model->filteredEntries();
    runJobs();
    const QStringList found = texts(model->filteredEntries());
    ASSERT_EQ(found.first(), QStringLiteral("row 1"));
    ASSERT_TRUE(waitUntil([&] { return !jobs.isEmpty(); }, 3 * PopupModel::rowsDetachDelayMs));
    runJobs();
    EXPECT_EQ(model->rowsDetachesAdopted(), 2);
    EXPECT_TRUE(history.entries().isDetached());
    EXPECT_EQ(texts(model->filteredEntries()), found);
}

TEST_F(PopupModelFreeze, SuspendTwiceKeepsTheFirstSnapshotAndResumeWhileLiveWritesNothingObserved)
{
    setHistory(items({"a", "b"}));
    remakeModel();
    model->suspendUI();
    const qint64 frozen = model->frozenVersion();
    capture("c");
    Emissions suspended(model.get(), &PopupModel::uiSuspendedChanged);
    model->suspendUI();
    EXPECT_EQ(model->frozenVersion(), frozen);
    EXPECT_EQ(model->totalEntryCount(), 2);
    EXPECT_EQ(suspended.count(), 0);

    model->resumeUI();
    EXPECT_EQ(suspended.take(), 1);
    capture("d");
    model->resumeUI();
    EXPECT_EQ(suspended.count(), 0);
    EXPECT_EQ(model->shownStoreVersion(), history.version());
}

TEST_F(PopupModelFreeze, TheDetailPageShownAtTheHideStaysUntilTheNextShow)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->openDetail(entries[0].id);
    model->suspendUI();
    history.deleteEntry(entries[0].id);
    ASSERT_TRUE(model->detailEntry(entries[0].id).has_value());
    EXPECT_EQ(model->detailEntry(entries[1].id)->id, entries[0].id); // whatever id is asked
    model->resumeUI();
    EXPECT_FALSE(model->detailEntry(entries[0].id).has_value());
}

TEST_F(PopupModelFreeze, RowsOfANewNarrowingAreBroughtUpToDateBeforeTheFreeze)
{
    setHistory(numberedItems(3000));
    remakeModel();
    model->filteredEntries();
    type("row 1");
    model->filteredEntries();
    ASSERT_TRUE(model->asyncFilterRunning());
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    model->suspendUI();
    EXPECT_FALSE(model->asyncFilterRunning());
    EXPECT_EQ(model->frozenVersion(), history.version());
    EXPECT_TRUE(model->filteredEntries().isEmpty()); // no image matches
}

TEST_F(PopupModelFreeze, AQueryStillRankingIsDroppedAndTheShownRowsKeepTheirVersion)
{
    setHistory(numberedItems(3000));
    remakeModel();
    model->filteredEntries();
    const qint64 shownAt = history.version();
    capture("newer");
    type("row 1");
    model->filteredEntries();
    ASSERT_TRUE(model->asyncFilterRunning());
    model->suspendUI();
    EXPECT_FALSE(model->asyncFilterRunning());
    EXPECT_EQ(model->frozenVersion(), shownAt);
    EXPECT_EQ(model->filteredEntries().size(), 3000);
    runJobs(); // a result that still arrives is dropped
    EXPECT_EQ(model->filteredEntries().size(), 3000);
}

TEST_F(PopupModelFreeze, WithoutCollectionsTheMembershipVersionIsZero)
{
    PopupModel bare(history, nullptr, nullptr);
    EXPECT_EQ(bare.effectiveMembershipVersion(), 0);
    bare.suspendUI();
    EXPECT_EQ(bare.effectiveMembershipVersion(), 0);
}

TEST_F(PopupModelFreeze, ADetailPageKeepsTheListsReloadKeysUntilItCloses)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->filteredEntries();
    const qint64 version = model->visibleStoreVersion();
    const qint64 epoch = model->visibleResultsEpoch();
    const qint64 listEpoch = model->visibleListEpoch();
    model->openDetail(entries[1].id);
    EXPECT_TRUE(model->listIsCovered());
    capture("c");
    model->filteredEntries();
    model->setListWindowEpoch(listEpoch + 5);
    EXPECT_EQ(model->visibleStoreVersion(), version);
    EXPECT_EQ(model->visibleResultsEpoch(), epoch);
    EXPECT_EQ(model->visibleListEpoch(), listEpoch);
    model->openDetail(entries[0].id); // another page keeps the snapshot
    EXPECT_EQ(model->visibleStoreVersion(), version);

    model->layers().setRoute(PopupModel::Route::list());
    EXPECT_FALSE(model->listIsCovered());
    EXPECT_EQ(model->visibleStoreVersion(), history.version());
    EXPECT_EQ(model->visibleListEpoch(), listEpoch + 5);
}

TEST_F(PopupModelFreeze, APageOpenedWhileSuspendedCoversTheFrozenValues)
{
    const QList<ClipboardEntry> entries = items({"a", "b"});
    setHistory(entries);
    remakeModel();
    model->suspendUI();
    const qint64 frozen = model->effectiveStoreVersion();
    capture("c");
    model->openDetail(entries[0].id);
    model->resumeUI();
    EXPECT_EQ(model->visibleStoreVersion(), frozen);
    EXPECT_NE(model->effectiveStoreVersion(), frozen);
}

} // namespace
} // namespace tovanel::testing
