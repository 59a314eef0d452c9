#pragma once

#include "app/startup/StoragePrefetch.h"
#include "storage/PendingEditRecovery.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class ClipboardStore;
class Clock;
class CollectionStore;
class CollectionsPersistence;
class ContextStore;
class ContextsPersistence;
class HistoryPersistence;
class HistoryWriter;
class SecretStore;
class SQLiteHistoryStore;
class StorageKeyFetch;
struct StorageKeyOutcome;
class UserDefaults;

// The history and its definitions from the first moment to the end of the storage start-up: the history store (which
// lives as long as the application), the storage keys, the history's persistence, the database and the collection
// and context stores (built again once the keys are known). The start-up chooses the database or the JSON fallback
// store, loads the history, replays edits journalled at the last exit and loads the collections and contexts; at
// quit it journals what the stores cannot take and flushes them.
//
// What the start-up hands to others (the monitor's database seam, the backups' hooks, the end of the start-up) it
// hands through its steps, which the controller fills. Main thread only.
class StorageStartup final : public QObject {
    Q_OBJECT

public:
    struct Services {
        UserDefaults& defaults;
        SecretStore& secrets;
        const Clock& clock;
        bool sessionBus = true;
        int keyStoreTimeLimitMs = 3500;
        // The keys and the database asked for at launch, before the controller was built; none in tests.
        StoragePrefetch* prefetch = nullptr;
    };
    // The points at which the start-up reaches other parts of the application; each may be empty.
    struct Steps {
        // A problem with the key store the user should hear about (title and body of a desktop notification).
        std::function<void(const QString& title, const QString& body)> notify;
        // The database has been opened and the history store set on it, before its rows are adopted.
        std::function<void(const HistoryWriter& writer, const std::shared_ptr<SQLiteHistoryStore>& database)>
            databaseAttached;
        // The collections have loaded (or failed to).
        std::function<void()> collectionsLoaded;
        // The contexts have loaded after the collections: the start-up's last step.
        std::function<void()> definitionsLoaded;
    };

    static constexpr int kFirstPageEntries = 100'000;
    static constexpr int kSealingBatchRows = 400;

    explicit StorageStartup(Services services, QObject* parent = nullptr);
    ~StorageStartup() override;

    void setSteps(Steps steps) { m_steps = std::move(steps); }

    ClipboardStore& store() const { return *m_store; }
    CollectionStore& collections() const { return *m_collections; }
    ContextStore& contextStore() const { return *m_contextStore; }
    // The collection and context stores, when they are built (from construction on, but for the key-settled step).
    bool hasDefinitionStores() const { return m_collections && m_contextStore; }
    const std::shared_ptr<HistoryPersistence>& persistence() const { return m_persistence; }
    const std::optional<QByteArray>& atRestKey() const { return m_atRestKey; }
    const std::optional<QByteArray>& dbFileKey() const { return m_dbFileKey; }
    // Whether the key store has answered (or run out of time) and the storage start-up could begin.
    bool storageKeysSettled() const { return m_storageKeysSettled; }
    // Why the storage keys are absent while encryption at rest is on (empty otherwise).
    const QString& keyStoreProblem() const { return m_keyStoreProblem; }
    const QString& dataDirectory() const { return m_dataDirectory; }
    bool storageReady() const { return m_storageReady; }
    bool usingSQLite() const { return m_database != nullptr; }
    // Why the history database could not be opened for writing, when the start-up opened it to be read.
    const std::optional<StorageError>& writeRefusal() const { return m_writeRefusal; }
    bool historyInMemoryOnly() const { return m_historyInMemoryOnly; }
    // Whether the collections loaded, so a wipe at a screen lock knows which items to keep.
    bool lockWipeKeepsReady() const { return m_lockWipeKeepsReady; }
    qint64 launchHydratedMirrorCount() const { return m_launchHydratedMirrorCount; }
    const QList<PendingEditRecovery::Edit>& recoveredButUnwritten() const { return m_recoveredButUnwritten; }

    // --- The keys ---
    // Asks the key store for the keys on a thread of its own; `settled` gets the answer once the event loop runs.
    void fetchStorageKeys(std::function<void(const StorageKeyOutcome&)> settled);
    // Takes the answer: the keys are held only while encryption at rest is on.
    void adoptStorageKeys(const StorageKeyOutcome& outcome);
    // Tells the user (console and notification) when the keys are missing while encryption at rest is on.
    void reportKeyStoreProblem(const StorageKeyOutcome& outcome);

    // --- The objects that seal, built again once the keys are known ---
    void dropDefinitionStores();
    void createHistoryPersistence();
    // Readable copies of sealed blobs left over from an earlier run are removed before anything reads a blob.
    void configureBlobStore();
    void createDefinitionStores(const std::function<bool()>& restoreInFlight);

    // --- The start-up and its end ---
    void bootstrapStorage();
    void markReady() { m_storageReady = true; }
    // The console line (capture paused) and the diagnostic line that close the start-up.
    void noteFinished(bool capturing);
    // Hands back what the start-up's whole-table reads left in the readers' caches and the pool's arenas.
    void releaseStartupMemory();

    // --- Quit ---
    // A first sealing pass over a large history may still be running: it ends at its next batch.
    void stopMaintenancePasses();
    // Journals the staged edits and those recovered but not written, flushes the stores and removes staged blobs.
    void writeOutForQuit(const QList<PendingEditRecovery::Edit>& staged);

private:
    void activateSQLiteStore(std::function<void()> done);
    void openDatabase(std::function<void()> done);
    // The opened database (with its first page when it was read ahead) becomes the history's store.
    // The opened database (with the read of its rows begun when it was read ahead) becomes the history's store; the
    // start-up goes on while the rows are read.
    void adoptOpenedDatabase(OpenedDatabase opened, std::optional<LaunchRowsFuture> rows, std::function<void()> done);
    void adoptLaunchRows(StorageResult<LaunchRows> read);
    void sweepOrphanBlobs(QSet<QString> named);
    void fallBackToJSON(const QString& description, std::function<void()> done);
    void useJSONStore(bool sweepBlobs, std::function<void()> done);
    void replayPendingEditJournal();
    void loadDefinitions();
    void loadContexts();
    void startSealingPass(const std::shared_ptr<SQLiteHistoryStore>& database, bool rowsMayBePlain);

    Services m_services;
    Steps m_steps;
    QString m_dataDirectory;
    std::unique_ptr<ClipboardStore> m_store;
    std::optional<QByteArray> m_atRestKey;
    std::optional<QByteArray> m_dbFileKey;
    StorageKeyFetch* m_keyFetch = nullptr;
    bool m_storageKeysSettled = false;
    QString m_keyStoreProblem;
    std::shared_ptr<HistoryPersistence> m_persistence;
    std::shared_ptr<SQLiteHistoryStore> m_database;
    std::optional<StorageError> m_writeRefusal;
    std::shared_ptr<CollectionsPersistence> m_collectionsPersistence;
    std::unique_ptr<CollectionStore> m_collections;
    std::shared_ptr<ContextsPersistence> m_contextsPersistence;
    std::unique_ptr<ContextStore> m_contextStore;
    QList<PendingEditRecovery::Edit> m_recoveredButUnwritten;
    qint64 m_launchHydratedMirrorCount = 0;

    bool m_storageReady = false;
    // Whether the loaded history names every item that exists: not after a corrupt database was set aside, a
    // fallback to JSON, or an unreadable history file moved aside at this launch.
    bool m_historyAuthoritative = true;
    bool m_databaseSetAside = false;
    // Encryption at rest is on but its key could not be had: the history must not reach the disk in the clear, so a
    // JSON store keeps it in memory for this run and leaves any history file where it is.
    bool m_historyInMemoryOnly = false;
    bool m_lockWipeKeepsReady = false;
    // The journal of edits pending at the last exit has been read at this launch: until then a quit leaves it alone.
    bool m_journalReplayed = false;
    bool m_sealingPassDue = false; // the database is attached; its sealing pass starts when the start-up ends
    // What the read of the rows saw: every row of the table, and whether one held plaintext.
    bool m_rowsHoldEveryRow = false;
    bool m_rowsHoldPlaintext = true;
    // When the start-up asked for the rows: blob files written since are this run's.
    QDateTime m_rowsWantedSince;
    // The launch's sweep of blob files no row names, when one runs: the sealing pass starts after it.
    QFuture<void> m_orphanSweep;
};

} // namespace tovanel
