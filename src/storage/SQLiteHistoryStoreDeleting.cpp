#include "storage/KeptRowPredicate.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreStatements.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

void appendNames(QStringList& names, const Statement& row)
{
    if (!row.isNull(0)) {
        names.append(row.text(0));
    }
    if (!row.isNull(1)) {
        names.append(row.text(1));
    }
}

// Blob names are content-addressed and may be shared by several rows: of the names of deleted rows, keep those that
// no remaining row names. Read inside the deleting transaction, so the answer matches what commits.
StorageResult<QStringList> namesNoLongerReferenced(DatabaseConnection& db, const QStringList& names)
{
    if (names.isEmpty()) {
        return names;
    }
    auto referenced = SQLiteHistoryStore::referencedBlobNames(db, names);
    if (!referenced) {
        return referenced.error();
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString& name : unreferencedNames(names, referenced.value())) {
        if (!seen.contains(name)) {
            seen.insert(name);
            unique.append(name);
        }
    }
    return unique;
}

} // namespace

StorageResult<QStringList> SQLiteHistoryStore::deleteWhere(DatabaseConnection& db, const QString& selection,
    const QString& deletion, const StatementArguments& arguments) const
{
    QStringList names;
    if (auto read = db.forEachRow(selection, arguments, [&](const Statement& row) { appendNames(names, row); });
        !read) {
        return read.error();
    }
    if (auto deleted = db.execute(deletion, arguments); !deleted) {
        return deleted.error();
    }
    if (db.changes() > 0) {
        if (auto stamped = bumpContentMutationStamp(db, nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    return namesNoLongerReferenced(db, names);
}

StorageResult<QStringList> SQLiteHistoryStore::deleteIDsBody(
    DatabaseConnection& db, const QStringList& ids, bool collectNames) const
{
    // Long id lists go in chunks inside this one transaction, so no statement exceeds SQLite's parameter limit.
    QStringList names;
    qint64 deleted = 0;
    for (const QStringList& chunk : chunkedForSQL(ids)) {
        StatementArguments arguments;
        for (const QString& id : chunk) {
            arguments.append(id);
        }
        const QString list = placeholders(chunk.size());
        if (collectNames) {
            auto read
                = db.forEachRow(QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE id IN (%1)").arg(list),
                    arguments, [&](const Statement& row) { appendNames(names, row); });
            if (!read) {
                return read.error();
            }
        }
        if (auto ran = db.execute(QStringLiteral("DELETE FROM clip WHERE id IN (%1)").arg(list), arguments); !ran) {
            return ran.error();
        }
        deleted += db.changes();
    }
    if (deleted > 0) {
        if (auto stamped = bumpContentMutationStamp(db, nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    return namesNoLongerReferenced(db, names);
}

StorageFuture<QStringList> SQLiteHistoryStore::deleteByIDs(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return QtFuture::makeReadyFuture(StorageResult<QStringList>(QStringList {}));
    }
    auto self = shared_from_this();
    const QStringList texts = clipIDTexts(ids);
    return m_database->pool().write(
        [self, texts](DatabaseConnection& db) { return self->deleteIDsBody(db, texts, true); });
}

bool SQLiteHistoryStore::deleteSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    const BlobStore blobs = m_blobStore;
    return finishSync("deleteSync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return deleteIDsBody(db, texts, true); },
            [blobs](const StorageResult<QStringList>& names) { blobs.removeFiles(names.value()); }));
}

bool SQLiteHistoryStore::deleteKeepingBlobsSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    return finishSync("deleteKeepingBlobsSync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return deleteIDsBody(db, texts, false); }));
}

StorageFuture<void> SQLiteHistoryStore::deleteAll()
{
    auto self = shared_from_this();
    auto future = m_database->pool().write(
        [self](DatabaseConnection& db) -> StorageResult<QStringList> {
            StorageResult<QStringList> names = self->deleteWhere(
                db, QStringLiteral("SELECT blobPath, richBlobPath FROM clip"), QStringLiteral("DELETE FROM clip"), {});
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

bool SQLiteHistoryStore::deleteAllSync()
{
    auto future = deleteAll();
    future.waitForFinished();
    return finishSync("deleteAllSync", future.result());
}

StorageFuture<void> SQLiteHistoryStore::deleteNonKept(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete)
{
    auto self = shared_from_this();
    const QString predicate = nonKeptPredicate(keptIDs, alsoDelete);
    auto future = m_database->pool().write(
        [self, predicate](DatabaseConnection& db) {
            return self->deleteWhere(db, QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE ") + predicate,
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

StorageFuture<qint64> SQLiteHistoryStore::deleteRange(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    struct Deleted {
        QStringList names;
        qint64 count = 0;
    };
    auto self = shared_from_this();
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    auto future = m_database->pool().write(
        [self, predicate](DatabaseConnection& db) -> StorageResult<Deleted> {
            const StatementArguments arguments = doubleArguments(predicate.arguments);
            QStringList names;
            auto read = db.forEachRow(
                QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE (") + predicate.sql + QLatin1Char(')'),
                arguments, [&](const Statement& row) { appendNames(names, row); });
            if (!read) {
                return read.error();
            }
            auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip WHERE ") + predicate.sql, arguments);
            if (!count) {
                return count.error();
            }
            const qint64 n = count.value().toInteger().value_or(0);
            if (auto deleted = db.execute(QStringLiteral("DELETE FROM clip WHERE ") + predicate.sql, arguments);
                !deleted) {
                return deleted.error();
            }
            if (n >= 1) {
                if (auto stamped = bumpContentMutationStamp(db, nowSeconds()); !stamped) {
                    return stamped.error();
                }
            }
            auto unreferenced = namesNoLongerReferenced(db, names);
            if (!unreferenced) {
                return unreferenced.error();
            }
            return Deleted {unreferenced.value(), n};
        },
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

StorageResult<qint64> SQLiteHistoryStore::countInRange(
    DatabaseConnection& db, const QString& predicate, const QList<double>& arguments)
{
    auto count
        = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip WHERE ") + predicate, doubleArguments(arguments));
    if (!count) {
        return count.error();
    }
    return count.value().toInteger().value_or(0);
}

StorageResult<qint64> SQLiteHistoryStore::countInRangeBlocking(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return countInRange(db, predicate.sql, predicate.arguments); });
}

} // namespace tovanel
