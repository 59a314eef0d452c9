/*
 * Checks when changes in memory reach storage, in both modes of the store. With a database, each
 * change queues a write, a newer write of the same field replaces an older one, and flushForQuit()
 * runs what has not started yet. With a JSON file, a burst of changes is gathered into one delayed
 * save, and blob files queued for deletion go only after it. The database tests read the recorded
 * call names, in which the Sync suffix marks the synchronous forms.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryPersistence.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace tovanel::testing {
namespace {

using PersistenceTest = ClipboardStoreFixture;

TEST_F(PersistenceTest, OnlyTheNewestQueuedWriteOfAFieldRuns)
{
    useDatabase();
    ClipboardEntry item = textEntry("a", 1);
    fill({item});
    EXPECT_FALSE(store->noteFenceGeneration(item.id));
    store->setNote(item.id, QStringLiteral("first"), false);
    store->setNote(item.id, QStringLiteral("second"), false);
    // The generation does not exist before the first edit and goes up by one with each. A queued
    // write carrying an older number is skipped when its turn comes, so "first" is never written.
    EXPECT_EQ(store->noteFenceGeneration(item.id), 2);
    settle();
    ASSERT_EQ(database->callsNamed("setNote").size(), 1);
    EXPECT_EQ(database->callsNamed("setNote")[0].text, QStringLiteral("second"));

    // A synchronous commit after a queued write makes the queued one stale.
    database->clear();
    store->setNote(item.id, QStringLiteral("third"), false);
    EXPECT_TRUE(store->commitNoteNow(item.id));
    settle();
    EXPECT_EQ(database->names(), QStringList({"setNoteSync"}));

    // Without a database only the generation moves.
    ClipboardStore json({item}, clock);
    json.setNote(item.id, QStringLiteral("x"), false);
    EXPECT_EQ(json.noteFenceGeneration(item.id), 1);
}

TEST_F(PersistenceTest, QuitRunsQueuedWritesOnceIncludingTheNewestFieldEdits)
{
    useDatabase();
    ClipboardEntry a = textEntry("a", 2);
    ClipboardEntry b = textEntry("b", 1);
    fill({a, b});
    store->togglePin(a.id); // queued, not started
    store->setNote(b.id, QStringLiteral("old"), false);
    store->setNote(b.id, QStringLiteral("latest"), false);
    // No settle() comes before this call, so the writes are still waiting. They run in their
    // synchronous forms, in the order they were queued, without the outdated note, and the
    // checkpoint comes last.
    store->flushForQuit();
    EXPECT_EQ(database->names(), QStringList({"setPinnedSync", "setPinnedOrderSync", "setNoteSync", "checkpointWAL"}));
    EXPECT_EQ(database->callsNamed("setNoteSync")[0].text, QStringLiteral("latest"));

    // The tasks that start after the flush find their writes done.
    settle();
    EXPECT_EQ(database->names().size(), 4);

    // A write whose task already started is not repeated at quit.
    database->clear();
    store->togglePin(b.id);
    settle();
    store->flushForQuit();
    // The names without Sync show that the queued tasks did the work. The checkpoint runs even
    // when no write is left.
    EXPECT_EQ(database->names(), QStringList({"setPinned", "setPinnedOrder", "checkpointWAL"}));
}

TEST_F(PersistenceTest, StoredThumbnailReadsTheDatabaseAndGivesNothingOnFailure)
{
    // Without a database the future still finishes, with an empty result, so result() does not
    // block forever.
    EXPECT_FALSE(store->storedThumbnail(QUuid::createUuid()).result());
    useDatabase();
    EXPECT_EQ(store->storedThumbnail(QUuid::createUuid()).result(), QByteArray("thumb"));
    database->failing.insert("loadThumbnail");
    EXPECT_FALSE(store->storedThumbnail(QUuid::createUuid()).result());
}

class JSONSaveTest : public ClipboardStoreFixture {
protected:
    // Has to be declared before persistence, whose initialiser builds its paths from this
    // directory.
    QTemporaryDir directory;
    std::shared_ptr<HistoryPersistence> persistence = std::make_shared<HistoryPersistence>(
        directory.filePath("history.json"), directory.filePath("blobs"), std::nullopt);

    void SetUp() override
    {
        QDir().mkpath(directory.filePath("blobs"));
        store->setPersistence(persistence);
    }
    // Reads the file back from disk, so the tests see what was saved and not what the store holds
    // in memory.
    QList<ClipboardEntry> saved() const { return persistence->loadEntries(); }
};

TEST_F(JSONSaveTest, ABurstOfChangesLeadsToOneSaveAfterTheLastAndFilesGoAfterIt)
{
    QFile blob(directory.filePath("blobs/old.png"));
    ASSERT_TRUE(blob.open(QIODevice::WriteOnly));
    blob.close();
    ClipboardEntry image = imageEntry("old.png", 1);
    fill({image});

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i) {
        store->insertCaptured(textEntry(QStringLiteral("t%1").arg(i), 10 + i));
    }
    store->bulkClear().deleteMatching({image.id}); // queues old.png
    EXPECT_FALSE(QFile::exists(directory.filePath("history.json")));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(directory.filePath("history.json")); }));
    // The timer started before the burst, so a save made straight after the first change would
    // finish too early and fail here.
    EXPECT_GE(timer.elapsed(), 380);
    persistence->drain();
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(directory.filePath("blobs/old.png")); }));
    // The ten texts remain; the image was removed before the save and is not in the file.
    EXPECT_EQ(saved().size(), 10);
}

TEST_F(JSONSaveTest, QuitSavesAtOnceThenDeletesQueuedFiles)
{
    QFile blob(directory.filePath("blobs/gone.png"));
    ASSERT_TRUE(blob.open(QIODevice::WriteOnly));
    blob.close();
    ClipboardEntry image = imageEntry("gone.png", 1);
    fill({image, textEntry("stay", 0)});
    store->bulkClear().deleteMatching({image.id});
    // Does not wait for the delayed save. The history without the image is written first and its
    // file removed afterwards, so the saved list never names a file that is already gone.
    store->flushForQuit();
    EXPECT_EQ(saved().size(), 1);
    EXPECT_FALSE(QFile::exists(directory.filePath("blobs/gone.png")));
    EXPECT_TRUE(store->pendingBlobDeletes().isEmpty());
}

} // namespace
} // namespace tovanel::testing
