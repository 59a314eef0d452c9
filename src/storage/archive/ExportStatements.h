#pragma once

#include "storage/archive/StoreImportSupport.h"

#include <QList>

namespace tovanel {

// The conditions and statements that cut an export snapshot down to what an ExportFilter keeps. Pure builders: the SQL
// text and its arguments, bound positionally. Id lists are sorted and split into chunks of at most 900 values.

// The keep predicate: the clauses of kinds, private, pinned, date range, note and collection joined by " AND ", or
// "1" without any ("0" for an empty kinds set).
ExportStatement exportKeepPredicate(const ExportFilter& filter);
// The clips the filter leaves out although they pass the keep predicate, as conditions on "clip" (no WHERE): the
// members of excepted collections, then the excepted clips.
QList<ExportStatement> exportExceptionConditions(const ExportFilter& filter);
// Zero or one deletion by source application; runs after unsealing, since the source columns are sealable.
QList<ExportStatement> exportAppScopeStatements(const ExportFilter& filter);

// The manifest's one-line summary of a filter ("mode=fullContent includePrivate=false kinds=image+text ..."): which
// fields were set, never the identifiers, dates or texts themselves.
QString exportFilterDescription(const ExportFilter& filter);

// The localised detail of a missing-data failure: "1 clip (Image)", "4 clips (Image and Text)". Kinds are raw values
// sorted by their text; unknown ones are shown as they are.
QString missingDataFailureDetail(qint64 count, const QSet<QString>& kinds);

} // namespace tovanel
