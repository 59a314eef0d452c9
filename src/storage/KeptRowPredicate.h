#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

namespace tovanel {

// The SQL condition (without WHERE) that selects every clip row the user does not protect: rows that are neither
// pinned nor noted nor among `keepIDs`, plus every row among `dropIDs` whether kept or not (the drop list wins).
// The identifiers are written into the text as quoted upper-case UUID literals; since we format them ourselves from
// QUuid values, no outside text reaches the statement, and the condition binds no arguments.
//
//   NOT (isPinned = 1 OR note IS NOT NULL[ OR id IN ('K1','K2')])
//   (NOT (isPinned = 1 OR note IS NOT NULL[ OR id IN (...)])) OR id IN ('D1','D2')
QString nonKeptPredicate(const QSet<QUuid>& keepIDs, const QList<QUuid>& dropIDs);

// One identifier as the clip table's id column holds it, between single quotes: 'XXXXXXXX-XXXX-...'.
QString uuidSqlLiteral(const QUuid& id);

} // namespace tovanel
