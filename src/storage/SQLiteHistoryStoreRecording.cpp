/*
 * Hands clip writes to the pool's writer: single copies, migrated rows in batches, and OCR text.
 * What a queued write needs is captured by value, and where the sealer is used later the closure
 * holds the store through shared_from_this, so the store must be owned by a shared_ptr. The OCR
 * setters seal the text first and share one write body, which also moves the content stamp.
 */
#include "storage/ClipWrites.h"
#include "storage/HistoryMeta.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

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

StorageFuture<qint64> SQLiteHistoryStore::insertMigrated(const QList<MigratedClip>& rows, int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::Utility, [self, rows, batchSize]() -> StorageResult<qint64> {
        qint64 inserted = 0;
        // At least 1, or start would not advance and the loop would not end. With 2500 rows and a
        // size of 1000 the batches start at 0, 1000 and 2000, the last holding 500.
        const qsizetype size = std::max(batchSize, 1);
        for (qsizetype start = 0; start < rows.size(); start += size) {
            const QList<MigratedClip> batch = rows.mid(start, size);
            auto count = self->m_database->pool().writeSync(
                [&](DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).insertMigrated(batch); });
            // Batches before the failed one have been through their own write already; their count
            // is not returned.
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
        // changes() counts the rows the UPDATE matched, even if the text stays the same; an
        // unknown id gives 0 and leaves the stamp alone.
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

} // namespace tovanel
