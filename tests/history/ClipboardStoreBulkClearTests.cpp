/*
 * Checks how the store removes many entries at once, and the gate that lets one backup operation
 * run at a time. The tests fill the store through the shared fixture, run a removal, then compare
 * the entries left in memory with the calls the database recorded. Database work may finish later
 * than the call that starts it, so tests wait with settle or waitUntil before they look. Names put
 * into the database's failing set make those calls fail, which is how the error paths are reached.
 */
#include "ClipboardStoreTestSupport.h"
#include "platform/testing/LogCapture.h"

namespace tovanel::testing {
namespace {

using BulkClearTest = ClipboardStoreFixture;

// The single delete comes first so that there is something to undo; otherwise the failing undo
// after clearAll would prove nothing.
TEST_F(BulkClearTest, ClearAllEmptiesTheHistoryAndTheUndoStack)
{
    useDatabase();
    ClipboardEntry image = imageEntry("a.png", 1);
    fill({image, textEntry("b", 0)});
    store->deleteEntry(image.id);
    store->clearAll();
    EXPECT_TRUE(store->entries().isEmpty());
    EXPECT_FALSE(store->undo());
    ASSERT_TRUE(waitUntil([&] { return database->names().contains("referencedBlobNames"); }));
    EXPECT_TRUE(database->names().contains("deleteAll"));
}

// Three entries survive, each for its own reason: a pin, a note, and membership reported by the
// keep-set provider. Only the plain one may be named in the database call.
TEST_F(BulkClearTest, LockWipeKeepsPinnedNotedAndCollectionItemsAndAlwaysReachesTheDatabase)
{
    useDatabase();
    ClipboardEntry pinned = textEntry("pinned", 4, true);
    ClipboardEntry noted = textEntry("noted", 3);
    noted.note = QStringLiteral("n");
    ClipboardEntry member = textEntry("member", 2);
    ClipboardEntry plain = textEntry("plain", 1);
    fill({pinned, noted, member, plain});
    store->setManualKeepSetProvider([id = member.id] { return QSet<QUuid> {id}; });
    store->clearOnLock();
    EXPECT_EQ(texts(*store), QStringList({"pinned", "noted", "member"}));
    settle();
    ASSERT_EQ(database->callsNamed("deleteNonKept").size(), 1);
    EXPECT_EQ(database->callsNamed("deleteNonKept")[0].ids, QList<QUuid>({plain.id}));
    EXPECT_EQ(database->callsNamed("deleteNonKept")[0].text, QStringLiteral("3"));

    // Nothing left to remove in memory: the database still gets the wipe for rows never loaded.
    database->clear();
    store->clearOnLock();
    settle();
    EXPECT_EQ(database->names(), QStringList({"deleteNonKept"}));
}

// With membership unknown, even an entry without pin or note must stay, in memory and in the
// database. Settling before the check gives a late database call time to show up.
TEST_F(BulkClearTest, LockWipeSparesEverythingWhileCollectionMembershipIsUnknown)
{
    LogCapture log(LogCapture::Stderr::Silence);
    useDatabase();
    fill({textEntry("plain", 1)});
    store->setManualKeepSetAvailable([] { return false; });
    store->clearOnLock();
    settle();
    EXPECT_EQ(store->entries().size(), 1);
    EXPECT_TRUE(database->calls.isEmpty());
    EXPECT_TRUE(log.containsFragment("storage", "clear-on-lock SKIPPED"));
}

// The range from 10 to 20 includes its start and excludes its end. The first call removes only
// "inside" at 15, as "atStart" at 10 is pinned; the second, with true, removes that too. "atEnd"
// at exactly 20 stays.
TEST_F(BulkClearTest, RangeBoundsAreHalfOpenAndMatchingIgnoresUnknownIdentifiers)
{
    ClipboardEntry atEnd = textEntry("atEnd", 20);
    ClipboardEntry inside = textEntry("inside", 15);
    ClipboardEntry atStart = textEntry("atStart", 10, true);
    ClipboardEntry before = textEntry("before", 5);
    fill({atEnd, inside, atStart, before});
    EXPECT_EQ(store->deleteRange(kBase.addingSeconds(10), kBase.addingSeconds(20), false), 1);
    EXPECT_EQ(store->deleteRange(kBase.addingSeconds(10), kBase.addingSeconds(20), true), 1);
    EXPECT_EQ(texts(*store), QStringList({"atEnd", "before"}));
    EXPECT_EQ(store->deleteMatching({}), 0);
    EXPECT_EQ(store->deleteMatching({QUuid::createUuid()}), 0);
    // Without bounds the range covers everything, so the two entries left are removed.
    EXPECT_EQ(store->deleteRange(std::nullopt, std::nullopt, true), 2);

    // The count needs the database.
    EXPECT_FALSE(store->countClipsInRange(std::nullopt, std::nullopt, true).result());
    useDatabase();
    database->rangeCount = 7;
    EXPECT_EQ(store->countClipsInRange(std::nullopt, std::nullopt, true).result(), 7);
}

// Follows the owed flag through a skipped, a failed and a successful prune: only the last clears
// it.
TEST_F(BulkClearTest, DeepPruneSkipsOrClearsTheOwedFlagAsItMust)
{
    LogCapture log(LogCapture::Stderr::Silence);
    useDatabase();
    // Make a prune owed through a failing limits delete.
    database->failing.insert("deleteByIDs");
    fill({textEntry("a", 2), textEntry("b", 1)});
    // A limit of one entry with two present forces a delete, and its failure leaves the prune
    // owed.
    store->updateLimits(1, std::nullopt, true);
    ASSERT_TRUE(waitUntil([&] { return store->pendingBackingStorePrune(); }));

    store->setManualKeepSetAvailable([] { return false; });
    store->pruneBackingStore().waitForFinished();
    EXPECT_TRUE(store->pendingBackingStorePrune());
    EXPECT_TRUE(log.contains("storage", "deep prune SKIPPED: collections sidecar unreadable — membership unknown"));

    store->setManualKeepSetAvailable([] { return true; });
    database->failing.insert("trimToLimits");
    auto failed = store->pruneBackingStore();
    ASSERT_TRUE(waitUntil([&] { return failed.isFinished(); }));
    EXPECT_TRUE(store->pendingBackingStorePrune());
    EXPECT_TRUE(log.containsFragment("storage", "pruneBackingStore failed: "));
    // A failed prune must not leave the backup gate held, or later operations would be refused.
    EXPECT_FALSE(store->backupOperationInProgress());

    database->failing.remove("trimToLimits");
    auto done = store->pruneBackingStore();
    ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
    EXPECT_FALSE(store->pendingBackingStorePrune());

    // No limits: the flag is cleared without a database call.
    store->updateLimits(std::nullopt, std::nullopt, false);
    database->clear();
    store->pruneBackingStore().waitForFinished();
    EXPECT_TRUE(database->calls.isEmpty());
}

// The first operation's future is left unfinished on purpose, so the gate is still held when the
// second asks. The second must be refused at once, without its function being run.
TEST_F(BulkClearTest, BackupGateRunsOneOperationAtATime)
{
    QPromise<StorageResult<int>> first;
    first.start();
    auto running = store->withBackupOperation<int>([&first] { return first.future(); });
    bool secondRan = false;
    auto refused = store->withBackupOperation<int>([&secondRan] {
        secondRan = true;
        return QFuture<StorageResult<int>>();
    });
    ASSERT_TRUE(refused.isFinished());
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(refused.result().error().text, QStringLiteral("another backup or restore is already in progress"));

    // Ends the first operation with an error: the gate must open after a failure as well as after
    // a success.
    first.addResult(StorageResult<int>(StorageError::importFailed(QStringLiteral("boom"))));
    first.finish();
    ASSERT_TRUE(waitUntil([&] { return running.isFinished(); }));
    EXPECT_FALSE(running.result().ok());
    EXPECT_FALSE(store->backupOperationInProgress());

    QPromise<StorageResult<int>> next;
    next.start();
    next.addResult(StorageResult<int>(5));
    next.finish();
    auto again = store->withBackupOperation<int>([&next] { return next.future(); });
    ASSERT_TRUE(waitUntil([&] { return again.isFinished(); }));
    EXPECT_EQ(again.result().value(), 5);

    // The successful operation before this does not make the store ready for a restore; only the
    // explicit mark does.
    EXPECT_FALSE(store->restoreReady());
    store->markRestoreReady();
    EXPECT_TRUE(store->restoreReady());
}

} // namespace
} // namespace tovanel::testing
