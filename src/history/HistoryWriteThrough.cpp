/*
 * Carries history changes to storage in one of two ways: single writes to a database, posted to
 * the main thread, or delayed saves of the whole history through the persistence object. A posted
 * write may also register a blocking form under a token; flushForQuit runs the forms still
 * pending, and the token keeps the posted task from writing again. Writes of edited fields go
 * through a generation counter kept for each field and clip, so a newer write makes older queued
 * ones stale. Blob file names wait for the save or the row deletion that stops naming them.
 */
#include "history/HistoryWriteThrough.h"

#include "clipboard/FutureCallbacks.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"

#include <QPointer>

#include <utility>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// Narrows a typed result to the void future that persist expects, keeping the error so that a
// failure is still logged. The conversion is light enough to run synchronously on the thread that
// finishes the future.
template<typename T> StorageFuture<void> dropValue(StorageFuture<T> future)
{
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<T>& result) -> StorageResult<void> {
        if (!result) {
            return result.error();
        }
        return {};
    });
}

} // namespace

HistoryWriteThrough::HistoryWriteThrough(QObject* parent)
    : QObject(parent)
{
    // scheduleSave restarts this timer, so a burst of changes ends in one save. With changes at 0,
    // 200 and 500 ms, the save runs at about 900 ms.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(400);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { runSave(); });
}

HistoryWriteThrough::~HistoryWriteThrough() = default;

void HistoryWriteThrough::setDatabase(std::shared_ptr<HistoryStore> database)
{
    m_database = std::move(database);
}

void HistoryWriteThrough::setPersistence(std::shared_ptr<HistoryPersistence> persistence)
{
    m_persistence = std::move(persistence);
}

// --- Queued writes ---

quint64 HistoryWriteThrough::registerQuitFlush(QuitFlushForm form)
{
    // The counter only grows, so a token left in m_quitFlushConsumed can't be mistaken for that of
    // a later write.
    const quint64 token = m_quitFlushSeq++;
    m_pendingQuitFlush.append(QuitFlushEntry {token, std::move(form)});
    return token;
}

// Decides whether a posted task may still write, and settles its token either way. A write without
// a token has no quit form and may always run. A consumed mark is removed as it is read, since the
// posted task asks once; otherwise the pending form is dropped, so that a later flush does not
// make the same write twice.
bool HistoryWriteThrough::claimQueuedWrite(std::optional<quint64> token)
{
    if (!token) {
        return true;
    }
    if (m_quitFlushConsumed.remove(*token)) {
        return false; // the quit flush already made this write
    }
    m_pendingQuitFlush.removeIf([&](const QuitFlushEntry& entry) { return entry.token == *token; });
    return true;
}

// Posts a write to the main thread and logs its failure. The quit form is registered before
// posting, so a flush that comes in between finds it. Without a database nothing is registered or
// posted.
void HistoryWriteThrough::persist(const QString& label, QuitFlushForm quitForm, bool pruneOnFailure, PersistWork work)
{
    if (!m_database) {
        return;
    }
    std::optional<quint64> token;
    if (quitForm) {
        token = registerQuitFlush(std::move(quitForm));
    }
    // The posted task and the continuation can both outlive this object, so each checks the
    // guarded pointer before using it.
    QPointer<HistoryWriteThrough> self(this);
    postToMain([self, token, label, pruneOnFailure, work = std::move(work)] {
        if (!self || !self->m_database || !self->claimQueuedWrite(token)) {
            return;
        }
        work(*self->m_database)
            .then(continuationContext(), [self, label, pruneOnFailure](const StorageResult<void>& result) {
                if (result) {
                    return;
                }
                storageLog().failed(label, result.error().description());
                // Only a failure sets this flag, and of the writes queued here only deleteClips
                // can ask for it.
                if (pruneOnFailure && self) {
                    self->m_backingStorePruneOwed = true;
                }
            });
    });
}

// The prefix gives the three fields of one clip separate fences, so a new note does not make a
// queued OCR text stale.
QString HistoryWriteThrough::fenceKey(EditedField field, const QUuid& id)
{
    QString prefix;
    switch (field) {
    case EditedField::Note:
        prefix = QStringLiteral("note:");
        break;
    case EditedField::OCRText:
        prefix = QStringLiteral("ocr:");
        break;
    case EditedField::Content:
        prefix = QStringLiteral("content:");
        break;
    }
    return prefix + id.toString(QUuid::WithoutBraces).toUpper();
}

// An unseen key starts at 0, so the first write gets generation 1. Reading a missing key with
// value() gives 0, which no write carries.
qint64 HistoryWriteThrough::advanceFence(const QString& key)
{
    qint64& generation = m_writeFence[key];
    generation += 1;
    return generation;
}

// Queues a write that is dropped if a newer one of the same field comes first. Two quick note
// edits get generations 1 and 2; when the first task runs, the fence reads 2, so it skips its
// write and only the second reaches the store. The fence advances even without a database, but
// then nothing is queued and settled is not called.
void HistoryWriteThrough::persistFenced(
    const QString& key, const QString& label, PersistWork work, QuitFlushForm quitForm, WriteSettled settled)
{
    const qint64 generation = advanceFence(key);
    if (!m_database) {
        return;
    }
    // A write still queued at quit is made then, as long as no newer write of the field (queued, or committed
    // synchronously) has replaced it: an edit must not be lost only because the application quit within moments.
    std::optional<quint64> token;
    // The generation is checked again when the flush runs, not when the form is registered: with 1
    // and 2 both pending, only the form of 2 writes.
    if (quitForm) {
        QPointer<HistoryWriteThrough> owner(this);
        token = registerQuitFlush([owner, key, generation, quitForm = std::move(quitForm)](HistoryStore& store) {
            if (owner && owner->m_writeFence.value(key) == generation) {
                quitForm(store);
            }
        });
    }
    QPointer<HistoryWriteThrough> self(this);
    postToMain([self, token, key, generation, label, work = std::move(work), settled = std::move(settled)] {
        if (!self || !self->m_database) {
            return;
        }
        // Made by the quit flush, or replaced by a newer write of this field queued or committed since.
        if (!self->claimQueuedWrite(token) || self->m_writeFence.value(key) != generation) {
            // A skipped write reports success because the quit flush or a newer write now answers
            // for the field. The claim is evaluated before the fence, so even a stale task takes
            // its form off the pending list.
            if (settled) {
                settled(true);
            }
            return;
        }
        work(*self->m_database)
            .then(continuationContext(), [self, key, generation, label, settled](const StorageResult<void>& result) {
                if (!result) {
                    storageLog().failed(label, result.error().description());
                }
                if (self) {
                    self->noteFencedOutcome(key, generation, result.ok());
                }
                // The callback is held by the continuation itself, so it runs even when this
                // object is gone.
                if (settled) {
                    settled(result.ok());
                }
            });
    });
}

// Writes at once on the calling thread and returns the outcome. A database must be set, as the
// pointer is used without a check.
bool HistoryWriteThrough::commitFenced(const QString& key, const std::function<bool(HistoryStore&)>& write)
{
    // Advancing the fence first makes any queued background write of this field stale.
    const qint64 generation = advanceFence(key);
    const bool written = write(*m_database);
    noteFencedOutcome(key, generation, written);
    return written;
}

// Records the outcome of a write only while it is the newest of its field. If generation 1 fails
// after 2 was queued, the failure is ignored; if 2 then succeeds, a failure mark left by an
// earlier generation is removed.
void HistoryWriteThrough::noteFencedOutcome(const QString& key, qint64 generation, bool written)
{
    if (m_writeFence.value(key) != generation) {
        return; // a newer write of the field speaks for it now
    }
    if (written) {
        m_failedFence.remove(key);
    } else {
        m_failedFence.insert(key, generation);
    }
}

// A failure mark counts only while its generation is current, because advanceFence leaves
// m_failedFence alone. After a failure at generation 3 this is true; once generation 4 is queued
// it is false until that write fails too.
bool HistoryWriteThrough::newestWriteFailed(EditedField field, const QUuid& id) const
{
    const QString key = fenceKey(field, id);
    const auto failed = m_failedFence.constFind(key);
    return failed != m_failedFence.constEnd() && failed.value() == m_writeFence.value(key);
}

// Nothing means the field has had no write through this object. Two readings that differ show that
// a newer write came in between.
std::optional<qint64> HistoryWriteThrough::fenceGeneration(EditedField field, const QUuid& id) const
{
    const auto found = m_writeFence.constFind(fenceKey(field, id));
    if (found == m_writeFence.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

// --- Rows ---

void HistoryWriteThrough::upsert(const ClipboardEntry& entry)
{
    // Both forms hold their own copy of the entry, so what gets written is its state at this call,
    // whatever the caller changes before the task runs.
    persist(
        QStringLiteral("persistUpsert"), [entry](HistoryStore& store) { store.upsertEntrySync(entry); }, false,
        [entry](HistoryStore& store) { return store.upsertEntry(entry); });
}

void HistoryWriteThrough::setPinned(const QUuid& id, bool pinned)
{
    persist(
        QStringLiteral("persistPin"), [id, pinned](HistoryStore& store) { store.setPinnedSync(pinned, id); }, false,
        [id, pinned](HistoryStore& store) { return store.setPinned(pinned, id); });
}

void HistoryWriteThrough::deleteClips(const QList<QUuid>& ids, bool pruneOnFailure)
{
    if (ids.isEmpty()) {
        return;
    }
    // The database hands back the names no remaining row holds; only those files go.
    persist(
        QStringLiteral("persistDelete"), [ids](HistoryStore& store) { store.deleteSync(ids); }, pruneOnFailure,
        [ids](HistoryStore& store) {
            // The blob store is copied out before the delete starts, so the continuation needs no
            // reference to the database. With any other kind of store it stays empty and no files
            // are removed here.
            std::optional<BlobStore> blobs;
            if (auto* database = dynamic_cast<SQLiteHistoryStore*>(&store)) {
                blobs = database->blobStore();
            }
            return store.deleteByIDs(ids).then(
                QtFuture::Launch::Sync, [blobs](const StorageResult<QStringList>& result) -> StorageResult<void> {
                    // After a failed delete the rows may still name their files, so none are
                    // removed.
                    if (!result) {
                        return result.error();
                    }
                    if (blobs) {
                        blobs->removeFiles(result.value());
                    }
                    return {};
                });
        });
}

void HistoryWriteThrough::deleteClipsKeepingBlobs(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    // The file names deleteByIDs returns are dropped on purpose: the files must outlive the rows
    // while an undo record can still bring the items back. discardBlobs can remove them later.
    persist(
        QStringLiteral("persistDeleteKeepingBlobs"), [ids](HistoryStore& store) { store.deleteKeepingBlobsSync(ids); },
        false, [ids](HistoryStore& store) { return dropValue(store.deleteByIDs(ids)); });
}

void HistoryWriteThrough::setPinnedOrder(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    persist(
        QStringLiteral("persistPinnedOrder"), [ids](HistoryStore& store) { store.setPinnedOrderSync(ids); }, false,
        [ids](HistoryStore& store) { return store.setPinnedOrder(ids); });
}

void HistoryWriteThrough::deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    persist(
        QStringLiteral("persistDeleteRange"),
        [from, to, includePinned](HistoryStore& store) { store.deleteRangeSync(from, to, includePinned); }, false,
        [from, to, includePinned](
            HistoryStore& store) { return dropValue(store.deleteRange(from, to, includePinned)); });
}

// --- Edited fields ---

void HistoryWriteThrough::queueNote(const QUuid& id, const std::optional<QString>& note, WriteSettled settled)
{
    // The first form is the asynchronous write of the posted task, the second the blocking one for
    // the quit flush. Both must store the same values.
    persistFenced(
        fenceKey(EditedField::Note, id), QStringLiteral("persistNote"),
        [note, id](HistoryStore& store) { return store.setNote(note, id); },
        [note, id](HistoryStore& store) { store.setNoteSync(note, id); }, std::move(settled));
}

void HistoryWriteThrough::queueOCRText(const QUuid& id, const std::optional<QString>& text,
    const std::optional<OCRConfidence>& confidence, WriteSettled settled)
{
    persistFenced(
        fenceKey(EditedField::OCRText, id), QStringLiteral("persistOCR"),
        [text, confidence, id](HistoryStore& store) { return store.setOCRText(text, confidence, id); },
        [text, confidence, id](HistoryStore& store) { store.setOCRTextSync(text, confidence, id); },
        std::move(settled));
}

void HistoryWriteThrough::queueContent(const QUuid& id, const ContentEdit& edit, WriteSettled settled)
{
    persistFenced(
        fenceKey(EditedField::Content, id), QStringLiteral("persistContent"),
        [edit, id](HistoryStore& store) { return store.setContent(edit, id); },
        [edit, id](HistoryStore& store) { store.setContentSync(edit, id); }, std::move(settled));
}

bool HistoryWriteThrough::commitNote(const QUuid& id, const std::optional<QString>& note)
{
    // Capturing by reference works here because commitFenced calls the write before it returns;
    // the queued forms run later and have to copy.
    return commitFenced(
        fenceKey(EditedField::Note, id), [&](HistoryStore& store) { return store.setNoteSync(note, id); });
}

bool HistoryWriteThrough::commitOCRText(
    const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence)
{
    return commitFenced(fenceKey(EditedField::OCRText, id),
        [&](HistoryStore& store) { return store.setOCRTextSync(text, confidence, id); });
}

bool HistoryWriteThrough::commitContent(const QUuid& id, const ContentEdit& edit)
{
    return commitFenced(
        fenceKey(EditedField::Content, id), [&](HistoryStore& store) { return store.setContentSync(edit, id); });
}

// --- Blob files ---

void HistoryWriteThrough::queueBlobDeletes(const QStringList& names)
{
    // The last saved history still names these files, so the names wait until runSave or
    // flushForQuit has written a newer one.
    if (!inJSONMode() || names.isEmpty()) {
        return;
    }
    m_pendingBlobDeletes.append(names);
}

void HistoryWriteThrough::discardBlobs(const QStringList& names)
{
    if (names.isEmpty()) {
        return;
    }
    if (m_database) {
        std::shared_ptr<HistoryStore> database = m_database;
        // With no quit form there is no token: flushForQuit does not make this write, and files
        // not yet discarded at quit stay on disk.
        persist(QStringLiteral("discardBlob"), {}, false, [names, database](HistoryStore&) -> StorageFuture<void> {
            if (auto* sqlite = dynamic_cast<SQLiteHistoryStore*>(database.get())) {
                // On the writer queue, behind the queued delete of the last row naming a file: a reader beside a busy
                // writer would still find that row, keep the file, and never look again.
                return sqlite->database().pool().write(
                    [names, blobs = sqlite->blobStore()](DatabaseConnection& db) -> StorageResult<void> {
                        auto referenced = ClipQueries(db).referencedBlobNames(names);
                        if (!referenced) {
                            // If the lookup fails, it is unknown which files are still in use, so
                            // none are removed.
                            return referenced.error();
                        }
                        blobs.removeUnreferencedFiles(names, referenced.value());
                        return {};
                    });
            }
            // Another store keeps no blob folder here: only its reference check runs, blocking a reader, off the
            // main thread.
            return ConcurrentPool::shared().submit(Priority::Utility, [database, names]() -> StorageResult<void> {
                auto referenced = database->referencedBlobNamesBlocking(names);
                if (!referenced) {
                    return referenced.error();
                }
                return {};
            });
        });
    } else if (m_persistence) {
        (void)m_persistence->deleteBlobsAsync(names);
    }
}

// --- JSON saves ---

void HistoryWriteThrough::setSaveDelayMs(int milliseconds)
{
    m_saveTimer.setInterval(milliseconds);
}

void HistoryWriteThrough::scheduleSave(const SharedEntryList& entries)
{
    if (!inJSONMode()) {
        return;
    }
    // Each snapshot is the whole history, so the newest simply replaces one not yet saved.
    m_pendingSaveSnapshot = entries;
    m_saveTimer.start(); // restarting cancels the pending save
}

void HistoryWriteThrough::runSave()
{
    if (!m_persistence) {
        return;
    }
    // The continuation holds this copy, so the blob deletes go to the same object that made the
    // save, even if setPersistence has replaced it meanwhile.
    std::shared_ptr<HistoryPersistence> persistence = m_persistence;
    SharedEntryList snapshot = std::move(m_pendingSaveSnapshot);
    m_pendingSaveSnapshot.clear();
    // Nothing runs when the store, and with it this object, is gone by the time the save ends.
    whenFinished(this, persistence->saveAsync(std::move(snapshot)), [this, persistence](const QFuture<void>&) {
        // Files go only after a history that no longer names them has been written.
        const QStringList names = std::exchange(m_pendingBlobDeletes, {});
        if (!names.isEmpty()) {
            (void)persistence->deleteBlobsAsync(names);
        }
    });
}

// Finishes all pending work before the application ends, blocking the caller. The delayed save is
// cancelled first, because the entries passed in take the place of its snapshot. Blob files go
// after the save, as in runSave.
void HistoryWriteThrough::flushForQuit(const SharedEntryList& entries)
{
    m_saveTimer.stop();
    m_pendingSaveSnapshot.clear();
    if (m_persistence) {
        m_persistence->save(entries.toList());
    }
    if (!m_pendingBlobDeletes.isEmpty()) {
        if (m_persistence) {
            m_persistence->deleteBlobs(m_pendingBlobDeletes);
        }
        m_pendingBlobDeletes.clear();
    }
    if (m_database) {
        // Forms may register nothing new, but take the list first so the loop never sees it change.
        const QList<QuitFlushEntry> pending = std::exchange(m_pendingQuitFlush, {});
        for (const QuitFlushEntry& entry : pending) {
            // Forms run in the order they were registered, so an upsert followed by a delete of
            // the same clip still ends with the clip deleted.
            entry.flush(*m_database);
            // If the event loop still delivers the posted task, claimQueuedWrite finds this mark
            // and skips the write.
            m_quitFlushConsumed.insert(entry.token);
        }
        // The checkpoint comes last so that it follows the writes just made.
        m_database->checkpointWAL();
    }
}

} // namespace tovanel
