/*
 * Seals clip values that are still stored in plaintext. sealUnsealedRows selects such rows in id
 * order, opens what is already sealed in them, and writes the sealable columns back sealed. Each
 * batch is one writeSync call from a background task, and a cursor carries the last id seen into
 * the next batch. Rows with a value that the key does not open are counted and left unchanged.
 */
#include "storage/ClipColumns.h"
#include "storage/ClipQueries.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"
#include "storage/Sealing.h"

#include <QStringList>

namespace tovanel {

using namespace storeinternal;

namespace {

// "typeof(<column>) = 'text'" for each sealable text column, and a thumbnail that is a blob without the sealed prefix.
QString plaintextCondition()
{
    QStringList conditions;
    for (const ClipColumn column : sealableClipColumns()) {
        const QString name = clipColumnName(column);
        // In SQLite a blob never equals a text value, so without the CAST the <> would hold for
        // every thumbnail, sealed ones too.
        conditions.append(clipColumnInfo(column).type == ClipColumnInfo::Type::Blob
                ? QStringLiteral("(%1 IS NOT NULL AND typeof(%1) = 'blob' AND substr(%1, 1, %2) <> CAST('%3' AS BLOB))")
                      .arg(name)
                      .arg(kSealedPrefixLength)
                      .arg(QString::fromLatin1(sealedPrefix()))
                : QStringLiteral("typeof(%1) = 'text'").arg(name));
    }
    // Joined by OR, so the query must put parentheses around the result; otherwise its id > ?
    // would apply to the first condition alone.
    return conditions.join(QStringLiteral("\n   OR "));
}

// The rows after the cursor id that hold a sealable value in plaintext, in id order.
const QString kPlaintextRows = QStringLiteral("SELECT * FROM clip\nWHERE id > ? AND (\n   ") + plaintextCondition()
    + QStringLiteral(")\nORDER BY id\nLIMIT ?");

// Id is bound for the WHERE clause only; kSealRow does not assign it.
const ClipRowWrite kSealedColumns = ClipRowWrite::bindingOnly(sealableClipColumns() << ClipColumn::Id);
const QString kSealRow = QStringLiteral("UPDATE clip SET ")
    + clipAssignments(QStringLiteral(":"), sealableClipColumns()) + QStringLiteral("\nWHERE id = :id");

// Tally of one batch: selected minus updated is the number of rows left as they were, and
// greatestID stays empty when no row was selected.
struct Batch {
    qint64 selected = 0;
    qint64 updated = 0;
    std::optional<QString> greatestID;
};

} // namespace

StorageFuture<qint64> SQLiteHistoryStore::sealUnsealedRows(int batchSize)
{
    auto self = shared_from_this();
    auto database = m_database;
    // A size of 0 would select nothing, and as 0 < 0 is false the loop below would not end.
    batchSize = std::max(batchSize, 1);
    return ConcurrentPool::shared().submit(Priority::Utility, [self, database, batchSize]() -> StorageResult<qint64> {
        if (!self->m_sealer.key()) {
            return qint64 {0};
        }
        QString cursor;
        qint64 sealed = 0;
        qint64 untouched = 0;
        for (;;) {
            auto batch = database->pool().writeSync([&](DatabaseConnection& db) -> StorageResult<Batch> {
                auto rows = ClipQueries(db).sealedRows(kPlaintextRows, {cursor, static_cast<qint64>(batchSize)});
                if (!rows) {
                    return rows.error();
                }
                Batch result;
                result.selected = rows.value().size();
                for (const SealedClipRow& row : rows.value()) {
                    result.greatestID = row.id; // rows come in id order
                    if (row.hasUnopenableSealedValue(self->m_sealer.key())) {
                        continue; // kept as it is, so the key that sealed it can still open it later
                    }
                    // A row can hold sealed and plaintext values side by side; opening it first
                    // keeps the sealed ones from being sealed twice, since kSealRow writes them
                    // all.
                    const ClipRow plain = row.unsealed(self->m_sealer.key());
                    auto written = db.execute(kSealRow, self->m_sealer.arguments(plain, kSealedColumns));
                    if (!written) {
                        return written.error();
                    }
                    ++result.updated;
                }
                return result;
            });
            if (!batch) {
                return batch.error();
            }
            sealed += batch.value().updated;
            untouched += batch.value().selected - batch.value().updated;
            // Rows left untouched still match the query, so only the cursor keeps them from being
            // selected again in the next round.
            if (batch.value().greatestID) {
                cursor = *batch.value().greatestID;
            }
            // A short batch is the last one: with a size of 100, 100 selected rows lead to another
            // round and 40 end the loop.
            if (batch.value().selected < batchSize) {
                break;
            }
        }
        if (untouched > 0) {
            storageLog().error(QStringLiteral("sealUnsealedRows: left %1 rows untouched — sealed content did not open "
                                              "with the current key (kept for key recovery, audit 2026-07 B2-2)")
                                   .arg(untouched));
        }
        return sealed;
    });
}

} // namespace tovanel
