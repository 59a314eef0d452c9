/*
 * Plays the start-up in which the history's rows arrive after the store is already in use.
 * expectLoadedHistory() opens a waiting period in which captures, queued actions, limits and
 * clears are accepted but do not show in the list. adoptLoadedHistory() brings in the rows and
 * applies what waited, in the order it was asked for, while abandonLoadedHistory() ends the wait
 * without rows.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"

namespace tovanel::testing {
namespace {

using HistoryCompletionTest = ClipboardStoreFixture;

// The tail rows are copied 1, 2, 3 and so on seconds before kBase, so they continue the
// newest-first order as long as the items in head are at kBase or later.
QList<ClipboardEntry> rowsWith(const QList<ClipboardEntry>& head, int tail)
{
    QList<ClipboardEntry> rows = head;
    for (int i = 0; i < tail; ++i) {
        rows.append(textEntry(QStringLiteral("row %1").arg(i), -i - 1));
    }
    return rows;
}

TEST_F(HistoryCompletionTest, WhatArrivesBeforeTheRowsSeesTheWholeHistoryInTheOrderItCame)
{
    const ClipboardEntry pinned = textEntry("pinned", 0, true);
    const ClipboardEntry newest = textEntry("newest", 40);
    const ClipboardEntry needle = textEntry("the needle", 10);
    const ClipboardEntry repeated = textEntry("copied again", 5);
    const QList<ClipboardEntry> rows = rowsWith({pinned, newest, needle, repeated}, 200);

    store->expectLoadedHistory();
    EXPECT_FALSE(store->historyComplete());
    QStringList seen;
    store->whenHistoryComplete([&] {
        qsizetype matches = 0;
        for (const ClipboardEntry& entry : store->entries())
            matches += entry.text.contains(QStringLiteral("needle")) ? 1 : 0;
        seen.append(QStringLiteral("search %1 of %2").arg(matches).arg(store->entries().size()));
    });
    // A copy equal to an item that is not loaded yet merges with it, as with the whole history in memory.
    store->insertCaptured(textEntry("copied again", 50));
    store->whenHistoryComplete([&] { seen.append(QStringLiteral("count %1").arg(store->entries().size())); });
    EXPECT_TRUE(store->entries().isEmpty());
    EXPECT_TRUE(seen.isEmpty());
    // The capture is held back whole: it is not even counted until the rows are in.
    EXPECT_EQ(store->captureSeq(), 0);

    store->adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(rows));

    EXPECT_TRUE(store->historyComplete());
    // Both actions count 204 items, the 4 in head and the 200 in the tail, because the copy made
    // between them merges into a row instead of adding one.
    EXPECT_EQ(seen, QStringList({"search 1 of 204", "count 204"}));
    ASSERT_EQ(store->entries().size(), rows.size());
    // The merged item takes the copy's time of 50 and so passes newest at 40, while the pinned
    // item stays on top despite its time of 0.
    EXPECT_EQ(texts(*store).mid(0, 3), QStringList({"pinned", "copied again", "newest"}));
    EXPECT_EQ(store->entries()[1].id, repeated.id);
    EXPECT_EQ(store->entries()[1].copyCount, 2);
    EXPECT_EQ(store->lastCapturedID(), repeated.id);
    // The identifier counts came with the rows.
    EXPECT_TRUE(store->containsID(rows.last().id));
    EXPECT_EQ(store->entryWithID(needle.id)->text, "the needle");

    // Once complete, an action runs at once.
    bool ran = false;
    store->whenHistoryComplete([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(HistoryCompletionTest, ADatabaseCaptureOfAnItemNotYetLoadedTakesItsPlaceOnce)
{
    useDatabase();
    const ClipboardEntry older = textEntry("older", 1);
    const ClipboardEntry merged = textEntry("merged", 2);
    const QList<ClipboardEntry> rows = rowsWith({textEntry("newest", 30), merged, older}, 50);

    store->expectLoadedHistory();
    // The database merged the copy into an old row and hands back that row, copied again.
    ClipboardEntry stored = merged;
    stored.copiedAt = kBase.addingSeconds(60);
    stored.copyCount = 2;
    store->mirrorStoredCapture(stored);
    const ClipboardEntry fresh = textEntry("fresh", 70);
    store->mirrorStoredCapture(fresh);
    store->adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(rows));

    // The stored row replaces its old self and only fresh adds one, so 53 rows become 54. The copy
    // times of the first four are 70, 60, 30 and 1.
    ASSERT_EQ(store->entries().size(), rows.size() + 1);
    EXPECT_EQ(texts(*store).mid(0, 4), QStringList({"fresh", "merged", "newest", "older"}));
    EXPECT_EQ(store->entries()[1].copyCount, 2);
    EXPECT_EQ(store->lastCapturedID(), fresh.id);
    EXPECT_EQ(store->captureSeq(), 2);
}

TEST_F(HistoryCompletionTest, LimitsAndABulkClearAskedForBeforeTheRowsApplyToThem)
{
    const QList<ClipboardEntry> rows = rowsWith({textEntry("keep", 10, true)}, 30);

    store->expectLoadedHistory();
    store->limits().updateLimits(5, std::nullopt, false);
    store->adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(rows));
    // The limit was set while the list was still empty, yet it must cut the 31 rows down to 5.
    EXPECT_EQ(store->entries().size(), 5);

    store->expectLoadedHistory();
    store->bulkClear().clearAll();
    store->adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(rows));
    EXPECT_TRUE(store->entries().isEmpty());
    // The first row is pinned, so its absence shows that clearAll spares no pinned item.
    EXPECT_FALSE(store->containsID(rows.first().id));
}

TEST_F(HistoryCompletionTest, RowsThatCouldNotBeReadLetWhatWaitedRunOnTheListAsItIs)
{
    store->expectLoadedHistory();
    store->insertCaptured(textEntry("copied meanwhile", 5));
    EXPECT_TRUE(store->entries().isEmpty());
    // A capture held back must not be lost when the rows fail to arrive: it enters the empty list
    // now.
    store->abandonLoadedHistory();
    EXPECT_TRUE(store->historyComplete());
    EXPECT_EQ(texts(*store), QStringList({"copied meanwhile"}));
}

} // namespace
} // namespace tovanel::testing
