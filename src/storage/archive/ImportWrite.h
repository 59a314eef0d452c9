#pragma once

#include "storage/ColumnSealer.h"
#include "storage/HistoryMeta.h"
#include "storage/archive/StoreImportSupport.h"

#include <QList>
#include <QPair>

#include <functional>
#include <optional>

namespace tovanel {

// The archive's rows, handed over one at a time from its database instead of held in memory all at once: `forEach`
// calls the visitor with each row in turn, for it to keep, and stops at the first failure, which it returns.
struct ArchivedRows {
    using Visitor = std::function<StorageResult<void>(ClipRow&& row)>;
    qint64 count = 0;
    std::function<StorageResult<void>(const Visitor& visit)> forEach;
};

// The one database write of an archive import, inside the live writer's transaction: proves the history is still the
// one measured before staging (the fence), then replaces the history, its collections and memberships by the
// snapshot's, or merges the snapshot in item by item (twins found by content hash), moves the content stamp and reads
// the first rows of the result for the in-memory history. Rows go in sealed with the live key.
class ImportWrite {
public:
    // With `mirrorCacheSize`, the connection's page cache is set to it before the first rows are read for the
    // in-memory history (see run).
    ImportWrite(
        DatabaseConnection& db, const ColumnSealer& sealer, std::optional<qint64> mirrorCacheSize = std::nullopt)
        : m_db(db)
        , m_sealer(sealer)
        , m_mirrorCacheSize(mirrorCacheSize)
    { }

    StorageResult<ImportCoreResult> run(const HistoryMeta::LiveImportFence& fence, ImportMode mode,
        const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, std::optional<int> mirrorLimit);
    // The same in a write transaction of its own, on a connection that is in none. A replace runs it with the
    // connection's foreign keys off (they cannot be switched inside a transaction): with them on, SQLite empties the
    // clip table row by row, as the parent of the memberships, instead of dropping its pages at once. The keys are
    // checked before the commit instead, so a restore that would break one fails as before, and they are on again
    // afterwards whatever happened.
    StorageResult<ImportCoreResult> runInTransaction(const HistoryMeta::LiveImportFence& fence, ImportMode mode,
        const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, std::optional<int> mirrorLimit);

private:
    StorageResult<void> replace(const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<void> merge(const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<bool> insertRow(const ClipRow& row, bool ignoringConflicts);
    StorageResult<void> placeNewPins(const QStringList& newlyPinned);
    // Sets the page cache to `size` and lets go of the memory the write's wider cache held.
    StorageResult<void> narrowCache(qint64 size);
    // The first `limit` rows in the history's page order, as stored.
    StorageResult<SealedClipPage> firstRows(int limit);

    DatabaseConnection& m_db;
    const ColumnSealer& m_sealer;
    std::optional<qint64> m_mirrorCacheSize;
};

} // namespace tovanel
