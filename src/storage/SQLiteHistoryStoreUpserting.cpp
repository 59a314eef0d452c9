#include "storage/HistoryMigration.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

const QString kUpsert = QStringLiteral(
    "INSERT INTO clip\n"
    "  (id, kind, contentText, preview, ocrText, ocrConfidence, contentHash, blobPath, richBlobPath,\n"
    "   thumbnailData, title, note, linkDomain, codeLanguage, lineCount, pixelWidth, pixelHeight,\n"
    "   imageFormat, sourceApp, sourceBundleID, firstCopiedAt, lastCopiedAt, updatedAt, editedAt,\n"
    "   copyCount, byteSize, isPinned, isPrivate, isPreviewOnly, cloudState, cloudRef)\n"
    "VALUES\n"
    "  (:id, :kind, :contentText, :preview, :ocrText, :ocrConfidence, :contentHash, :blobPath, :richBlobPath,\n"
    "   :thumbnailData, :title, :note, :linkDomain, :codeLanguage, :lineCount, :pixelWidth,\n"
    "   :pixelHeight, :imageFormat, :sourceApp, :sourceBundleID, :firstCopiedAt, :lastCopiedAt,\n"
    "   :updatedAt, :editedAt, :copyCount, :byteSize, :isPinned, :isPrivate, :isPreviewOnly, 'none', NULL)\n"
    "ON CONFLICT(id) DO UPDATE SET\n"
    "  kind = excluded.kind, contentText = excluded.contentText, preview = excluded.preview,\n"
    "  ocrText = excluded.ocrText, ocrConfidence = excluded.ocrConfidence,\n"
    "  contentHash = excluded.contentHash, blobPath = excluded.blobPath, richBlobPath = excluded.richBlobPath,\n"
    "  thumbnailData = excluded.thumbnailData, title = excluded.title, note = excluded.note,\n"
    "  linkDomain = excluded.linkDomain, codeLanguage = excluded.codeLanguage,\n"
    "  lineCount = excluded.lineCount, pixelWidth = excluded.pixelWidth,\n"
    "  pixelHeight = excluded.pixelHeight, imageFormat = excluded.imageFormat,\n"
    "  sourceApp = excluded.sourceApp, sourceBundleID = excluded.sourceBundleID,\n"
    "  firstCopiedAt = excluded.firstCopiedAt, lastCopiedAt = excluded.lastCopiedAt,\n"
    "  updatedAt = excluded.updatedAt, editedAt = excluded.editedAt,\n"
    "  copyCount = excluded.copyCount, byteSize = excluded.byteSize,\n"
    "  isPinned = excluded.isPinned, isPrivate = excluded.isPrivate,\n"
    "  isPreviewOnly = excluded.isPreviewOnly");

} // namespace

StorageResult<void> SQLiteHistoryStore::upsertBody(DatabaseConnection& db, const MigratedClip& clip) const
{
    // Content another row already holds (copied again after a deletion) wins: the item yields to it.
    auto other = db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ? AND id <> ?"),
        {clip.contentHash, clipIDText(clip.id)});
    if (!other) {
        return other.error();
    }
    if (!other.value().isNull()) {
        return {};
    }
    if (auto ran = db.execute(kUpsert, fullRowArguments(clip)); !ran) {
        return ran;
    }
    if (db.changes() > 0) {
        return bumpContentMutationStamp(db, nowSeconds());
    }
    return {};
}

StorageFuture<void> SQLiteHistoryStore::upsertEntry(const ClipboardEntry& entry)
{
    auto self = shared_from_this();
    // The row is derived on the writer (an image's facts come from its blob file), in submission order.
    return m_database->pool().write([self, entry](DatabaseConnection& db) {
        return self->upsertBody(db, migratedClipFromEntry(entry, self->m_blobStore).clip);
    });
}

bool SQLiteHistoryStore::upsertEntrySync(const ClipboardEntry& entry)
{
    const MigratedClip clip = migratedClipFromEntry(entry, m_blobStore).clip;
    return finishSync(
        "upsertEntrySync", m_database->pool().writeSync([&](DatabaseConnection& db) { return upsertBody(db, clip); }));
}

} // namespace tovanel
