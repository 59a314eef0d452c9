#include "storage/ContentHash.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreStatements.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

auto pinnedBody(bool pinned, double now, QString id)
{
    return [pinned, now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(QStringLiteral("UPDATE clip SET isPinned = ?, sortOrder = CASE WHEN ? THEN sortOrder ELSE 0 "
                                         "END,\n  updatedAt = ? WHERE id = ?"),
            StatementArguments {pinned, pinned, now, id});
    };
}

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
            return SQLiteHistoryStore::bumpContentMutationStamp(db, nowSeconds());
        }
        return {};
    };
}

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
            if (!changed && db.changes() > 0) {
                changed = true;
            }
        }
        if (changed) {
            return SQLiteHistoryStore::bumpPinOrderStamp(db, nowSeconds());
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
            return bumpContentMutationStamp(db, nowSeconds());
        }
        return {};
    });
}

StorageFuture<void> SQLiteHistoryStore::setNote(const std::optional<QString>& note, const QUuid& id)
{
    return m_database->pool().write(noteBody(sealedText(note), nowSeconds(), clipIDText(id)));
}

bool SQLiteHistoryStore::setNoteSync(const std::optional<QString>& note, const QUuid& id)
{
    return finishSync(
        "setNoteSync", m_database->pool().writeSync(noteBody(sealedText(note), nowSeconds(), clipIDText(id))));
}

StorageResult<void> SQLiteHistoryStore::setContentBody(
    DatabaseConnection& db, const ContentEdit& edit, const QUuid& id, std::optional<QString>* droppedRichBlob) const
{
    const QString idText = clipIDText(id);
    const DatabaseValue editedAt = edit.editedAt ? DatabaseValue(edit.editedAt->unixSeconds()) : DatabaseValue();
    const double updatedAt = nowSeconds();

    QString hash;
    if (edit.editedAt) {
        hash = editedContentHash(edit.text, edit.kind, id);
    } else {
        hash = textContentHash(edit.text, edit.kind);
        auto other
            = db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ? AND id <> ?"), {hash, idText});
        if (!other) {
            return other.error();
        }
        if (!other.value().isNull()) {
            hash = editedContentHash(edit.text, edit.kind, id); // never merge two rows
        }
    }

    auto rich = db.fetchValue(QStringLiteral("SELECT richBlobPath FROM clip WHERE id = ?"), {idText});
    if (!rich) {
        return rich.error();
    }
    const std::optional<QString> richName = rich.value().toText();

    if (auto ran
        = db.execute(QStringLiteral("UPDATE clip SET\n"
                                    "  contentText = :contentText, kind = :kind, contentHash = :contentHash,\n"
                                    "  preview = :preview, title = :title, linkDomain = :linkDomain,\n"
                                    "  codeLanguage = :codeLanguage, lineCount = :lineCount, richBlobPath = NULL,\n"
                                    "  editedAt = :editedAt, updatedAt = :updatedAt\n"
                                    "WHERE id = :id"),
            NamedArguments {
                {":contentText", sealedText(edit.text)},
                {":kind", contentTypeRawValue(edit.kind)},
                {":contentHash", hash},
                {":preview", sealedText(edit.preview)},
                {":title", sealedText(edit.title)},
                {":linkDomain", sealedText(edit.linkDomain)},
                {":codeLanguage", sealedText(edit.codeLanguage)},
                {":lineCount", edit.lineCount},
                {":editedAt", editedAt},
                {":updatedAt", updatedAt},
                {":id", idText},
            });
        !ran) {
        return ran;
    }

    // The dropped payload goes only when no other row names it; when that cannot be read, the file stays.
    if (richName && !richName->isEmpty()) {
        auto referenced = referencedBlobNames(db, {*richName});
        if (referenced && !referenced.value().contains(*richName)) {
            *droppedRichBlob = richName;
        }
    }
    return {};
}

StorageFuture<void> SQLiteHistoryStore::setContent(const ContentEdit& edit, const QUuid& id)
{
    auto self = shared_from_this();
    auto dropped = std::make_shared<std::optional<QString>>();
    return m_database->pool().write(
        [self, edit, id, dropped](DatabaseConnection& db) { return self->setContentBody(db, edit, id, dropped.get()); },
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
