/*
 * Builds the SQL text that picks the rows to delete or skip, from fixed conditions and lists of
 * quoted identifiers.
 */
#include "storage/KeptRowPredicate.h"

namespace tovanel {

QString uuidSqlLiteral(const QUuid& id)
{
    return QLatin1Char('\'') + id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('\'');
}

namespace {

template<typename Container> QString literalList(const Container& ids)
{
    QString list;
    // Each identifier takes 39 characters at most: 36 for the UUID, two quotes and a comma.
    list.reserve(static_cast<qsizetype>(ids.size()) * 39);
    bool first = true;
    for (const QUuid& id : ids) {
        if (!first) {
            list += QLatin1Char(',');
        }
        first = false;
        list += uuidSqlLiteral(id);
    }
    return list;
}

} // namespace

QString nonKeptPredicate(const QSet<QUuid>& keepIDs, const QList<QUuid>& dropIDs)
{
    QString kept = QStringLiteral("isPinned = 1 OR note IS NOT NULL");
    if (!keepIDs.isEmpty()) {
        kept += QStringLiteral(" OR id IN (") + literalList(keepIDs) + QLatin1Char(')');
    }
    const QString notKept = QStringLiteral("NOT (") + kept + QLatin1Char(')');
    if (dropIDs.isEmpty()) {
        return notKept;
    }
    // The OR stands at the top level, so a caller that joins this condition to another with AND
    // must put it in parentheses.
    return QLatin1Char('(') + notKept + QStringLiteral(") OR id IN (") + literalList(dropIDs) + QLatin1Char(')');
}

} // namespace tovanel
