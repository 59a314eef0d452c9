#include "app/startup/StoragePrefetch.h"

#include "history/CaptureMerging.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "storage/BlobStore.h"
#include "storage/DataDirectory.h"
#include "storage/HistoryMigrationStartup.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>

#include <mutex>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

} // namespace

OpenedDatabase openAndMigrate(const QString& dataDirectory, const std::optional<QByteArray>& atRestKey,
    const std::optional<QByteArray>& dbFileKey, bool diagnostics)
{
    OpenedDatabase result;
    const BlobStore blobs(StoragePaths::blobsDirectory(), atRestKey);
    result.lost = isLostDatabase(StoragePaths::databasePath(), StoragePaths::blobsDirectory());
    const QSet<QString> blobsOfLostHistory = result.lost ? blobs.fileNames() : QSet<QString>();
    StorageResult<SQLiteHistoryStore::OpenResult> opened
        = SQLiteHistoryStore::open(StoragePaths::databasePath(), blobs, atRestKey, dbFileKey, true);
    if (!opened) {
        // A history that is there but cannot be opened for writing (its folder read-only, its disk full) is shown
        // all the same, opened to be read: never a second, empty history in its place.
        if (QFileInfo::exists(StoragePaths::databasePath())) {
            StorageResult<std::shared_ptr<SQLiteHistoryStore>> reading
                = SQLiteHistoryStore::openToRead(StoragePaths::databasePath(), blobs, atRestKey, dbFileKey);
            if (reading) {
                storageLog().error(
                    QStringLiteral("storage: the history database cannot be opened for writing (%1); opened to be "
                                   "read, new copies wait until it can be written")
                        .arg(opened.error().description()));
                result.store = std::move(reading).value();
                result.writeRefusal = opened.error();
                return result;
            }
            storageLog().failed(
                QStringLiteral("storage: opening the history database to read"), reading.error().description());
        }
        result.failure = opened.error().description();
        return result;
    }
    result.store = opened.value().store;
    result.setAside = opened.value().wasSetAside;
    if (result.setAside)
        storageLog().error(
            QStringLiteral("storage: recovered a corrupt SQLite store (corrupt file preserved, not wiped)"));
    if (result.lost) {
        // The files may be all that is left of the lost history: no sweep removes them, at this start or later.
        const StorageResult<void> remembered = rememberLostHistoryBlobs(*result.store, blobsOfLostHistory);
        storageLog().error(QStringLiteral("storage: the history database was missing or empty beside %1 blob files: "
                                          "taken as lost, not new; its blob files are kept%2")
                               .arg(blobsOfLostHistory.size())
                               .arg(remembered ? QString() : QStringLiteral(" for this start")));
    }

    const JSONMigrationStartupResult migration
        = migrateJSONHistoryAtStartup(dataDirectory, *result.store, result.store->blobStore(), atRestKey, diagnostics);
    if (migration.useJSONFallback) {
        result.failure = QStringLiteral("JSON migration");
        result.failureLogged = true;
    }
    return result;
}

LaunchRowsFuture readLaunchRows(SQLiteHistoryStore& store, int limit)
{
    // Counted on the thread that finished the read, so the main thread only moves the list in.
    return store.loadPageWithFacts(limit).then(QtFuture::Launch::Sync,
        [](StorageResult<SQLiteHistoryStore::LoadedPage> page) -> std::shared_ptr<StorageResult<LaunchRows>> {
            if (!page) {
                return std::make_shared<StorageResult<LaunchRows>>(page.error());
            }
            SQLiteHistoryStore::LoadedPage read = std::move(page).value();
            // The items' ids are counted and their blob files named at once, each a pass over every item that the
            // items wait for; both only read the list, which they share.
            ClipboardStore::LoadedHistory history;
            QSet<QString> names;
            ConcurrentPool::shared().parallelFor(read.holdsEveryRow ? 2 : 1, [&](int pass) {
                if (pass == 0) {
                    history = ClipboardStore::LoadedHistory::counted(read.entries);
                } else {
                    const QStringList named = blobNamesOfEntries(read.entries);
                    names = QSet<QString>(named.begin(), named.end());
                }
            });
            read.entries.clear(); // the history's list is left the only holder of the items
            return std::make_shared<StorageResult<LaunchRows>>(
                LaunchRows {std::move(history), read.holdsEveryRow, read.anyPlaintext, std::move(names)});
        });
}

struct StoragePrefetch::Ahead {
    std::mutex mutex;
    std::optional<QByteArray> atRestKey;
    std::optional<QByteArray> dbFileKey;
    std::optional<QFuture<PrefetchedDatabase>> future;
};

namespace {

// Whether the read-ahead may open the database: only a launch whose start-up would do nothing but open it and read
// it. A JSON history to migrate, a lost database (whose blob files are recorded) or a missing file (a first launch)
// are the start-up's own, since what they write must follow what it decides (a key store answering late leaves
// the history in its JSON file).
bool plainOpenAhead()
{
    const QString database = StoragePaths::databasePath();
    return QFile::exists(database) && !QFile::exists(StoragePaths::historyPath())
        && !isLostDatabase(database, StoragePaths::blobsDirectory());
}

QFuture<PrefetchedDatabase> readAhead(const QString& dataDirectory, const StorageKeyOutcome& keys, int firstPage)
{
    const bool diagnostics = diagnosticsEnabled();
    auto promise = std::make_shared<QPromise<PrefetchedDatabase>>();
    QFuture<PrefetchedDatabase> future = promise->future();
    promise->start();
    ConcurrentPool::shared().post(Priority::UserInitiated, [promise, dataDirectory, keys, firstPage, diagnostics] {
        if (!plainOpenAhead()) {
            promise->addResult(PrefetchedDatabase {});
            promise->finish();
            return;
        }
        OpenedDatabase opened = openAndMigrate(dataDirectory, keys.atRestKey, keys.dbFileKey, diagnostics);
        if (opened.failure || !opened.store) {
            // Opened again by the start-up, which decides what a failure means.
            promise->addResult(PrefetchedDatabase {});
            promise->finish();
            return;
        }
        // Not waited for: the rows are read on the pool's threads while the start-up goes on without them.
        LaunchRowsFuture rows = readLaunchRows(*opened.store, firstPage);
        promise->addResult(PrefetchedDatabase {std::move(opened), std::move(rows)});
        promise->finish();
    });
    return future;
}

} // namespace

StoragePrefetch::StoragePrefetch(
    const UserDefaults& defaults, SecretStore& secrets, bool sessionBus, int keyStoreTimeLimitMs, int firstPageEntries)
    : m_ahead(std::make_shared<Ahead>())
{
    if (!atRestEncryptionEnabled(&defaults))
        return;
    const bool database = sqliteStoreEnabled(&defaults);
    m_keyFetch.start(secrets, sessionBus, keyStoreTimeLimitMs,
        [ahead = m_ahead, database, directory = StoragePaths::dataDirectory(), firstPageEntries](
            const StorageKeyOutcome& keys) {
            if (!database || !keys.atRestKey || !keys.dbFileKey)
                return;
            QFuture<PrefetchedDatabase> future = readAhead(directory, keys, firstPageEntries);
            const std::lock_guard lock(ahead->mutex);
            ahead->atRestKey = keys.atRestKey;
            ahead->dbFileKey = keys.dbFileKey;
            ahead->future = std::move(future);
        });
}

StoragePrefetch::~StoragePrefetch() = default;

std::optional<QFuture<PrefetchedDatabase>> StoragePrefetch::takeDatabase(
    const std::optional<QByteArray>& atRestKey, const std::optional<QByteArray>& dbFileKey)
{
    const std::lock_guard lock(m_ahead->mutex);
    if (!m_ahead->future || !atRestKey || !dbFileKey || m_ahead->atRestKey != atRestKey
        || m_ahead->dbFileKey != dbFileKey)
        return std::nullopt;
    return std::exchange(m_ahead->future, std::nullopt);
}

} // namespace tovanel
