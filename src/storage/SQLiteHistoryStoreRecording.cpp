#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

// One row per content hash: a repeated copy refreshes the row that holds it.
const QString kRecordCopy = QStringLiteral(
    "INSERT INTO clip\n"
    "  (id, kind, contentText, preview, ocrText, ocrConfidence, contentHash, blobPath, richBlobPath,\n"
    "   thumbnailData, title, note, linkDomain, codeLanguage, lineCount, pixelWidth,\n"
    "   pixelHeight, imageFormat, sourceApp, sourceBundleID, firstCopiedAt, lastCopiedAt,\n"
    "   updatedAt, copyCount, byteSize, isPinned, isPrivate, isPreviewOnly, cloudState, cloudRef)\n"
    "VALUES\n"
    "  (:id, :kind, :contentText, :preview, :ocrText, :ocrConfidence, :contentHash, :blobPath, :richBlobPath,\n"
    "   :thumbnailData, :title, :note, :linkDomain, :codeLanguage, :lineCount, :pixelWidth,\n"
    "   :pixelHeight, :imageFormat, :sourceApp, :sourceBundleID, :firstCopiedAt, :lastCopiedAt,\n"
    "   :updatedAt, 1, :byteSize, 0, :isPrivate, :isPreviewOnly, 'none', NULL)\n"
    "ON CONFLICT(contentHash) DO UPDATE SET\n"
    "  lastCopiedAt = max(clip.lastCopiedAt, excluded.lastCopiedAt),\n"
    "  copyCount = clip.copyCount + 1,\n"
    "  blobPath = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.blobPath ELSE clip.blobPath END,\n"
    "  -- A re-copied text with an image carries a rich payload but no image blob: the freshest payload wins.\n"
    "  richBlobPath = CASE WHEN excluded.richBlobPath IS NOT NULL THEN excluded.richBlobPath ELSE clip.richBlobPath "
    "END,\n"
    "  thumbnailData = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.thumbnailData ELSE clip.thumbnailData "
    "END,\n"
    "  isPreviewOnly = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.isPreviewOnly ELSE clip.isPreviewOnly "
    "END,\n"
    "  -- A row that adopts another blob must describe that image (sizes, format, byte count for pruning).\n"
    "  pixelWidth = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.pixelWidth ELSE clip.pixelWidth END,\n"
    "  pixelHeight = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.pixelHeight ELSE clip.pixelHeight END,\n"
    "  imageFormat = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.imageFormat ELSE clip.imageFormat END,\n"
    "  byteSize = CASE WHEN excluded.blobPath IS NOT NULL THEN excluded.byteSize ELSE clip.byteSize END");

const QString kInsertMigrated = QStringLiteral(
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
    "ON CONFLICT(contentHash) DO NOTHING");

DatabaseValue confidenceValue(const std::optional<OCRConfidence>& confidence)
{
    return confidence ? DatabaseValue(ocrConfidenceRawValue(*confidence)) : DatabaseValue();
}

} // namespace

StorageFuture<QUuid> SQLiteHistoryStore::recordCopy(const ProcessedClip& clip)
{
    auto self = shared_from_this();
    return m_database->pool().write([self, clip](DatabaseConnection& db) -> StorageResult<QUuid> {
        const NamedArguments arguments {
            {":id", clipIDText(clip.id)},
            {":kind", contentTypeRawValue(clip.kind)},
            {":contentText", self->sealedText(clip.contentText)},
            {":preview", self->sealedText(clip.preview)},
            {":ocrText", self->sealedText(clip.ocrText)},
            {":ocrConfidence", confidenceValue(clip.ocrConfidence)},
            {":contentHash", clip.contentHash},
            {":blobPath", clip.blobPath},
            {":richBlobPath", clip.richBlobPath},
            {":thumbnailData", self->sealedData(clip.thumbnailData)},
            {":title", self->sealedText(clip.title)},
            {":note", self->sealedText(clip.note)},
            {":linkDomain", self->sealedText(clip.linkDomain)},
            {":codeLanguage", self->sealedText(clip.codeLanguage)},
            {":lineCount", clip.lineCount},
            {":pixelWidth", clip.pixelWidth},
            {":pixelHeight", clip.pixelHeight},
            {":imageFormat", clip.imageFormat},
            {":sourceApp", self->sealedText(clip.sourceApp)},
            {":sourceBundleID", self->sealedText(clip.sourceBundleID)},
            {":firstCopiedAt", clip.firstCopiedAt.unixSeconds()},
            {":lastCopiedAt", clip.lastCopiedAt.unixSeconds()},
            {":updatedAt", clip.lastCopiedAt.unixSeconds()},
            {":byteSize", clip.byteSize},
            {":isPrivate", clip.isPrivate},
            {":isPreviewOnly", clip.isPreviewOnly},
        };
        if (auto inserted = db.execute(kRecordCopy, arguments); !inserted) {
            return inserted.error();
        }
        if (auto stamped = bumpContentMutationStamp(db, nowSeconds()); !stamped) {
            return stamped.error();
        }
        auto holder = db.fetchValue(QStringLiteral("SELECT id FROM clip WHERE contentHash = ?"), {clip.contentHash});
        if (!holder) {
            return holder.error();
        }
        if (const auto text = holder.value().toText()) {
            if (const auto id = parseClipID(*text)) {
                return *id;
            }
        }
        return clip.id;
    });
}

StorageFuture<qint64> SQLiteHistoryStore::insertMigrated(const QList<MigratedClip>& rows, int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::Utility, [self, rows, batchSize]() -> StorageResult<qint64> {
        qint64 inserted = 0;
        const qsizetype size = std::max(batchSize, 1);
        for (qsizetype start = 0; start < rows.size(); start += size) {
            const QList<MigratedClip> batch = rows.mid(start, size);
            auto count = self->m_database->pool().writeSync([&](DatabaseConnection& db) -> StorageResult<qint64> {
                qint64 changed = 0;
                for (const MigratedClip& clip : batch) {
                    if (auto ran = db.execute(kInsertMigrated, self->fullRowArguments(clip)); !ran) {
                        return ran.error();
                    }
                    changed += db.changes();
                }
                if (changed > 0) {
                    if (auto stamped = bumpContentMutationStamp(db, nowSeconds()); !stamped) {
                        return stamped.error();
                    }
                }
                return changed;
            });
            if (!count) {
                return count.error();
            }
            inserted += count.value();
        }
        return inserted;
    });
}

namespace {

auto ocrTextBody(StatementArguments arguments)
{
    return [arguments = std::move(arguments)](DatabaseConnection& db) -> StorageResult<void> {
        if (auto ran
            = db.execute(QStringLiteral("UPDATE clip SET ocrText = ?, ocrConfidence = ? WHERE id = ?"), arguments);
            !ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return SQLiteHistoryStore::bumpContentMutationStamp(db, nowSeconds());
        }
        return {};
    };
}

} // namespace

StorageFuture<void> SQLiteHistoryStore::setOCRText(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return m_database->pool().write(ocrTextBody({sealedText(text), confidenceValue(confidence), clipIDText(id)}));
}

bool SQLiteHistoryStore::setOCRTextSync(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return finishSync("setOCRTextSync",
        m_database->pool().writeSync(ocrTextBody({sealedText(text), confidenceValue(confidence), clipIDText(id)})));
}

} // namespace tovanel
