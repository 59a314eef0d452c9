/*
 * Records captured items through the history writer and reads stored ones back from the database.
 * Both ways of recording end in recordWith, one from a pool task and one in the caller's thread,
 * so they report failures alike. When a failure is marked as a refusal for now, prepareToWrite can
 * try to reopen the history for writing.
 */
#include "history/SQLiteCaptureDatabase.h"

#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

namespace {

// The writer's blocking form, its error as its description, and whether the history refuses writes only for now.
Result<QUuid, CaptureFailure> recordWith(const HistoryWriter& writer, const SQLiteHistoryStore& store,
    const ClassifiedContent& content, const std::optional<QString>& sourceApp,
    const std::optional<QString>& sourceBundleID, Timestamp capturedAt, const std::optional<QByteArray>& richPayload,
    const std::optional<QUuid>& id)
{
    Result<QUuid, HistoryWriteError> recorded
        = writer.recordCopyBlocking(content, sourceApp, sourceBundleID, capturedAt, richPayload, id);
    if (!recorded.ok()) {
        // The store is asked after the attempt, so the flag reflects its state once the write has
        // failed. Either source is enough: the store refusing writes or the error itself saying
        // the refusal is temporary.
        return Result<QUuid, CaptureFailure>::failure(
            CaptureFailure {recorded.error().description, store.refusesWrites() || recorded.error().refusedForNow()});
    }
    return Result<QUuid, CaptureFailure>(recorded.value());
}

} // namespace

SQLiteCaptureDatabase::SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store)
    : m_writer(std::move(writer))
    , m_store(std::move(store))
{ }

QFuture<Result<QUuid, CaptureFailure>> SQLiteCaptureDatabase::record(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id)
{
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [writer = m_writer, store = m_store, content, sourceApp, sourceBundleID, capturedAt, richPayload, id] {
            // The task holds its own writer and a share of the store, so the reference stays valid
            // even if this object is destroyed first.
            return recordWith(writer, *store, content, sourceApp, sourceBundleID, capturedAt, richPayload, id);
        });
}

Result<QUuid, CaptureFailure> SQLiteCaptureDatabase::recordBlocking(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload)
{
    // Blocks the calling thread until the write has ended, and passes no id.
    return recordWith(m_writer, *m_store, content, sourceApp, sourceBundleID, capturedAt, richPayload, std::nullopt);
}

QFuture<bool> SQLiteCaptureDatabase::prepareToWrite()
{
    return ConcurrentPool::shared().submit(Priority::Utility, [store = m_store] {
        // A history that already takes writes answers true without being reopened.
        if (!store->refusesWrites())
            return true;
        const StorageResult<void> reopened = store->reopenForWriting();
        if (!reopened)
            log::Logger(QStringLiteral("storage"))
                .info(QStringLiteral("storage: the history still cannot be opened for writing (%1)")
                          .arg(reopened.error().description()));
        else
            log::Logger(QStringLiteral("storage")).notice(QStringLiteral("storage: the history is open for writing"));
        // False means the reopening failed; the store is left to a later call.
        return reopened.ok();
    });
}

QFuture<Result<std::optional<ClipboardEntry>, QString>> SQLiteCaptureDatabase::loadStoredEntry(const QUuid& id)
{
    using Loaded = Result<std::optional<ClipboardEntry>, QString>;
    // The query takes the id as text, and QUuid prints lower-case digits, hence the upper-casing.
    const QString idText = id.toString(QUuid::WithoutBraces).toUpper();
    // Fetched in the calling thread; the queued read uses this copy.
    const std::optional<QByteArray> key = m_store->atRestKey();
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store = m_store, idText, key]() -> Loaded {
        StorageResult<std::optional<ClipboardEntry>> loaded = store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipQueries(db).entry(idText, key); });
        if (!loaded.ok())
            return Loaded::failure(loaded.error().description());
        // An empty optional here is a successful read without an entry, not an error.
        return Loaded(std::move(loaded).value());
    });
}

} // namespace tovanel
