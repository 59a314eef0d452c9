#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Result.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovanel {

template<typename T> using StorageResult = Result<T, StorageError>;
template<typename T> using StorageFuture = QFuture<StorageResult<T>>;

// The history database as the rest of the application sees it. Its one implementation is SQLiteHistoryStore; a
// restore checks for that type, an export only needs a store.
//
// Forms: the asynchronous operations run their database work on the store's pool (writes serialised in submission
// order on one writer, reads on concurrent readers) and deliver the error of a failed body unchanged; nothing of a
// failed transaction stays. The blocking "Sync" twins run the same body, wait for it on the calling thread, log
// "<name> failed: <error>" in category "storage" on failure and return false, true on success. Blob files are removed
// only after the deleting transaction has committed.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    // --- Reading ---
    // At most `limit` items: pinned first in their pinned order, then newest use first (ties by id, descending).
    virtual StorageFuture<QList<ClipboardEntry>> loadPage(int limit) = 0;
    // The stored thumbnail of one item, opened; nothing when the row or the thumbnail is missing or does not open.
    virtual StorageFuture<std::optional<QByteArray>> loadThumbnail(const QUuid& id) = 0;
    // One item by id; nothing when no row has it.
    virtual StorageResult<std::optional<ClipboardEntry>> loadEntryBlocking(const QUuid& id) = 0;
    virtual StorageResult<QSet<QUuid>> allClipIDsBlocking() = 0;
    virtual StorageResult<QSet<QString>> allContentHashesBlocking() = 0;

    // --- Recording and whole rows ---
    // Stores a captured copy; a content hash already stored updates that row. Result: the row's identifier.
    virtual StorageFuture<QUuid> recordCopy(const ProcessedClip& clip) = 0;
    virtual StorageFuture<void> upsertEntry(const ClipboardEntry& entry) = 0;
    virtual bool upsertEntrySync(const ClipboardEntry& entry) = 0;
    // Inserts migrated rows in batches (one transaction each), skipping content hashes already stored.
    virtual StorageFuture<qint64> insertMigrated(const QList<MigratedClip>& rows, int batchSize) = 0;
    // Seals rows left in plaintext from before sealing was switched on, in batches. Result: rows sealed.
    virtual StorageFuture<qint64> sealUnsealedRows(int batchSize) = 0;

    // --- One item ---
    virtual StorageFuture<void> setOCRText(
        const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
        = 0;
    virtual bool setOCRTextSync(
        const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
        = 0;
    virtual StorageFuture<void> setPinned(bool pinned, const QUuid& id) = 0;
    virtual bool setPinnedSync(bool pinned, const QUuid& id) = 0;
    virtual StorageFuture<void> markUsed(const QUuid& id, Timestamp at, bool moveToTop) = 0;
    virtual bool markUsedSync(const QUuid& id, Timestamp at, bool moveToTop) = 0;
    virtual StorageFuture<void> setPinnedOrder(const QList<QUuid>& ids) = 0;
    virtual bool setPinnedOrderSync(const QList<QUuid>& ids) = 0;
    virtual StorageFuture<void> normalizePinnedOrder() = 0;
    virtual StorageFuture<void> setNote(const std::optional<QString>& note, const QUuid& id) = 0;
    virtual bool setNoteSync(const std::optional<QString>& note, const QUuid& id) = 0;
    virtual StorageFuture<void> setContent(const ContentEdit& edit, const QUuid& id) = 0;
    virtual bool setContentSync(const ContentEdit& edit, const QUuid& id) = 0;

    // --- Deleting ---
    // Deletes the rows and returns the blob file names they named; the caller removes the files.
    virtual StorageFuture<QStringList> deleteByIDs(const QList<QUuid>& ids) = 0;
    virtual bool deleteSync(const QList<QUuid>& ids) = 0;
    virtual bool deleteKeepingBlobsSync(const QList<QUuid>& ids) = 0;
    virtual StorageFuture<void> deleteAll() = 0;
    virtual bool deleteAllSync() = 0;
    virtual StorageFuture<void> deleteNonKept(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete) = 0;
    virtual bool deleteNonKeptSync(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete) = 0;
    // Rows with from <= lastCopiedAt < to (each bound optional); pinned rows only when includePinned. Result: count.
    virtual StorageFuture<qint64> deleteRange(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
        = 0;
    virtual bool deleteRangeSync(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) = 0;
    virtual StorageResult<qint64> countInRangeBlocking(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
        = 0;
    // Removes what exceeds the limits, oldest use first. Result: rows removed.
    virtual StorageFuture<qint64> trimToLimits(const RetentionPolicy& policy) = 0;
    // Removes every blob file that no row names.
    virtual StorageFuture<void> sweepOrphanBlobs() = 0;
    // The subset of the names that some row still names as blobPath or richBlobPath.
    virtual StorageResult<QSet<QString>> referencedBlobNamesBlocking(const QStringList& names) = 0;

    // --- Metadata and stamps ---
    virtual StorageResult<std::optional<QString>> metaValueBlocking(const QString& key) = 0;
    virtual StorageResult<void> setMetaValueBlocking(const QString& key, const QString& value) = 0;
    // The latest of the rows' update and copy times and the two backup stamps; nothing for an empty history.
    virtual StorageFuture<std::optional<Timestamp>> latestChangeDate() = 0;
    // Folds the write-ahead log into the database file; errors are ignored (termination flush).
    virtual void checkpointWAL() = 0;
};

} // namespace tovanel
