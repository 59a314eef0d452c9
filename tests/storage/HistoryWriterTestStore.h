/*
 * Answers each call before it returns, with futures that are already finished, so a caller never
 * waits on a database. recordCopy and insertMigrated fill one map of rows, and a row they create
 * carries the clip it came from, which shows by which path it arrived. normalizePinnedOrder then
 * numbers the pinned rows among the migrated ones. The methods that work on the maps hold one
 * mutex, while rowWithID and direct access to the public fields do not, so tests should read those
 * only after the writer has finished.
 */
#pragma once

#include "storage/HistoryStore.h"

#include <QHash>
#include <QMap>
#include <QPromise>

#include <algorithm>
#include <mutex>

namespace tovanel::testing {

// A history store in memory for the writer and migration tests: one row per content hash, as the database keeps
// them, with the meta table; the operations these tests do not reach fail with NotImplemented. Failures of the
// import or the meta write can be switched on.
class HistoryWriterTestStore final : public HistoryStore {
public:
    // A new row has exactly one of the two clips set: processed when recordCopy made it, migrated
    // when insertMigrated did.
    struct Row {
        QUuid id;
        qint64 copyCount = 1;
        Timestamp lastCopiedAt;
        std::optional<ProcessedClip> processed;
        std::optional<MigratedClip> migrated;
        // Stays 0 until normalizePinnedOrder gives the pinned migrated rows their positions.
        double sortOrder = 0;
    };

    // Not recursive, so a method that holds it must not call another one that locks it.
    mutable std::mutex mutex;
    // Inserting can move the rows, so a pointer or reference to one should not be kept across a
    // call that may add another.
    QHash<QString, Row> rowsByHash;
    QMap<QString, QString> meta;
    // Both failure switches are looked at before anything is stored, so a failed call leaves the
    // rows as they were.
    bool failImport = false;
    bool failRecord = false;
    // Counts attempts, including those that failImport turns into errors.
    int importCalls = 0;

    // Wraps a result in a future that is already finished. An error travels as an ordinary
    // StorageResult value, not as an exception. finish() has to run before the promise goes out of
    // scope, because a QPromise destroyed unfinished cancels its future.
    template<typename T> static StorageFuture<T> ready(StorageResult<T> result)
    {
        QPromise<StorageResult<T>> promise;
        auto future = promise.future();
        promise.start();
        promise.addResult(std::move(result));
        promise.finish();
        return future;
    }
    template<typename T> static StorageFuture<T> unsupported()
    {
        return ready<T>(StorageResult<T>(StorageError::notImplemented(QStringLiteral("test store"))));
    }
    // The counterpart of unsupported() for the blocking calls, which return their result without a
    // future.
    template<typename T> static StorageResult<T> unsupportedNow()
    {
        return StorageResult<T>(StorageError::notImplemented(QStringLiteral("test store")));
    }

    // Adds a row for a new content hash or counts a repeat on the existing one, and returns the id
    // of the row that holds the content. For example, a clip with id A makes a row with count 1; a
    // second clip with the same hash and id B raises the count to 2 and gets A back, and B is
    // stored nowhere.
    StorageFuture<QUuid> recordCopy(const ProcessedClip& clip) override
    {
        std::lock_guard lock(mutex);
        if (failRecord) {
            return ready<QUuid>(StorageError::database(13, QStringLiteral("database or disk is full")));
        }
        auto existing = rowsByHash.find(clip.contentHash);
        if (existing == rowsByHash.end()) {
            rowsByHash.insert(clip.contentHash, Row {clip.id, 1, clip.lastCopiedAt, clip, std::nullopt, 0});
            return ready<QUuid>(clip.id);
        }
        existing->copyCount += 1;
        // A repeat that carries an older time must not move the row back.
        existing->lastCopiedAt = std::max(existing->lastCopiedAt, clip.lastCopiedAt);
        // A path is replaced only when the repeat brings one, so a copy without a blob does not
        // wipe the name stored earlier. The other fields of the clip stay as the first copy set
        // them.
        if (clip.blobPath) {
            existing->processed->blobPath = clip.blobPath;
        }
        if (clip.richBlobPath) {
            existing->processed->richBlobPath = clip.richBlobPath;
        }
        return ready<QUuid>(existing->id);
    }

    // Adds the clips whose hash has no row yet and returns how many were added. The second
    // parameter is ignored: the whole list goes in under one lock.
    StorageFuture<qint64> insertMigrated(const QList<MigratedClip>& rows, int) override
    {
        std::lock_guard lock(mutex);
        ++importCalls;
        if (failImport) {
            return ready<qint64>(StorageError::database(10, QStringLiteral("disk I/O error")));
        }
        qint64 inserted = 0;
        for (const MigratedClip& clip : rows) {
            // A hash that is already there keeps its row untouched, whether it came from
            // recordCopy, an earlier import or earlier in this list. Hashes x, y, x in an empty
            // store add two rows and return 2.
            if (!rowsByHash.contains(clip.contentHash)) {
                // The migrated count is taken over, where recordCopy would start at 1.
                rowsByHash.insert(
                    clip.contentHash, Row {clip.id, clip.copyCount, clip.lastCopiedAt, std::nullopt, clip, 0});
                ++inserted;
            }
        }
        return ready<qint64>(inserted);
    }

    StorageFuture<void> normalizePinnedOrder() override
    {
        std::lock_guard lock(mutex);
        // The pointers stay good because nothing is inserted or removed while the lock is held;
        // sorting them leaves the map itself alone.
        QList<Row*> pinned;
        for (Row& row : rowsByHash) {
            if (row.migrated && row.migrated->isPinned) {
                pinned.append(&row);
            }
        }
        // Newest first copy first, with the larger id string winning a tie, so that the result
        // does not depend on the order in which the hash is walked. First copies at 100, 300 and
        // 200 get the positions 2, 0 and 1.
        std::sort(pinned.begin(), pinned.end(), [](const Row* a, const Row* b) {
            if (a->migrated->firstCopiedAt != b->migrated->firstCopiedAt) {
                return a->migrated->firstCopiedAt > b->migrated->firstCopiedAt;
            }
            return a->id.toString() > b->id.toString();
        });
        for (int index = 0; index < pinned.size(); ++index) {
            pinned[index]->sortOrder = index;
        }
        return ready<void>(StorageResult<void>());
    }

    StorageResult<QSet<QString>> allContentHashesBlocking() override
    {
        std::lock_guard lock(mutex);
        QSet<QString> hashes;
        for (auto it = rowsByHash.cbegin(); it != rowsByHash.cend(); ++it) {
            hashes.insert(it.key());
        }
        return hashes;
    }

    StorageResult<std::optional<QString>> metaValueBlocking(const QString& key) override
    {
        std::lock_guard lock(mutex);
        // A missing key is a success with an empty optional, which keeps it apart from both an
        // error and a stored empty string.
        if (!meta.contains(key)) {
            return std::optional<QString>();
        }
        return std::optional<QString>(meta.value(key));
    }

    StorageResult<void> setMetaValueBlocking(const QString& key, const QString& value) override
    {
        std::lock_guard lock(mutex);
        // Replaces the value if the key already has one.
        meta.insert(key, value);
        return {};
    }

    // Walks all rows, since the map is keyed by hash and not by id. Returns null for an unknown
    // id. The pointer leads into the map itself and is taken without the lock.
    const Row* rowWithID(const QUuid& id) const
    {
        for (const Row& row : rowsByHash) {
            if (row.id == id) {
                return &row;
            }
        }
        return nullptr;
    }

    // --- Not reached by these tests ---
    StorageFuture<QList<ClipboardEntry>> loadPage(int) override { return unsupported<QList<ClipboardEntry>>(); }
    StorageFuture<std::optional<QByteArray>> loadThumbnail(const QUuid&) override
    {
        return unsupported<std::optional<QByteArray>>();
    }
    StorageResult<std::optional<ClipboardEntry>> loadEntryBlocking(const QUuid&) override
    {
        return unsupportedNow<std::optional<ClipboardEntry>>();
    }
    StorageResult<QSet<QUuid>> allClipIDsBlocking() override { return unsupportedNow<QSet<QUuid>>(); }
    StorageFuture<void> upsertEntry(const ClipboardEntry&) override { return unsupported<void>(); }
    // The calls that return bool have no place for an error, so they report failure with false.
    bool upsertEntrySync(const ClipboardEntry&) override { return false; }
    StorageFuture<qint64> sealUnsealedRows(int) override { return unsupported<qint64>(); }
    StorageFuture<void> setOCRText(
        const std::optional<QString>&, const std::optional<OCRConfidence>&, const QUuid&) override
    {
        return unsupported<void>();
    }
    bool setOCRTextSync(const std::optional<QString>&, const std::optional<OCRConfidence>&, const QUuid&) override
    {
        return false;
    }
    StorageFuture<void> setPinned(bool, const QUuid&) override { return unsupported<void>(); }
    bool setPinnedSync(bool, const QUuid&) override { return false; }
    StorageFuture<void> markUsed(const QUuid&, Timestamp, bool) override { return unsupported<void>(); }
    bool markUsedSync(const QUuid&, Timestamp, bool) override { return false; }
    StorageFuture<void> setPinnedOrder(const QList<QUuid>&) override { return unsupported<void>(); }
    bool setPinnedOrderSync(const QList<QUuid>&) override { return false; }
    StorageFuture<void> setNote(const std::optional<QString>&, const QUuid&) override { return unsupported<void>(); }
    bool setNoteSync(const std::optional<QString>&, const QUuid&) override { return false; }
    StorageFuture<void> setContent(const ContentEdit&, const QUuid&) override { return unsupported<void>(); }
    bool setContentSync(const ContentEdit&, const QUuid&) override { return false; }
    StorageFuture<QStringList> deleteByIDs(const QList<QUuid>&) override { return unsupported<QStringList>(); }
    bool deleteSync(const QList<QUuid>&) override { return false; }
    bool deleteKeepingBlobsSync(const QList<QUuid>&) override { return false; }
    StorageFuture<void> deleteAll() override { return unsupported<void>(); }
    bool deleteAllSync() override { return false; }
    StorageFuture<void> deleteNonKept(const QSet<QUuid>&, const QList<QUuid>&) override { return unsupported<void>(); }
    bool deleteNonKeptSync(const QSet<QUuid>&, const QList<QUuid>&) override { return false; }
    StorageFuture<qint64> deleteRange(std::optional<Timestamp>, std::optional<Timestamp>, bool) override
    {
        return unsupported<qint64>();
    }
    bool deleteRangeSync(std::optional<Timestamp>, std::optional<Timestamp>, bool) override { return false; }
    StorageResult<qint64> countInRangeBlocking(std::optional<Timestamp>, std::optional<Timestamp>, bool) override
    {
        return unsupportedNow<qint64>();
    }
    StorageFuture<qint64> trimToLimits(const RetentionPolicy&) override { return unsupported<qint64>(); }
    StorageFuture<void> sweepOrphanBlobs() override { return unsupported<void>(); }
    StorageResult<QSet<QString>> referencedBlobNamesBlocking(const QStringList&) override
    {
        return unsupportedNow<QSet<QString>>();
    }
    StorageFuture<std::optional<Timestamp>> latestChangeDate() override
    {
        return unsupported<std::optional<Timestamp>>();
    }
    // Has no result to fail with, so it does nothing.
    void checkpointWAL() override { }
};

} // namespace tovanel::testing
