/*
 * Forwards captured clipboard items to the in-memory history and its blob persistence, or records
 * them in the database through the history writer. Calls on the in-memory side run in the caller's
 * thread. Database work runs on the shared pool and comes back through a future, with errors
 * carried as text.
 */
#include "history/MonitorCaptureTargets.h"

#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"
#include "storage/ClipQueries.h"
#include "storage/ImageArtefacts.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

StoreCaptureHistory::StoreCaptureHistory(ClipboardStore& store, std::shared_ptr<HistoryPersistence> persistence)
    : m_store(&store)
    , m_persistence(std::move(persistence))
{ }

void StoreCaptureHistory::insertCaptured(const ClipboardEntry& entry)
{
    // QPointer turns null once the store is destroyed, so a capture that arrives late is dropped
    // instead of reaching a dead object.
    if (m_store)
        m_store->insertCaptured(entry);
}

void StoreCaptureHistory::mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt)
{
    if (m_store)
        m_store->mirrorStoredCapture(stored, capturedAt);
}

void StoreCaptureHistory::applyRecognizedText(const QUuid& id, const QString& text, OCRConfidence confidence)
{
    if (m_store)
        m_store->applyRecognizedText(id, text, confidence);
}

QFuture<void> StoreCaptureHistory::writeBlob(QByteArray data, QString name)
{
    if (!m_persistence) {
        // Without a persistence the data is not written, but the caller still gets a finished
        // future, so waiting on it cannot hang.
        QPromise<void> nothing;
        nothing.start();
        nothing.finish();
        return nothing.future();
    }
    return m_persistence->writeBlobAsync(std::move(data), std::move(name));
}

std::optional<QByteArray> StoreCaptureHistory::canonicalPNG(const QByteArray& imageData) const
{
    // The qualified name is needed: a bare canonicalPNG would find this member function first.
    std::optional<CanonicalPNG> png = tovanel::canonicalPNG(imageData);
    if (!png)
        return std::nullopt;
    return std::move(png->data);
}

SQLiteCaptureDatabase::SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store)
    : m_writer(std::move(writer))
    , m_store(std::move(store))
{ }

QFuture<Result<QUuid, QString>> SQLiteCaptureDatabase::record(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload)
{
    // Recorded on the pool with the blocking form, so the error description travels as text.
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [writer = m_writer, content, sourceApp, sourceBundleID, capturedAt, richPayload]() -> Result<QUuid, QString> {
            // Everything used here was copied into the task, so it can run after the caller's
            // arguments are gone.
            Result<QUuid, HistoryWriteError> recorded
                = writer.recordCopyBlocking(content, sourceApp, sourceBundleID, capturedAt, richPayload);
            if (!recorded.ok())
                return Result<QUuid, QString>::failure(recorded.error().description);
            return Result<QUuid, QString>(recorded.value());
        });
}

QFuture<Result<std::optional<ClipboardEntry>, QString>> SQLiteCaptureDatabase::loadStoredEntry(const QUuid& id)
{
    using Loaded = Result<std::optional<ClipboardEntry>, QString>;
    // QUuid prints lower-case hex digits, so the text is upper-cased before it serves as the
    // lookup key.
    const QString idText = id.toString(QUuid::WithoutBraces).toUpper();
    // Read before the task is queued; the task works with this copy of the key.
    const std::optional<QByteArray> key = m_store->atRestKey();
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store = m_store, idText, key]() -> Loaded {
        StorageResult<std::optional<ClipboardEntry>> loaded = store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipQueries(db).entry(idText, key); });
        if (!loaded.ok())
            return Loaded::failure(loaded.error().description());
        // A successful read can still carry an empty optional, which callers must tell apart from
        // a failure.
        return Loaded(std::move(loaded).value());
    });
}

} // namespace tovanel
