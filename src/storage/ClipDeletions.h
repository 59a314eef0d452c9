#pragma once

#include "storage/DatabaseConnection.h"

#include <QString>
#include <QStringList>

namespace tovanel {

// The deletions of rows of "clip" on the writer connection, inside the caller's write transaction. Each returns the
// blob names of the rows it deleted that no remaining row names, for the caller to remove once the transaction has
// committed, and moves the content-mutation stamp when it deleted a row.
class ClipDeletions {
public:
    struct Deleted {
        QStringList names;
        qint64 count = 0;
    };

    explicit ClipDeletions(DatabaseConnection& db)
        : m_db(db)
    { }

    // Deletes what `deletion` deletes; `selection` selects the blobPath and richBlobPath of those rows first. Both
    // take the same arguments.
    StorageResult<QStringList> deleteWhere(
        const QString& selection, const QString& deletion, const StatementArguments& arguments);
    // Deletes the rows with the id texts; without `collectNames` no names are read (the files stay).
    StorageResult<QStringList> deleteIDs(const QStringList& ids, bool collectNames);
    // Deletes the rows that match the predicate (an SQL condition with "?" for each argument), and counts them.
    StorageResult<Deleted> deleteMatching(const QString& predicate, const QList<double>& arguments);

private:
    // Of the names of deleted rows, those that no remaining row names, each once.
    StorageResult<QStringList> namesNoLongerReferenced(const QStringList& names);

    DatabaseConnection& m_db;
};

} // namespace tovanel
