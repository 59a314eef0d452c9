#include "platform/ConcurrentPool.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/Sealing.h"

#include <algorithm>

namespace tovanel {

namespace {

const QString kPageColumns = QStringLiteral(
    "id, kind, contentText, preview, ocrText, ocrConfidence, contentHash, blobPath, richBlobPath, "
    "CASE WHEN blobPath IS NULL THEN thumbnailData END AS thumbnailData, title, note, linkDomain, codeLanguage, "
    "lineCount, pixelWidth, pixelHeight, imageFormat, sourceApp, sourceBundleID, firstCopiedAt, lastCopiedAt, "
    "updatedAt, editedAt, copyCount, byteSize, isPinned, isPrivate, isPreviewOnly, cloudState, cloudRef, sortOrder");

// Above this many rows (with a key to open values with) a page is decoded in parallel chunks.
constexpr qsizetype kParallelDecodeThreshold = 4096;
constexpr qsizetype kDecodeChunkSize = 8192;

} // namespace

StorageFuture<QList<ClipboardEntry>> SQLiteHistoryStore::loadPage(int limit)
{
    const QString sql = QStringLiteral("SELECT ") + kPageColumns
        + QStringLiteral(" FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC LIMIT ?");
    const std::optional<QByteArray> key = m_atRestKey;
    auto database = m_database;
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [database, sql, key, limit]() -> StorageResult<QList<ClipboardEntry>> {
            auto rows = database->pool().readSync([&](DatabaseConnection& db) -> StorageResult<QList<SealedClipRow>> {
                auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
                if (!count) {
                    return count.error();
                }
                const qint64 expected = std::min<qint64>(count.value().toInteger().value_or(0), std::max(limit, 0));
                return fetchSealedRows(db, sql, {static_cast<qint64>(limit)}, static_cast<qsizetype>(expected));
            });
            if (!rows) {
                return rows.error();
            }
            const QList<SealedClipRow>& page = rows.value();
            if (!key || page.size() <= kParallelDecodeThreshold) {
                return decodeSealedClipRows(page, key);
            }
            // Opening sealed values dominates a large load: decode consecutive chunks in parallel and concatenate
            // them in chunk order, so the result is exactly the one-pass result.
            const qsizetype chunkCount = (page.size() + kDecodeChunkSize - 1) / kDecodeChunkSize;
            std::vector<QList<ClipboardEntry>> chunks(static_cast<size_t>(chunkCount));
            ConcurrentPool::shared().parallelFor(static_cast<int>(chunkCount), [&](int chunk) {
                const qsizetype start = chunk * kDecodeChunkSize;
                const qsizetype length = std::min(kDecodeChunkSize, page.size() - start);
                chunks[static_cast<size_t>(chunk)] = decodeSealedClipRows(page.mid(start, length), key);
            });
            QList<ClipboardEntry> entries;
            entries.reserve(page.size());
            for (auto& chunk : chunks) {
                entries.append(std::move(chunk));
            }
            return entries;
        });
}

StorageFuture<std::optional<QByteArray>> SQLiteHistoryStore::loadThumbnail(const QUuid& id)
{
    const QString idText = clipIDText(id);
    const std::optional<QByteArray> key = m_atRestKey;
    return m_database->pool().read([idText, key](DatabaseConnection& db) -> StorageResult<std::optional<QByteArray>> {
        auto value = db.fetchValue(QStringLiteral("SELECT thumbnailData FROM clip WHERE id = ?"), {idText});
        if (!value) {
            return value.error();
        }
        const QByteArray* blob = value.value().blob();
        if (!blob) {
            return std::optional<QByteArray>();
        }
        return openSealedData(*blob, key);
    });
}

StorageResult<std::optional<ClipboardEntry>> SQLiteHistoryStore::loadEntrySync(
    DatabaseConnection& db, const QString& id, const std::optional<QByteArray>& key)
{
    auto rows = fetchSealedRows(db, QStringLiteral("SELECT * FROM clip WHERE id = ?"), {id});
    if (!rows) {
        return rows.error();
    }
    if (rows.value().isEmpty()) {
        return std::optional<ClipboardEntry>();
    }
    return std::optional<ClipboardEntry>(rows.value().first().unsealed(key).toClipboardEntry());
}

StorageResult<QSet<QUuid>> SQLiteHistoryStore::allClipIDs(DatabaseConnection& db)
{
    QSet<QUuid> ids;
    auto ran = db.forEachRow(QStringLiteral("SELECT id FROM clip"), {}, [&](const Statement& row) {
        if (const auto id = parseClipID(row.text(0))) {
            ids.insert(*id);
        }
    });
    if (!ran) {
        return ran.error();
    }
    return ids;
}

StorageResult<QSet<QString>> SQLiteHistoryStore::allContentHashes(DatabaseConnection& db)
{
    QSet<QString> hashes;
    auto ran = db.forEachRow(
        QStringLiteral("SELECT contentHash FROM clip"), {}, [&](const Statement& row) { hashes.insert(row.text(0)); });
    if (!ran) {
        return ran.error();
    }
    return hashes;
}

StorageResult<std::optional<ClipboardEntry>> SQLiteHistoryStore::loadEntryBlocking(const QUuid& id)
{
    const QString idText = clipIDText(id);
    return m_database->pool().readSync([&](DatabaseConnection& db) { return loadEntrySync(db, idText, m_atRestKey); });
}

StorageResult<QSet<QUuid>> SQLiteHistoryStore::allClipIDsBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return allClipIDs(db); });
}

StorageResult<QSet<QString>> SQLiteHistoryStore::allContentHashesBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return allContentHashes(db); });
}

} // namespace tovanel
