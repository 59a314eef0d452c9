/*
 * Enforces an item limit and a retention time in days on the history and checks which items go,
 * which stay and what the database is told. updateLimits() stores the limits and runs a pass at
 * once; a capture runs one too. The list is shortened immediately and the database deletion
 * follows; if that deletion fails, a flag stays up until pruneBackingStore() succeeds or finds no
 * limits set. The last two tests exercise the caches behind the passes, whose values belong to one
 * version of the list and move on only with insertions.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBackups.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"
#include "platform/ConcurrentPool.h"
#include "platform/testing/LogCapture.h"

namespace tovanel::testing {
namespace {

using LimitsTest = ClipboardStoreFixture;

// Items are one second apart, from start downwards, and numbered from the newest, so a limit that
// keeps n of them keeps the numbers 0 to n - 1.
QList<ClipboardEntry> items(const QString& prefix, int count, double start, bool pinned = false)
{
    QList<ClipboardEntry> out;
    for (int i = 0; i < count; ++i) {
        out.append(textEntry(prefix + QString::number(i), start - i, pinned)); // newest first
    }
    return out;
}

TEST_F(LimitsTest, ItemLimitKeepsTheNewestNonExemptItemsAndStandsBackWhenExemptItemsFillIt)
{
    struct Case {
        const char* name;
        int pinned;
        int noted;
        int others;
        qint64 limit;
        bool keepForever;
        qsizetype expectedSize;
    };
    // Exempt items count towards the limit but are not removed by it. With 98 noted items and a
    // limit of 100, 2 of the 10 others stay. With 100 pinned items the limit is already full, and
    // the pass then removes nothing rather than all 50 others. Pinned items are exempt from the
    // item limit even with keep-forever off: 3 of them leave room for 7 of the 12 others.
    const Case cases[] = {
        {"pinned fill the limit", 100, 0, 50, 100, false, 150},
        {"98 exempt, 10 others", 0, 98, 10, 100, true, 100},
        {"limit 0 removes nothing", 0, 0, 5, 0, false, 5},
        {"keep-forever off, 3 pinned", 3, 0, 12, 10, false, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The three start values lie far enough apart that the joined list is in newest-first
        // order: pinned, noted, others.
        QList<ClipboardEntry> list = items("p", test.pinned, 100000, true);
        QList<ClipboardEntry> noted = items("n", test.noted, 50000);
        for (ClipboardEntry& entry : noted) {
            entry.note = QStringLiteral("keep");
        }
        list += noted;
        list += items("o", test.others, 10000);
        fill(list);
        store->limits().updateLimits(test.limit, std::nullopt, test.keepForever);
        EXPECT_EQ(store->entries().size(), test.expectedSize);
    }
    // The survivors of the 3-pinned case are the 7 newest unpinned items.
    EXPECT_EQ(store->entries().last().text, "o6");
}

TEST_F(LimitsTest, RetentionRemovesOldItemsUnlessExemptAndKeepsTheCutOffItself)
{
    // The cut-off is 30 days before the clock's time, so the exact boundary can be tested only
    // because this clock stands still between here and the pass.
    const Timestamp now = clock.now();
    auto aged = [&](const char* text, double days, bool pinned = false) {
        ClipboardEntry entry = textEntry(text, 0, pinned);
        entry.copiedAt = now.addingSeconds(-days * 86400.0);
        return entry;
    };
    ClipboardEntry atCutoff = aged("cutoff", 30);
    ClipboardEntry justBefore = aged("before", 30);
    // One millisecond past the cut-off is enough to be removed, while the item exactly at 30 days
    // stays.
    justBefore.copiedAt = justBefore.copiedAt.addingSeconds(-0.001);
    ClipboardEntry noted = aged("noted", 31);
    noted.note = QStringLiteral("n");
    ClipboardEntry member = aged("member", 31);
    fill({atCutoff, justBefore, aged("pinned", 31, true), noted, member});
    store->limits().setManualKeepSetProvider([id = member.id] { return QSet<QUuid> {id}; });

    store->limits().updateLimits(std::nullopt, 30, true);
    EXPECT_EQ(texts(*store), QStringList({"cutoff", "pinned", "noted", "member"}));
    // Retention differs from the item limit here: with keep-forever off it removes pinned, noted
    // and collection items as well, all of them 31 days old.
    store->limits().updateLimits(std::nullopt, 30, false);
    EXPECT_EQ(texts(*store), QStringList({"cutoff"}));
}

TEST_F(LimitsTest, RefusesWhileMembershipIsUnknownOrABackupRuns)
{
    LogCapture log(LogCapture::Stderr::Silence);
    fill(items("o", 5, 100));
    store->limits().setManualKeepSetAvailable([] { return false; });
    // A limit of 1 would remove four of the five items. Nothing goes, because a pass that cannot
    // tell which items belong to a collection might delete one that must be kept.
    store->limits().updateLimits(1, 1, true);
    EXPECT_EQ(store->entries().size(), 5);
    EXPECT_TRUE(log.contains("storage",
        "retention SKIPPED: collections sidecar unreadable — manual-collection membership unknown, keeping "
        "everything"));

    // Both limits unset: not even the membership check runs.
    log.clear();
    store->limits().updateLimits(std::nullopt, std::nullopt, true);
    EXPECT_TRUE(log.messages("storage").isEmpty());

    store->limits().setManualKeepSetAvailable([] { return true; });
    store->limits().updateLimits(std::nullopt, std::nullopt, false);
    // The promise is started but not finished, which keeps the backup operation running for the
    // rest of the test.
    QPromise<StorageResult<int>> backup;
    backup.start();
    auto running = store->backups().withBackupOperation<int>([&backup] { return backup.future(); });
    ASSERT_TRUE(store->backups().backupOperationInProgress());
    // The new limit is stored but not applied while the backup runs.
    store->limits().updateLimits(2, std::nullopt, false);
    EXPECT_EQ(store->entries().size(), 5);
    // Called directly with true, enforcement goes ahead although the backup is still running, and
    // applies the limit of 2 stored above.
    store->limits().enforceLimits(true, clock.now());
    EXPECT_EQ(store->entries().size(), 2);
}

TEST_F(LimitsTest, RemovalsGoToTheDatabaseAndAFailureOwesADeepPrune)
{
    LogCapture log(LogCapture::Stderr::Silence);
    useDatabase();
    database->failing.insert("deleteByIDs");
    const QList<ClipboardEntry> list = items("o", 4, 100);
    fill(list);
    store->limits().updateLimits(2, std::nullopt, false);
    // The list is already shortened at this point; the flag goes up only once the failed deletion
    // has been reported, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return store->limits().pendingBackingStorePrune(); }));
    EXPECT_EQ(database->callsNamed("deleteByIDs")[0].ids, QList<QUuid>({list[2].id, list[3].id}));
    EXPECT_TRUE(log.containsFragment("storage", "persistDelete failed: "));

    // The same failure from deleting chosen items owes nothing.
    ClipboardStore other(list, clock);
    // The second store shares the database, where deleteByIDs still fails, so the two stores
    // differ only in what started the deletion.
    other.setSQLite(database);
    other.bulkClear().deleteMatching({list[0].id});
    // A flag that stays down cannot be waited for, so the pending work is given time to finish
    // before the check.
    settle();
    EXPECT_FALSE(other.limits().pendingBackingStorePrune());
}

// The first pass after a launch meets the rows as the start-up hands them over, one array, and may remove most of them:
// what stays, the identifiers known, what readers of the change log are told and what the database is asked to delete
// are those of any other pass, and the array is let go of once only a small share of it stays.
TEST_F(LimitsTest, APassOverALoadedArrayRemovesAsAnyOtherAndLetsTheArrayGo)
{
    struct Case {
        const char* name;
        qint64 limit;
        bool told; // whether a reader of the change log can follow the removals item by item
        bool letsGo; // whether the loaded array is no longer held
    };
    // Out of 20,000 rows, a limit of 1,000 removes 19,000 and a limit of 12,000 removes 8,000. The
    // larger removal is not told step by step, so a reader of the change log has to read the whole
    // list again.
    const Case cases[] = {
        {"most go", 1'000, false, true},
        {"fewer than half go", 12'000, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The deletion is looked up as call 0 below, so each case depends on starting with no
        // recorded deleteByIDs call.
        useDatabase();
        // Read only through const access from here on: a write would give the test its own copy of the array.
        const QList<ClipboardEntry> loaded = [] {
            QList<ClipboardEntry> rows = items("o", 20'000, 100'000);
            // In both cases row 5 lies within the newest rows that stay anyway, and row 15,000
            // beyond them, where only its pin keeps it.
            rows[5].isPinned = true;
            rows[15'000].isPinned = true;
            return rows;
        }();
        store->adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(loaded));
        // Taken after the rows are adopted, so that the steps read later cover the pass alone.
        const qint64 before = store->version();

        store->limits().updateLimits(test.limit, std::nullopt, false);

        // The newest unpinned items and every pinned one, in their order.
        QList<QUuid> expectedIDs;
        QList<QUuid> removedIDs;
        QList<HistoryChange> expectedSteps;
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            // One place of the limit goes to the pinned row 15,000. For 1,000 that leaves rows 0
            // to 998, which include the pinned row 5, and together they make 1,000. The formula
            // holds only while exactly one pinned row lies beyond the limit.
            if (loaded[i].isPinned || i < test.limit - 1) {
                expectedIDs.append(loaded[i].id);
            } else {
                // A step gives the position at the moment of its removal, after the earlier ones
                // have closed up. With a limit of 12,000, rows 11,999 and 12,000 are both removed
                // at position 11,999; row 15,001, after 3,001 removals and the pinned row, at
                // position 12,000.
                expectedSteps.append({HistoryChange::Kind::Removed, i - removedIDs.size(), loaded[i].id});
                removedIDs.append(loaded[i].id);
            }
        }
        QList<QUuid> ids;
        for (const ClipboardEntry& entry : store->entries()) {
            ids.append(entry.id);
        }
        EXPECT_EQ(ids, expectedIDs);
        EXPECT_TRUE(store->containsID(loaded[15'000].id));
        EXPECT_TRUE(store->containsID(loaded[0].id));
        EXPECT_FALSE(store->containsID(removedIDs.first()));
        EXPECT_FALSE(store->containsID(removedIDs.last()));
        const auto steps = store->changeLog().stepsSince(before, store->version());
        EXPECT_EQ(steps.has_value(), test.told);
        if (steps) {
            EXPECT_EQ(*steps, expectedSteps);
        }
        ASSERT_TRUE(waitUntil([&] { return !database->callsNamed("deleteByIDs").isEmpty(); }));
        EXPECT_EQ(database->callsNamed("deleteByIDs")[0].ids, removedIDs);
        // Work on the pool may still hold the array, so it has to end before the sharing is looked
        // at.
        ConcurrentPool::shared().drain();
        // QList shares its data between copies, and isDetached() is true only when this list is
        // the sole holder, which means the store has given up the array.
        EXPECT_EQ(loaded.isDetached(), test.letsGo);
    }
}

TEST_F(LimitsTest, FastPathCarriesTheFloorAcrossInsertionsAndGoesStaleOnOtherChanges)
{
    store->limits().updateLimits(std::nullopt, 30, false);
    // An empty history leaves the distant future as the floor.
    auto cached = store->limits().limitFastPath().cachedValues(store->version());
    ASSERT_TRUE(cached.floor);
    EXPECT_GT(cached.floor->sinceReferenceDate, clock.now().sinceReferenceDate);

    ClipboardEntry first = textEntry("first", 900);
    store->insertCaptured(first);
    cached = store->limits().limitFastPath().cachedValues(store->version());
    ASSERT_TRUE(cached.floor);
    // The capture is older than the distant future, so it becomes the floor, and the cached value
    // is valid for the version after the insertion without a new walk through the list.
    EXPECT_EQ(*cached.floor, first.copiedAt);

    store->togglePin(first.id); // not an insertion: the cache is stale now
    cached = store->limits().limitFastPath().cachedValues(store->version());
    EXPECT_FALSE(cached.floor);

    // With keep-forever on, the enforcement neither reads nor writes the cache.
    LimitEnforcementFastPath before = store->limits().limitFastPath();
    store->limits().updateLimits(std::nullopt, 30, true);
    EXPECT_EQ(store->limits().limitFastPath(), before);
}

TEST_F(LimitsTest, KeepForeverRetentionSeesKeptSetAndClockChangesBetweenCaptures)
{
    const Timestamp now = clock.now();
    auto aged = [&](const char* text, double days, bool pinned = false) {
        ClipboardEntry entry = textEntry(text, 0, pinned);
        entry.copiedAt = now.addingSeconds(-days * 86400.0);
        return entry;
    };
    fill({aged("recent", 29), aged("pinned", 40, true), aged("member", 40)});
    // Relies on member being the third item given to fill.
    QSet<QUuid> kept {store->entries()[2].id};
    // The set is captured by reference, so changing it later changes what the store gets without
    // any call to tell it so.
    store->limits().setManualKeepSetProvider([&kept] { return kept; });
    store->limits().updateLimits(std::nullopt, 30, true);
    EXPECT_EQ(texts(*store), QStringList({"recent", "pinned", "member"}));

    // Captures between which nothing expires or changes keep everything.
    store->insertCaptured(textEntry("new1", 1000));
    store->insertCaptured(textEntry("new2", 1000.5));
    EXPECT_EQ(texts(*store), QStringList({"new2", "new1", "recent", "pinned", "member"}));

    // The member leaves its collection: the next capture removes it.
    kept.clear();
    // Emptying the set removes nothing by itself. The next capture has to notice that the kept set
    // differs, although no item has expired since the last pass.
    store->insertCaptured(textEntry("new3", 1001));
    EXPECT_EQ(texts(*store), QStringList({"new3", "new2", "new1", "recent", "pinned"}));

    // Two days on, the recent item has expired; the pinned one stays.
    clock.advance(2 * 86400.0);
    // The recent item is now 29 + 2 = 31 days old, past the limit of 30. The three earlier
    // captures are only about two days old and stay.
    store->insertCaptured(textEntry("new4", 1002 + 2 * 86400.0));
    EXPECT_EQ(texts(*store), QStringList({"new4", "new3", "new2", "new1", "pinned"}));
}

TEST_F(LimitsTest, DeepPruneSkipsOrClearsTheOwedFlagAsItMust)
{
    LogCapture log(LogCapture::Stderr::Silence);
    useDatabase();
    // Make a prune owed through a failing limits delete.
    database->failing.insert("deleteByIDs");
    fill({textEntry("a", 2), textEntry("b", 1)});
    store->limits().updateLimits(1, std::nullopt, true);
    ASSERT_TRUE(waitUntil([&] { return store->limits().pendingBackingStorePrune(); }));

    store->limits().setManualKeepSetAvailable([] { return false; });
    // With membership unknown the prune ends without doing anything, and the flag stays up so that
    // a later call can still do the work.
    store->limits().pruneBackingStore().waitForFinished();
    EXPECT_TRUE(store->limits().pendingBackingStorePrune());
    EXPECT_TRUE(log.contains("storage", "deep prune SKIPPED: collections sidecar unreadable — membership unknown"));

    store->limits().setManualKeepSetAvailable([] { return true; });
    database->failing.insert("trimToLimits");
    auto failed = store->limits().pruneBackingStore();
    ASSERT_TRUE(waitUntil([&] { return failed.isFinished(); }));
    EXPECT_TRUE(store->limits().pendingBackingStorePrune());
    EXPECT_TRUE(log.containsFragment("storage", "pruneBackingStore failed: "));
    // A failed prune must not leave the store marked as busy, because limits are not applied by
    // updateLimits while a backup operation is in progress.
    EXPECT_FALSE(store->backups().backupOperationInProgress());

    // Only trimToLimits is repaired; deleteByIDs still fails, which does not keep the prune from
    // succeeding.
    database->failing.remove("trimToLimits");
    auto done = store->limits().pruneBackingStore();
    ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
    EXPECT_FALSE(store->limits().pendingBackingStorePrune());

    // No limits: the flag is cleared without a database call.
    store->limits().updateLimits(std::nullopt, std::nullopt, false);
    // Drops the calls recorded so far, so that the empty list below speaks for the last prune
    // alone.
    database->clear();
    store->limits().pruneBackingStore().waitForFinished();
    EXPECT_TRUE(database->calls.isEmpty());
}

TEST_F(LimitsTest, UpdateAnnouncesTheLimitsAndEmptyHooksFallBackToTheDefaults)
{
    int itemLimitChanges = 0;
    int keepForeverChanges = 0;
    QObject::connect(&store->limits(), &HistoryLimits::itemLimitChanged, [&] { ++itemLimitChanges; });
    QObject::connect(&store->limits(), &HistoryLimits::keepForeverChanged, [&] { ++keepForeverChanges; });
    store->limits().updateLimits(5, 30, true);
    store->limits().updateLimits(5, 30, true); // unchanged values are announced too
    EXPECT_EQ(itemLimitChanges, 2);
    EXPECT_EQ(keepForeverChanges, 2);
    EXPECT_EQ(store->limits().itemLimit(), 5);
    EXPECT_EQ(store->limits().retentionDays(), 30);
    EXPECT_TRUE(store->limits().keepForever());

    const QUuid member = QUuid::createUuid();
    store->limits().setManualKeepSetProvider([member] { return QSet<QUuid> {member}; });
    store->limits().setManualKeepSetAvailable([] { return false; });
    // The provider and the availability check are independent: the set is handed out even while
    // membership counts as unknown, so a caller has to ask for both.
    EXPECT_EQ(store->limits().manualKeepSet(), QSet<QUuid> {member});
    EXPECT_FALSE(store->limits().manualKeepSetAvailable());
    // Passing nullptr restores the defaults, an empty kept set that counts as available, so passes
    // are not blocked when no hook is set.
    store->limits().setManualKeepSetProvider(nullptr);
    store->limits().setManualKeepSetAvailable(nullptr);
    EXPECT_TRUE(store->limits().manualKeepSet().isEmpty());
    EXPECT_TRUE(store->limits().manualKeepSetAvailable());
}

TEST(LimitFastPath, InsertionMovesValidValuesAndDropsStaleOnes)
{
    LimitEnforcementFastPath cache;
    cache.remember(5, kBase, 3);
    // The insertion leads from version 5, for which the values hold, to version 6. The floor drops
    // to the earlier time, 10 seconds before kBase, and one more exempt item makes 3 + 1 = 4.
    cache.noteInsertion(5, 6, kBase.addingSeconds(-10), 1);
    auto values = cache.cachedValues(6);
    EXPECT_EQ(values.floor, kBase.addingSeconds(-10));
    EXPECT_EQ(values.exemptCount, 4);
    cache.noteInsertion(7, 8, kBase, 0); // valid for 6, not 7: cleared
    EXPECT_FALSE(cache.holdsFloor());
    EXPECT_FALSE(cache.holdsExemptCount());
}

TEST(RemovableFloor, HoldsForOneVersionAndKeptSetAndFollowsInsertions)
{
    const QSet<QUuid> kept {QUuid::createUuid()};
    RemovableFloor floor;
    // A new floor must not match even version 0 with an empty kept set, the values a fresh store
    // could ask with.
    EXPECT_FALSE(floor.valueAt(0, {}));
    floor.remember(5, kBase, kept);
    EXPECT_EQ(floor.valueAt(5, kept), kBase);
    EXPECT_FALSE(floor.valueAt(5, {})); // another kept set
    EXPECT_FALSE(floor.valueAt(6, kept));

    floor.noteInsertion(5, 6, kBase.addingSeconds(10)); // a later copy leaves the floor where it is
    EXPECT_EQ(floor.valueAt(6, kept), kBase);
    floor.noteInsertion(6, 7, kBase.addingSeconds(-10));
    EXPECT_EQ(floor.valueAt(7, kept), kBase.addingSeconds(-10));
    floor.noteInsertion(9, 10, kBase); // valid for 7, not 9: dropped
    EXPECT_FALSE(floor.valueAt(10, kept));
    // The value is gone for version 7 as well: a gap in the versions erases it instead of merely
    // failing to match.
    EXPECT_FALSE(floor.valueAt(7, kept));
}

} // namespace
} // namespace tovanel::testing
