/*
 * Both jobs run on the shared pool at user-initiated priority: the caller gets a future at once,
 * and the blocking export or import runs inside the submitted lambda.
 */
#include "storage/archive/ArchiveJobs.h"

#include "platform/ConcurrentPool.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveExport.h"

namespace tovanel {

StorageFuture<void> exportArchive(SQLiteHistoryStore& store, ExportFilter filter, QMap<QString, QByteArray> sidecars,
    QString destination, ArchiveKey key)
{
    // Taken before the job is queued, since the reference alone would not keep the store alive;
    // the store must already be owned by a shared_ptr.
    auto self = store.shared_from_this();
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [self, filter = std::move(filter), sidecars = std::move(sidecars), destination = std::move(destination),
            key = std::move(key)]() { return ArchiveExport(*self).run(filter, sidecars, destination, key); });
}

StorageFuture<ImportCoreResult> importArchive(SQLiteHistoryStore& store, QString archivePath, ImportMode mode,
    ArchiveKey key, std::optional<int> mirrorLimit, SidecarHook prepareSidecars)
{
    auto self = store.shared_from_this();
    // The job owns its arguments, so the caller's may go before it starts.
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [self, archivePath = std::move(archivePath), mode, key = std::move(key), mirrorLimit,
            prepareSidecars = std::move(prepareSidecars)]() {
            return ArchiveImport(*self).run(archivePath, mode, key, mirrorLimit, prepareSidecars);
        });
}

} // namespace tovanel
