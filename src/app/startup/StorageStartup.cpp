#include "app/startup/StorageStartup.h"

#include "app/startup/DatabaseThumbnailProvider.h"
#include "app/startup/StorageKeyFetch.h"
#include "app/startup/StoragePrefetch.h"
#include "collections/CollectionStore.h"
#include "collections/CollectionsPersistence.h"
#include "collections/ContextStore.h"
#include "collections/ContextsPersistence.h"
#include "history/CaptureMerging.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistoryLimits.h"
#include "history/HistoryPersistence.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/HeapRelease.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "popup/model/list/RowLineCache.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"
#include "storage/ClipQueries.h"
#include "storage/DataDirectory.h"
#include "storage/HistoryMigrationStartup.h"
#include "storage/HistoryWriter.h"
#include "storage/ImageArtefacts.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

// Removes the blob files no name of `referenced` names and that were written before the moment, but for those the
// database names now: a capture since may have recorded a row with an older file of the same content.
void removeUnreferencedBlobs(SQLiteHistoryStore& database, const QSet<QString>& referenced, const QDateTime& moment)
{
    const QStringList candidates = database.blobStore().unreferencedWrittenBefore(referenced, moment);
    if (candidates.isEmpty())
        return;
    StorageResult<QSet<QString>> named = database.referencedBlobNamesBlocking(candidates);
    if (!named)
        return;
    // Asked again after the names: a file a capture wrote again meanwhile (same content, same name) has a newer time
    // and stays, whether or not its row had committed when the database was asked.
    QSet<QString> spared = referenced;
    spared.unite(named.value());
    const QStringList stillOld = database.blobStore().unreferencedWrittenBefore(spared, moment);
    QStringList orphans;
    for (const QString& name : candidates) {
        if (!named.value().contains(name) && stillOld.contains(name))
            orphans.append(name);
    }
    database.blobStore().removeFiles(orphans);
}

const log::Logger& storageLog()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

const log::Logger& keyStoreLog()
{
    static const log::Logger instance(QStringLiteral("keychain"));
    return instance;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

StorageStartup::StorageStartup(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_dataDirectory(StoragePaths::dataDirectory())
    , m_store(std::make_unique<ClipboardStore>(QList<ClipboardEntry>(), m_services.clock))
    // Until the key store has answered, the objects that seal exist without a key; nothing reads or writes through
    // them before the storage start-up, which waits for the answer.
    , m_historyInMemoryOnly(atRestEncryptionEnabled(&m_services.defaults))
{
    m_store->setRowLineCacheHooks(RowLineCache::invalidate, RowLineCache::removeAll);
}

StorageStartup::~StorageStartup() = default;

void StorageStartup::fetchStorageKeys(std::function<void(const StorageKeyOutcome&)> settled)
{
    if (m_services.prefetch && m_services.prefetch->keyFetch().isStarted()) {
        // Asked since the launch won the history; its answer reaches the event loop only after the controller is
        // built, but an answer already given is handed on the same way.
        StorageKeyFetch& early = m_services.prefetch->keyFetch();
        if (const std::optional<StorageKeyOutcome>& outcome = early.outcome())
            QTimer::singleShot(0, this, [settled, answer = *outcome] { settled(answer); });
        else
            connect(&early, &StorageKeyFetch::settled, this, settled);
        return;
    }
    m_keyFetch = new StorageKeyFetch(this);
    connect(m_keyFetch, &StorageKeyFetch::settled, this, settled);
    if (!atRestEncryptionEnabled(&m_services.defaults)) {
        // Neither key is read while encryption at rest is off. The start-up still waits for the event loop.
        QTimer::singleShot(0, this, [settled] { settled(StorageKeyOutcome {}); });
        return;
    }
    m_keyFetch->start(m_services.secrets, m_services.sessionBus, m_services.keyStoreTimeLimitMs);
}

void StorageStartup::adoptStorageKeys(const StorageKeyOutcome& outcome)
{
    m_storageKeysSettled = true;
    // Keys are held only while encryption at rest is on.
    const bool atRestOn = atRestEncryptionEnabled(&m_services.defaults);
    m_atRestKey = atRestOn ? outcome.atRestKey : std::nullopt;
    m_dbFileKey = atRestOn ? outcome.dbFileKey : std::nullopt;
    m_historyInMemoryOnly = atRestOn && !m_atRestKey;
}

void StorageStartup::reportKeyStoreProblem(const StorageKeyOutcome& outcome)
{
    const bool atRestOn = atRestEncryptionEnabled(&m_services.defaults);
    if (atRestOn && (!m_atRestKey || !m_dbFileKey)) {
        m_keyStoreProblem = outcome.problem;
        keyStoreLog().error(QStringLiteral("storage keys unavailable: %1 (atRestKey=%2, dbFileKey=%3)")
                                .arg(outcome.problem, m_atRestKey ? QStringLiteral("ok") : QStringLiteral("nil"),
                                    m_dbFileKey ? QStringLiteral("ok") : QStringLiteral("nil")));
        log::console(keyStoreConsoleLine(outcome.problem, m_historyInMemoryOnly));
        //: Title of the desktop notification shown when the keyring cannot give Tovanel its storage keys.
        const QString title = tr("Tovanel can’t use the keyring");
        const QString body = m_historyInMemoryOnly
            //: Body of the keyring notification when the history cannot be saved at all in this session.
            ? tr("Your clipboard history is kept in memory only and is lost when Tovanel quits. Unlock or start the "
                 "keyring, then restart Tovanel.")
            //: Body of the keyring notification when the history is saved without the database.
            : tr("Your clipboard history is kept without its database for now. Unlock or start the keyring, then "
                 "restart Tovanel.");
        if (m_steps.notify)
            m_steps.notify(title, body);
    } else if (!m_services.sessionBus) {
        log::console(QStringLiteral("There is no session bus: Tovanel has no key store and no screen-lock wipe."));
    }
}

void StorageStartup::dropDefinitionStores()
{
    m_contextStore.reset();
    m_collections.reset();
}

void StorageStartup::createHistoryPersistence()
{
    m_persistence = std::make_shared<HistoryPersistence>(
        StoragePaths::historyPath(), StoragePaths::blobsDirectory(), m_atRestKey);
}

void StorageStartup::configureBlobStore()
{
    if (m_storageKeysSettled)
        BlobStore::configureShared(m_atRestKey, StoragePaths::blobsDirectory());
}

void StorageStartup::createDefinitionStores(const std::function<bool()>& restoreInFlight)
{
    // The collection and context stores with their persistence exist from construction on; the start-up loads them.
    m_collectionsPersistence
        = std::make_shared<CollectionsPersistence>(StoragePaths::collectionsPath(), m_atRestKey, m_services.clock);
    m_collections
        = std::make_unique<CollectionStore>(m_store.get(), QList<SmartCollection>(), m_collectionsPersistence);
    m_contextsPersistence
        = std::make_shared<ContextsPersistence>(StoragePaths::contextsPath(), m_atRestKey, m_services.clock);
    m_contextStore = std::make_unique<ContextStore>(
        m_store.get(), m_collections.get(), QList<AppContext>(), m_contextsPersistence);
    // One probe of a running backup restore for every store the popup edits.
    m_collections->setRestoreInFlightProbe(restoreInFlight);
    m_contextStore->setRestoreInFlightProbe(restoreInFlight);
}

void StorageStartup::noteFinished(bool capturing)
{
    if (!capturing)
        log::console(QStringLiteral("Capture is paused: Tovanel records no copies until you choose Resume Capture in "
                                    "its tray menu."));
    if (diagnosticsEnabled()) {
        storageLog().notice(QStringLiteral("bootstrap: finished; capture %1")
                                .arg(capturing ? QStringLiteral("on") : QStringLiteral("paused")));
    }
}

void StorageStartup::releaseStartupMemory()
{
    if (!m_store->historyComplete()) {
        // The rows are still being read into the pool's arenas and the readers' caches.
        QPointer<StorageStartup> self(this);
        m_store->whenHistoryComplete([self] {
            if (self)
                self->releaseStartupMemory();
        });
        return;
    }
    // The start-up's reads of the whole table (ids for the collections, the row count) leave the readers' page caches
    // full, and what the load freed on the pool's threads lies between the decoded texts of their arenas: both are
    // handed back once.
    ConcurrentPool::shared().post(Priority::Utility, [database = m_database] {
        QElapsedTimer timer;
        timer.start();
        if (database)
            database->database().pool().releaseIdleReaderMemory();
        releaseFreeHeapMemory();
        // The release locks each heap while it hands pages back: a long one holds up every thread that allocates.
        if (diagnosticsEnabled())
            storageLog().info(QStringLiteral("storage: start-up memory released in %1 ms").arg(timer.elapsed()));
    });
    if (std::exchange(m_sealingPassDue, false) && m_database)
        startSealingPass(m_database, m_rowsHoldPlaintext || !m_rowsHoldEveryRow);
}

void StorageStartup::startSealingPass(const std::shared_ptr<SQLiteHistoryStore>& database, bool rowsMayBePlain)
{
    // Detached at utility priority; nothing waits for it. Rows left in plaintext (a history kept before encryption
    // at rest was on, a migration, a restore whose own sealing failed) and blob files are sealed here. When the
    // start-up read every row and none held plaintext, the pass's look for such rows (a read of the whole table)
    // would find none: only the files are sealed.
    auto pass = [database, rowsMayBePlain] {
        StorageResult<qint64> rows
            = rowsMayBePlain ? database->sealUnsealedRows(kSealingBatchRows).result() : StorageResult<qint64>(0);
        const qint64 sealedRows = rows ? rows.value() : 0;
        const qint64 sealedBlobs
            = database->blobStore().sealUnsealedFiles([&database] { return database->maintenanceStopped(); });
        if ((sealedRows > 0 || sealedBlobs > 0) && diagnosticsEnabled())
            storageLog().notice(QStringLiteral("atRest: sealed %1 rows, %2 blobs").arg(sealedRows).arg(sealedBlobs));
    };
    // After the launch's orphan sweep: a plaintext orphan sealed first would be written anew, and the sweep spares
    // every file written since the rows were asked for (it would stay until the next launch).
    if (m_orphanSweep.isValid()) {
        m_orphanSweep.then(QtFuture::Launch::Sync,
            [pass = std::move(pass)] { ConcurrentPool::shared().post(Priority::Utility, pass); });
        return;
    }
    ConcurrentPool::shared().post(Priority::Utility, std::move(pass));
}

void StorageStartup::stopMaintenancePasses()
{
    if (m_database)
        m_database->stopMaintenancePasses();
}

void StorageStartup::writeOutForQuit(const QList<PendingEditRecovery::Edit>& staged)
{
    const QList<PendingEditRecovery::Edit> journal = PendingEditRecovery::journalEdits(staged, m_recoveredButUnwritten,
        [this](const QUuid& clip, PendingEditRecovery::Field field) { return m_store->recoveryEdit(clip, field); });
    // Sealed with the at-rest key when one is held; never in the clear while encryption at rest is on. With nothing
    // to journal, a stale journal is removed unless it is sealed with a key this run does not hold. A quit before the
    // start-up has read the journal (while the key store is still being asked, say) leaves it for the next launch.
    if (m_journalReplayed || !journal.isEmpty())
        PendingEditRecovery::saveJournal(PendingEditRecovery::journalPath(m_dataDirectory), journal, m_atRestKey,
            atRestEncryptionEnabled(&m_services.defaults));

    m_store->flushForQuit();
    m_collections->flushOnQuit();
    m_contextStore->flushOnQuit();
    // Readable copies of sealed blobs never outlive the process.
    BlobStore::removeStagedCopies();
}

void StorageStartup::bootstrapStorage()
{
    const bool sqliteEnabled = sqliteStoreEnabled(&m_services.defaults);
    if (diagnosticsEnabled()) {
        // The switch, not the key: without its key a sealed history stays sealed (and unread), never plain.
        const bool sealed = atRestEncryptionEnabled(&m_services.defaults);
        storageLog().notice(QStringLiteral("bootstrap: sqliteEnabled=%1 atRest=%2 dataDir=%3")
                                .arg(yesNo(sqliteEnabled),
                                    sealed ? QStringLiteral("sealed") : QStringLiteral("plaintext"), m_dataDirectory));
    }
    QPointer<StorageStartup> self(this);
    auto afterHistory = [self] {
        if (!self)
            return;
        // The journal's edits are of items that may still be among the rows being read.
        self->m_store->whenHistoryComplete([self] {
            if (self)
                self->replayPendingEditJournal();
        });
        self->loadDefinitions();
    };
    if (sqliteEnabled)
        activateSQLiteStore(afterHistory);
    else
        useJSONStore(true, afterHistory);
}

void StorageStartup::activateSQLiteStore(std::function<void()> done)
{
    if (atRestEncryptionEnabled(&m_services.defaults) && (!m_atRestKey || !m_dbFileKey)) {
        fallBackToJSON(QStringLiteral("at-rest encryption enabled but a required key is unavailable (atRestKey=%1, "
                                      "dbFileKey=%2)")
                           .arg(m_atRestKey ? QStringLiteral("ok") : QStringLiteral("nil"),
                               m_dbFileKey ? QStringLiteral("ok") : QStringLiteral("nil")),
            std::move(done));
        return;
    }

    if (m_services.prefetch) {
        if (std::optional<QFuture<PrefetchedDatabase>> ahead
            = m_services.prefetch->takeDatabase(m_atRestKey, m_dbFileKey)) {
            ahead->then(this, [this, done = std::move(done)](PrefetchedDatabase prefetched) mutable {
                if (!prefetched.opened) {
                    openDatabase(std::move(done));
                    return;
                }
                adoptOpenedDatabase(std::move(*prefetched.opened), std::move(prefetched.rows), std::move(done));
            });
            return;
        }
    }
    openDatabase(std::move(done));
}

void StorageStartup::openDatabase(std::function<void()> done)
{
    // Opening, migrating and loading run off the main thread, so the status item answers meanwhile.
    ConcurrentPool::shared()
        .submit(Priority::UserInitiated,
            [directory = m_dataDirectory, atRestKey = m_atRestKey, dbFileKey = m_dbFileKey,
                diagnostics = diagnosticsEnabled()] {
                return openAndMigrate(directory, atRestKey, dbFileKey, diagnostics);
            })
        .then(this, [this, done = std::move(done)](OpenedDatabase opened) mutable {
            adoptOpenedDatabase(std::move(opened), std::nullopt, std::move(done));
        });
}

void StorageStartup::adoptOpenedDatabase(
    OpenedDatabase opened, std::optional<LaunchRowsFuture> rows, std::function<void()> done)
{
    if (opened.failure) {
        if (QFile::exists(StoragePaths::databasePath()) && !opened.failureLogged) {
            // A history that is there but opens neither to write nor to read: this run's copies go to a history of
            // their own beside it, which the user must hear of.
            log::console(QStringLiteral("The history database in %1 could not be opened (%2); this run's copies are "
                                        "kept apart from it, and it is left as it is.")
                             .arg(m_dataDirectory, *opened.failure));
            //: Title of the notification shown when the history database cannot be opened at all
            const QString title = tr("Tovanel can’t open its history");
            //: Body of the notification shown when the history database cannot be opened at all; %1 is the data folder
            const QString body = tr("The history in %1 could not be opened. Copies made now are kept apart from it, "
                                    "and it is left as it is.")
                                     .arg(paths::displayPath(m_dataDirectory));
            if (m_steps.notify)
                m_steps.notify(title, body);
        }
        if (opened.failureLogged) {
            m_historyAuthoritative = false;
            useJSONStore(false, std::move(done));
        } else {
            fallBackToJSON(*opened.failure, std::move(done));
        }
        return;
    }
    m_database = std::move(opened.store);
    m_writeRefusal = std::move(opened.writeRefusal);
    // Read without its write-ahead log, perhaps: its rows do not name every item for the collections' clean-up.
    if (m_writeRefusal)
        m_historyAuthoritative = false;
    // Small thumbnails of history items come from the rows' stored previews of whichever database is attached.
    ImageCache::shared().setThumbnailDataProvider(std::make_shared<DatabaseThumbnailProvider>(
        [self = QPointer<StorageStartup>(this)] { return self ? self->m_database : nullptr; }));
    // A lost database is as silent as a set-aside one about which items and blob files still exist.
    m_databaseSetAside = opened.setAside || opened.lost;
    if (m_databaseSetAside)
        m_historyAuthoritative = false;
    if (opened.setAside) {
        log::console(QStringLiteral("The history database could not be read and was set aside in %1; Tovanel "
                                    "started a new one. Nothing was deleted.")
                         .arg(m_dataDirectory));
    }
    if (!rows)
        rows = readLaunchRows(*m_database, kFirstPageEntries);

    // The start-up goes on while the rows are read: the history store waits for them with whatever needs the whole
    // history (see ClipboardStore::whenHistoryComplete), and adopts them in one step when they come.
    HistoryWriter writer(m_database, m_database->blobStore(), kImageBlobCap);
    m_store->setSQLite(m_database);
    m_store->expectLoadedHistory();
    m_rowsWantedSince = QDateTime::currentDateTimeUtc();
    if (m_steps.databaseAttached)
        m_steps.databaseAttached(writer, m_database);
    if (diagnosticsEnabled())
        storageLog().notice(QStringLiteral("storage backend: SQLite at %1").arg(m_database->databasePath()));
    // The rows are moved out of their holder (see LaunchRowsFuture), not with the future's takeResult(): that resets
    // the state of a future that a continuation is attached to, and launches with Qt 6.4 then crashed now and then
    // in the continuation's own promise.
    rows->then(this, [this, database = m_database](std::shared_ptr<StorageResult<LaunchRows>> read) {
        if (database == m_database && read)
            adoptLaunchRows(std::move(*read));
    });

    if (m_writeRefusal) {
        // Opened to be read: nothing is cleaned, swept or sealed (the rows read may lack what the write-ahead log
        // holds, and the files they do not name may be its rows'); a later launch that can write does it.
        done();
        return;
    }
    // The clean-up of migrated JSON files reads the database and the disk: off the main thread, and nothing of the
    // start-up waits for it: its read of the database meets the read of a large history's rows, which hold the pool's
    // threads and the database's readers, and held up the end of the start-up.
    ConcurrentPool::shared().post(
        Priority::Utility, [database = m_database, directory = m_dataDirectory, clock = &m_services.clock] {
            const QStringList removed = cleanUpMigratedJSONWhenDue(directory, *database, false, *clock);
            if (!removed.isEmpty() && diagnosticsEnabled())
                storageLog().notice(QStringLiteral("jsonCleanup: removed %1").arg(removed.join(QStringLiteral(", "))));
        });
    // The sealing pass waits for the end of the start-up (releaseStartupMemory): its look for plaintext rows reads the
    // whole table, which the launch has no reason to wait for.
    m_sealingPassDue = true;
    done();
}

void StorageStartup::adoptLaunchRows(StorageResult<LaunchRows> read)
{
    if (!read) {
        // The database stays attached: captures are recorded in it, and a later launch reads its rows again.
        storageLog().error(
            QStringLiteral("storage: the history's rows could not be read (%1)").arg(read.error().description()));
        m_historyAuthoritative = false;
        m_store->abandonLoadedHistory();
        return;
    }
    LaunchRows rows = std::move(read).value();
    m_launchHydratedMirrorCount = rows.history.entries.size();
    m_rowsHoldEveryRow = rows.holdsEveryRow;
    m_rowsHoldPlaintext = rows.anyPlaintext;
    QSet<QString> named = std::move(rows.blobNames);
    // Told before what waited for the rows runs.
    if (diagnosticsEnabled())
        storageLog().notice(QStringLiteral("storage: history rows in (%1 items)").arg(m_launchHydratedMirrorCount));
    // The orphan sweep is skipped after a corrupt file was set aside (its blobs must survive) and while
    // "history.json" lies beside the database (its blobs may not be migrated yet). It starts before what waited for
    // the rows runs: the sealing pass, among those, follows it.
    if (!m_databaseSetAside && !m_writeRefusal && !QFile::exists(StoragePaths::historyPath()))
        sweepOrphanBlobs(std::move(named));
    m_store->adoptLoadedHistory(std::move(rows.history));
}

void StorageStartup::sweepOrphanBlobs(QSet<QString> named)
{
    // Captures run while the sweep does: a file written since the rows were asked for is theirs, and a name the
    // database references when the sweep is about to remove it stays.
    m_orphanSweep = ConcurrentPool::shared().submit(Priority::Utility,
        [database = m_database, named = std::move(named), everyRow = m_rowsHoldEveryRow,
            writtenBefore = m_rowsWantedSince] {
            // The blob files of a lost history stay, whichever way the referenced names are found.
            StorageResult<QSet<QString>> kept = database->database().pool().readSync(
                [](DatabaseConnection& db) { return StorageResult<QSet<QString>>(lostHistoryBlobNames(db)); });
            if (!kept)
                return;
            QSet<QString> referenced = kept.value();
            if (everyRow) {
                // The rows read are every row of the table on their snapshot: their items name the same files that a
                // scan of the table would, without that second pass over every sealed page.
                referenced.unite(named);
            } else {
                StorageResult<QSet<QString>> all = database->database().pool().readSync(
                    [](DatabaseConnection& db) { return ClipQueries(db).allBlobNames(); });
                if (!all)
                    return;
                referenced.unite(all.value());
            }
            removeUnreferencedBlobs(*database, referenced, writtenBefore);
        });
}

void StorageStartup::fallBackToJSON(const QString& description, std::function<void()> done)
{
    storageLog().error(
        QStringLiteral("storage: SQLite activation failed (%1) — falling back to JSON").arg(description));
    // The database file stays on disk untouched; no blob sweep runs, since its files may be the database's.
    m_database.reset();
    m_historyAuthoritative = false;
    useJSONStore(false, std::move(done));
}

void StorageStartup::useJSONStore(bool sweepBlobs, std::function<void()> done)
{
    if (m_historyInMemoryOnly) {
        // The JSON store would write the history in the clear, and would move a sealed history file aside as
        // unopenable: it is neither loaded nor saved until a launch that holds the key.
        storageLog().error(QStringLiteral("storage: encryption at rest is on but its key is unavailable — the history "
                                          "is kept in memory only for this run"));
        m_historyAuthoritative = false;
        done();
        return;
    }
    m_store->setPersistence(m_persistence);
    // Beside a database, the JSON history is not the one whose items the collections name.
    if (QFile::exists(StoragePaths::databasePath()))
        m_historyAuthoritative = false;
    const bool historyFileExisted = QFile::exists(m_persistence->historyPath());
    m_persistence->loadEntriesAsync().then(
        this, [this, sweepBlobs, historyFileExisted, done = std::move(done)](QList<ClipboardEntry> entries) {
            // A history file that did not open was moved aside: the empty list then says nothing about which blob
            // files or collection members are still wanted.
            const bool setAside = historyFileExisted && !QFile::exists(m_persistence->historyPath());
            if (setAside) {
                m_historyAuthoritative = false;
                log::console(QStringLiteral("The history file could not be read and was set aside in %1; Tovanel "
                                            "started with an empty history. Nothing was deleted.")
                                 .arg(m_dataDirectory));
            }
            m_store->adoptLoadedEntries(std::move(entries));
            if (!sweepBlobs || setAside || QFile::exists(StoragePaths::databasePath())) {
                done();
                return;
            }
            const QStringList names = blobNamesOfEntries(m_store->entries());
            m_persistence->pruneUnreferencedBlobsAsync(QSet<QString>(names.begin(), names.end())).then(this, [done] {
                done();
            });
        });
}

void StorageStartup::replayPendingEditJournal()
{
    m_journalReplayed = true;
    const QString path = PendingEditRecovery::journalPath(m_dataDirectory);
    m_recoveredButUnwritten = PendingEditRecovery::replayJournal(
        path, m_atRestKey, atRestEncryptionEnabled(&m_services.defaults),
        [this](const QList<PendingEditRecovery::Edit>& edits) { return m_store->applyRecoveredEdits(edits); },
        [this] { m_store->flushForQuit(); });
}

void StorageStartup::loadDefinitions()
{
    QPointer<StorageStartup> self(this);
    // While a restore adopts definitions, the stores refuse edits of their own.
    m_collections->setRestoreInFlightProbe(
        [self] { return self && self->m_store->backups().sidecarRestoreInFlight(); });
    m_contextStore->setRestoreInFlightProbe(
        [self] { return self && self->m_store->backups().sidecarRestoreInFlight(); });
    m_store->limits().setManualKeepSetProvider(
        [self] { return self ? self->m_collections->manualKeepSet() : QSet<QUuid>(); });
    m_store->limits().setManualKeepSetAvailable(
        [self] { return self && self->m_collections->isLoaded() && !self->m_collections->loadFailed(); });

    m_collections->load().then(this, [this] {
        m_lockWipeKeepsReady = !m_collections->loadFailed();
        if (m_steps.collectionsLoaded)
            m_steps.collectionsLoaded();

        // A history that says nothing about which items exist (a corrupt database set aside, a fallback to JSON, an
        // unreadable history file moved aside) would empty every manual collection: the clean-up waits for a launch
        // that knows.
        if (!m_historyAuthoritative) {
            loadContexts();
            return;
        }
        // Only members of manual collections can be stale: without any, the ids of every row are not read at all.
        if (m_collections->manualKeepSet().isEmpty()) {
            m_store->whenHistoryComplete([startup = QPointer<StorageStartup>(this)] {
                if (startup && !startup->m_store->entries().isEmpty())
                    startup->m_collections->gcStaleMembers({});
            });
            loadContexts();
            return;
        }
        m_store->allClipIDs().then(this, [this](std::optional<QSet<QUuid>> ids) {
            if (ids && !ids->isEmpty())
                m_collections->gcStaleMembers(*ids);
            loadContexts();
        });
    });
}

void StorageStartup::loadContexts()
{
    m_contextStore->load().then(this, [this] {
        m_contextStore->gcStaleBindings(m_collections->knownCollectionIDs());
        if (m_steps.definitionsLoaded)
            m_steps.definitionsLoaded();
    });
}

} // namespace tovanel
