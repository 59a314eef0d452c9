/*
 * Passes reads and writes of HistoryMeta values to the pool, the latest change date as a future
 * and single keys as blocking calls, and triggers the truncating checkpoint of the write-ahead
 * log.
 */
#include "storage/HistoryMeta.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

StorageFuture<std::optional<Timestamp>> SQLiteHistoryStore::latestChangeDate()
{
    return m_database->pool().read([](DatabaseConnection& db) { return HistoryMeta(db).latestChange(); });
}

StorageResult<std::optional<QString>> SQLiteHistoryStore::metaValueBlocking(const QString& key)
{
    return m_database->pool().readSync([&](DatabaseConnection& db) { return HistoryMeta(db).value(key); });
}

StorageResult<void> SQLiteHistoryStore::setMetaValueBlocking(const QString& key, const QString& value)
{
    return m_database->pool().writeSync([&](DatabaseConnection& db) { return HistoryMeta(db).setValue(key, value); });
}

void SQLiteHistoryStore::checkpointWAL()
{
    // The result is dropped here, so callers do not learn whether the checkpoint succeeded.
    static_cast<void>(m_database->checkpointTruncate());
}

} // namespace tovanel
