#pragma once

#include "history/BackupOperationGate.h"
#include "history/BackupSidecars.h"
#include "storage/HistoryStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tovanel {

class ClipboardStore;

// The backup side of the history: whether start-up loading has finished far enough for a backup or restore, the gate
// that lets one backup, restore or deep prune run at a time, the definitions sidecars with the restore-in-flight
// flag, and the export and restore of archives. A restore replaces the history it belongs to. Main thread only;
// owned by the ClipboardStore.
class HistoryBackups : public QObject {
    Q_OBJECT

public:
    struct RestoreResult {
        ImportReport report;
        ImportMode mode = ImportMode::Replace;
        qint64 replacedClipCount = 0;
    };

    explicit HistoryBackups(ClipboardStore& store);

    bool restoreReady() const { return m_restoreReady; }
    void markRestoreReady();

    bool backupOperationInProgress() const { return m_gate.inProgress(); }
    // Runs the body exclusively: refused with OpenFailed "another backup or restore is already in progress" while
    // another runs. The flag is cleared when the body's future finishes, whatever its outcome.
    template<typename T> StorageFuture<T> withBackupOperation(std::function<StorageFuture<T>()> body)
    {
        return m_gate.run<T>(std::move(body));
    }

    // The definitions hooks, the sidecar adoption and the restore-in-flight flag.
    BackupSidecars& backupSidecars() { return m_sidecars; }
    bool sidecarRestoreInFlight() const { return m_sidecars.restoreInFlight(); }

    // The manual export: refused before start-up loading has finished, then written exclusively.
    StorageFuture<void> exportBackup(ExportFilter filter, QString destination, ArchiveKey key);
    // Writes an archive (with the definitions as sidecars when the filter includes private items); only inside a
    // backup operation, and only over the database store.
    StorageFuture<void> writeBackupArchive(ExportFilter filter,
        std::optional<std::pair<QList<SmartCollection>, QList<AppContext>>> definitions, QString destination,
        ArchiveKey key);
    // Restores an archive exclusively: adopts its definitions before the database is written, replaces the
    // in-memory history with what the database then holds (undo cleared, limits applied), and puts the definitions
    // back when the import fails.
    StorageFuture<RestoreResult> restoreBackup(QString archive, ImportMode mode, ArchiveKey key);

Q_SIGNALS:
    void restoreReadyChanged();

private:
    ClipboardStore& m_store;
    BackupOperationGate m_gate;
    BackupSidecars m_sidecars;
    bool m_restoreReady = false;
};

} // namespace tovanel
