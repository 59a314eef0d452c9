#include "clipboard/FutureCallbacks.h"
#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

template<typename T> QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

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

QString ClipboardStore::fenceKey(const QString& prefix, const QUuid& id)
{
    return prefix + id.toString(QUuid::WithoutBraces).toUpper();
}

quint64 ClipboardStore::registerQuitFlush(QuitFlushForm form)
{
    const quint64 token = m_quitFlushSeq++;
    m_pendingQuitFlush.append(QuitFlushEntry {token, std::move(form)});
    return token;
}

void ClipboardStore::persist(const QString& label, QuitFlushForm quitForm, bool pruneOnFailure, PersistWork work)
{
    if (!m_sqlite) {
        return;
    }
    std::optional<quint64> token;
    if (quitForm) {
        token = registerQuitFlush(std::move(quitForm));
    }
    QPointer<ClipboardStore> self(this);
    postToMain([self, token, label, pruneOnFailure, work = std::move(work)] {
        if (!self || !self->m_sqlite) {
            return;
        }
        if (token) {
            if (self->m_quitFlushConsumed.remove(*token)) {
                return; // the quit flush already made this write
            }
            self->m_pendingQuitFlush.removeIf([&](const QuitFlushEntry& entry) { return entry.token == *token; });
        }
        work(*self->m_sqlite)
            .then(continuationContext(), [self, label, pruneOnFailure](const StorageResult<void>& result) {
                if (result) {
                    return;
                }
                storageLog().failed(label, result.error().description());
                if (pruneOnFailure && self) {
                    self->m_pendingBackingStorePrune = true;
                }
            });
    });
}

qint64 ClipboardStore::advanceFence(const QString& key)
{
    qint64& generation = m_writeFence[key];
    generation += 1;
    return generation;
}

void ClipboardStore::persistFenced(const QString& key, const QString& label, PersistWork work, QuitFlushForm quitForm)
{
    const qint64 generation = advanceFence(key);
    if (!m_sqlite) {
        return;
    }
    // A write still queued at quit is made then, as long as no newer write of the field (queued, or committed
    // synchronously) has replaced it: an edit must not be lost only because the application quit within moments.
    std::optional<quint64> token;
    if (quitForm) {
        QPointer<ClipboardStore> owner(this);
        token = registerQuitFlush([owner, key, generation, quitForm = std::move(quitForm)](HistoryStore& store) {
            if (owner && owner->m_writeFence.value(key) == generation) {
                quitForm(store);
            }
        });
    }
    QPointer<ClipboardStore> self(this);
    postToMain([self, token, key, generation, label, work = std::move(work)] {
        if (!self || !self->m_sqlite) {
            return;
        }
        if (token) {
            if (self->m_quitFlushConsumed.remove(*token)) {
                return;
            }
            self->m_pendingQuitFlush.removeIf([&](const QuitFlushEntry& entry) { return entry.token == *token; });
        }
        if (self->m_writeFence.value(key) != generation) {
            return; // a newer write of this field was queued or committed since
        }
        work(*self->m_sqlite).then(continuationContext(), [label](const StorageResult<void>& result) {
            if (!result) {
                storageLog().failed(label, result.error().description());
            }
        });
    });
}

std::optional<qint64> ClipboardStore::fenceGeneration(const QUuid& id, const QString& prefix) const
{
    const auto found = m_writeFence.constFind(fenceKey(prefix, id));
    if (found == m_writeFence.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

std::optional<qint64> ClipboardStore::noteFenceGeneration(const QUuid& id) const
{
    return fenceGeneration(id, QStringLiteral("note:"));
}

std::optional<qint64> ClipboardStore::ocrFenceGeneration(const QUuid& id) const
{
    return fenceGeneration(id, QStringLiteral("ocr:"));
}

std::optional<qint64> ClipboardStore::contentFenceGeneration(const QUuid& id) const
{
    return fenceGeneration(id, QStringLiteral("content:"));
}

// --- Hooks ---

void ClipboardStore::persistUpsert(const ClipboardEntry& entry)
{
    persist(
        QStringLiteral("persistUpsert"), [entry](HistoryStore& store) { store.upsertEntrySync(entry); }, false,
        [entry](HistoryStore& store) { return store.upsertEntry(entry); });
}

void ClipboardStore::persistPin(const QUuid& id, bool pinned)
{
    persist(
        QStringLiteral("persistPin"), [id, pinned](HistoryStore& store) { store.setPinnedSync(pinned, id); }, false,
        [id, pinned](HistoryStore& store) { return store.setPinned(pinned, id); });
}

void ClipboardStore::persistDelete(const QList<QUuid>& ids, bool pruneOnFailure)
{
    if (ids.isEmpty()) {
        return;
    }
    // The database hands back the names no remaining row holds; only those files go.
    persist(
        QStringLiteral("persistDelete"), [ids](HistoryStore& store) { store.deleteSync(ids); }, pruneOnFailure,
        [ids](HistoryStore& store) {
            std::optional<BlobStore> blobs;
            if (auto* database = dynamic_cast<SQLiteHistoryStore*>(&store)) {
                blobs = database->blobStore();
            }
            return store.deleteByIDs(ids).then(
                QtFuture::Launch::Sync, [blobs](const StorageResult<QStringList>& result) -> StorageResult<void> {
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

void ClipboardStore::persistDeleteKeepingBlobs(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    persist(
        QStringLiteral("persistDeleteKeepingBlobs"), [ids](HistoryStore& store) { store.deleteKeepingBlobsSync(ids); },
        false, [ids](HistoryStore& store) { return dropValue(store.deleteByIDs(ids)); });
}

void ClipboardStore::persistPinnedOrder(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    persist(
        QStringLiteral("persistPinnedOrder"), [ids](HistoryStore& store) { store.setPinnedOrderSync(ids); }, false,
        [ids](HistoryStore& store) { return store.setPinnedOrder(ids); });
}

void ClipboardStore::persistDeleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    persist(
        QStringLiteral("persistDeleteRange"),
        [from, to, includePinned](HistoryStore& store) { store.deleteRangeSync(from, to, includePinned); }, false,
        [from, to, includePinned](
            HistoryStore& store) { return dropValue(store.deleteRange(from, to, includePinned)); });
}

// --- JSON saves ---

void ClipboardStore::queueBlobDeletes(const QStringList& names)
{
    if (!inJSONMode() || names.isEmpty()) {
        return;
    }
    m_pendingBlobDeletes.append(names);
}

void ClipboardStore::setSaveDelayMs(int milliseconds)
{
    m_saveTimer.setInterval(milliseconds);
}

void ClipboardStore::scheduleSave()
{
    if (!inJSONMode()) {
        return;
    }
    m_pendingSaveSnapshot = m_entries;
    m_saveTimer.start(); // restarting cancels the pending save
}

void ClipboardStore::runSave()
{
    if (!m_persistence) {
        return;
    }
    std::shared_ptr<HistoryPersistence> persistence = m_persistence;
    QList<ClipboardEntry> snapshot = std::move(m_pendingSaveSnapshot);
    m_pendingSaveSnapshot.clear();
    // Nothing runs when the store is gone by the time the save ends.
    whenFinished(this, persistence->saveAsync(std::move(snapshot)), [this, persistence](const QFuture<void>&) {
        // Files go only after a history that no longer names them has been written.
        const QStringList names = std::exchange(m_pendingBlobDeletes, {});
        if (!names.isEmpty()) {
            (void)persistence->deleteBlobsAsync(names);
        }
    });
}

void ClipboardStore::flushForQuit()
{
    m_saveTimer.stop();
    m_pendingSaveSnapshot.clear();
    if (m_persistence) {
        m_persistence->save(m_entries);
    }
    if (!m_pendingBlobDeletes.isEmpty()) {
        if (m_persistence) {
            m_persistence->deleteBlobs(m_pendingBlobDeletes);
        }
        m_pendingBlobDeletes.clear();
    }
    if (m_sqlite) {
        // Forms may register nothing new, but take the list first so the loop never sees it change.
        const QList<QuitFlushEntry> pending = std::exchange(m_pendingQuitFlush, {});
        for (const QuitFlushEntry& entry : pending) {
            entry.flush(*m_sqlite);
            m_quitFlushConsumed.insert(entry.token);
        }
        m_sqlite->checkpointWAL();
    }
}

QFuture<std::optional<QByteArray>> ClipboardStore::storedThumbnail(const QUuid& id) const
{
    if (!m_sqlite) {
        return readyFuture<std::optional<QByteArray>>(std::nullopt);
    }
    return m_sqlite->loadThumbnail(id).then(QtFuture::Launch::Sync,
        [](const StorageResult<std::optional<QByteArray>>& result) -> std::optional<QByteArray> {
            return result ? result.value() : std::nullopt;
        });
}

QFuture<std::optional<QSet<QUuid>>> ClipboardStore::allClipIDs() const
{
    if (!m_sqlite) {
        QSet<QUuid> ids;
        ids.reserve(m_entries.size());
        for (const ClipboardEntry& entry : m_entries) {
            ids.insert(entry.id);
        }
        return readyFuture<std::optional<QSet<QUuid>>>(std::move(ids));
    }
    std::shared_ptr<HistoryStore> store = m_sqlite;
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store]() -> std::optional<QSet<QUuid>> {
        auto ids = store->allClipIDsBlocking();
        if (!ids) {
            return std::nullopt;
        }
        return std::move(ids).value();
    });
}

} // namespace tovanel
