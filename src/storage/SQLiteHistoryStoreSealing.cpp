#include "storage/SQLiteHistoryStore.h"
#include "storage/SQLiteHistoryStoreSupport.h"

namespace tovanel {

using namespace storeinternal;

namespace {

const QString kPlaintextRows = QStringLiteral("SELECT * FROM clip\n"
                                              "WHERE id > ? AND (\n"
                                              "   typeof(contentText) = 'text' OR typeof(preview) = 'text'\n"
                                              "   OR typeof(ocrText) = 'text' OR typeof(title) = 'text'\n"
                                              "   OR typeof(note) = 'text' OR typeof(linkDomain) = 'text'\n"
                                              "   OR typeof(codeLanguage) = 'text' OR typeof(sourceApp) = 'text'\n"
                                              "   OR typeof(sourceBundleID) = 'text'\n"
                                              "   OR (thumbnailData IS NOT NULL AND typeof(thumbnailData) = 'blob'\n"
                                              "       AND substr(thumbnailData, 1, 5) <> CAST('TVNS1' AS BLOB)))\n"
                                              "ORDER BY id\n"
                                              "LIMIT ?");

const QString kSealRow = QStringLiteral("UPDATE clip SET contentText = :contentText, preview = :preview,\n"
                                        "  ocrText = :ocrText, title = :title, note = :note,\n"
                                        "  linkDomain = :linkDomain, codeLanguage = :codeLanguage,\n"
                                        "  sourceApp = :sourceApp, sourceBundleID = :sourceBundleID,\n"
                                        "  thumbnailData = :thumbnailData\n"
                                        "WHERE id = :id");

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
    batchSize = std::max(batchSize, 1);
    return ConcurrentPool::shared().submit(Priority::Utility, [self, database, batchSize]() -> StorageResult<qint64> {
        if (!self->m_atRestKey) {
            return qint64 {0};
        }
        QString cursor;
        qint64 sealed = 0;
        qint64 untouched = 0;
        for (;;) {
            auto batch = database->pool().writeSync([&](DatabaseConnection& db) -> StorageResult<Batch> {
                auto rows = fetchSealedRows(db, kPlaintextRows, {cursor, static_cast<qint64>(batchSize)});
                if (!rows) {
                    return rows.error();
                }
                Batch result;
                result.selected = rows.value().size();
                for (const SealedClipRow& row : rows.value()) {
                    result.greatestID = row.id; // rows come in id order
                    if (row.hasUnopenableSealedValue(self->m_atRestKey)) {
                        continue; // kept as it is, so the key that sealed it can still open it later
                    }
                    const ClipRow plain = row.unsealed(self->m_atRestKey);
                    auto written = db.execute(kSealRow,
                        NamedArguments {
                            {":contentText", self->sealedText(plain.contentText)},
                            {":preview", self->sealedText(plain.preview)},
                            {":ocrText", self->sealedText(plain.ocrText)},
                            {":title", self->sealedText(plain.title)},
                            {":note", self->sealedText(plain.note)},
                            {":linkDomain", self->sealedText(plain.linkDomain)},
                            {":codeLanguage", self->sealedText(plain.codeLanguage)},
                            {":sourceApp", self->sealedText(plain.sourceApp)},
                            {":sourceBundleID", self->sealedText(plain.sourceBundleID)},
                            {":thumbnailData", self->sealedData(plain.thumbnailData)},
                            {":id", row.id},
                        });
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
        return sealed;
    });
}

} // namespace tovanel
