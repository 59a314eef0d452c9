/*
 * Changes existing clips: pin state, pin order, use count, note and content. For most operations a
 * small builder function returns the write body, which the asynchronous method passes to write and
 * its Sync twin to writeSync, so both run the same SQL. Ids, times and sealed notes are prepared
 * on the calling thread and captured by value, so a queued body does not depend on the caller's
 * arguments. Uses and order changes also move a stamp in HistoryMeta, but only when a row was
 * touched.
 */
#include "storage/ClipWrites.h"
#include "storage/HistoryMeta.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

// Unpinning resets sortOrder to 0 while pinning keeps it: a row at 3 stays at 3 when pinned and
// drops to 0 when unpinned. `pinned` is bound twice, once for the flag and once for the CASE. An
// unknown id matches no row and still counts as success.
auto pinnedBody(bool pinned, double now, QString id)
{
    return [pinned, now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(QStringLiteral("UPDATE clip SET isPinned = ?, sortOrder = CASE WHEN ? THEN sortOrder ELSE 0 "
                                         "END,\n  updatedAt = ? WHERE id = ?"),
            StatementArguments {pinned, pinned, now, id});
    };
}

// With moveToTop, max() keeps the time from going backwards: a row at 200 marked with 150 stays at
// 200, yet its copyCount still rises by one. Without moveToTop, `at` is not used and the row keeps
// its time.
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
        // changes() reports on the latest statement, so it has to be read before the stamp is
        // written. An id that matches no row leaves the stamp alone.
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    };
}

// Each id gets its list position as sortOrder. For A, B, C stored at 0, 2, 1, A is skipped, B
// becomes 1 and C becomes 2. An id listed twice ends at its later position.
auto pinnedOrderBody(QStringList ids)
{
    return [ids = std::move(ids)](DatabaseConnection& db) -> StorageResult<void> {
        bool changed = false;
        for (qsizetype position = 0; position < ids.size(); ++position) {
            const double order = static_cast<double>(position);
            // SQLite counts a matched row as changed even if the value stays the same. The
            // `sortOrder <> ?` test keeps such rows out, so saving an unchanged order does not
            // move the stamp.
            if (auto ran = db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ? AND sortOrder <> ?"),
                    StatementArguments {order, ids.at(position), order});
                !ran) {
                return ran;
            }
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

// Renumbers the pinned rows from 0, newest firstCopiedAt first: times 100, 300, 200 get 2, 0, 1.
// Equal times are ordered by id, which makes the result repeatable. The UPDATE does not compare
// old and new positions, so the stamp moves whenever a pinned row exists.
StorageFuture<void> SQLiteHistoryStore::normalizePinnedOrder()
{
    return m_database->pool().write([](DatabaseConnection& db) -> StorageResult<void> {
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

// The note is sealed before the write is queued, so the body carries the column value ready to
// store and needs no sealer.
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
    // Shared by the two steps of the write: the body fills in the name of a blob file the edit no
    // longer needs, and the completion step reads it. It stays empty when no file is dropped, and
    // then nothing is removed.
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

bool SQLiteHistoryStore::setContentSync(const ContentEdit& edit, const QUuid& id)
{
    auto future = setContent(edit, id);
    future.waitForFinished();
    return finishSync("setContentSync", future.result());
}

} // namespace tovanel
