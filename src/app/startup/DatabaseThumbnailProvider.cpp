/*
 * Passes each thumbnail request to the current store's asynchronous load and reduces the result to
 * bytes or nothing.
 */
#include "app/startup/DatabaseThumbnailProvider.h"

#include "storage/SQLiteHistoryStore.h"

#include <QCoreApplication>

namespace tovanel {

DatabaseThumbnailProvider::DatabaseThumbnailProvider(CurrentStore currentStore)
    : m_currentStore(std::move(currentStore))
{ }

void DatabaseThumbnailProvider::thumbnailData(const QUuid& itemID, std::function<void(std::optional<QByteArray>)> done)
{
    const std::shared_ptr<SQLiteHistoryStore> store = m_currentStore ? m_currentStore() : nullptr;
    if (!store) {
        // Runs inside the caller's own call, before thumbnailData returns.
        done(std::nullopt);
        return;
    }
    // With the application object as context, the continuation runs on that object's thread,
    // whichever thread finished the load.
    store->loadThumbnail(itemID).then(
        QCoreApplication::instance(), [done = std::move(done)](const StorageResult<std::optional<QByteArray>>& loaded) {
            done(loaded.ok() ? loaded.value() : std::nullopt);
        });
}

} // namespace tovanel
