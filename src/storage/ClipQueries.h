#pragma once

#include "clipboard/ClipboardEntry.h"
#include "storage/ClipRow.h"
#include "storage/DatabaseConnection.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovanel {

// The reads of the "clip" table on one connection, inside the caller's read or write transaction, so that what they
// answer matches what that transaction sees and commits.
class ClipQueries {
public:
    explicit ClipQueries(DatabaseConnection& db)
        : m_db(db)
    { }

    // The item of the row with the id text; nothing when there is none.
    StorageResult<std::optional<ClipboardEntry>> entry(const QString& id, const std::optional<QByteArray>& key);
    StorageResult<QSet<QUuid>> allClipIDs();
    StorageResult<QSet<QString>> allContentHashes();
    // The names among `names` that some row holds as its blob or rich payload.
    StorageResult<QSet<QString>> referencedBlobNames(const QStringList& names);
    StorageResult<QSet<QString>> allBlobNames();
    // The rows that match the predicate (an SQL condition with "?" for each argument).
    StorageResult<qint64> countWhere(const QString& predicate, const QList<double>& arguments);
    // Rows selected by a query, read by column name.
    StorageResult<QList<SealedClipRow>> sealedRows(
        const QString& sql, const StatementArguments& arguments, qsizetype expectedRows = 0);

private:
    DatabaseConnection& m_db;
};

} // namespace tovanel
