#pragma once

#include "clipboard/ClassifiedContent.h"
#include "platform/Result.h"
#include "platform/Timestamp.h"
#include "storage/BlobStore.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/ImageArtefacts.h"
#include "storage/StorageError.h"

#include <QFuture>
#include <QUuid>

#include <memory>
#include <optional>

namespace tovanel {

class HistoryStore;

// Why a copy could not be recorded: its blob file could not be written, or the database refused the row.
struct HistoryWriteError {
    enum class Source { BlobStore, Database };
    Source source = Source::Database;
    QString description;
    std::optional<StorageError> storageError; // Database only
    bool blobRefusedByFolder = false; // BlobStore only: see BlobWriteError

    static HistoryWriteError fromBlob(const BlobWriteError& error)
    {
        return {Source::BlobStore, error.description, {}, error.refusedByFolder};
    }
    static HistoryWriteError fromStorage(const StorageError& error)
    {
        return {Source::Database, error.description(), error, false};
    }
    // The copy could be written later: the database or the blob folder refuses writes for now (see
    // StorageError::refusesWritesForNow).
    bool refusedForNow() const
    {
        return source == Source::BlobStore ? blobRefusedByFolder : storageError && storageError->refusesWritesForNow();
    }
};

// The road by which a captured copy reaches the history database: images become their artefacts (stored bytes,
// thumbnail, content hash, pixel size), images and rich payloads become blob files, and the row is recorded with one
// row per content hash. A small value, copied freely; it keeps no state of its own.
class HistoryWriter {
public:
    HistoryWriter(std::shared_ptr<HistoryStore> store, BlobStore blobStore, qint64 imageCap = kImageBlobCap);

    const BlobStore& blobStore() const { return m_blobStore; }
    qint64 imageCap() const { return m_imageCap; }

    // Records the copy on the shared pool (image work, hashing and blob writes stay off the main thread). Result: the
    // identifier of the row that holds the copy, the existing row's when the content was stored before.
    QFuture<Result<QUuid, HistoryWriteError>> recordCopy(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
        const std::optional<QByteArray>& richPayload) const;

    // The same, on the calling thread; a new row takes `id` when one is given (a copy shown before it was written).
    Result<QUuid, HistoryWriteError> recordCopyBlocking(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
        const std::optional<QByteArray>& richPayload, const std::optional<QUuid>& id = std::nullopt) const;

    // The clip that recordCopy records, with its blob files written (an existing file of the same name is trusted
    // and not rewritten).
    Result<ProcessedClip, BlobWriteError> prepareClip(const ClassifiedContent& content,
        const std::optional<QString>& sourceApp, const std::optional<QString>& sourceBundleID, Timestamp copiedAt,
        const std::optional<QByteArray>& richPayload) const;

    // Blob names: the image's content hash + ".png" (whatever encoding is stored; readers decode by content), and
    // the clip's content hash + "-" + the payload's SHA-256 + ".pbrich".
    static QString imageBlobName(const QString& contentHash);
    static QString richBlobName(const QString& contentHash, const QByteArray& payload);

private:
    std::shared_ptr<HistoryStore> m_store;
    BlobStore m_blobStore;
    qint64 m_imageCap;
};

} // namespace tovanel
