#include "app/BackupWiring.h"

#include "app/CaptureControl.h"
#include "app/DiagnosticRestoreHold.h"
#include "app/startup/StorageStartup.h"
#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupScheduler.h"
#include "backup/BackupTarget.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "storage/SQLiteHistoryStore.h"

#include <QFileInfo>
#include <QPointer>

namespace tovanel {

namespace {

const log::Logger& backupOpenLog()
{
    static const log::Logger instance(QStringLiteral("backup-open"));
    return instance;
}

} // namespace

BackupWiring::BackupWiring(BackupScheduler* backups, StorageStartup& storage, CaptureControl& capture,
    ArchiveOpenCoordinator& archiveOpens, Actions actions, QObject* parent)
    : QObject(parent)
    , m_backups(backups)
    , m_storage(storage)
    , m_capture(capture)
    , m_actions(std::move(actions))
    , m_archiveOpens(archiveOpens)
{
    if (!backups)
        return;
    m_backupTarget = std::make_unique<ClipboardStoreBackupTarget>(m_storage.store());
    // Each provider holds the wiring weakly: once it is gone there is no store, nothing to drain and nothing loaded.
    QPointer<BackupWiring> self(this);
    backups->storeProvider = [self]() -> BackupTarget* { return self ? self->m_backupTarget.get() : nullptr; };
    backups->pendingCaptureDrain = [self] {
        ClipboardMonitor* monitor = self ? self->m_capture.existingMonitor() : nullptr;
        return monitor ? monitor->imageCapturesDone() : QtFuture::makeReadyFuture();
    };
    backups->sidecarLoadFailed = [self] {
        return self && self->m_storage.hasDefinitionStores()
            && (self->m_storage.collections().loadFailed() || self->m_storage.contextStore().loadFailed());
    };
    backups->definitionsLoaded = [self] {
        return self && self->m_storage.hasDefinitionStores() && self->m_storage.collections().isLoaded()
            && self->m_storage.contextStore().isLoaded();
    };
}

BackupWiring::~BackupWiring() = default;

void BackupWiring::installHistoryProvider(const std::shared_ptr<SQLiteHistoryStore>& database)
{
    if (!m_backups)
        return;
    // The database store, held strongly: a run may outlive the wiring's own reference.
    m_backups->historyStoreProvider
        = [database]() -> BackupScheduler::ChangeProbe { return [database] { return database->latestChangeDate(); }; };
}

void BackupWiring::installBackupHooks()
{
    // Each hook holds the wiring weakly: once it is gone the definitions are neither trusted nor importable.
    QPointer<BackupWiring> self(this);
    BackupDefinitionsHooks& hooks = m_storage.store().backups().backupSidecars().hooks();
    hooks.collectionsAuthoritative = [self] {
        return self && self->m_storage.collections().isLoaded() && !self->m_storage.collections().loadFailed();
    };
    hooks.contextsAuthoritative = [self] {
        return self && self->m_storage.contextStore().isLoaded() && !self->m_storage.contextStore().loadFailed();
    };
    hooks.collectionsForExport
        = [self] { return self ? self->m_storage.collections().collections() : QList<SmartCollection>(); };
    hooks.contextsForExport = [self] { return self ? self->m_storage.contextStore().contexts() : QList<AppContext>(); };
    // Once definitions are adopted, a popup that names a collection or context no longer there lets go of it.
    hooks.collectionsImporter = [self](const QList<SmartCollection>& restored, ImportMode mode) {
        if (!self)
            return QtFuture::makeReadyFuture(false);
        return self->m_storage.collections().restoreFromBackup(restored, mode).then(self.data(), [self](bool adopted) {
            if (adopted && self && self->m_actions.collectionsRestored)
                self->m_actions.collectionsRestored();
            return adopted;
        });
    };
    hooks.contextsImporter = [self](const QList<AppContext>& restored, ImportMode mode) {
        if (!self)
            return QtFuture::makeReadyFuture(false);
        return self->m_storage.contextStore().restoreFromBackup(restored, mode).then(self.data(), [self](bool adopted) {
            if (adopted && self && self->m_actions.contextsRestored)
                self->m_actions.contextsRestored();
            return adopted;
        });
    };
    // End-to-end runs only (TOVANEL_DIAG=1 and a release file named): restores wait at the adoption until released.
    DiagnosticRestoreHold::installFromEnvironment(m_storage.store().backups().backupSidecars(), this);
}

void BackupWiring::noteDefinitionsLoaded()
{
    // Started, not awaited: a backup of a large history must not hold back capture, which starts right after. The run
    // still drains the capture tail and holds the store's exclusive backup operation.
    if (m_backups)
        m_backups->noteDefinitionsLoaded();
}

void BackupWiring::openFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension == QLatin1String("tovanelbak") || extension == QLatin1String("tvnlbak"))
            openBackupArchive(path);
    }
}

const QStringList& BackupWiring::archivesAwaitingRestore() const
{
    return m_archiveOpens.queue();
}

void BackupWiring::openBackupArchive(const QString& path)
{
    if (diagnosticsEnabled())
        backupOpenLog().info(QStringLiteral("openBackupArchive: %1").arg(QFileInfo(path).fileName()));
    // The Storage tab's backup section takes archives from this queue; the same archive twice in a row waits once.
    m_archiveOpens.enqueue(path);
    if (m_actions.openSettings)
        m_actions.openSettings();
}

} // namespace tovanel
