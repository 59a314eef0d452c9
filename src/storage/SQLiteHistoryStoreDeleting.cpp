/*
 * Deletes clips by id, by range, by retention limits or all at once, and keeps the blob files in
 * step with the rows. A deletion body runs on the pool's one writer and returns the blob names its
 * rows held; a completion step then removes those files, so the file work stays out of the SQL.
 * deleteByIDs instead hands the names to its caller, and deleteKeepingBlobsSync leaves the files
 * in place. The counting and sweeping functions read through reader connections and queue no
 * write.
 */
#include "storage/ClipDeletions.h"
#include "storage/ClipQueries.h"
#include "storage/KeptRowPredicate.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/RetentionTrim.h"
#include "storage/SQLFragments.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageSupport.h"

namespace tovanel {

using namespace storeinternal;

// There is no completion step here: the names come back in the future and the files stay on disk
// until the caller removes them. deleteSync, by contrast, removes them itself.
StorageFuture<QStringList> SQLiteHistoryStore::deleteByIDs(const QList<QUuid>& ids)
{
    // Nothing to delete, so the answer is ready at once instead of waiting behind writes already
    // queued.
    if (ids.isEmpty()) {
        return QtFuture::makeReadyFuture(StorageResult<QStringList>(QStringList {}));
    }
    // Every queued write holds the store, so its database stays open until the write has run.
    auto self = shared_from_this();
    const QStringList texts = clipIDTexts(ids);
    return m_database->pool().write(
        [self, texts](DatabaseConnection& db) { return ClipDeletions(db).deleteIDs(texts, true); });
}

bool SQLiteHistoryStore::deleteSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    const BlobStore blobs = m_blobStore;
    // The body may capture `texts` by reference because writeSync returns only after the body has
    // run. The completion step owns its copy of the blob store and reads names.value() unchecked,
    // so it relies on running only after a successful write.
    return finishSync("deleteSync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return ClipDeletions(db).deleteIDs(texts, true); },
            [blobs](const StorageResult<QStringList>& names) { blobs.removeFiles(names.value()); }));
}

bool SQLiteHistoryStore::deleteKeepingBlobsSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    return finishSync("deleteKeepingBlobsSync", m_database->pool().writeSync([&](DatabaseConnection& db) {
        return ClipDeletions(db).deleteIDs(texts, false);
    }));
}

// Both sources of file names, the rows and the lost-history record, are read in one write, so a
// single completion step removes the files of both. An error from either step becomes the result
// of the whole write, and the continuation at the end passes on just success or that error.
StorageFuture<void> SQLiteHistoryStore::deleteAll()
{
    auto self = shared_from_this();
    auto future = m_database->pool().write(
        [self](DatabaseConnection& db) -> StorageResult<QStringList> {
            StorageResult<QStringList> names = ClipDeletions(db).deleteWhere(
                QStringLiteral("SELECT blobPath, richBlobPath FROM clip"), QStringLiteral("DELETE FROM clip"), {});
            if (!names) {
                return names;
            }
            // The files kept for a lost history go with everything else.
            StorageResult<QSet<QString>> lost = takeLostHistoryBlobNames(db);
            if (!lost) {
                return lost.error();
            }
            QStringList all = std::move(names).value();
            for (const QString& name : lost.value()) {
                all.append(name);
            }
            return all;
        },
        [self](const StorageResult<QStringList>& names) { self->m_blobStore.removeFiles(names.value()); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<QStringList>& result) -> StorageResult<void> {
        if (!result) {
            return result.error();
        }
        return {};
    });
}

// Waits for the queued write, so it must not be called from a write body: the one writer would
// then wait for work queued behind itself.
bool SQLiteHistoryStore::deleteAllSync()
{
    auto future = deleteAll();
    future.waitForFinished();
    return finishSync("deleteAllSync", future.result());
}

// Empty arguments get no early return here, unlike in deleteByIDs; they go into the predicate like
// other values.
StorageFuture<void> SQLiteHistoryStore::deleteNonKept(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete)
{
    auto self = shared_from_this();
    const QString predicate = nonKeptPredicate(keptIDs, alsoDelete);
    auto future = m_database->pool().write(
        [self, predicate](DatabaseConnection& db) {
            // The SELECT and the DELETE share one predicate text, so the names collected belong to
            // exactly the rows deleted. A condition changed in just one of them would orphan files
            // or remove files still in use. The ids are already part of the text, hence the empty
            // argument list.
            return ClipDeletions(db).deleteWhere(
                QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE ") + predicate,
                QStringLiteral("DELETE FROM clip WHERE ") + predicate, {});
        },
        [self](const StorageResult<QStringList>& names) { self->m_blobStore.removeFiles(names.value()); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<QStringList>& result) -> StorageResult<void> {
        if (!result) {
            return result.error();
        }
        return {};
    });
}

bool SQLiteHistoryStore::deleteNonKeptSync(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete)
{
    auto future = deleteNonKept(keptIDs, alsoDelete);
    future.waitForFinished();
    return finishSync("deleteNonKeptSync", future.result());
}

// The body yields both the blob names and the number of rows. The completion step uses the names,
// and the continuation passes on the count, which can be above zero even when no deleted row had a
// file.
StorageFuture<qint64> SQLiteHistoryStore::deleteRange(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    using Deleted = ClipDeletions::Deleted;
    auto self = shared_from_this();
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    auto future = m_database->pool().write(
        [self, predicate](
            DatabaseConnection& db) { return ClipDeletions(db).deleteMatching(predicate.sql, predicate.arguments); },
        [self](const StorageResult<Deleted>& deleted) { self->m_blobStore.removeFiles(deleted.value().names); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<Deleted>& result) -> StorageResult<qint64> {
        if (!result) {
            return result.error();
        }
        return result.value().count;
    });
}

bool SQLiteHistoryStore::deleteRangeSync(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    auto future = deleteRange(from, to, includePinned);
    future.waitForFinished();
    return finishSync("deleteRangeSync", future.result());
}

// Uses the same predicate as deleteRange, so the number matches what a deletion with equal
// arguments would remove, as long as the table does not change in between. Writes still waiting in
// the queue are not reflected.
StorageResult<qint64> SQLiteHistoryStore::countInRangeBlocking(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).countWhere(predicate.sql, predicate.arguments); });
}

StorageResult<QSet<QString>> SQLiteHistoryStore::referencedBlobNamesBlocking(const QStringList& names)
{
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).referencedBlobNames(names); });
}

StorageFuture<void> SQLiteHistoryStore::sweepOrphanBlobs()
{
    auto self = shared_from_this();
    // readSync blocks its thread, so the sweep runs as a background task rather than on the
    // caller's thread.
    return ConcurrentPool::shared().submit(Priority::Background, [self]() -> StorageResult<void> {
        auto names
            = self->m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allBlobNames(); });
        // Stops before touching files: without the full set of referenced names, files still in
        // use could not be told from orphans.
        if (!names) {
            return names.error();
        }
        self->m_blobStore.removeOrphans(names.value());
        return {};
    });
}

StorageFuture<qint64> SQLiteHistoryStore::trimToLimits(const RetentionPolicy& policy)
{
    // With no limit set there is nothing to trim, so no write is queued and the count is 0.
    if (!policy.maxCount && !policy.maxAge && !policy.maxBytes) {
        return QtFuture::makeReadyFuture(StorageResult<qint64>(qint64 {0}));
    }
    using Deleted = ClipDeletions::Deleted;
    // Taken when the trim is requested, not when it runs. If the writer is busy for 5 seconds,
    // ages are still measured from the moment of the call.
    const double now = nowSeconds();
    auto self = shared_from_this();
    auto future = m_database->pool().write(
        [self, policy, now](DatabaseConnection& db) { return RetentionTrim(db).run(policy, now); },
        [self](const StorageResult<Deleted>& trimmed) { self->m_blobStore.removeFiles(trimmed.value().names); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<Deleted>& result) -> StorageResult<qint64> {
        if (!result) {
            return result.error();
        }
        return result.value().count;
    });
}

} // namespace tovanel
