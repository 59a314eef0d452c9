#pragma once

#include "platform/Timestamp.h"
#include "storage/ClipRow.h"
#include "storage/DatabaseConnection.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// Small statement helpers of the history store.

// The condition on lastCopiedAt for a half-open range [from, to), sparing pinned rows unless includePinned:
// clauses "isPinned = 0", "lastCopiedAt >= ?", "lastCopiedAt < ?" joined by " AND ", or "1" without any.
struct RangePredicate {
    QString sql;
    QList<double> arguments;
};
RangePredicate rangeDeletionPredicate(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned);

// Consecutive chunks of at most 900 values, so every parenthesised list of positional parameters stays far below
// SQLite's limit on bound parameters; no chunks for an empty list.
inline constexpr qsizetype kSQLChunkSize = 900;
QList<QStringList> chunkedForSQL(const QStringList& values);

// The candidates not in `referenced`, in order (duplicates kept).
QStringList unreferencedNames(const QStringList& candidates, const QSet<QString>& referenced);

// A row the trim may remove.
struct TrimCandidate {
    QString id;
    double ts = 0;
    qint64 bytes = 0;
    std::optional<QString> blob;
    std::optional<QString> rich;
    bool pinned = false;
};
QList<TrimCandidate> trimCandidatesOutside(const QList<TrimCandidate>& candidates, const QSet<QString>& ids);
QList<TrimCandidate> trimCandidatesInside(const QList<TrimCandidate>& candidates, const QSet<QString>& ids);

// The rows holding a sealed value that does not open with the key.
QList<SealedClipRow> rowsWithUnopenableValues(const QList<SealedClipRow>& rows, const std::optional<QByteArray>& key);

// Runs one statement text without arguments.
StorageResult<void> executeSQL(DatabaseConnection& db, const QString& sql);

// Converts the doubles of a predicate into statement arguments.
StatementArguments doubleArguments(const QList<double>& values);

} // namespace tovanel
