#include "storage/ClipWrites.h"
#include "storage/HistoryMigration.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

StorageFuture<void> SQLiteHistoryStore::upsertEntry(const ClipboardEntry& entry)
{
    auto self = shared_from_this();
    // The row is derived on the writer (an image's facts come from its blob file), in submission order.
    return m_database->pool().write([self, entry](DatabaseConnection& db) {
        return ClipWrites(db, self->m_sealer).upsert(migratedClipFromEntry(entry, self->m_blobStore).clip);
    });
}

bool SQLiteHistoryStore::upsertEntrySync(const ClipboardEntry& entry)
{
    const MigratedClip clip = migratedClipFromEntry(entry, m_blobStore).clip;
    return finishSync("upsertEntrySync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).upsert(clip); }));
}

} // namespace tovanel
