/*
 * Removes clip rows and works out which blob names lose their last reference through it. The three
 * deletions share one order: names are read while the rows still exist, the rows go, the stamp
 * moves if any went, and the names are checked against what remains. Nothing here opens, commits
 * or rolls back a transaction, so an error returned midway leaves the earlier deletes pending for
 * the caller to undo.
 */
#include "storage/ClipDeletions.h"

#include "storage/ClipQueries.h"
#include "storage/HistoryMeta.h"
#include "storage/SQLFragments.h"
#include "storage/StorageSupport.h"

#include <QSet>

namespace tovanel {

using namespace storeinternal;

namespace {

// Reads by position, so a selection must yield the two name columns first. A row adds zero, one or
// two names, and repeats stay in the list until namesNoLongerReferenced drops them.
void appendNames(QStringList& names, const Statement& row)
{
    if (!row.isNull(0)) {
        names.append(row.text(0));
    }
    if (!row.isNull(1)) {
        names.append(row.text(1));
    }
}

} // namespace

StorageResult<QStringList> ClipDeletions::deleteWhere(
    const QString& selection, const QString& deletion, const StatementArguments& arguments)
{
    QStringList names;
    if (auto read = m_db.forEachRow(selection, arguments, [&](const Statement& row) { appendNames(names, row); });
        !read) {
        return read.error();
    }
    if (auto deleted = m_db.execute(deletion, arguments); !deleted) {
        return deleted.error();
    }
    // Read before the stamp is written, because changes() reports on the latest completed write
    // only.
    if (m_db.changes() > 0) {
        if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    return namesNoLongerReferenced(names);
}

StorageResult<QStringList> ClipDeletions::deleteIDs(const QStringList& ids, bool collectNames)
{
    // Long id lists go in chunks inside this one transaction, so no statement exceeds SQLite's parameter limit.
    QStringList names;
    // Summed over the chunks, since changes() covers one statement. An id repeated in a later
    // chunk finds its row gone and adds nothing.
    qint64 deleted = 0;
    for (const QStringList& chunk : chunkedForSQL(ids)) {
        StatementArguments arguments;
        for (const QString& id : chunk) {
            arguments.append(id);
        }
        const QString list = placeholders(chunk.size());
        if (collectNames) {
            auto read
                = m_db.forEachRow(QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE id IN (%1)").arg(list),
                    arguments, [&](const Statement& row) { appendNames(names, row); });
            if (!read) {
                return read.error();
            }
        }
        if (auto ran = m_db.execute(QStringLiteral("DELETE FROM clip WHERE id IN (%1)").arg(list), arguments); !ran) {
            return ran.error();
        }
        deleted += m_db.changes();
    }
    if (deleted > 0) {
        if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    // Waits for the last chunk: if rows in chunks 1 and 2 share a name, it still counts as
    // referenced after chunk 1 alone.
    return namesNoLongerReferenced(names);
}

StorageResult<ClipDeletions::Deleted> ClipDeletions::deleteMatching(
    const QString& predicate, const QList<double>& arguments)
{
    const StatementArguments bound = doubleArguments(arguments);
    QStringList names;
    auto read = m_db.forEachRow(
        QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE (") + predicate + QLatin1Char(')'), bound,
        [&](const Statement& row) { appendNames(names, row); });
    if (!read) {
        return read.error();
    }
    // Counted before the delete, with the same predicate and arguments, as the rows can't be
    // counted afterwards.
    auto count = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip WHERE ") + predicate, bound);
    if (!count) {
        return count.error();
    }
    const qint64 n = count.value().toInteger().value_or(0);
    if (auto deleted = m_db.execute(QStringLiteral("DELETE FROM clip WHERE ") + predicate, bound); !deleted) {
        return deleted.error();
    }
    if (n >= 1) {
        if (auto stamped = HistoryMeta(m_db).bumpContentMutationStamp(nowSeconds()); !stamped) {
            return stamped.error();
        }
    }
    auto unreferenced = namesNoLongerReferenced(names);
    if (!unreferenced) {
        return unreferenced.error();
    }
    return Deleted {unreferenced.value(), n};
}

// Blob names are content-addressed and may be shared by several rows: of the names of deleted rows, keep those that
// no remaining row names. Read inside the deleting transaction, so the answer matches what commits.
StorageResult<QStringList> ClipDeletions::namesNoLongerReferenced(const QStringList& names)
{
    // Also the way out for deleteIDs without collectNames, which gathers no names and so needs no
    // query.
    if (names.isEmpty()) {
        return names;
    }
    auto referenced = ClipQueries(m_db).referencedBlobNames(names);
    if (!referenced) {
        return referenced.error();
    }
    // Two deleted rows may share a name, so a, b, a with b still referenced comes out as a single
    // a.
    QStringList unique;
    QSet<QString> seen;
    for (const QString& name : unreferencedNames(names, referenced.value())) {
        if (!seen.contains(name)) {
            seen.insert(name);
            unique.append(name);
        }
    }
    return unique;
}

} // namespace tovanel
