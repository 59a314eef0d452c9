#include "history/SQLiteCaptureDatabase.h"

#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

SQLiteCaptureDatabase::SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store)
    : m_writer(std::move(writer))
    , m_store(std::move(store))
{ }

QFuture<Result<QUuid, CaptureFailure>> SQLiteCaptureDatabase::record(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id)
{
    // Recorded on the pool with the blocking form, so the error description travels as text.
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [writer = m_writer, store = m_store, content, sourceApp, sourceBundleID, capturedAt, richPayload,
            id]() -> Result<QUuid, CaptureFailure> {
            Result<QUuid, HistoryWriteError> recorded
                = writer.recordCopyBlocking(content, sourceApp, sourceBundleID, capturedAt, richPayload, id);
            if (!recorded.ok()) {
                return Result<QUuid, CaptureFailure>::failure(CaptureFailure {
                    recorded.error().description, store->refusesWrites() || recorded.error().refusedForNow()});
            }
            return Result<QUuid, CaptureFailure>(recorded.value());
        });
}

QFuture<bool> SQLiteCaptureDatabase::prepareToWrite()
{
    return ConcurrentPool::shared().submit(Priority::Utility, [store = m_store] {
        if (!store->refusesWrites())
            return true;
        const StorageResult<void> reopened = store->reopenForWriting();
        if (!reopened)
            log::Logger(QStringLiteral("storage"))
                .info(QStringLiteral("storage: the history still cannot be opened for writing (%1)")
                          .arg(reopened.error().description()));
        else
            log::Logger(QStringLiteral("storage")).notice(QStringLiteral("storage: the history is open for writing"));
        return reopened.ok();
    });
}

QFuture<Result<std::optional<ClipboardEntry>, QString>> SQLiteCaptureDatabase::loadStoredEntry(const QUuid& id)
{
    using Loaded = Result<std::optional<ClipboardEntry>, QString>;
    const QString idText = id.toString(QUuid::WithoutBraces).toUpper();
    const std::optional<QByteArray> key = m_store->atRestKey();
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store = m_store, idText, key]() -> Loaded {
        StorageResult<std::optional<ClipboardEntry>> loaded = store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipQueries(db).entry(idText, key); });
        if (!loaded.ok())
            return Loaded::failure(loaded.error().description());
        return Loaded(std::move(loaded).value());
    });
}

} // namespace tovanel
