/*
 * Carries out the store's changes to the clip table on the pool's writer. Many setters come as a
 * pair, a future and a Sync form that ends in finishSync, and share a body from the anonymous
 * namespaces, so both run the same SQL. Some bodies also move a HistoryMeta stamp, but only after
 * a statement has changed a row. Migration and sealing run on the shared background pool and give
 * the writer one batch at a time.
 */
#include "storage/ClipWrites.h"
#include "storage/HistoryMeta.h"
#include "storage/HistoryMigration.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

DatabaseValue confidenceValue(const std::optional<OCRConfidence>& confidence)
{
    return confidence ? DatabaseValue(ocrConfidenceRawValue(*confidence)) : DatabaseValue();
}

} // namespace

StorageFuture<QUuid> SQLiteHistoryStore::recordCopy(const ProcessedClip& clip)
{
    auto self = shared_from_this();
    return m_database->pool().write(
        [self, clip](DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).record(clip); });
}

// Splits the rows over separate writeSync calls, so the writer is not held for the whole import.
// An error ends it at once: later batches are not tried, and the count from earlier ones is not
// returned.
StorageFuture<qint64> SQLiteHistoryStore::insertMigrated(const QList<MigratedClip>& rows, int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::Utility, [self, rows, batchSize]() -> StorageResult<qint64> {
        qint64 inserted = 0;
        // Keeps the step positive, or the loop would stay on the same start.
        const qsizetype size = std::max(batchSize, 1);
        for (qsizetype start = 0; start < rows.size(); start += size) {
            const QList<MigratedClip> batch = rows.mid(start, size);
            auto count = self->m_database->pool().writeSync(
                [&](DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).insertMigrated(batch); });
            if (!count) {
                return count.error();
            }
            inserted += count.value();
        }
        return inserted;
    });
}

namespace {

// Expects the arguments in placeholder order: text, confidence, id. The stamp moves in the same
// body as the UPDATE, and a failed UPDATE returns before it.
auto ocrTextBody(StatementArguments arguments)
{
    return [arguments = std::move(arguments)](DatabaseConnection& db) -> StorageResult<void> {
        if (auto ran
            = db.execute(QStringLiteral("UPDATE clip SET ocrText = ?, ocrConfidence = ? WHERE id = ?"), arguments);
            !ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    };
}

} // namespace

StorageFuture<void> SQLiteHistoryStore::setOCRText(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return m_database->pool().write(
        ocrTextBody({m_sealer.sealedText(text), confidenceValue(confidence), clipIDText(id)}));
}

bool SQLiteHistoryStore::setOCRTextSync(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return finishSync("setOCRTextSync",
        m_database->pool().writeSync(
            ocrTextBody({m_sealer.sealedText(text), confidenceValue(confidence), clipIDText(id)})));
}

StorageFuture<void> SQLiteHistoryStore::upsertEntry(const ClipboardEntry& entry)
{
    auto self = shared_from_this();
    // The row is derived on the writer (an image's facts come from its blob file), in submission order.
    return m_database->pool().write([self, entry](DatabaseConnection& db) {
        return ClipWrites(db, self->m_sealer).upsert(migratedClipFromEntry(entry, self->m_blobStore).clip);
    });
}

// Unlike upsertEntry, derives the row on the calling thread, before the writer is asked, so the
// writer is not kept busy with that part.
bool SQLiteHistoryStore::upsertEntrySync(const ClipboardEntry& entry)
{
    const MigratedClip clip = migratedClipFromEntry(entry, m_blobStore).clip;
    return finishSync("upsertEntrySync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).upsert(clip); }));
}

StorageFuture<qint64> SQLiteHistoryStore::sealUnsealedRows(int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(
        Priority::Utility, [self, batchSize]() { return self->sealUnsealedRowsBlocking(batchSize); });
}

// Looks for plaintext first, then seals batch by batch, with greatestID moving the cursor on.
// Returns the number of rows updated; with no key or no plaintext that is 0 and the writer is not
// used.
StorageResult<qint64> SQLiteHistoryStore::sealUnsealedRowsBlocking(int batchSize)
{
    batchSize = std::max(batchSize, 1);
    if (!m_sealer.key()) {
        return qint64 {0};
    }
    // Looking for plaintext rows on a reader first keeps the writer free for captures while a history that is sealed
    // already (every launch but the first with a key) is read through once.
    auto plaintext
        = m_database->pool().readSync([&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).hasPlaintext(); });
    m_database->pool().releaseIdleReaderMemory();
    // Only a clear no ends the work here. If the search itself failed, the pass still runs and
    // returns its own error if a write fails too.
    if (plaintext && !plaintext.value()) {
        return qint64 {0};
    }
    QString cursor;
    qint64 sealed = 0;
    qint64 untouched = 0;
    // Asked between batches, so a stop lets the current batch finish and still returns the count
    // so far.
    while (!maintenanceStopped()) {
        auto batch = m_database->pool().writeSync(
            [&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).sealPlaintext(cursor, batchSize); });
        if (!batch) {
            return batch.error();
        }
        sealed += batch.value().updated;
        // With 100 rows selected and 97 updated, 3 are added here; they go to the log, not into
        // the result.
        untouched += batch.value().selected - batch.value().updated;
        if (batch.value().greatestID) {
            cursor = *batch.value().greatestID;
        }
        if (batch.value().selected < batchSize) {
            break;
        }
    }
    if (untouched > 0) {
        storageLog().error(QStringLiteral("sealUnsealedRows: left %1 rows untouched — sealed content did not open "
                                          "with the current key (kept for key recovery, audit 2026-07 B2-2)")
                               .arg(untouched));
    }
    // The pass went through every row on the writer; its cache is refilled by later writes only as they need.
    m_database->pool().releaseWriterMemory();
    return sealed;
}

namespace {

// Unpinning resets sortOrder to 0, pinning keeps it. The flag is bound twice, once as the new
// value and once for the CASE.
auto pinnedBody(bool pinned, double now, QString id)
{
    return [pinned, now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(QStringLiteral("UPDATE clip SET isPinned = ?, sortOrder = CASE WHEN ? THEN sortOrder ELSE 0 "
                                         "END,\n  updatedAt = ? WHERE id = ?"),
            StatementArguments {pinned, pinned, now, id});
    };
}

// Counts one more use, and touches lastCopiedAt only when moveToTop is set. The two-argument max
// keeps that time from going back: with 500 stored and 450 passed it stays 500, while copyCount
// still rises by 1.
auto markUsedBody(QString id, double at, bool moveToTop)
{
    return [id = std::move(id), at, moveToTop](DatabaseConnection& db) -> StorageResult<void> {
        auto ran = moveToTop
            ? db.execute(
                QStringLiteral(
                    "UPDATE clip SET lastCopiedAt = max(lastCopiedAt, ?), copyCount = copyCount + 1 WHERE id = ?"),
                StatementArguments {at, id})
            : db.execute(
                QStringLiteral("UPDATE clip SET copyCount = copyCount + 1 WHERE id = ?"), StatementArguments {id});
        if (!ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    };
}

// Gives each id its list position as sortOrder. For A, B, C stored as 0, 2, 1, A is left alone, B
// becomes 1 and C becomes 2. An id without a row still uses up its position, and of a repeated id
// the last position stands.
auto pinnedOrderBody(QStringList ids)
{
    return [ids = std::move(ids)](DatabaseConnection& db) -> StorageResult<void> {
        bool changed = false;
        for (qsizetype position = 0; position < ids.size(); ++position) {
            const double order = static_cast<double>(position);
            if (auto ran = db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ? AND sortOrder <> ?"),
                    StatementArguments {order, ids.at(position), order});
                !ran) {
                return ran;
            }
            // changes() speaks of the latest statement alone, so it is read after each UPDATE. The
            // <> test in the SQL keeps rows already in place from counting.
            if (!changed && db.changes() > 0) {
                changed = true;
            }
        }
        if (changed) {
            return HistoryMeta(db).bumpPinOrderStamp(nowSeconds());
        }
        return {};
    };
}

auto noteBody(DatabaseValue note, double now, QString id)
{
    return [note = std::move(note), now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(
            QStringLiteral("UPDATE clip SET note = ?, updatedAt = ? WHERE id = ?"), StatementArguments {note, now, id});
    };
}

} // namespace

// The time is taken when the call is made, not when the writer gets to it, so updatedAt shows the
// moment of the request.
StorageFuture<void> SQLiteHistoryStore::setPinned(bool pinned, const QUuid& id)
{
    return m_database->pool().write(pinnedBody(pinned, nowSeconds(), clipIDText(id)));
}

bool SQLiteHistoryStore::setPinnedSync(bool pinned, const QUuid& id)
{
    return finishSync("setPinnedSync", m_database->pool().writeSync(pinnedBody(pinned, nowSeconds(), clipIDText(id))));
}

StorageFuture<void> SQLiteHistoryStore::markUsed(const QUuid& id, Timestamp at, bool moveToTop)
{
    return m_database->pool().write(markUsedBody(clipIDText(id), at.unixSeconds(), moveToTop));
}

bool SQLiteHistoryStore::markUsedSync(const QUuid& id, Timestamp at, bool moveToTop)
{
    return finishSync(
        "markUsedSync", m_database->pool().writeSync(markUsedBody(clipIDText(id), at.unixSeconds(), moveToTop)));
}

StorageFuture<void> SQLiteHistoryStore::setPinnedOrder(const QList<QUuid>& ids)
{
    // Nothing to order: answer at once without queueing an empty write.
    if (ids.isEmpty()) {
        return QtFuture::makeReadyFuture(StorageResult<void>());
    }
    return m_database->pool().write(pinnedOrderBody(clipIDTexts(ids)));
}

bool SQLiteHistoryStore::setPinnedOrderSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    return finishSync("setPinnedOrderSync", m_database->pool().writeSync(pinnedOrderBody(clipIDTexts(ids))));
}

// Renumbers the pinned clips from 0, the latest firstCopiedAt first, replacing the order set
// before. Times 300, 200 and 100 get 0, 1 and 2; equal times are decided by id, so the result is
// definite.
StorageFuture<void> SQLiteHistoryStore::normalizePinnedOrder()
{
    return m_database->pool().write([](DatabaseConnection& db) -> StorageResult<void> {
        // ROW_NUMBER starts at 1, hence the minus 1. The last WHERE is needed: an unpinned row is
        // not in ranked, and the subquery would give it a NULL sortOrder.
        if (auto ran = db.execute(
                QStringLiteral("WITH ranked AS (\n"
                               "  SELECT id, (ROW_NUMBER() OVER (ORDER BY firstCopiedAt DESC, id DESC) - 1) AS rn\n"
                               "  FROM clip WHERE isPinned = 1\n"
                               ")\n"
                               "UPDATE clip SET sortOrder = (SELECT rn FROM ranked WHERE ranked.id = clip.id)\n"
                               "WHERE isPinned = 1"));
            !ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    });
}

StorageFuture<void> SQLiteHistoryStore::setNote(const std::optional<QString>& note, const QUuid& id)
{
    return m_database->pool().write(noteBody(m_sealer.sealedText(note), nowSeconds(), clipIDText(id)));
}

bool SQLiteHistoryStore::setNoteSync(const std::optional<QString>& note, const QUuid& id)
{
    return finishSync(
        "setNoteSync", m_database->pool().writeSync(noteBody(m_sealer.sealedText(note), nowSeconds(), clipIDText(id))));
}

StorageFuture<void> SQLiteHistoryStore::setContent(const ContentEdit& edit, const QUuid& id)
{
    auto self = shared_from_this();
    // Shared by both callbacks, which may run after this function has returned: the write body
    // fills in the name of a file the edit released, and the second callback, which gets the
    // body's result, removes that file.
    auto dropped = std::make_shared<std::optional<QString>>();
    return m_database->pool().write(
        [self, edit, id, dropped](
            DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).setContent(edit, id, dropped.get()); },
        [self, dropped](const StorageResult<void>&) {
            if (*dropped) {
                self->m_blobStore.removeFiles({**dropped});
            }
        });
}

// Waits on the future form, so the file removal stays in one place; the caller is blocked until
// the future has finished.
bool SQLiteHistoryStore::setContentSync(const ContentEdit& edit, const QUuid& id)
{
    auto future = setContent(edit, id);
    future.waitForFinished();
    return finishSync("setContentSync", future.result());
}

} // namespace tovanel
