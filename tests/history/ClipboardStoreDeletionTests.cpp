/*
 * Checks how deleted items leave the store and come back through its undo stack. The tests fill
 * the list, delete from it, call undo() or clearUndoStack(), then look at the list, the stack, the
 * recorded database calls or the blob files. Database writes are queued, so settle() or
 * waitUntil() has to come before those calls are read, and drain() before files are looked for. A
 * record on the stack keeps its item's files; discarding it releases them.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"
#include "history/HistoryPersistence.h"

#include <QFile>
#include <QTemporaryDir>

namespace tovanel::testing {
namespace {

using DeletionTest = ClipboardStoreFixture;

TEST_F(DeletionTest, UndoReturnsUnpinnedItemsToTheirSortedPlaceAndPinnedOnesToTheirIndex)
{
    useDatabase();
    ClipboardEntry newest = textEntry("newest", 30);
    ClipboardEntry pinned = textEntry("pinned", 1, true);
    ClipboardEntry middle = textEntry("middle", 20);
    fill({newest, pinned, middle});

    store->markUsed(middle.id, kBase.addingSeconds(5), false); // position unchanged
    // The order fixes the recorded indexes: newest leaves index 0, pinned then leaves index 0 of
    // [pinned, middle], and middle leaves an empty list. Undo runs backwards, giving [middle],
    // then [pinned, middle], and then newest (30) goes in before middle (20), at index 1 instead
    // of its old 0.
    store->deleteEntry(newest.id);
    store->deleteEntry(pinned.id);
    store->deleteEntry(middle.id);
    EXPECT_TRUE(store->entries().isEmpty());
    EXPECT_EQ(store->undo()->id, middle.id);
    EXPECT_EQ(store->undo()->id, pinned.id); // back to its recorded index 0
    EXPECT_EQ(store->undo()->id, newest.id); // its sorted place, not its old index
    EXPECT_EQ(texts(*store), QStringList({"pinned", "newest", "middle"}));
    EXPECT_FALSE(store->undo());
    settle();
    EXPECT_EQ(database->callsNamed("deleteByIDs").size(), 3);
    EXPECT_EQ(database->callsNamed("upsertEntry").size(), 3);

    // A pinned item whose recorded index lies beyond a shorter list is appended.
    ClipboardEntry lastPinned = textEntry("last", 0, true);
    fill({textEntry("a", 3), textEntry("b", 2), lastPinned});
    store->deleteEntry(lastPinned.id);
    // lastPinned was recorded at index 2. This call removes "a" without adding an undo record, so
    // undo() still finds lastPinned's record, and index 2 is past the end of the one-item list.
    store->bulkClear().deleteMatching({store->entries()[0].id});
    store->undo();
    EXPECT_EQ(store->entries().last().id, lastPinned.id);
}

TEST_F(DeletionTest, BulkDeletionRecordsAndRestoresInIndexOrder)
{
    ClipboardEntry a = textEntry("a", 3);
    ClipboardEntry b = textEntry("b", 2, true);
    ClipboardEntry c = textEntry("c", 1);
    fill({a, b, c});
    // Unknown identifiers are skipped. With no item found nothing is recorded, and with one found
    // the record is a plain Deletion; the three-item call below gives a BulkDeletion, which a
    // single undo() restores whole.
    store->deleteEntries({QUuid::createUuid()});
    EXPECT_TRUE(store->undoStack().isEmpty());
    store->deleteEntries({c.id, QUuid::createUuid()});
    ASSERT_EQ(store->undoStack().size(), 1);
    EXPECT_TRUE(std::holds_alternative<ClipboardStore::Deletion>(store->undoStack()[0]));
    store->undo();
    store->deleteEntries({a.id, b.id, c.id});
    ASSERT_TRUE(std::holds_alternative<ClipboardStore::BulkDeletion>(store->undoStack()[0]));
    EXPECT_EQ(store->undo()->id, a.id);
    EXPECT_EQ(texts(*store), QStringList({"a", "b", "c"}));
}

TEST_F(DeletionTest, UndoMergesIntoALiveTwinInsteadOfInsertingASecondItem)
{
    useDatabase();
    ClipboardEntry original = textEntry("shared text", 1, true);
    original.note = QStringLiteral("remember");
    fill({original});
    store->deleteEntry(original.id);
    ClipboardEntry again = textEntry("shared text", 10);
    store->mirrorStoredCapture(again);
    settle();
    database->clear();

    const std::optional<ClipboardEntry> merged = store->undo();
    ASSERT_EQ(store->entries().size(), 1);
    // The live item keeps its own identifier and takes over the pin and the note. The identifier
    // returned is therefore not the deleted one, and the database gets field updates with no
    // upsertEntry.
    EXPECT_EQ(merged->id, again.id);
    EXPECT_TRUE(store->entries()[0].isPinned);
    EXPECT_EQ(store->entries()[0].note, QStringLiteral("remember"));
    settle();
    EXPECT_EQ(database->names(), QStringList({"setPinned", "setPinnedOrder", "setNote"}));
}

TEST_F(DeletionTest, TheTwentySixthDeletionDiscardsTheFirstRecordsFilesOnly)
{
    QTemporaryDir directory;
    QDir().mkpath(directory.filePath("blobs"));
    auto persistence = std::make_shared<HistoryPersistence>(
        directory.filePath("history.json"), directory.filePath("blobs"), std::nullopt);
    store->setPersistence(persistence);
    QList<ClipboardEntry> list;
    // The stack holds 25 records, so 26 deletions push out the oldest, i0.png, and leave i1.png to
    // i25.png restorable.
    for (int i = 0; i < 26; ++i) {
        ClipboardEntry image = imageEntry(QStringLiteral("i%1.png").arg(i), 100 - i);
        QFile file(directory.filePath("blobs/" + *image.blobFilename));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        list.append(image);
    }
    fill(list);
    for (const ClipboardEntry& entry : list) {
        store->deleteEntry(entry.id);
    }
    persistence->drain();
    EXPECT_FALSE(QFile::exists(directory.filePath("blobs/i0.png")));
    EXPECT_TRUE(QFile::exists(directory.filePath("blobs/i1.png")));
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(store->undo());
    }
    EXPECT_EQ(store->entries().size(), 25);

    // Clearing the stack discards what it held.
    store->deleteEntry(list[5].id);
    store->clearUndoStack();
    persistence->drain();
    EXPECT_FALSE(QFile::exists(directory.filePath("blobs/i5.png")));
}

TEST_F(DeletionTest, DiscardInTheDatabaseModeKeepsNamesOtherRowsStillHold)
{
    useDatabase();
    ClipboardEntry image = imageEntry("shared.png", 1);
    image.richBlobFilename = QStringLiteral("own.rtf");
    database->referencedNames = {QStringLiteral("shared.png")};
    fill({image});
    store->deleteEntry(image.id);
    store->clearUndoStack();
    ASSERT_TRUE(waitUntil([&] { return !database->callsNamed("referencedBlobNames").isEmpty(); }));

    // deleteEntryNow fails without touching memory when the database refuses.
    ClipboardEntry text = textEntry("t", 1);
    fill({text});
    database->failing.insert("deleteKeepingBlobsSync");
    EXPECT_FALSE(store->deleteEntryNow(text.id));
    EXPECT_EQ(store->entries().size(), 1);
    // clearUndoStack() emptied the stack above, so this shows that the refused deletion recorded
    // nothing.
    EXPECT_TRUE(store->undoStack().isEmpty());
}

TEST_F(DeletionTest, UndoOfARestoredItemOutsideTheRetentionRemovesItAgain)
{
    ClipboardEntry stale = textEntry("stale", 0);
    stale.copiedAt = clock.now().addingSeconds(-40 * 86400.0);
    fill({stale});
    store->deleteEntry(stale.id);
    // The limit arrives while the item exists only in its undo record. At 40 days old against a
    // limit of 30, undo() still returns it, but it does not stay in the list.
    store->limits().updateLimits(std::nullopt, 30, false);
    EXPECT_TRUE(store->undo());
    EXPECT_TRUE(store->entries().isEmpty());
}

} // namespace
} // namespace tovanel::testing
