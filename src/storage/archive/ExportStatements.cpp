/*
 * Turns an export filter into SQL conditions, one deletion, and two short texts for people to
 * read. Each builder appends a clause and its arguments in the same step, so the n-th question
 * mark in the text meets the n-th argument; a new clause must keep that pairing. The keep
 * predicate and the exception conditions describe rows of "clip" without deleting anything, while
 * the application scope is a deletion of its own, which ExportSnapshot::write runs on the plain
 * rows it has just written. Nothing here touches a database or keeps state.
 */
#include "storage/archive/ExportStatements.h"

#include "storage/ClipRow.h"
#include "storage/SQLFragments.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace tovanel {

namespace {

// Sorting gives the same set the same statements on each run, since a QSet has no fixed order. A
// clip is hit when it meets one of the returned conditions, not all of them: 901 ids in chunks of
// 900 give two conditions, with 900 and 1 arguments.
QList<ExportStatement> chunkedConditions(const QSet<QUuid>& ids, const QString& prefix, const QString& suffix)
{
    QStringList texts = clipIDTextsOfSet(ids);
    std::sort(texts.begin(), texts.end());
    QList<ExportStatement> conditions;
    for (const QStringList& chunk : chunkedForSQL(texts)) {
        ExportStatement condition {prefix + placeholders(chunk.size()) + suffix, {}};
        for (const QString& text : chunk) {
            condition.args.append(text);
        }
        conditions.append(std::move(condition));
    }
    return conditions;
}

} // namespace

ExportStatement exportKeepPredicate(const ExportFilter& filter)
{
    QStringList clauses;
    QList<DatabaseValue> args;
    if (filter.kinds) {
        // A set that is present but empty keeps no row, while an absent one adds no clause. The
        // clauses after this one are still appended with their arguments, so the pairing holds.
        if (filter.kinds->isEmpty()) {
            clauses.append(QStringLiteral("0"));
        } else {
            clauses.append(QStringLiteral("kind IN (") + placeholders(filter.kinds->size()) + QStringLiteral(")"));
            for (ClipboardContentType kind : *filter.kinds) {
                args.append(contentTypeRawValue(kind));
            }
        }
    }
    if (!filter.includePrivate) {
        clauses.append(QStringLiteral("isPrivate = 0"));
    }
    if (filter.pinnedOnly) {
        clauses.append(QStringLiteral("isPinned = 1"));
    }
    if (filter.dateRange) {
        // Both ends are included: a clip copied exactly at either bound is kept.
        clauses.append(QStringLiteral("lastCopiedAt BETWEEN ? AND ?"));
        args.append(filter.dateRange->first.unixSeconds());
        args.append(filter.dateRange->second.unixSeconds());
    }
    if (filter.notePredicate) {
        clauses.append(QStringLiteral("(note IS NOT NULL AND note LIKE ?)"));
        args.append(QStringLiteral("%") + *filter.notePredicate + QStringLiteral("%"));
    }
    if (filter.onlyCollection) {
        clauses.append(QStringLiteral("id IN (SELECT clipId FROM collectionMembership WHERE collectionId = ?)"));
        args.append(clipIDText(*filter.onlyCollection));
    }
    return {clauses.isEmpty() ? QStringLiteral("1") : clauses.join(QStringLiteral(" AND ")), args};
}

// Each condition names rows to leave out, so a caller has to negate it. Empty sets are skipped and
// yield no condition.
QList<ExportStatement> exportExceptionConditions(const ExportFilter& filter)
{
    QList<ExportStatement> conditions;
    if (filter.exceptCollections && !filter.exceptCollections->isEmpty()) {
        conditions.append(chunkedConditions(*filter.exceptCollections,
            QStringLiteral("id IN (SELECT clipId FROM collectionMembership WHERE collectionId IN ("),
            QStringLiteral("))")));
    }
    if (filter.exceptClipIDs && !filter.exceptClipIDs->isEmpty()) {
        conditions.append(chunkedConditions(*filter.exceptClipIDs, QStringLiteral("id IN ("), QStringLiteral(")")));
    }
    return conditions;
}

QList<ExportStatement> exportAppScopeStatements(const ExportFilter& filter)
{
    if (!filter.appScope || filter.appSelection.isEmpty()) {
        return {};
    }
    QStringList clauses;
    QList<DatabaseValue> args;
    for (const ExportAppRef& app : filter.appSelection) {
        // The bundle id decides alone when there is one, and the name is compared only without it.
        // An entry with neither adds nothing.
        if (!app.bundleID.isEmpty()) {
            // The NULL test matters under the NOT further down: comparing a NULL column gives
            // NULL, and NOT NULL is still NULL, which would keep the row. With the test the clause
            // is plainly false and NOT makes it true.
            clauses.append(QStringLiteral(
                "(sourceBundleID IS NOT NULL AND sourceBundleID <> '' AND sourceBundleID = ? COLLATE NOCASE)"));
            args.append(app.bundleID);
        } else if (!app.name.isEmpty()) {
            clauses.append(
                QStringLiteral("(sourceApp IS NOT NULL AND sourceApp <> '' AND sourceApp = ? COLLATE NOCASE)"));
            args.append(app.name);
        }
    }
    // Entries with neither id nor name leave no clause, and an empty condition would not be valid
    // SQL.
    if (clauses.isEmpty()) {
        return {};
    }
    const QString joined = clauses.join(QStringLiteral(" OR "));
    if (*filter.appScope == ExportAppScope::ExcludeSelected) {
        return {{QStringLiteral("DELETE FROM clip WHERE ") + joined, args}};
    }
    // Keeping only the selected applications still keeps clips whose source is unknown. With
    // "Mail" selected by name, a clip from "Notes" is deleted, and one with both source columns
    // empty or NULL stays.
    return {{QStringLiteral("DELETE FROM clip WHERE ((sourceApp IS NOT NULL AND sourceApp <> '') OR (sourceBundleID IS "
                            "NOT NULL AND sourceBundleID <> '')) AND NOT (")
            + joined + QStringLiteral(")"),
        args}};
}

QString exportFilterDescription(const ExportFilter& filter)
{
    QStringList parts;
    parts.append(QStringLiteral("mode=")
        + (filter.mode == ExportFilter::Mode::MetadataOnly ? QStringLiteral("metadataOnly")
                                                           : QStringLiteral("fullContent")));
    parts.append(
        QStringLiteral("includePrivate=") + (filter.includePrivate ? QStringLiteral("true") : QStringLiteral("false")));
    if (filter.kinds) {
        QStringList raw;
        for (ClipboardContentType kind : *filter.kinds) {
            raw.append(contentTypeRawValue(kind));
        }
        // Sorted so that the order in which the filter holds its kinds does not change the text.
        std::sort(raw.begin(), raw.end());
        parts.append(QStringLiteral("kinds=") + raw.join(QLatin1Char('+')));
    }
    if (filter.pinnedOnly) {
        parts.append(QStringLiteral("pinnedOnly"));
    }
    if (filter.onlyCollection) {
        parts.append(QStringLiteral("onlyCollection"));
    }
    if (filter.exceptCollections && !filter.exceptCollections->isEmpty()) {
        parts.append(QStringLiteral("exceptCollections=%1").arg(filter.exceptCollections->size()));
    }
    if (filter.exceptClipIDs && !filter.exceptClipIDs->isEmpty()) {
        parts.append(QStringLiteral("exceptClipIDs=%1").arg(filter.exceptClipIDs->size()));
    }
    if (filter.dateRange) {
        parts.append(QStringLiteral("dateRange"));
    }
    if (filter.notePredicate) {
        parts.append(QStringLiteral("notePredicate"));
    }
    return parts.join(QLatin1Char(' '));
}

QString missingDataFailureDetail(qint64 count, const QSet<QString>& kinds)
{
    // The order follows the raw values, not the localised names, so the names may appear unsorted
    // in some languages.
    QStringList sorted(kinds.cbegin(), kinds.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (const QString& kind : sorted) {
        const auto type = contentTypeFromRawValue(kind);
        names.append(type ? contentTypeLocalizedName(*type) : kind);
    }
    const QLocale locale;
    const QString joined = locale.createSeparatedList(names);
    const QString number = locale.toString(count);
    // The context and the English text together are the key a translation is found by; changing
    // either loses the existing translations.
    if (count == 1) {
        //: Why a backup could not be written: the stored data of one item is missing, e.g. "1 clip (Image)"
        return QCoreApplication::translate("SQLiteHistoryStore", "%1 clip (%2)").arg(number, joined);
    }
    //: Why a backup could not be written: the stored data of some items is missing, e.g. "4 clips (Image and Text)"
    return QCoreApplication::translate("SQLiteHistoryStore", "%1 clips (%2)").arg(number, joined);
}

} // namespace tovanel
