/*
 * Lets a backup run work on the history store through the BackupTarget interface: entries come
 * from the store itself, while definitions, exclusivity and writing go through its backups()
 * object.
 */
#include "backup/BackupTarget.h"

#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"

namespace tovanel {

SharedEntryList ClipboardStoreBackupTarget::entries() const
{
    return m_store.entries();
}

QList<SmartCollection> ClipboardStoreBackupTarget::collectionsForExport() const
{
    // The hook may be unset, in which case the caller gets an empty list, not an error.
    const auto& hook = m_store.backups().backupSidecars().hooks().collectionsForExport;
    return hook ? hook() : QList<SmartCollection> {};
}

QList<AppContext> ClipboardStoreBackupTarget::contextsForExport() const
{
    const auto& hook = m_store.backups().backupSidecars().hooks().contextsForExport;
    return hook ? hook() : QList<AppContext> {};
}

QFuture<BackupTarget::RunResult> ClipboardStoreBackupTarget::runExclusive(RunBody body)
{
    return m_store.backups().withBackupOperation<std::optional<QString>>(std::move(body));
}

StorageFuture<void> ClipboardStoreBackupTarget::writeArchive(const ExportFilter& filter,
    const QList<SmartCollection>& collections, const QList<AppContext>& contexts, const QString& path,
    const ArchiveKey& key)
{
    // Collections and contexts travel as one pair, collections first.
    return m_store.backups().writeBackupArchive(filter, std::make_pair(collections, contexts), path, key);
}

} // namespace tovanel
