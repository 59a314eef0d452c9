#pragma once

#include "clipboard/CaptureTargets.h"
#include "storage/HistoryWriter.h"

#include <QPointer>

#include <memory>

namespace tovanel {

class ClipboardStore;
class HistoryPersistence;
class SQLiteHistoryStore;

// The pasteboard monitor's seams wired to the real stores: the in-memory history with its JSON fallback persistence,
// and, once storage has started, the history writer with the database it records into.

class StoreCaptureHistory final : public CaptureHistory {
public:
    // The store must outlive the monitor; the persistence is kept alive by this object.
    StoreCaptureHistory(ClipboardStore& store, std::shared_ptr<HistoryPersistence> persistence);

    void insertCaptured(const ClipboardEntry& entry) override;
    void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt) override;
    void applyRecognizedText(const QUuid& id, const QString& text, OCRConfidence confidence) override;
    QFuture<void> writeBlob(QByteArray data, QString name) override;
    std::optional<QByteArray> canonicalPNG(const QByteArray& imageData) const override;

private:
    QPointer<ClipboardStore> m_store;
    std::shared_ptr<HistoryPersistence> m_persistence;
};

class SQLiteCaptureDatabase final : public CaptureDatabase {
public:
    SQLiteCaptureDatabase(HistoryWriter writer, std::shared_ptr<SQLiteHistoryStore> store);

    QFuture<Result<QUuid, QString>> record(const ClassifiedContent& content, const std::optional<QString>& sourceApp,
        const std::optional<QString>& sourceBundleID, Timestamp capturedAt,
        const std::optional<QByteArray>& richPayload) override;
    QFuture<Result<std::optional<ClipboardEntry>, QString>> loadStoredEntry(const QUuid& id) override;

private:
    HistoryWriter m_writer;
    std::shared_ptr<SQLiteHistoryStore> m_store;
};

} // namespace tovanel
