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
    // The ids of the archive's pinned rows in the order its history showed them: a row carries no place of its own
    // among the pins, so the order travels beside the rows.
    QStringList pinnedOrder;
    std::function<StorageResult<void>(const Visitor& visit)> forEach;
};

// The one database write of an archive import, inside the live writer's transaction: proves the history is still the
// one measured before staging (the fence), then replaces the history, its collections and memberships by the
// snapshot's, or merges the snapshot in item by item (twins found by content hash), and moves the content stamp. Rows
// go in sealed with the live key.
class ImportWrite {
public:
    // The history as measured before staging, and the writer's change mark taken before that measure began: while the
    // writer's mark is the same, nothing was written since, and the history is not read whole a second time to prove
    // it.
    struct Fence {
        HistoryMeta::LiveImportFence measured;
        std::optional<DatabaseConnection::ChangeMark> writerMark;
    };

    ImportWrite(DatabaseConnection& db, const ColumnSealer& sealer)
        : m_db(db)
        , m_sealer(sealer)
    { }

    StorageResult<ImportCoreResult> run(const Fence& fence, ImportMode mode, const ArchivedRows& rows,
        const QList<StoredCollection>& collections, const QList<QPair<QString, QString>>& memberships);
    // The same in a write transaction of its own, on a connection that is in none. A replace runs it with the
    // connection's foreign keys off (they cannot be switched inside a transaction): with them on, SQLite empties the
    // clip table row by row, as the parent of the memberships, instead of dropping its pages at once. The keys are
    // checked before the commit instead, so a restore that would break one fails as before, and they are on again
    // afterwards whatever happened.
    StorageResult<ImportCoreResult> runInTransaction(const Fence& fence, ImportMode mode, const ArchivedRows& rows,
        const QList<StoredCollection>& collections, const QList<QPair<QString, QString>>& memberships);

private:
    StorageResult<void> replace(const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<void> merge(const ArchivedRows& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<bool> insertRow(const ClipRow& row, bool ignoringConflicts);
    // The live ids of the rows this import pinned, each with its place in the archive's pinned order.
    using NewPins = QList<QPair<qint64, QString>>;
    StorageResult<void> placeNewPins(NewPins newlyPinned);
    // The restored pins in the archive's pinned order, numbered from 0.
    StorageResult<void> placeRestoredPins(const QStringList& pinnedOrder);
    // Whether the history is still the one the fence measured.
    StorageResult<bool> unchangedSince(const Fence& fence);

    DatabaseConnection& m_db;
    const ColumnSealer& m_sealer;
};

} // namespace tovanel
