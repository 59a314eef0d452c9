/*
 * Removes many history items at once through bulkClear() and checks what stays in memory and what
 * the database is asked to do. The tests cover clearing everything, the wipe on lock, deletion by
 * date range and deletion by identifier. With a database in use, its recorded calls are read only
 * after waitUntil or settle, because they can arrive later than the change in memory. The range
 * test starts without a database and adds one for the count alone.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBackups.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"
#include "platform/testing/LogCapture.h"

namespace tovanel::testing {
namespace {

using BulkClearTest = ClipboardStoreFixture;

TEST_F(BulkClearTest, ClearAllEmptiesTheHistoryAndTheUndoStack)
{
    useDatabase();
    ClipboardEntry image = imageEntry("a.png", 1);
    fill({image, textEntry("b", 0)});
    // This deletion gives the undo stack something to hold; without it the failing undo() below
    // would prove nothing.
    store->deleteEntry(image.id);
    store->bulkClear().clearAll();
    EXPECT_TRUE(store->entries().isEmpty());
    EXPECT_FALSE(store->undo());
    // The check for deleteAll does not wait, so it relies on that call being recorded by the time
    // referencedBlobNames is.
    ASSERT_TRUE(waitUntil([&] { return database->names().contains("referencedBlobNames"); }));
    EXPECT_TRUE(database->names().contains("deleteAll"));
}

TEST_F(BulkClearTest, LockWipeKeepsPinnedNotedAndCollectionItemsAndAlwaysReachesTheDatabase)
{
    useDatabase();
    ClipboardEntry pinned = textEntry("pinned", 4, true);
    ClipboardEntry noted = textEntry("noted", 3);
    noted.note = QStringLiteral("n");
    ClipboardEntry member = textEntry("member", 2);
    ClipboardEntry plain = textEntry("plain", 1);
    fill({pinned, noted, member, plain});
    store->limits().setManualKeepSetProvider([id = member.id] { return QSet<QUuid> {id}; });
    store->bulkClear().clearOnLock();
    EXPECT_EQ(texts(*store), QStringList({"pinned", "noted", "member"}));
    settle();
    ASSERT_EQ(database->callsNamed("deleteNonKept").size(), 1);
    EXPECT_EQ(database->callsNamed("deleteNonKept")[0].ids, QList<QUuid>({plain.id}));
    EXPECT_EQ(database->callsNamed("deleteNonKept")[0].text, QStringLiteral("3"));

    // Nothing left to remove in memory: the database still gets the wipe for rows never loaded.
    database->clear();
    store->bulkClear().clearOnLock();
    settle();
    EXPECT_EQ(database->names(), QStringList({"deleteNonKept"}));
}

TEST_F(BulkClearTest, LockWipeSparesEverythingWhileCollectionMembershipIsUnknown)
{
    LogCapture log(LogCapture::Stderr::Silence);
    useDatabase();
    fill({textEntry("plain", 1)});
    store->limits().setManualKeepSetAvailable([] { return false; });
    store->bulkClear().clearOnLock();
    settle();
    EXPECT_EQ(store->entries().size(), 1);
    EXPECT_TRUE(database->calls.isEmpty());
    EXPECT_TRUE(log.containsFragment("storage", "clear-on-lock SKIPPED"));
}

TEST_F(BulkClearTest, RangeBoundsAreHalfOpenAndMatchingIgnoresUnknownIdentifiers)
{
    ClipboardEntry atEnd = textEntry("atEnd", 20);
    ClipboardEntry inside = textEntry("inside", 15);
    ClipboardEntry atStart = textEntry("atStart", 10, true);
    ClipboardEntry before = textEntry("before", 5);
    fill({atEnd, inside, atStart, before});
    // Seconds 10 to 20 hold two items, as atEnd at exactly 20 is outside. The first call removes
    // inside and spares the pinned atStart; the second, with true, removes atStart at exactly 10.
    EXPECT_EQ(store->bulkClear().deleteRange(kBase.addingSeconds(10), kBase.addingSeconds(20), false), 1);
    EXPECT_EQ(store->bulkClear().deleteRange(kBase.addingSeconds(10), kBase.addingSeconds(20), true), 1);
    EXPECT_EQ(texts(*store), QStringList({"atEnd", "before"}));
    EXPECT_EQ(store->bulkClear().deleteMatching({}), 0);
    EXPECT_EQ(store->bulkClear().deleteMatching({QUuid::createUuid()}), 0);
    EXPECT_EQ(store->bulkClear().deleteRange(std::nullopt, std::nullopt, true), 2);

    // The count needs the database.
    EXPECT_FALSE(store->bulkClear().countClipsInRange(std::nullopt, std::nullopt, true).result());
    useDatabase();
    // The list is empty by now, so a count of 7 can only come from the database.
    database->rangeCount = 7;
    EXPECT_EQ(store->bulkClear().countClipsInRange(std::nullopt, std::nullopt, true).result(), 7);
}

} // namespace
} // namespace tovanel::testing
