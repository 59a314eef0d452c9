#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tovanel {

class ArchiveOpenCoordinator;
class BackupScheduler;
class CaptureControl;
class ClipboardStoreBackupTarget;
class SQLiteHistoryStore;
class StorageStartup;

// What the backups reach of the application: the automatic backups' providers (the history store, the capture tail
// to drain, whether the definitions have loaded), the history store's hooks onto the collection and context
// definitions for export and restore, and the archives handed to the application for the restore flow.
//
// Main thread only. Every provider and hook holds the wiring weakly and answers as if nothing were there once it is
// gone.
class BackupWiring final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        // After a restore adopted collections: a popup that names one no longer there lets go of it.
        std::function<void()> collectionsRestored;
        // After a restore adopted contexts: the popup's source scope follows them.
        std::function<void()> contextsRestored;
        // Opens the settings window, where the restore flow takes the queued archives.
        std::function<void()> openSettings;
    };

    // Installs the automatic backups' providers (none given: no automatic backups). Opened archives go to the
    // application's queue.
    BackupWiring(BackupScheduler* backups, StorageStartup& storage, CaptureControl& capture,
        ArchiveOpenCoordinator& archiveOpens, Actions actions, QObject* parent = nullptr);
    ~BackupWiring() override;

    // The database store, once the start-up has opened it.
    void installHistoryProvider(const std::shared_ptr<SQLiteHistoryStore>& database);
    // The history store's six hooks onto the collection and context definitions (backup and restore).
    void installBackupHooks();
    // Started, not awaited: a backup of a large history must not hold back capture, which starts right after.
    void noteDefinitionsLoaded();

    // --- Files handed to the application (its arguments, or a later start's) ---
    // Backup archives ("tovanelbak", "tvnlbak", any case) are queued for the restore flow, which the Storage tab of
    // the settings window runs; other files are ignored.
    void openFiles(const QStringList& paths);
    void openBackupArchive(const QString& path);
    const QStringList& archivesAwaitingRestore() const;

private:
    BackupScheduler* m_backups = nullptr;
    StorageStartup& m_storage;
    CaptureControl& m_capture;
    Actions m_actions;
    std::unique_ptr<ClipboardStoreBackupTarget> m_backupTarget;
    ArchiveOpenCoordinator& m_archiveOpens;
};

} // namespace tovanel
