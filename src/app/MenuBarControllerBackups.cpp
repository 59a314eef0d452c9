#include "app/MenuBarController.h"
#include "backup/BackupScheduler.h"
#include "backup/BackupTarget.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "storage/SQLiteHistoryStore.h"

#include <QPointer>

namespace tovanel {

void MenuBarController::installBackupProviders()
{
    BackupScheduler* backups = m_services.backups;
    if (!backups)
        return;
    m_backupTarget = std::make_unique<ClipboardStoreBackupTarget>(*m_store);
    // Each provider holds the controller weakly: once it is gone there is no store, nothing to drain and nothing
    // loaded.
    QPointer<MenuBarController> self(this);
    backups->storeProvider = [self]() -> BackupTarget* { return self ? self->m_backupTarget.get() : nullptr; };
    backups->pendingCaptureDrain = [self] {
        return self && self->m_monitor ? self->m_monitor->imageCapturesDone() : QtFuture::makeReadyFuture();
    };
    backups->sidecarLoadFailed = [self] {
        return self && self->m_collections && self->m_contextStore
            && (self->m_collections->loadFailed() || self->m_contextStore->loadFailed());
    };
    backups->definitionsLoaded = [self] {
        return self && self->m_collections && self->m_contextStore && self->m_collections->isLoaded()
            && self->m_contextStore->isLoaded();
    };
}

void MenuBarController::installBackupHistoryProvider()
{
    if (!m_services.backups)
        return;
    // The database store, held strongly: a run may outlive the controller's own reference.
    m_services.backups->historyStoreProvider = [database = m_database]() -> BackupScheduler::ChangeProbe {
        return [database] { return database->latestChangeDate(); };
    };
}

void MenuBarController::noteBackupDefinitionsLoaded()
{
    // Started, not awaited: a backup of a large history must not hold back capture, which starts right after. The run
    // still drains the capture tail and holds the store's exclusive backup operation.
    if (m_services.backups)
        m_services.backups->noteDefinitionsLoaded();
}

} // namespace tovanel
