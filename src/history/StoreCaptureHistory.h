#pragma once

#include "clipboard/CaptureTargets.h"

#include <QPointer>

#include <memory>

namespace tovanel {

class ClipboardStore;
class HistoryPersistence;

// The pasteboard monitor's history seam wired to the in-memory history and its JSON fallback persistence.
class StoreCaptureHistory final : public CaptureHistory {
public:
    // The store must outlive the monitor; the persistence is kept alive by this object.
    StoreCaptureHistory(ClipboardStore& store, std::shared_ptr<HistoryPersistence> persistence);

    void insertCaptured(const ClipboardEntry& entry) override;
    void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt) override;
    void applyRecognizedText(const QUuid& id, const QString& text, OCRConfidence confidence) override;
    bool holds(const QUuid& id) const override;
    QFuture<void> writeBlob(QByteArray data, QString name) override;
    std::optional<QByteArray> canonicalPNG(const QByteArray& imageData) const override;

private:
    QPointer<ClipboardStore> m_store;
    std::shared_ptr<HistoryPersistence> m_persistence;
};

} // namespace tovanel
