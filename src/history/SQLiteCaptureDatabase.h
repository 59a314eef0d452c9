/*
 * Declares the capture database, which records on the shared pool or in the calling thread and
 * does its reading and reopening on the pool.
 */
#pragma once

#include "clipboard/CaptureTargets.h"
#include "storage/HistoryWriter.h"

#include <memory>

namespace tovanel {

class SQLiteHistoryStore;

// The pasteboard monitor's database seam, once storage has started: the history writer with the database it records
// into.
class SQLiteCaptureDatabase final : public CaptureDatabase {
public:
    SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store);

    QFuture<Result<QUuid, CaptureFailure>> record(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id) override;
    // Returns only when the write has ended, and offers no id parameter.
    Result<QUuid, CaptureFailure> recordBlocking(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload) override;
    QFuture<Result<std::optional<ClipboardEntry>, QString>> loadStoredEntry(const QUuid& id) override;
    // Gives true when the history takes writes, whether it already did or was just reopened.
    QFuture<bool> prepareToWrite() override;

private:
    HistoryWriter m_writer;
    // Shared with the queued tasks, which may outlive this object.
    std::shared_ptr<SQLiteHistoryStore> m_store;
};

} // namespace tovanel
