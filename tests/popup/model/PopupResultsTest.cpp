/*
 * Checks when the popup's rows are announced, what is served while they are frozen or covered, and
 * how a background ranking replaces them. Inputs are written to the search, the layers or the
 * history, and the rows are then read through filteredEntries, which is also what starts a
 * ranking. Rankings wait in a list until runJobs, so a test can look at the state between start
 * and publication, or cancel in that gap.
 */
#include "popup/model/results/PopupResults.h"

#include "PopupOwnersTestSupport.h"

namespace tovanel::testing {
namespace {

const PasteTargetApp editorApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};

// The results on their own, over real stores, the search and the layers, without the model: when the rows are
// announced, what the freeze and a covering page serve, and what a background ranking hands back.
class PopupResultsTest : public PopupRowOwnersTest {
protected:
    PopupResultsTest()
    {
        history.setEntries(items({"alpha", "beta", "gamma"}));
        // Stores each ranking instead of starting a thread, which makes the moment it runs a step
        // of the test.
        results.ranking().setBackgroundRunner([this](std::function<void()> job) { jobs.append(std::move(job)); });
    }

    void runJobs()
    {
        // The list is swapped out before the loop, so a job that queues another one appends to a
        // fresh list and not to the one being walked.
        const QList<std::function<void()>> pending = std::exchange(jobs, {});
        for (const auto& job : pending)
            job();
        // Results are handed over on the main thread, so without this drain a finished ranking
        // would not be published yet.
        drainMainThread();
    }

    QList<std::function<void()>> jobs;
};

TEST_F(PopupResultsTest, AnInputOfTheRowsIsAnnouncedOnceAndNothingWhileSuspendedButTheFlagItself)
{
    const SmartCollection collection = manualCollection(QStringLiteral("Work"));
    collections->add(collection);
    // whileShown is the number of announcements expected while the popup is not suspended. Several
    // writes repeat the current value and still count as 1, because the rows follow the write and
    // not a difference.
    const struct {
        const char* name;
        std::function<void()> write;
        int whileShown;
    } cases[] {
        {"committed text", [&] { search.setDebouncedQuery(QStringLiteral("a")); }, 1},
        {"kind", [&] { search.setFilter(ClipboardFilter::all()); }, 1},
        {"collection", [&] { search.setActiveCollectionID(std::nullopt); }, 1},
        {"scope", [&] { search.setSourceScope(std::nullopt); }, 1},
        {"the typed text alone", [&] { search.setQuery(QStringLiteral("typed")); }, 0},
        {"the history",
            [&] {
                history.setEntries(items({"alpha", "beta"}));
            },
            1},
        {"the tick", [&] { results.setAsyncFilterTick(results.asyncFilterTick()); }, 1},
        {"the highlight", [&] { results.setHighlightEpoch(results.highlightEpoch()); }, 0},
        {"a collection's results without one active",
            [&] { collections->refreshResults(collection.id, Priority::UserInitiated); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool suspended : {false, true}) {
            // Set before the counter exists, because the flag's own write announces the rows too
            // and would be counted with the case.
            results.setUiSuspended(suspended);
            Emissions announced(&results, &PopupResults::resultsChanged);
            c.write();
            EXPECT_EQ(announced.count(), suspended ? 0 : c.whileShown);
        }
        results.setUiSuspended(false);
    }
    // The flag's own write counts both ways, after its own signal.
    QStringList order;
    QObject::connect(&results, &PopupResults::uiSuspendedChanged, [&] { order.append(QStringLiteral("flag")); });
    QObject::connect(&results, &PopupResults::resultsChanged, [&] { order.append(QStringLiteral("rows")); });
    results.setUiSuspended(true);
    results.setUiSuspended(false);
    EXPECT_EQ(order, (QStringList {"flag", "rows", "flag", "rows"}));
}

TEST_F(PopupResultsTest, TheFreezeServesTheValuesOfTheHideUntilTheThaw)
{
    const QUuid shownID = history.entries().first().id;
    // Reading the rows before the freeze gives it three entries to keep serving.
    ASSERT_EQ(results.filteredEntries().size(), 3);
    layers.setRoute(PopupRoute::detail(shownID));
    const qint64 version = history.version();
    results.freeze(true);
    EXPECT_TRUE(results.uiSuspended());

    // Replaces all three entries with one while frozen; the version, the total of 3 and the rows
    // must still be those from before.
    history.setEntries(items({"later"}));
    EXPECT_EQ(results.effectiveStoreVersion(), version);
    EXPECT_EQ(results.totalEntryCount(), 3);
    EXPECT_EQ(results.filteredEntries().size(), 3);
    // The id asked for belongs to no entry, yet the page's entry comes back: while frozen the
    // answer does not depend on the id.
    EXPECT_EQ(results.detailEntry(QUuid::createUuid())->id, shownID); // the page shown at the hide
    EXPECT_TRUE(results.resultLadder().rungs().isEmpty());

    results.thaw();
    EXPECT_FALSE(results.uiSuspended());
    EXPECT_EQ(results.totalEntryCount(), 1);
    // The replaced history no longer holds this id, so after the thaw the lookup is live again and
    // finds nothing.
    EXPECT_FALSE(results.detailEntry(shownID).has_value());
}

TEST_F(PopupResultsTest, ACoveredListKeepsItsReloadKeysOnlyWhileADetailPageShows)
{
    // Computes the rows first, so the version and epoch noted below belong to a list that has been
    // read.
    results.filteredEntries();
    const qint64 version = results.visibleStoreVersion();
    const qint64 epoch = results.visibleResultsEpoch();
    layers.setRoute(PopupRoute::detail(history.entries().first().id));
    results.coverList(7);
    ASSERT_TRUE(results.listIsCovered());
    EXPECT_EQ(results.coveredListEpoch(), 7);

    history.setEntries(items({"later"}));
    // Reads the rows over the changed history, so the kept keys are checked after a refresh and
    // not merely before one.
    results.filteredEntries();
    EXPECT_EQ(results.visibleStoreVersion(), version);
    EXPECT_EQ(results.visibleResultsEpoch(), epoch);

    layers.setRoute(PopupRoute::list()); // the list shows: its own keys, even before the cover is dropped
    EXPECT_EQ(results.visibleStoreVersion(), history.version());
    results.uncoverList();
    EXPECT_FALSE(results.listIsCovered());
    EXPECT_FALSE(results.coveredListEpoch().has_value());
}

TEST_F(PopupResultsTest, ABackgroundRankingIsPublishedWithTheRowsItReplacedOnlyWhileCurrent)
{
    // One entry above the threshold is enough to send a query to the background instead of ranking
    // it during the read.
    history.setEntries(numberedItems(PopupResults::instantFilterThreshold + 1));
    const PopupRows shown = results.filteredEntries();
    QList<qsizetype> published;
    QObject::connect(
        &results, &PopupResults::rowsPublished, [&](const PopupRows& previous) { published.append(previous.size()); });

    search.setDebouncedQuery(QStringLiteral("row 7"));
    EXPECT_EQ(results.filteredEntries().size(), shown.size()); // the previous rows stay while ranking
    ASSERT_TRUE(results.ranking().asyncFilterRunning());
    results.filteredEntries(); // a read for the same inputs does not restart it
    EXPECT_EQ(results.ranking().asyncFiltersStarted(), 1);
    runJobs();
    // Published once, and the signal carries the rows that were replaced: their size is the full
    // list's, not that of the matches for "row 7".
    EXPECT_EQ(published, QList<qsizetype> {shown.size()});
    EXPECT_EQ(results.filteredCacheKey()->query, QStringLiteral("row 7"));
    EXPECT_EQ(results.rowHighlightQuery(), QStringLiteral("row 7"));

    // A ranking overtaken by a cancel hands nothing back.
    search.setDebouncedQuery(QStringLiteral("row 8"));
    results.filteredEntries();
    // The job is already waiting in the list and still runs in runJobs, but its result is dropped:
    // one publication and one arrival remain from "row 7".
    results.cancelAsyncFilter(true);
    runJobs();
    EXPECT_EQ(published.size(), 1);
    EXPECT_EQ(results.ranking().asyncResultsArrived(), 1);
}

TEST_F(PopupResultsTest, CatchingUpTellsWhetherTheSelectionWasToFollowAndDropsTheFollow)
{
    history.setEntries(numberedItems(PopupResults::instantFilterThreshold + 1));
    results.filteredEntries();
    search.setDebouncedQuery(QStringLiteral("row 9"));
    // The follow is noted for the current scope before the read that starts the ranking.
    results.setSelectionFollow(search.currentScopeIdentity());
    results.filteredEntries();
    ASSERT_TRUE(results.ranking().asyncFilterRunning());

    // runJobs is never called here, yet the cache key reaches "row 9", so catching up ranks on the
    // spot and ends the background run. True means a selection was waiting to follow.
    EXPECT_TRUE(results.catchUpRows());
    EXPECT_FALSE(results.ranking().asyncFilterRunning());
    EXPECT_FALSE(results.selectionFollowsAsyncPublish());
    EXPECT_EQ(results.filteredCacheKey()->query, QStringLiteral("row 9"));
    // The first call dropped the follow, so there is nothing left to report.
    EXPECT_FALSE(results.catchUpRows());
}

} // namespace
} // namespace tovanel::testing
