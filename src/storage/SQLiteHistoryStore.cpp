#include "storage/SQLiteHistoryStore.h"

#include "storage/ArchiveExport.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/DataDirectory.h"
#include "storage/DatabaseFiles.h"
#include "storage/HistoryMeta.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/Sealing.h"
#include "storage/StorageSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tovanel {

using namespace storeinternal;

SQLiteHistoryStore::SQLiteHistoryStore(std::shared_ptr<AppDatabase> database, BlobStore blobStore,
    std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey, QString databasePath)
    : m_database(std::move(database))
    , m_blobStore(std::move(blobStore))
    , m_sealer(std::move(atRestKey))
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

bool SQLiteHistoryStore::finishSync(const char* name, const StorageResult<void>& result)
{
    if (!result) {
        storageLog().failed(QString::fromLatin1(name), result.error().description());
        return false;
    }
    return true;
}

StorageResult<SQLiteHistoryStore::OpenResult> SQLiteHistoryStore::open(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey,
    bool refuseEncryptedWithoutKey)
{
    if (refuseEncryptedWithoutKey && !fileKey && isEncryptedSQLiteFile(databasePath)) {
        return StorageError::openFailed(QStringLiteral("store is encrypted and no file key is available"));
    }
    const bool fileExisted = QFileInfo::exists(databasePath);
    // What an export or import interrupted by a crash left of its working files: the unsealed history in plain text.
    ArchiveWorkspace::removeLeftovers(QFileInfo(databasePath).absolutePath());

    auto first = create(databasePath, blobStore, atRestKey, fileKey);
    if (first) {
        return OpenResult {std::move(first).value(), false};
    }
    const StorageError& error = first.error();
    if (fileExisted && !shouldSetAsideAfterOpenFailure(error, databasePath, fileKey)) {
        return error;
    }

    // Never delete a damaged history: move it aside, all three files under one time stamp, and start afresh.
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString path = databasePath + suffix;
        if (QFileInfo::exists(path)) {
            QFile::rename(path, path + QStringLiteral(".corrupt-%1").arg(seconds));
        }
    }
    auto second = create(databasePath, std::move(blobStore), std::move(atRestKey), std::move(fileKey));
    if (!second) {
        return second.error();
    }
    return OpenResult {std::move(second).value(), true};
}

bool SQLiteHistoryStore::shouldSetAsideAfterOpenFailure(
    const StorageError& error, const QString& databasePath, const std::optional<QByteArray>& fileKey)
{
    if (fileKey) {
        return false; // a database that has a key is never set aside, whatever the error
    }
    const QFileInfo info(databasePath);
    if (info.exists() && info.size() >= 1 && !isPlaintextSQLiteFile(databasePath)) {
        return true;
    }
    return isCorruptDatabaseError(error);
}

bool SQLiteHistoryStore::isCorruptDatabaseError(const StorageError& error)
{
    constexpr int kCorrupt = 11; // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26; // SQLITE_NOTADB
    if (error.code == StorageError::Code::Database) {
        const int primary = error.primaryResultCode();
        return primary == kCorrupt || primary == kNotADatabase;
    }
    // Errors of the database layer that were reported as another case keep their code.
    if (error.resultCode != 0) {
        const int primary = error.primaryResultCode();
        if (primary == kCorrupt || primary == kNotADatabase) {
            return true;
        }
    }
    const QString text = error.description();
    for (const char* marker : {"SQLITE_CORRUPT", "SQLITE_NOTADB", "code: 11", "code: 26"}) {
        if (text.contains(QLatin1String(marker))) {
            return true;
        }
    }
    return false;
}

StorageFuture<std::optional<Timestamp>> SQLiteHistoryStore::latestChangeDate()
{
    return m_database->pool().read([](DatabaseConnection& db) { return HistoryMeta(db).latestChange(); });
}

StorageResult<std::optional<QString>> SQLiteHistoryStore::metaValueBlocking(const QString& key)
{
    return m_database->pool().readSync([&](DatabaseConnection& db) { return HistoryMeta(db).value(key); });
}

StorageResult<void> SQLiteHistoryStore::setMetaValueBlocking(const QString& key, const QString& value)
{
    return m_database->pool().writeSync([&](DatabaseConnection& db) { return HistoryMeta(db).setValue(key, value); });
}

void SQLiteHistoryStore::checkpointWAL()
{
    static_cast<void>(m_database->checkpointTruncate());
}

StorageFuture<void> SQLiteHistoryStore::exportArchive(
    ExportFilter filter, QMap<QString, QByteArray> sidecars, QString destination, ArchiveKey key)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [self, filter = std::move(filter), sidecars = std::move(sidecars), destination = std::move(destination),
            key = std::move(key)]() { return ArchiveExport(*self).run(filter, sidecars, destination, key); });
}

StorageFuture<ImportCoreResult> SQLiteHistoryStore::importArchive(
    QString archivePath, ImportMode mode, ArchiveKey key, std::optional<int> mirrorLimit, SidecarHook prepareSidecars)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [self, archivePath = std::move(archivePath), mode, key = std::move(key), mirrorLimit,
            prepareSidecars = std::move(prepareSidecars)]() {
            return ArchiveImport(*self).run(archivePath, mode, key, mirrorLimit, prepareSidecars);
        });
}

} // namespace tovanel
