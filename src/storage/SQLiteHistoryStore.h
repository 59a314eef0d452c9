#pragma once

#include "storage/AppDatabase.h"
#include "storage/BlobStore.h"
#include "storage/ColumnSealer.h"
#include "storage/HistoryStore.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace tovanel {

// The history store over the SQLite (SQLCipher) history database. All reads and writes of "clip" go through it.
//
// Its fields are fixed at construction, so it is shared between the main thread and background tasks without a lock.
// Writes of every operation, asynchronous or "Sync", go through the pool's one writer in submission order; reads run
// on reader connections. The SQL of each operation lives with the table it works on (ClipQueries, ClipWrites,
// ClipDeletions, ClipPageReader, HistoryMeta), run inside the transaction the operation opens. Ten columns hold sealed
// values when an at-rest key is set (see ColumnSealer).
class SQLiteHistoryStore final : public HistoryStore, public std::enable_shared_from_this<SQLiteHistoryStore> {
public:
    // A history page with what its read saw of the table on the snapshot it was read on.
    struct LoadedPage {
        QList<ClipboardEntry> entries;
        bool holdsEveryRow = false; // the page is the whole table
        bool anyPlaintext = false; // a row of the page holds a sealable value in plaintext
    };

    struct OpenResult {
        std::shared_ptr<SQLiteHistoryStore> store;
        bool wasSetAside = false; // the damaged database was set aside and a fresh one created
    };

    // The opener used at start-up. With `refuseEncryptedWithoutKey`, no file key and a file that looks encrypted, it
    // fails with OpenFailed "store is encrypted and no file key is available" and touches nothing. A construction
    // that fails on a damaged file (or when no file existed) sets the database and its companions aside as
    // "<name>.corrupt-<seconds>" and tries once more; a file with a key is never set aside.
    static StorageResult<OpenResult> open(const QString& databasePath, std::optional<BlobStore> blobStore,
        std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey, bool refuseEncryptedWithoutKey);

    // Construction: converts a plaintext file in place when a file key is given (a failed conversion is logged at
    // error level, kept in encryptionFailure() and the plaintext file is opened without a key), opens and migrates the
    // database, and makes the blob store "blobs" beside the file when none is given.
    static StorageResult<std::shared_ptr<SQLiteHistoryStore>> create(const QString& databasePath,
        std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey);

    // An existing history that cannot be opened for writing, opened to be read (AppDatabase::openToRead): its rows
    // are shown, every write fails until reopenForWriting. A plaintext file is read without the file key (its
    // encryption, a write, waits for a start that can write).
    static StorageResult<std::shared_ptr<SQLiteHistoryStore>> openToRead(const QString& databasePath,
        std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey);

    static bool shouldSetAsideAfterOpenFailure(
        const StorageError& error, const QString& databasePath, const std::optional<QByteArray>& fileKey);
    static bool isCorruptDatabaseError(const StorageError& error);

    ~SQLiteHistoryStore() override;

    AppDatabase& database() const { return *m_database; }
    const BlobStore& blobStore() const { return m_blobStore; }
    const std::optional<QByteArray>& atRestKey() const { return m_sealer.key(); }
    // How the store seals the values it writes.
    const ColumnSealer& sealer() const { return m_sealer; }
    const std::optional<QByteArray>& fileKey() const { return m_fileKey; }
    const QString& databasePath() const { return m_databasePath; }
    // Why the in-place encryption of a plaintext database failed at construction, for the caller to report.
    const std::optional<StorageError>& encryptionFailure() const { return m_encryptionFailure; }
    // Opened to be read, and not opened for writing since: every write fails. Any thread.
    bool refusesWrites() const { return m_database->readOnly(); }
    // Opens the database for writing in place; nothing when it writes already. Blocking: off the main thread.
    StorageResult<void> reopenForWriting() { return m_database->reopenForWriting(); }

    // --- HistoryStore ---
    StorageFuture<QList<ClipboardEntry>> loadPage(int limit) override;
    // The same page with what the read saw of the table.
    StorageFuture<LoadedPage> loadPageWithFacts(int limit);
    StorageFuture<std::optional<QByteArray>> loadThumbnail(const QUuid& id) override;
    StorageResult<std::optional<ClipboardEntry>> loadEntryBlocking(const QUuid& id) override;
    StorageResult<QSet<QUuid>> allClipIDsBlocking() override;
    StorageResult<QSet<QString>> allContentHashesBlocking() override;

    StorageFuture<QUuid> recordCopy(const ProcessedClip& clip) override;
    StorageFuture<void> upsertEntry(const ClipboardEntry& entry) override;
    bool upsertEntrySync(const ClipboardEntry& entry) override;
    StorageFuture<qint64> insertMigrated(const QList<MigratedClip>& rows, int batchSize) override;
    StorageFuture<qint64> sealUnsealedRows(int batchSize) override;
    // The same pass on the calling thread.
    StorageResult<qint64> sealUnsealedRowsBlocking(int batchSize);
    // Ends the sealing passes at their next batch or file, for good: a quit does not wait for a first pass over a
    // large history. What is left stays as it was and is sealed by the next launch's pass.
    void stopMaintenancePasses() { m_maintenanceStopped.store(true, std::memory_order_relaxed); }
    bool maintenanceStopped() const { return m_maintenanceStopped.load(std::memory_order_relaxed); }

    StorageFuture<void> setOCRText(
        const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id) override;
    bool setOCRTextSync(
        const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id) override;
    StorageFuture<void> setPinned(bool pinned, const QUuid& id) override;
    bool setPinnedSync(bool pinned, const QUuid& id) override;
    StorageFuture<void> markUsed(const QUuid& id, Timestamp at, bool moveToTop) override;
    bool markUsedSync(const QUuid& id, Timestamp at, bool moveToTop) override;
    StorageFuture<void> setPinnedOrder(const QList<QUuid>& ids) override;
    bool setPinnedOrderSync(const QList<QUuid>& ids) override;
    StorageFuture<void> normalizePinnedOrder() override;
    StorageFuture<void> setNote(const std::optional<QString>& note, const QUuid& id) override;
    bool setNoteSync(const std::optional<QString>& note, const QUuid& id) override;
    StorageFuture<void> setContent(const ContentEdit& edit, const QUuid& id) override;
    bool setContentSync(const ContentEdit& edit, const QUuid& id) override;

    StorageFuture<QStringList> deleteByIDs(const QList<QUuid>& ids) override;
    bool deleteSync(const QList<QUuid>& ids) override;
    bool deleteKeepingBlobsSync(const QList<QUuid>& ids) override;
    StorageFuture<void> deleteAll() override;
    bool deleteAllSync() override;
    StorageFuture<void> deleteNonKept(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete) override;
    bool deleteNonKeptSync(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete) override;
    StorageFuture<qint64> deleteRange(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) override;
    bool deleteRangeSync(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) override;
    StorageResult<qint64> countInRangeBlocking(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) override;
    StorageFuture<qint64> trimToLimits(const RetentionPolicy& policy) override;
    StorageFuture<void> sweepOrphanBlobs() override;
    StorageResult<QSet<QString>> referencedBlobNamesBlocking(const QStringList& names) override;

    StorageResult<std::optional<QString>> metaValueBlocking(const QString& key) override;
    StorageResult<void> setMetaValueBlocking(const QString& key, const QString& value) override;
    StorageFuture<std::optional<Timestamp>> latestChangeDate() override;
    void checkpointWAL() override;

private:
    SQLiteHistoryStore(std::shared_ptr<AppDatabase> database, BlobStore blobStore, std::optional<QByteArray> atRestKey,
        std::optional<QByteArray> fileKey, QString databasePath);

    // The outcome of a synchronous twin: true on success; a failure is logged as "<name> failed: <error>".
    static bool finishSync(const char* name, const StorageResult<void>& result);
    template<typename T> static bool finishSync(const char* name, const StorageResult<T>& result)
    {
        return finishSync(name, result ? StorageResult<void>() : StorageResult<void>(result.error()));
    }

    std::shared_ptr<AppDatabase> m_database;
    BlobStore m_blobStore;
    ColumnSealer m_sealer;
    std::optional<QByteArray> m_fileKey;
    QString m_databasePath;
    std::optional<StorageError> m_encryptionFailure;
    std::atomic<bool> m_maintenanceStopped {false};
};

} // namespace tovanel
