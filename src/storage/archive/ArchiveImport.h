#pragma once

#include "storage/HistoryStore.h"
#include "storage/archive/StoreImportSupport.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

class SQLiteHistoryStore;

// The caller's hook, handed the archive's checksummed sidecars once the archive has proven complete and before any
// row is written. Called on the import's thread; it may hop to the main thread and the import waits for its future.
using SidecarHook = std::function<StorageFuture<void>(const QMap<QString, QByteArray>&)>;

// Restores an archive into the live history: takes the live fence, stages and verifies the archive (ArchiveStaging),
// runs the hook, writes in one transaction of the live writer (ImportWrite), then sweeps orphan blobs and seals the
// imported rows. On failure the live database is unchanged and exactly the staged blob files that no live row names
// are removed. Blocking; runs on a background thread.
class ArchiveImport {
public:
    explicit ArchiveImport(SQLiteHistoryStore& store)
        : m_store(store)
    { }

    StorageResult<ImportCoreResult> run(const QString& archivePath, ImportMode mode, const ArchiveKey& key,
        std::optional<int> mirrorLimit, const SidecarHook& prepareSidecars) const;

    // For tests: makes the named step after the commit fail ("sweep", "seal"); empty restores normal work.
    static void setPostCommitFaultForTesting(const QString& step);

private:
    StorageResult<ImportCoreResult> restore(const QString& archivePath, ImportMode mode, const ArchiveKey& key,
        std::optional<int> mirrorLimit, const SidecarHook& prepareSidecars) const;
    void removeStagedBlobs(const QSet<QString>& staged) const;

    SQLiteHistoryStore& m_store;
};

} // namespace tovanel
