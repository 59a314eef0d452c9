#include "storage/SQLiteHistoryStore.h"

#include "storage/DataDirectory.h"
#include "storage/DatabaseFiles.h"
#include "storage/SQLiteHistoryStoreSupport.h"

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

} // namespace tovanel
