#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "storage/HistoryStore.h"
#include "storage/HistoryStoreTypes.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

class ClipboardStore;

// What an automatic backup needs of the history: its items and definitions, the exclusive backup operation and the
// archive writer. Main thread.
class BackupTarget {
public:
    using RunResult = StorageResult<std::optional<QString>>;
    using RunBody = std::function<QFuture<RunResult>()>;

    virtual ~BackupTarget() = default;

    virtual SharedEntryList entries() const = 0;
    virtual QList<SmartCollection> collectionsForExport() const = 0;
    virtual QList<AppContext> contextsForExport() const = 0;
    // The body runs exclusively of every other backup and restore; refused while one runs.
    virtual QFuture<RunResult> runExclusive(RunBody body) = 0;
    virtual StorageFuture<void> writeArchive(const ExportFilter& filter, const QList<SmartCollection>& collections,
        const QList<AppContext>& contexts, const QString& path, const ArchiveKey& key)
        = 0;
};

// The application's history store as a backup target.
class ClipboardStoreBackupTarget final : public BackupTarget {
public:
    explicit ClipboardStoreBackupTarget(ClipboardStore& store)
        : m_store(store)
    { }

    SharedEntryList entries() const override;
    QList<SmartCollection> collectionsForExport() const override;
    QList<AppContext> contextsForExport() const override;
    QFuture<RunResult> runExclusive(RunBody body) override;
    StorageFuture<void> writeArchive(const ExportFilter& filter, const QList<SmartCollection>& collections,
        const QList<AppContext>& contexts, const QString& path, const ArchiveKey& key) override;

private:
    ClipboardStore& m_store;
};

} // namespace tovanel
