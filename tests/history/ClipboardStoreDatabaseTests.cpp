#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBulkClear.h"
#include "storage/SQLiteHistoryStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <future>

namespace tovanel::testing {
namespace {

// The store against the real history database: bulk operations reach rows that were never loaded.
class ClipboardStoreDatabaseTest : public ClipboardStoreFixture {
protected:
    QTemporaryDir directory;
    std::shared_ptr<SQLiteHistoryStore> sqlite;

    void SetUp() override
    {
        auto created = SQLiteHistoryStore::create(
            directory.filePath("tovanel.sqlite"), std::nullopt, std::nullopt, std::nullopt);
        ASSERT_TRUE(created.ok()) << created.error().description().toStdString();
        sqlite = created.value();
    }

    QUuid record(const QString& text, double secondsAfterBase)
    {
        ClassifiedContent content;
        content.text = text;
        const ProcessedClip clip = ProcessedClip::fromCapture(
            content, std::nullopt, std::nullopt, kBase.addingSeconds(secondsAfterBase), std::nullopt);
        auto future = sqlite->recordCopy(clip);
        future.waitForFinished();
        return future.result().value();
    }

    qint64 rowCount() { return sqlite->countInRangeBlocking(std::nullopt, std::nullopt, true).value(); }
};

TEST_F(ClipboardStoreDatabaseTest, LockWipeAndRangeDeletionReachUnloadedRows)
{
    record("unloaded one", 1);
    record("unloaded two", 2);
    const QUuid loadedID = record("loaded", 3);
    auto page = sqlite->loadPage(1);
    page.waitForFinished();
    store->adoptLoadedEntries(page.result().value());
    ASSERT_EQ(store->entries().size(), 1);
    store->setSQLite(sqlite);
    ASSERT_TRUE(store->setNote(loadedID, QStringLiteral("keep me"), true));

    store->bulkClear().clearOnLock();
    store->flushForQuit();
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(store->entries().size(), 1);

    auto count = store->bulkClear().countClipsInRange(std::nullopt, std::nullopt, true);
    count.waitForFinished();
    EXPECT_EQ(count.result(), 1);
    EXPECT_EQ(store->bulkClear().deleteRange(std::nullopt, std::nullopt, true), 1);
    store->flushForQuit();
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(ClipboardStoreDatabaseTest, UndoWritesTheWholeRowBack)
{
    const QUuid id = record("row", 1);
    auto page = sqlite->loadPage(10);
    page.waitForFinished();
    store->adoptLoadedEntries(page.result().value());
    store->setSQLite(sqlite);
    store->deleteEntry(id);
    settle();
    ASSERT_TRUE(waitUntil([&] { return rowCount() == 0; }));
    store->undo();
    ASSERT_TRUE(waitUntil([&] { return rowCount() == 1; }));
    EXPECT_TRUE(sqlite->loadEntryBlocking(id).value().has_value());
}

// The undo record of a deleted image drops its file once the delete has committed, even when the writer was busy
// (a large image, a trim, the sealing pass) as the record left the stack.
TEST_F(ClipboardStoreDatabaseTest, ADiscardedUndoRecordRemovesItsFileAfterTheDeleteCommits)
{
    const QUuid id = record("an image", 1);
    const QString blob = QStringLiteral("discarded.png");
    ASSERT_TRUE(sqlite->blobStore().write("PNG bytes", blob).ok());
    auto named = sqlite->database().pool().writeSync([&](DatabaseConnection& db) {
        return db.execute(QStringLiteral("UPDATE clip SET blobPath = ? WHERE id = ?"),
            {blob, id.toString(QUuid::WithoutBraces).toUpper()});
    });
    ASSERT_TRUE(named.ok());
    auto page = sqlite->loadPage(10);
    page.waitForFinished();
    store->adoptLoadedEntries(page.result().value());
    store->setSQLite(sqlite);
    const QString file = *sqlite->blobStore().filePath(blob);
    ASSERT_TRUE(QFile::exists(file));

    // The writer is held busy while the item is deleted and its undo record discarded.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto busy = sqlite->database().pool().write([released](DatabaseConnection&) -> StorageResult<void> {
        released.wait();
        return {};
    });
    store->deleteEntry(id);
    store->clearUndoStack();
    settle(); // every check that does not wait for the writer has run by now
    EXPECT_TRUE(QFile::exists(file));

    release.set_value();
    busy.waitForFinished();
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(file); }));
    EXPECT_EQ(rowCount(), 0);
}

} // namespace
} // namespace tovanel::testing
