/*
 * Connects the history to its storage and answers the queries that may need it. Setup, fence
 * generations, save delay and the final flush go straight to m_writeThrough. The two queries
 * return futures whether or not a database is set, so callers need no separate path.
 */
#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"

#include <QPromise>

namespace tovanel {

namespace {

template<typename T> QFuture<T> readyFuture(T value)
{
    // A promise must be started before it takes a result and finished before its future counts as
    // done. The caller gets a future that is already complete.
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace

void ClipboardStore::setSQLite(std::shared_ptr<HistoryStore> store)
{
    m_writeThrough.setDatabase(std::move(store));
}

void ClipboardStore::setPersistence(std::shared_ptr<HistoryPersistence> persistence)
{
    m_writeThrough.setPersistence(std::move(persistence));
}

std::optional<qint64> ClipboardStore::noteFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::Note, id);
}

std::optional<qint64> ClipboardStore::ocrFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::OCRText, id);
}

std::optional<qint64> ClipboardStore::contentFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::Content, id);
}

void ClipboardStore::setSaveDelayMs(int milliseconds)
{
    m_writeThrough.setSaveDelayMs(milliseconds);
}

void ClipboardStore::flushForQuit()
{
    m_writeThrough.flushForQuit(m_entries);
}

QFuture<std::optional<QByteArray>> ClipboardStore::storedThumbnail(const QUuid& id) const
{
    const std::shared_ptr<HistoryStore>& database = m_writeThrough.database();
    if (!database) {
        return readyFuture<std::optional<QByteArray>>(std::nullopt);
    }
    // Sync runs this small conversion without a thread switch. A failed load and a missing
    // thumbnail both come back as nullopt.
    return database->loadThumbnail(id).then(QtFuture::Launch::Sync,
        [](const StorageResult<std::optional<QByteArray>>& result) -> std::optional<QByteArray> {
            return result ? result.value() : std::nullopt;
        });
}

QFuture<std::optional<QSet<QUuid>>> ClipboardStore::allClipIDs() const
{
    // Without a database the entries in memory are the whole answer, so no work is sent to the
    // pool.
    if (!m_writeThrough.database()) {
        QSet<QUuid> ids;
        ids.reserve(m_entries.size());
        for (const ClipboardEntry& entry : m_entries) {
            ids.insert(entry.id);
        }
        return readyFuture<std::optional<QSet<QUuid>>>(std::move(ids));
    }
    // The task holds its own shared pointer, which keeps the store alive until the read ends, and
    // it does not touch this object from the pool thread.
    std::shared_ptr<HistoryStore> store = m_writeThrough.database();
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store]() -> std::optional<QSet<QUuid>> {
        auto ids = store->allClipIDsBlocking();
        // nullopt tells the caller the read failed, which differs from an empty set for an empty
        // history.
        if (!ids) {
            return std::nullopt;
        }
        return std::move(ids).value();
    });
}

} // namespace tovanel
