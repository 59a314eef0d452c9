#include "history/SQLiteCaptureDatabase.h"

#include "platform/ConcurrentPool.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"

namespace tovanel {

namespace {

// The writer's blocking form, its error as its description.
Result<QUuid, QString> recordWith(const HistoryWriter& writer, const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload)
{
    Result<QUuid, HistoryWriteError> recorded
        = writer.recordCopyBlocking(content, sourceApp, sourceBundleID, capturedAt, richPayload);
    if (!recorded.ok())
        return Result<QUuid, QString>::failure(recorded.error().description);
    return Result<QUuid, QString>(recorded.value());
}

} // namespace

SQLiteCaptureDatabase::SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store)
    : m_writer(std::move(writer))
    , m_store(std::move(store))
{ }

QFuture<Result<QUuid, QString>> SQLiteCaptureDatabase::record(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload)
{
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [writer = m_writer, content, sourceApp, sourceBundleID, capturedAt, richPayload] {
            return recordWith(writer, content, sourceApp, sourceBundleID, capturedAt, richPayload);
        });
}

Result<QUuid, QString> SQLiteCaptureDatabase::recordBlocking(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
    const std::optional<QByteArray>& richPayload)
{
    return recordWith(m_writer, content, sourceApp, sourceBundleID, capturedAt, richPayload);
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
