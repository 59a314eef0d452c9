/*
 * Answers the store's read requests through the database pool, as futures or as blocking calls.
 * loadPage first collects the rows still sealed and decodes them after the reads are over, so
 * decoding runs outside the read calls. The futures capture copies of the key and their other
 * values, not the store itself. The blocking calls can capture by reference, because the read is
 * finished before they return.
 */
#include "platform/ConcurrentPool.h"
#include "storage/ClipPageReader.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/Sealing.h"

#include <algorithm>

namespace tovanel {

namespace {

// Above this many rows (with a key to open values with) a page is decoded in parallel chunks.
constexpr qsizetype kParallelDecodeThreshold = 4096;
constexpr qsizetype kDecodeChunkSize = 8192;

} // namespace

StorageFuture<QList<ClipboardEntry>> SQLiteHistoryStore::loadPage(int limit)
{
    const std::optional<QByteArray> key = m_sealer.key();
    auto database = m_database;
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [database, key, limit]() -> StorageResult<QList<ClipboardEntry>> {
            DatabasePool& pool = database->pool();
            auto inRanges = ClipPageReader::readWholeTableInRanges(pool, limit);
            if (!inRanges) {
                return inRanges.error();
            }
            std::optional<SealedClipPage> page = std::move(inRanges).value();
            // No page from the ranged read is not an error; the page is then fetched in a single
            // read.
            if (!page) {
                auto inOneRead = pool.readSync([&](DatabaseConnection& db) -> StorageResult<SealedClipPage> {
                    auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
                    if (!count) {
                        return count.error();
                    }
                    // The row count goes to readPage along with the limit; a count that is not an
                    // integer is taken as 0.
                    return ClipPageReader::readPage(db, limit, count.value().toInteger().value_or(0));
                });
                if (!inOneRead) {
                    return inOneRead.error();
                }
                page = std::move(inOneRead).value();
            }
            // The reads are over and page holds its own rows, so idle readers can give memory back
            // before decoding needs more.
            pool.releaseIdleReaderMemory();
            return page->entries(key, kParallelDecodeThreshold, kDecodeChunkSize);
        });
}

StorageFuture<std::optional<QByteArray>> SQLiteHistoryStore::loadThumbnail(const QUuid& id)
{
    const QString idText = clipIDText(id);
    const std::optional<QByteArray> key = m_sealer.key();
    return m_database->pool().read([idText, key](DatabaseConnection& db) -> StorageResult<std::optional<QByteArray>> {
        auto value = db.fetchValue(QStringLiteral("SELECT thumbnailData FROM clip WHERE id = ?"), {idText});
        if (!value) {
            return value.error();
        }
        // A value that is not a blob, such as NULL, means there is no thumbnail: an empty
        // optional, not an error.
        const QByteArray* blob = value.value().blob();
        if (!blob) {
            return std::optional<QByteArray>();
        }
        return openSealedData(*blob, key);
    });
}

StorageResult<std::optional<ClipboardEntry>> SQLiteHistoryStore::loadEntryBlocking(const QUuid& id)
{
    const QString idText = clipIDText(id);
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).entry(idText, m_sealer.key()); });
}

StorageResult<QSet<QUuid>> SQLiteHistoryStore::allClipIDsBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allClipIDs(); });
}

StorageResult<QSet<QString>> SQLiteHistoryStore::allContentHashesBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allContentHashes(); });
}

} // namespace tovanel
