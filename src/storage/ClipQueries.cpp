/*
 * Runs the read queries on the clip table and gathers their rows into Qt containers, a count or
 * rows still in stored form. The set-building methods stream rows through a callback into a local
 * set, while a single item goes through sealedRows and is opened with the key after it is found. A
 * failed query returns its error in place of the partly filled container.
 */
#include "storage/ClipQueries.h"

#include "storage/SQLFragments.h"
#include "storage/StorageSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

// Adds the first column of each row to a set the caller owns, so that several queries can build up
// one union; duplicates collapse and NULL is skipped.
StorageResult<void> collectColumn(
    DatabaseConnection& db, const QString& sql, const StatementArguments& arguments, QSet<QString>& into)
{
    return db.forEachRow(sql, arguments, [&](const Statement& row) {
        if (!row.isNull(0)) {
            into.insert(row.text(0));
        }
    });
}

} // namespace

StorageResult<std::optional<ClipboardEntry>> ClipQueries::entry(const QString& id, const std::optional<QByteArray>& key)
{
    auto rows = sealedRows(QStringLiteral("SELECT * FROM clip WHERE id = ?"), {id});
    if (!rows) {
        return rows.error();
    }
    if (rows.value().isEmpty()) {
        return std::optional<ClipboardEntry>();
    }
    return std::optional<ClipboardEntry>(rows.value().first().unsealed(key).toClipboardEntry());
}

StorageResult<QSet<QUuid>> ClipQueries::allClipIDs()
{
    QSet<QUuid> ids;
    auto ran = m_db.forEachRow(QStringLiteral("SELECT id FROM clip"), {}, [&](const Statement& row) {
        // A row whose id text does not parse is skipped, so the set can be smaller than the table.
        if (const auto id = parseClipID(row.text(0))) {
            ids.insert(*id);
        }
    });
    if (!ran) {
        return ran.error();
    }
    return ids;
}

StorageResult<QSet<QString>> ClipQueries::allContentHashes()
{
    QSet<QString> hashes;
    auto ran = m_db.forEachRow(
        QStringLiteral("SELECT contentHash FROM clip"), {}, [&](const Statement& row) { hashes.insert(row.text(0)); });
    if (!ran) {
        return ran.error();
    }
    return hashes;
}

StorageResult<QSet<QString>> ClipQueries::referencedBlobNames(const QStringList& names)
{
    QSet<QString> referenced;
    for (const QStringList& chunk : chunkedForSQL(names)) {
        StatementArguments arguments;
        for (const QString& name : chunk) {
            arguments.append(name);
        }
        const QString list = placeholders(chunk.size());
        // The same bound names serve both columns, one query for each, and either match makes a
        // name referenced.
        for (const char* column : {"blobPath", "richBlobPath"}) {
            // %1 appears twice and arg() replaces both, giving for example "SELECT blobPath FROM
            // clip WHERE blobPath IN (...)". The names themselves are bound, not written into the
            // text.
            const QString sql = QStringLiteral("SELECT %1 FROM clip WHERE %1 IN (%2)").arg(QLatin1String(column), list);
            if (auto read = collectColumn(m_db, sql, arguments, referenced); !read) {
                return read.error();
            }
        }
    }
    return referenced;
}

StorageResult<QSet<QString>> ClipQueries::allBlobNames()
{
    // Both columns in one pass: the table is read (and its pages opened) once, not once per column.
    QSet<QString> names;
    if (auto read = m_db.forEachRow(
            QStringLiteral(
                "SELECT blobPath, richBlobPath FROM clip WHERE blobPath IS NOT NULL OR richBlobPath IS NOT NULL"),
            {},
            [&](const Statement& row) {
                // The WHERE clause lets a row through when one of the two columns is set, so the
                // other can still be NULL.
                for (int column : {0, 1}) {
                    if (!row.isNull(column)) {
                        names.insert(row.text(column));
                    }
                }
            });
        !read) {
        return read.error();
    }
    return names;
}

// The predicate is pasted into the SQL text, so values belong in `arguments`, in the order of its
// "?" marks.
StorageResult<qint64> ClipQueries::countWhere(const QString& predicate, const QList<double>& arguments)
{
    auto count
        = m_db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip WHERE ") + predicate, doubleArguments(arguments));
    if (!count) {
        return count.error();
    }
    return count.value().toInteger().value_or(0);
}

StorageResult<QList<SealedClipRow>> ClipQueries::sealedRows(
    const QString& sql, const StatementArguments& arguments, qsizetype expectedRows)
{
    auto statement = m_db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    // The cached statement is borrowed and will be used again, so a failed bind resets it here.
    // Past this point readSealedClipRows does the reset on each of its exits.
    if (auto bound = s->bind(arguments); !bound) {
        s->reset();
        return bound.error();
    }
    QList<SealedClipRow> rows;
    rows.reserve(expectedRows); // rows are large: growing the list would move every row again
    auto read = readSealedClipRows(*s, [&rows](SealedClipRow&& row) -> StorageResult<void> {
        rows.append(std::move(row));
        return {};
    });
    if (!read) {
        return read.error();
    }
    return rows;
}

} // namespace tovanel
