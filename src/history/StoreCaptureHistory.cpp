/*
 * Forwards captured clips to the in-memory store and their blobs to the persistence. Once the
 * store is destroyed its QPointer reads null: captures and recognized text are dropped and holds
 * answers false, while blob writes still go through, since the persistence is shared.
 */
#include "history/StoreCaptureHistory.h"

#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "storage/ImageArtefacts.h"

namespace tovanel {

StoreCaptureHistory::StoreCaptureHistory(ClipboardStore& store, std::shared_ptr<HistoryPersistence> persistence)
    : m_store(&store)
    , m_persistence(std::move(persistence))
{ }

void StoreCaptureHistory::insertCaptured(const ClipboardEntry& entry)
{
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

bool StoreCaptureHistory::holds(const QUuid& id) const
{
    return m_store && m_store->containsID(id);
}

QFuture<void> StoreCaptureHistory::writeBlob(QByteArray data, QString name)
{
    // Without a persistence the caller still gets a finished future, so waiting on it does not
    // hang.
    if (!m_persistence) {
        QPromise<void> nothing;
        nothing.start();
        nothing.finish();
        return nothing.future();
    }
    return m_persistence->writeBlobAsync(std::move(data), std::move(name));
}

std::optional<QByteArray> StoreCaptureHistory::canonicalPNG(const QByteArray& imageData) const
{
    // The qualified name reaches the free function; unqualified, the call would find this method.
    std::optional<CanonicalPNG> png = tovanel::canonicalPNG(imageData);
    if (!png)
        return std::nullopt;
    return std::move(png->data);
}

} // namespace tovanel
