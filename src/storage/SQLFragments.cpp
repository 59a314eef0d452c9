/*
 * Builds the pieces of SQL that the history statements are put together from: range conditions,
 * placeholder lists, chunks of values and argument lists. Range bounds stay positional parameters,
 * so a condition and its arguments must be used together and in the same order.
 */
#include "storage/SQLFragments.h"

namespace tovanel {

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
    // The literal 1 is true for each row, so a caller can write WHERE before the text in any case;
    // without bounds and with pinned rows included it matches the whole table.
    predicate.sql = clauses.isEmpty() ? QStringLiteral("1") : clauses.join(QStringLiteral(" AND "));
    return predicate;
}

QList<QStringList> chunkedForSQL(const QStringList& values)
{
    QList<QStringList> chunks;
    for (qsizetype start = 0; start < values.size(); start += kSQLChunkSize) {
        // The last chunk is simply shorter: 2000 values give chunks of 900, 900 and 200.
        chunks.append(values.mid(start, kSQLChunkSize));
    }
    return chunks;
}

QString placeholders(qsizetype count)
{
    QString text;
    text.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            text += QLatin1Char(',');
        }
        text += QLatin1Char('?');
    }
    return text;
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

StatementArguments doubleArguments(const QList<double>& values)
{
    StatementArguments arguments;
    for (const double value : values) {
        arguments.append(value);
    }
    return arguments;
}

} // namespace tovanel
