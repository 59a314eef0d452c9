#include "storage/SQLiteHistoryStore.h"

#include "storage/DataDirectory.h"
#include "storage/DatabaseFiles.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/SQLiteHistoryStoreSupport.h"
#include "storage/Sealing.h"

#include <QFileInfo>

namespace tovanel {

using namespace storeinternal;

SQLiteHistoryStore::SQLiteHistoryStore(std::shared_ptr<AppDatabase> database, BlobStore blobStore,
    std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey, QString databasePath)
    : m_database(std::move(database))
    , m_blobStore(std::move(blobStore))
    , m_atRestKey(std::move(atRestKey))
    , m_fileKey(std::move(fileKey))
    , m_databasePath(std::move(databasePath))
{ }

SQLiteHistoryStore::~SQLiteHistoryStore() = default;

StorageResult<std::shared_ptr<SQLiteHistoryStore>> SQLiteHistoryStore::create(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey)
{
    // An encryption that a crash interrupted left its partial export behind; no encryption runs before this point.
    const QString directory = QFileInfo(databasePath).absolutePath();
    if (const QStringList leftovers = removeInterruptedEncryptionFiles(directory); !leftovers.isEmpty()) {
        storageLog().notice(QStringLiteral("storage: removed what an interrupted encryption left: %1")
                                .arg(leftovers.join(QStringLiteral(", "))));
    }
    std::optional<StorageError> encryptionFailure;
    if (fileKey && isPlaintextSQLiteFile(databasePath)) {
        if (auto encrypted = encryptPlaintextStore(databasePath, *fileKey); !encrypted) {
            // The history stays usable as a plaintext file, but the user asked for an encrypted one: say so loudly
            // and let the caller report it.
            storageLog().failed(QStringLiteral("encryptPlaintextStore"), encrypted.error().description());
            encryptionFailure = encrypted.error();
            fileKey.reset();
        }
    }
    if (fileKey) {
        // Copies made while the history was plaintext must not outlive its encryption.
        const PlaintextCopiesResult copies = encryptPlaintextStoreCopies(databasePath, *fileKey);
        if (!copies.encrypted.isEmpty()) {
            storageLog().notice(QStringLiteral("storage: encrypted the plaintext copies of the history: %1")
                                    .arg(copies.encrypted.join(QStringLiteral(", "))));
        }
        if (!copies.removed.isEmpty()) {
            storageLog().error(
                QStringLiteral("storage: removed the plaintext copies of the history that could not be encrypted: %1")
                    .arg(copies.removed.join(QStringLiteral(", "))));
        }
    }

    auto database = AppDatabase::open(databasePath, fileKey);
    if (!database) {
        return database.error();
    }

    const QFileInfo info(databasePath);
    BlobStore blobs
        = blobStore ? std::move(*blobStore) : BlobStore(info.absolutePath() + QStringLiteral("/blobs"), atRestKey);
    std::shared_ptr<SQLiteHistoryStore> store(new SQLiteHistoryStore(
        std::move(database).value(), std::move(blobs), std::move(atRestKey), std::move(fileKey), databasePath));
    store->m_encryptionFailure = std::move(encryptionFailure);

    protectDataDirectory(info.absolutePath(), {databasePath});
    return store;
}

DatabaseValue SQLiteHistoryStore::sealedText(const std::optional<QString>& text) const
{
    if (!text) {
        return {};
    }
    if (m_atRestKey) {
        if (auto sealed = sealData(text->toUtf8(), *m_atRestKey)) {
            return DatabaseValue(std::move(*sealed));
        }
    }
    return DatabaseValue(*text);
}

DatabaseValue SQLiteHistoryStore::sealedData(const std::optional<QByteArray>& data) const
{
    if (!data) {
        return {};
    }
    if (m_atRestKey) {
        if (auto sealed = sealData(*data, *m_atRestKey)) {
            return DatabaseValue(std::move(*sealed));
        }
    }
    return DatabaseValue(*data);
}

NamedArguments SQLiteHistoryStore::fullRowArguments(const MigratedClip& clip) const
{
    const auto confidence
        = clip.ocrConfidence ? DatabaseValue(ocrConfidenceRawValue(*clip.ocrConfidence)) : DatabaseValue();
    return {
        {":id", clipIDText(clip.id)},
        {":kind", contentTypeRawValue(clip.kind)},
        {":contentText", sealedText(clip.contentText)},
        {":preview", sealedText(clip.preview)},
        {":ocrText", sealedText(clip.ocrText)},
        {":ocrConfidence", confidence},
        {":contentHash", clip.contentHash},
        {":blobPath", clip.blobPath},
        {":richBlobPath", clip.richBlobPath},
        {":thumbnailData", sealedData(clip.thumbnailData)},
        {":title", sealedText(clip.title)},
        {":note", sealedText(clip.note)},
        {":linkDomain", sealedText(clip.linkDomain)},
        {":codeLanguage", sealedText(clip.codeLanguage)},
        {":lineCount", clip.lineCount},
        {":pixelWidth", clip.pixelWidth},
        {":pixelHeight", clip.pixelHeight},
        {":imageFormat", clip.imageFormat},
        {":sourceApp", sealedText(clip.sourceApp)},
        {":sourceBundleID", sealedText(clip.sourceBundleID)},
        {":firstCopiedAt", clip.firstCopiedAt.unixSeconds()},
        {":lastCopiedAt", clip.lastCopiedAt.unixSeconds()},
        {":updatedAt", clip.updatedAt.unixSeconds()},
        {":editedAt", clip.editedAt ? DatabaseValue(clip.editedAt->unixSeconds()) : DatabaseValue()},
        {":copyCount", clip.copyCount},
        {":byteSize", clip.byteSize},
        {":isPinned", clip.isPinned},
        {":isPrivate", clip.isPrivate},
        {":isPreviewOnly", clip.isPreviewOnly},
    };
}

bool SQLiteHistoryStore::finishSync(const char* name, const StorageResult<void>& result)
{
    if (!result) {
        storageLog().failed(QString::fromLatin1(name), result.error().description());
        return false;
    }
    return true;
}

QList<ClipboardEntry> SQLiteHistoryStore::decodeSealedClipRows(
    const QList<SealedClipRow>& rows, const std::optional<QByteArray>& key)
{
    QList<ClipboardEntry> entries;
    entries.reserve(rows.size());
    for (const SealedClipRow& row : rows) {
        entries.append(row.unsealed(key).toClipboardEntry());
    }
    return entries;
}

StorageResult<QList<SealedClipRow>> SQLiteHistoryStore::fetchSealedRows(
    DatabaseConnection& db, const QString& sql, const StatementArguments& arguments, qsizetype expectedRows)
{
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    if (auto bound = s->bind(arguments); !bound) {
        s->reset();
        return bound.error();
    }
    const SealedClipRowReader reader(*s);
    QList<SealedClipRow> rows;
    rows.reserve(expectedRows); // rows are large: growing the list would move every row again
    for (;;) {
        auto stepped = s->step();
        if (!stepped) {
            s->reset();
            return stepped.error();
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        auto row = reader.read(*s);
        if (!row) {
            s->reset();
            return row.error();
        }
        rows.append(std::move(row).value());
    }
    s->reset();
    return rows;
}

} // namespace tovanel
