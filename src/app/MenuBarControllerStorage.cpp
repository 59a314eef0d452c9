#include "app/DatabaseThumbnailProvider.h"
#include "app/MenuBarController.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/CaptureMerging.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistoryLimits.h"
#include "history/HistoryPersistence.h"
#include "history/SQLiteCaptureDatabase.h"
#include "paste/PasteTargetTracker.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/HeapRelease.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "storage/ClipQueries.h"
#include "storage/DataDirectory.h"
#include "storage/HistoryMigrationStartup.h"
#include "storage/HistoryWriter.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"
#include "ui/ImageCache.h"

#include <QFile>
#include <QPointer>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// What the database half of the start-up does away from the main thread: open (setting a corrupt file aside) and
// migrate an old JSON history.
struct OpenedDatabase {
    std::shared_ptr<SQLiteHistoryStore> store;
    bool setAside = false;
    bool lost = false; // the database file was missing or empty beside blob files of a history
    std::optional<QString> failure;
    bool failureLogged = false; // the migration step writes the fallback line itself
};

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

} // namespace

void MenuBarController::bootstrapStorage()
{
    const bool sqliteEnabled = sqliteStoreEnabled(&m_services.defaults);
    if (diagnosticsEnabled()) {
        // The switch, not the key: without its key a sealed history stays sealed (and unread), never plain.
        const bool sealed = atRestEncryptionEnabled(&m_services.defaults);
        storageLog().notice(QStringLiteral("bootstrap: sqliteEnabled=%1 atRest=%2 dataDir=%3")
                                .arg(yesNo(sqliteEnabled),
                                    sealed ? QStringLiteral("sealed") : QStringLiteral("plaintext"), m_dataDirectory));
    }
    QPointer<MenuBarController> self(this);
    auto afterHistory = [self] {
        if (!self)
            return;
        self->replayPendingEditJournal();
        self->loadDefinitions();
    };
    if (sqliteEnabled)
        activateSQLiteStore(afterHistory);
    else
        useJSONStore(true, afterHistory);
}

void MenuBarController::activateSQLiteStore(std::function<void()> done)
{
    if (atRestEncryptionEnabled(&m_services.defaults) && (!m_atRestKey || !m_dbFileKey)) {
        fallBackToJSON(QStringLiteral("at-rest encryption enabled but a required key is unavailable (atRestKey=%1, "
                                      "dbFileKey=%2)")
                           .arg(m_atRestKey ? QStringLiteral("ok") : QStringLiteral("nil"),
                               m_dbFileKey ? QStringLiteral("ok") : QStringLiteral("nil")),
            std::move(done));
        return;
    }

    // Opening, migrating and loading run off the main thread, so the status item answers meanwhile.
    ConcurrentPool::shared()
        .submit(Priority::UserInitiated,
            [directory = m_dataDirectory, atRestKey = m_atRestKey, dbFileKey = m_dbFileKey,
                diagnostics = diagnosticsEnabled()] {
                return openAndMigrate(directory, atRestKey, dbFileKey, diagnostics);
            })
        .then(this, [this, done = std::move(done)](OpenedDatabase opened) mutable {
            if (opened.failure) {
                if (opened.failureLogged) {
                    m_historyAuthoritative = false;
                    useJSONStore(false, std::move(done));
                } else {
                    fallBackToJSON(*opened.failure, std::move(done));
                }
                return;
            }
            m_database = std::move(opened.store);
            // Small thumbnails of history items come from the rows' stored previews of whichever database is attached.
            ImageCache::shared().setThumbnailDataProvider(std::make_shared<DatabaseThumbnailProvider>(
                [self = QPointer<MenuBarController>(this)] { return self ? self->m_database : nullptr; }));
            // A lost database is as silent as a set-aside one about which items and blob files still exist.
            m_databaseSetAside = opened.setAside || opened.lost;
            if (m_databaseSetAside)
                m_historyAuthoritative = false;
            if (opened.setAside) {
                log::console(QStringLiteral("The history database could not be read and was set aside in %1; Tovanel "
                                            "started a new one. Nothing was deleted.")
                                 .arg(m_dataDirectory));
            }
            finishSQLiteActivation(std::move(done));
        });
}

void MenuBarController::finishSQLiteActivation(std::function<void()> done)
{
    m_database->loadPage(kFirstPageEntries)
        .then(this, [this, done = std::move(done)](StorageResult<QList<ClipboardEntry>> page) mutable {
            if (!page) {
                m_database.reset();
                fallBackToJSON(page.error().description(), std::move(done));
                return;
            }
            m_launchHydratedMirrorCount = page.value().size();
            HistoryWriter writer(m_database, m_database->blobStore(), kImageBlobCap);
            m_store->setSQLite(m_database);
            m_monitor->attachHistoryStore(std::make_shared<SQLiteCaptureDatabase>(writer, m_database));
            installBackupHistoryProvider();
            m_store->adoptLoadedEntries(std::move(page).value());
            if (diagnosticsEnabled())
                storageLog().notice(QStringLiteral("storage backend: SQLite at %1").arg(m_database->databasePath()));

            // The clean-up of migrated JSON files and the orphan sweep read the database and the disk: off the main
            // thread too. The sweep is skipped after a corrupt file was set aside (its blobs must survive) and while
            // "history.json" lies beside the database (its blobs may not be migrated yet).
            const bool sweep = !m_databaseSetAside && !QFile::exists(StoragePaths::historyPath());
            // When the loaded page holds every row of the database (read on one snapshot, and nothing adds rows
            // before captures start at the end of the start-up), its items name the same blob files that a scan of
            // the table would: counting the rows on an index spares that second pass over every sealed page.
            ConcurrentPool::shared()
                .submit(Priority::UserInitiated,
                    [database = m_database, directory = m_dataDirectory, sweep, loaded = m_store->entries(),
                        clock = &m_services.clock]() mutable {
                        const QStringList removed = cleanUpMigratedJSONWhenDue(directory, *database, false, *clock);
                        if (!removed.isEmpty() && diagnosticsEnabled())
                            storageLog().notice(
                                QStringLiteral("jsonCleanup: removed %1").arg(removed.join(QStringLiteral(", "))));
                        // Taken out of the task, so it is dropped when the task returns: the history is not changed
                        // before then, so the list is never copied.
                        const QList<ClipboardEntry> history = std::exchange(loaded, {});
                        if (!sweep)
                            return;
                        // The blob files of a lost history stay, whichever way the referenced names are found.
                        StorageResult<QSet<QString>> kept
                            = database->database().pool().readSync([](DatabaseConnection& db) {
                                  return StorageResult<QSet<QString>>(lostHistoryBlobNames(db));
                              });
                        if (!kept)
                            return;
                        StorageResult<qint64> rows = database->database().pool().readSync(
                            [](DatabaseConnection& db) { return ClipQueries(db).countWhere(QStringLiteral("1"), {}); });
                        if (rows && rows.value() == history.size()) {
                            const QStringList names = blobNamesOfEntries(history);
                            database->blobStore().removeOrphans(
                                kept.value() + QSet<QString>(names.begin(), names.end()));
                            return;
                        }
                        StorageResult<QSet<QString>> referenced = database->database().pool().readSync(
                            [](DatabaseConnection& db) { return ClipQueries(db).allBlobNames(); });
                        if (referenced)
                            database->blobStore().removeOrphans(referenced.value() + kept.value());
                    })
                .then(this, [this, done = std::move(done)] {
                    // The sealing pass runs detached at utility priority; nothing waits for it.
                    std::shared_ptr<SQLiteHistoryStore> database = m_database;
                    ConcurrentPool::shared().post(Priority::Utility, [database] {
                        StorageResult<qint64> rows = database->sealUnsealedRows(kSealingBatchRows).result();
                        const qint64 sealedRows = rows ? rows.value() : 0;
                        const qint64 sealedBlobs = database->blobStore().sealUnsealedFiles(
                            [&database] { return database->maintenanceStopped(); });
                        if ((sealedRows > 0 || sealedBlobs > 0) && diagnosticsEnabled())
                            storageLog().notice(
                                QStringLiteral("atRest: sealed %1 rows, %2 blobs").arg(sealedRows).arg(sealedBlobs));
                    });
                    done();
                });
        });
}

void MenuBarController::fallBackToJSON(const QString& description, std::function<void()> done)
{
    storageLog().error(
        QStringLiteral("storage: SQLite activation failed (%1) — falling back to JSON").arg(description));
    // The database file stays on disk untouched; no blob sweep runs, since its files may be the database's.
    m_database.reset();
    m_historyAuthoritative = false;
    useJSONStore(false, std::move(done));
}

void MenuBarController::useJSONStore(bool sweepBlobs, std::function<void()> done)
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

void MenuBarController::replayPendingEditJournal()
{
    m_journalReplayed = true;
    const QString path = PendingEditRecovery::journalPath(m_dataDirectory);
    m_recoveredButUnwritten = PendingEditRecovery::replayJournal(
        path, m_atRestKey, atRestEncryptionEnabled(&m_services.defaults),
        [this](const QList<PendingEditRecovery::Edit>& edits) { return m_store->applyRecoveredEdits(edits); },
        [this] { m_store->flushForQuit(); });
}

void MenuBarController::installBackupHooks()
{
    // Each hook holds the controller weakly: once it is gone the definitions are neither trusted nor importable.
    QPointer<MenuBarController> self(this);
    BackupDefinitionsHooks& hooks = m_store->backups().backupSidecars().hooks();
    hooks.collectionsAuthoritative
        = [self] { return self && self->m_collections->isLoaded() && !self->m_collections->loadFailed(); };
    hooks.contextsAuthoritative
        = [self] { return self && self->m_contextStore->isLoaded() && !self->m_contextStore->loadFailed(); };
    hooks.collectionsForExport
        = [self] { return self ? self->m_collections->collections() : QList<SmartCollection>(); };
    hooks.contextsForExport = [self] { return self ? self->m_contextStore->contexts() : QList<AppContext>(); };
    // Once definitions are adopted, a popup that names a collection or context no longer there lets go of it.
    hooks.collectionsImporter = [self](const QList<SmartCollection>& restored, ImportMode mode) {
        if (!self)
            return QtFuture::makeReadyFuture(false);
        return self->m_collections->restoreFromBackup(restored, mode).then(self.data(), [self](bool adopted) {
            if (adopted && self && self->m_popupModel)
                self->m_popupModel->dropMissingActiveCollection();
            return adopted;
        });
    };
    hooks.contextsImporter = [self](const QList<AppContext>& restored, ImportMode mode) {
        if (!self)
            return QtFuture::makeReadyFuture(false);
        return self->m_contextStore->restoreFromBackup(restored, mode).then(self.data(), [self](bool adopted) {
            if (adopted && self && self->m_popupModel && self->m_pasteTargetTracker)
                self->m_popupModel->reconcileSourceScopeWithContexts(self->m_pasteTargetTracker->target());
            return adopted;
        });
    };
}

void MenuBarController::loadDefinitions()
{
    QPointer<MenuBarController> self(this);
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
        installBackupHooks();

        // A history that says nothing about which items exist (a corrupt database set aside, a fallback to JSON, an
        // unreadable history file moved aside) would empty every manual collection: the clean-up waits for a launch
        // that knows.
        if (!m_historyAuthoritative) {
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

void MenuBarController::loadContexts()
{
    m_contextStore->load().then(this, [this] {
        m_contextStore->gcStaleBindings(m_collections->knownCollectionIDs());
        // A backup due now is started, not awaited: capture begins at once in finishBootstrap.
        noteBackupDefinitionsLoaded();
        finishBootstrap();
    });
}

void MenuBarController::finishBootstrap()
{
    m_store->backups().markRestoreReady();
    enforceLimits(false);
    QPointer<MenuBarController> self(this);
    QTimer::singleShot(kLaunchDeepPruneDelayMs, this, [self] {
        if (self)
            self->runLaunchDeepPrune();
    });
    // The first-run window opens here when onboarding is not complete, once it is part of the application.
    m_storageReady = true;
    applyCaptureState();
    m_maintenanceTimer.start();
    // The popup is built off screen here once it is part of the application.
    if (!m_settings->captureEnabled())
        log::console(QStringLiteral("Capture is paused: Tovanel records no copies until you choose Resume Capture in "
                                    "its tray menu."));
    if (diagnosticsEnabled()) {
        storageLog().notice(QStringLiteral("bootstrap: finished; capture %1")
                                .arg(m_settings->captureEnabled() ? QStringLiteral("on") : QStringLiteral("paused")));
    }
    Q_EMIT storageBootstrapFinished();
    // The start-up's reads of the whole table (ids for the collections, the row count) leave the readers' page caches
    // full, and what the load freed on the pool's threads lies between the decoded texts of their arenas: both are
    // handed back once.
    ConcurrentPool::shared().post(Priority::Utility, [database = m_database] {
        if (database)
            database->database().pool().releaseIdleReaderMemory();
        releaseFreeHeapMemory();
    });
}

} // namespace tovanel
