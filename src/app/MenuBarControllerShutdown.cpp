#include "app/MenuBarController.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "storage/BlobStore.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"

namespace tovanel {

void MenuBarController::shutdown()
{
    // The quit notice can come twice (a termination signal during the Quit entry's quit): the second does nothing.
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_maintenanceTimer.stop();
    // Nothing is captured after the history has been written out.
    if (m_monitor)
        m_monitor->stop();
    // A first sealing pass over a large history may still be running: it ends at its next batch.
    if (m_database)
        m_database->stopMaintenancePasses();

    // The popup's open inline note and staged detail edits are written first; those the store cannot take now are
    // journalled ahead of the recovered ones.
    QList<PendingEditRecovery::Edit> staged;
    if (m_popupModel) {
        m_popupModel->commitInlineNoteEdit(true);
        m_popupModel->flushPendingDetailEdits();
        staged = m_popupModel->pendingRecoveryEdits();
    }
    const QList<PendingEditRecovery::Edit> journal = PendingEditRecovery::journalEdits(staged, m_recoveredButUnwritten,
        [this](const QUuid& clip, PendingEditRecovery::Field field) { return m_store->recoveryEdit(clip, field); });
    // Sealed with the at-rest key when one is held; never in the clear while encryption at rest is on. With nothing
    // to journal, a stale journal is removed unless it is sealed with a key this run does not hold. A quit before the
    // start-up has read the journal (while the key store is still being asked, say) leaves it for the next launch.
    if (m_journalReplayed || !journal.isEmpty())
        PendingEditRecovery::saveJournal(PendingEditRecovery::journalPath(m_dataDirectory), journal, m_atRestKey,
            atRestEncryptionEnabled(&m_services.defaults));

    m_store->flushForQuit();
    m_collections->flushOnQuit();
    m_contextStore->flushOnQuit();
    // Readable copies of sealed blobs never outlive the process.
    BlobStore::removeStagedCopies();
}

} // namespace tovanel
