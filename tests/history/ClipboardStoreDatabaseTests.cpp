#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBulkClear.h"
#include "storage/SQLiteHistoryStore.h"

#include <QTemporaryDir>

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

} // namespace
} // namespace tovanel::testing
