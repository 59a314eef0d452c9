/*
 * Exports the history to an archive and restores it from one, letting one such operation run at a
 * time. An export encodes the definitions if private items are included, then hands everything to
 * the archive job. A restore crosses threads: the import calls back to the main thread to adopt
 * the definitions and waits for that, then a pool job decodes the rows, and the main thread puts
 * them in the store. Outcomes, refusals included, arrive through the returned future, and the
 * operation lasts until that future finishes.
 */
#include "history/HistoryBackups.h"

#include "clipboard/FutureCallbacks.h"
#include "history/ClipboardStore.h"
#include "history/HistoryLimits.h"
#include "platform/ConcurrentPool.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveJobs.h"

#include <QMetaObject>
#include <QPointer>
#include <QPromise>

namespace tovanel {

namespace {

// Wraps a refusal in a finished future, so callers handle it the same way as a failure that comes
// later.
template<typename T> StorageFuture<T> failed(StorageError error)
{
    return QtFuture::makeReadyFuture(StorageResult<T>(std::move(error)));
}

// QPromise cannot be copied; the shared pointer lets several callbacks hold the same one. It is
// started here, before its future is handed out.
template<typename T> auto sharedPromise()
{
    auto promise = std::make_shared<QPromise<StorageResult<T>>>();
    promise->start();
    return promise;
}

// The result has to go in before finish, because a finished promise accepts no more results.
template<typename T> void settle(const std::shared_ptr<QPromise<StorageResult<T>>>& promise, StorageResult<T> result)
{
    promise->addResult(std::move(result));
    promise->finish();
}

} // namespace

HistoryBackups::HistoryBackups(ClipboardStore& store)
    : m_store(store)
{ }

void HistoryBackups::markRestoreReady()
{
    // Set before the signal, so that a slot asking restoreReady already sees true.
    m_restoreReady = true;
    Q_EMIT restoreReadyChanged();
}

StorageFuture<void> HistoryBackups::exportBackup(ExportFilter filter, QString destination, ArchiveKey key)
{
    // Checked before the gate is entered, so an early export is told that start-up is unfinished
    // even while another operation runs. A restore checks inside the gate and would be told about
    // the other operation instead.
    if (!m_restoreReady) {
        return failed<void>(StorageError::notImplemented(QStringLiteral("backup isn't ready yet — still starting up")));
    }
    return withBackupOperation<void>(
        [this, filter = std::move(filter), destination = std::move(destination), key = std::move(key)]() {
            return writeBackupArchive(filter, std::nullopt, destination, key);
        });
}

StorageFuture<void> HistoryBackups::writeBackupArchive(ExportFilter filter,
    std::optional<std::pair<QList<SmartCollection>, QList<AppContext>>> definitions, QString destination,
    ArchiveKey key)
{
    // Callers must come through withBackupOperation, as exportBackup does. Called while no
    // operation runs, this fails before anything is encoded or written.
    if (!backupOperationInProgress()) {
        return failed<void>(
            StorageError::openFailed(QStringLiteral("backup export is outside its serialization barrier")));
    }
    // The cast gives null both when there is no database and when the store is of another kind.
    auto database = std::dynamic_pointer_cast<SQLiteHistoryStore>(m_store.sqlite());
    if (!database) {
        return failed<void>(StorageError::notImplemented(QStringLiteral("backup requires the SQLite backend")));
    }
    QMap<QString, QByteArray> sidecars;
    // Without private items the map stays empty and the archive gets no definitions. A failed
    // encoding ends the export before the archive job starts.
    if (filter.includePrivate) {
        auto encoded = m_sidecars.encode(definitions);
        if (!encoded) {
            return failed<void>(encoded.error());
        }
        sidecars = encoded.value();
    }
    return exportArchive(*database, std::move(filter), std::move(sidecars), std::move(destination), std::move(key));
}

StorageFuture<HistoryBackups::RestoreResult> HistoryBackups::restoreBackup(
    QString archive, ImportMode mode, ArchiveKey key)
{
    return withBackupOperation<RestoreResult>(
        [this, archive = std::move(archive), mode, key = std::move(key)]() -> StorageFuture<RestoreResult> {
            if (!m_restoreReady) {
                return failed<RestoreResult>(
                    StorageError::notImplemented(QStringLiteral("backup restore isn't ready yet — still starting up")));
            }
            auto database = std::dynamic_pointer_cast<SQLiteHistoryStore>(m_store.sqlite());
            if (!database) {
                return failed<RestoreResult>(
                    StorageError::notImplemented(QStringLiteral("backup restore requires the SQLite backend")));
            }
            // The hook gives this state to adopt and the failure path gives the same one to
            // rollBack. It is shared because both run after this function has returned.
            auto state = std::make_shared<BackupSidecarRestoreState>();
            // Raised before the import starts. Both endings below clear it, and any new way out of
            // the restore has to do so too.
            m_sidecars.setRestoreInFlight(true);
            QPointer<HistoryBackups> self(this);

            // Called on the import's thread: the adoption runs on the main thread and the import waits for it.
            SidecarHook hook = [self, state, mode](const QMap<QString, QByteArray>& sidecars) -> StorageFuture<void> {
                // The import waits on this future, so each path through the queued call has to
                // settle it; one left open would hold up the import.
                auto adopted = sharedPromise<void>();
                QMetaObject::invokeMethod(
                    continuationContext(),
                    [self, state, mode, sidecars, adopted]() {
                        // The object may be gone by the time the queued call runs. It is tested
                        // here, on the main thread where it lives, and not on the import's thread.
                        if (!self) {
                            settle<void>(adopted, StorageError::importFailed(QStringLiteral("the history went away")));
                            return;
                        }
                        whenFinished(self.data(), self->m_sidecars.adopt(state, sidecars, mode, self.data()),
                            [adopted](QFuture<StorageResult<void>> done) {
                                settle<void>(adopted,
                                    resultOf(done,
                                        StorageResult<void>(
                                            StorageError::importFailed(QStringLiteral("restore was cancelled")))));
                            });
                    },
                    Qt::QueuedConnection);
                return adopted->future();
            };

            auto restored = sharedPromise<RestoreResult>();
            // The callback holds the database pointer as well, which keeps the store alive during
            // the import and supplies the key for decoding.
            whenFinished(this, importArchive(*database, archive, mode, key, 100000, hook),
                [this, state, mode, database, restored](QFuture<StorageResult<ImportCoreResult>> done) {
                    // Taken out of the future rather than copied: it holds the restored history's rows.
                    auto imported = done.resultCount() > 0 ? done.takeResult()
                                                           : StorageResult<ImportCoreResult>(StorageError::importFailed(
                                                               QStringLiteral("restore was cancelled")));
                    if (!imported) {
                        const StorageError error = imported.error();
                        // The definitions are put back before the failure is reported, so the
                        // caller does not see adopted definitions beside a history that was not
                        // restored. The import's own error is passed on, whatever the rollback's
                        // outcome.
                        whenFinished(this, m_sidecars.rollBack(state, this), [this, restored, error](QFuture<void>) {
                            m_sidecars.setRestoreInFlight(false);
                            settle<RestoreResult>(restored, error);
                        });
                        return;
                    }
                    ImportCoreResult core = std::move(imported).value();
                    // The rows are opened off the main thread, in parallel; only the adoption runs on it. The packed
                    // rows move into the job, which drops them once they are decoded.
                    auto decoded = ConcurrentPool::shared().submit(Priority::UserInitiated,
                        [rows = std::make_shared<SealedClipPage>(std::move(core.mirrorRows)),
                            key = database->atRestKey()]() mutable {
                            auto entries = rows->entries(
                                key, SealedClipPage::kParallelDecodeThreshold, SealedClipPage::kDecodeChunkSize);
                            rows.reset();
                            return entries;
                        });
                    // This capture copies core, so it has to come after the packed rows were moved
                    // into the job; otherwise they would be copied along.
                    whenFinished(this, decoded, [this, restored, core, mode](QFuture<QList<ClipboardEntry>> entries) {
                        // Undo steps belong to the history being replaced and must not be applied
                        // to the restored one.
                        m_store.clearUndoStack();
                        m_store.adoptLoadedEntries(resultOf(entries, QList<ClipboardEntry>()));
                        // Runs after the adoption because the restored rows may exceed the current
                        // limits, and before the result is reported, so the caller finds the
                        // history already trimmed.
                        m_store.limits().enforceLimits(true, m_store.now());
                        m_sidecars.setRestoreInFlight(false);
                        // Settled last: this finishes the future the gate waits for, so the
                        // in-flight flag is already down when another operation can begin.
                        settle<RestoreResult>(restored, RestoreResult {core.report, mode, core.replacedClipCount});
                    });
                });
            return restored->future();
        });
}

} // namespace tovanel
