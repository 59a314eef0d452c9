#pragma once

#include "platform/Timestamp.h"
#include "storage/DatabaseConnection.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// Pieces of statement text and argument lists shared by the statements of the history database.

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

// "?,?,?" with one placeholder per value.
QString placeholders(qsizetype count);

// The candidates not in `referenced`, in order (duplicates kept).
QStringList unreferencedNames(const QStringList& candidates, const QSet<QString>& referenced);

// Converts the doubles of a predicate into statement arguments.
StatementArguments doubleArguments(const QList<double>& values);

} // namespace tovanel
