#pragma once

#include "storage/ColumnSealer.h"
#include "storage/HistoryMeta.h"
#include "storage/archive/StoreImportSupport.h"

#include <QList>
#include <QPair>

#include <optional>

namespace tovanel {

// The one database write of an archive import, inside the live writer's transaction: proves the history is still the
// one measured before staging (the fence), then replaces the history, its collections and memberships by the
// snapshot's, or merges the snapshot in item by item (twins found by content hash), moves the content stamp and reads
// the first rows of the result for the in-memory history. Rows go in plain; they are sealed after the commit.
class ImportWrite {
public:
    ImportWrite(DatabaseConnection& db, const ColumnSealer& sealer)
        : m_db(db)
        , m_sealer(sealer)
    { }

    StorageResult<ImportCoreResult> run(const HistoryMeta::LiveImportFence& fence, ImportMode mode,
        const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, std::optional<int> mirrorLimit);

private:
    StorageResult<void> replace(const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<void> merge(const QList<ClipRow>& rows, const QList<StoredCollection>& collections,
        const QList<QPair<QString, QString>>& memberships, ImportCoreResult& result);
    StorageResult<bool> insertRow(const ClipRow& row, bool ignoringConflicts);
    StorageResult<void> placeNewPins(const QStringList& newlyPinned);

    DatabaseConnection& m_db;
    const ColumnSealer& m_sealer;
};

} // namespace tovanel
