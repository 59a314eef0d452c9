/*
 * Builds conditions and argument lists for the store's SQL and filters candidate lists. The
 * functions keep no state, and the filters return copies in input order. A predicate's text and
 * its arguments belong together: doubleArguments converts the numbers without changing their
 * order, which must match the placeholders.
 */
#include "storage/SQLiteHistoryStoreStatements.h"

namespace tovanel {

// Each clause with a placeholder appends its argument in the same step, so the two stay in line.
// For from 100, to 200 and pinned rows spared, the text has three clauses and the arguments are
// 100 and 200.
RangePredicate rangeDeletionPredicate(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    QStringList clauses;
    RangePredicate predicate;
    if (!includePinned) {
        clauses.append(QStringLiteral("isPinned = 0"));
    }
    if (from) {
        clauses.append(QStringLiteral("lastCopiedAt >= ?"));
        predicate.arguments.append(from->unixSeconds());
    }
    if (to) {
        clauses.append(QStringLiteral("lastCopiedAt < ?"));
        predicate.arguments.append(to->unixSeconds());
    }
    // The constant 1 is true for every row, so the text can follow WHERE even without a clause.
    predicate.sql = clauses.isEmpty() ? QStringLiteral("1") : clauses.join(QStringLiteral(" AND "));
    return predicate;
}

QList<QStringList> chunkedForSQL(const QStringList& values)
{
    QList<QStringList> chunks;
    // mid stops at the end of the list: 2000 values give chunks of 900, 900 and 200.
    for (qsizetype start = 0; start < values.size(); start += kSQLChunkSize) {
        chunks.append(values.mid(start, kSQLChunkSize));
    }
    return chunks;
}

QStringList unreferencedNames(const QStringList& candidates, const QSet<QString>& referenced)
{
    QStringList names;
    for (const QString& name : candidates) {
        if (!referenced.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

QList<TrimCandidate> trimCandidatesOutside(const QList<TrimCandidate>& candidates, const QSet<QString>& ids)
{
    QList<TrimCandidate> kept;
    for (const auto& candidate : candidates) {
        if (!ids.contains(candidate.id)) {
            kept.append(candidate);
        }
    }
    return kept;
}

// The complement of trimCandidatesOutside: for the same ids each candidate lands in exactly one of
// the two lists.
QList<TrimCandidate> trimCandidatesInside(const QList<TrimCandidate>& candidates, const QSet<QString>& ids)
{
    QList<TrimCandidate> kept;
    for (const auto& candidate : candidates) {
        if (ids.contains(candidate.id)) {
            kept.append(candidate);
        }
    }
    return kept;
}

QList<SealedClipRow> rowsWithUnopenableValues(const QList<SealedClipRow>& rows, const std::optional<QByteArray>& key)
{
    QList<SealedClipRow> result;
    for (const auto& row : rows) {
        if (row.hasUnopenableSealedValue(key)) {
            result.append(row);
        }
    }
    return result;
}

StorageResult<void> executeSQL(DatabaseConnection& db, const QString& sql)
{
    return db.execute(sql);
}

StatementArguments doubleArguments(const QList<double>& values)
{
    StatementArguments arguments;
    for (const double value : values) {
        arguments.append(value);
    }
    return arguments;
}

} // namespace tovanel
