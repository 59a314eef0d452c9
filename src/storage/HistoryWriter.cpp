/*
 * Turns a captured copy into blob files and a database row. The asynchronous recordCopy hands a
 * copy of the writer to the shared pool, where recordCopyBlocking first has prepareClip write the
 * blobs and then waits for the store to record the row. That order matters: a row must not name a
 * file that is not yet written. If the database then refuses the row, the blob stays behind
 * without one.
 */
#include "storage/HistoryWriter.h"

#include "platform/ConcurrentPool.h"
#include "storage/ContentHash.h"
#include "storage/HistoryStore.h"

namespace tovanel {

HistoryWriter::HistoryWriter(std::shared_ptr<HistoryStore> store, BlobStore blobStore, qint64 imageCap)
    : m_store(std::move(store))
    , m_blobStore(std::move(blobStore))
    , m_imageCap(imageCap)
{ }

QString HistoryWriter::imageBlobName(const QString& contentHash)
{
    return contentHash + QStringLiteral(".png");
}

// The payload's hash is part of the name because the same content can come with different
// formatting; each variant gets its own file.
QString HistoryWriter::richBlobName(const QString& contentHash, const QByteArray& payload)
{
    return contentHash + QLatin1Char('-') + sha256Hex(payload) + QStringLiteral(".pbrich");
}

Result<ProcessedClip, BlobWriteError> HistoryWriter::prepareClip(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
    const std::optional<QByteArray>& richPayload) const
{
    auto writeOnce = [this](const QByteArray& bytes, const QString& name) -> Result<void, BlobWriteError> {
        if (m_blobStore.contains(name)) {
            return {}; // content-addressed: the file already holds these bytes
        }
        return m_blobStore.write(bytes, name);
    };

    // An image without bytes takes the path below, with no artefacts and no image blob.
    if (content.kind == ClipboardContentType::Image && content.imageData) {
        const ImageArtifacts artifacts = makeImageArtifacts(*content.imageData, m_imageCap);
        ProcessedClip clip = ProcessedClip::fromCapture(content, sourceApp, sourceBundleID, copiedAt, artifacts);
        // Without canonical data the clip is still returned, with its thumbnail and hash but no
        // blobPath.
        if (artifacts.canonicalData) {
            const QString name = imageBlobName(artifacts.contentHash);
            if (auto written = writeOnce(*artifacts.canonicalData, name); !written) {
                return written.error();
            }
            clip.blobPath = name;
        }
        // The rich payload of an image copy is not kept: the image blob stands for it.
        return clip;
    }

    ProcessedClip clip = ProcessedClip::fromCapture(content, sourceApp, sourceBundleID, copiedAt, std::nullopt);
    if (richPayload) {
        const QString name = richBlobName(clip.contentHash, *richPayload);
        if (auto written = writeOnce(*richPayload, name); !written) {
            return written.error();
        }
        clip.richBlobPath = name;
    }
    return clip;
}

Result<QUuid, HistoryWriteError> HistoryWriter::recordCopyBlocking(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
    const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id) const
{
    auto clip = prepareClip(content, sourceApp, sourceBundleID, copiedAt, richPayload);
    if (!clip) {
        return HistoryWriteError::fromBlob(clip.error());
    }
    // Replaces the fresh identifier before the row is recorded. If the content hash is already
    // stored, the existing row's identifier comes back instead, so callers must go by the result
    // and not by the id they passed.
    if (id) {
        clip.value().id = *id;
    }
    if (!m_store) {
        return HistoryWriteError::fromStorage(StorageError::openFailed(QStringLiteral("no history store")));
    }
    // Blocks until the store's pool has finished the write. Calling this from the store's own
    // writer thread would make it wait for itself.
    const StorageResult<QUuid> recorded = m_store->recordCopy(clip.value()).result();
    if (!recorded) {
        return HistoryWriteError::fromStorage(recorded.error());
    }
    return recorded.value();
}

QFuture<Result<QUuid, HistoryWriteError>> HistoryWriter::recordCopy(const ClassifiedContent& content,
    const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
    const std::optional<QByteArray>& richPayload) const
{
    // The task captures everything by value because it can outlive this writer and the caller's
    // references. The copied shared pointer keeps the store alive until the task is done.
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [writer = *this, content, sourceApp, sourceBundleID, copiedAt, richPayload] {
            return writer.recordCopyBlocking(content, sourceApp, sourceBundleID, copiedAt, richPayload);
        });
}

} // namespace tovanel
