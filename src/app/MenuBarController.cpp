#include "app/MenuBarController.h"

#include "app/PerfLog.h"
#include "app/PopupHotKeyBinding.h"
#include "app/PopupPresenter.h"
#include "app/StatusItem.h"
#include "app/StorageKeyFetch.h"
#include "backup/BackupTarget.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/CollectionsPersistence.h"
#include "collections/ContextStore.h"
#include "collections/ContextsPersistence.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryPersistence.h"
#include "history/StoreCaptureHistory.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteTargetTracker.h"
#include "paste/PermissionsService.h"
#include "paste/UnfocusedPasteChords.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/KeyStrokeSink.h"
#include "platform/Log.h"
#include "platform/ScreenLockMonitor.h"
#include "platform/WindowFocus.h"
#include "popup/model/PopupModel.h"
#include "popup/model/RowLineCache.h"
#include "popup/views/QtScreenLayout.h"
#include "settings/AppSettings.h"
#include "storage/BlobStore.h"
#include "storage/DataDirectory.h"
#include "storage/ImageArtefacts.h"
#include "storage/StorageKeys.h"
#include "ui/CopyConfirmationSound.h"

#include <QFileInfo>
#include <QPointer>

namespace tovanel {

namespace {

const log::Logger& privacyLog()
{
    static const log::Logger instance(QStringLiteral("privacy"));
    return instance;
}

const log::Logger& keyStoreLog()
{
    static const log::Logger instance(QStringLiteral("keychain"));
    return instance;
}

const log::Logger& backupOpenLog()
{
    static const log::Logger instance(QStringLiteral("backup-open"));
    return instance;
}

} // namespace

MenuBarController::MenuBarController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_dataDirectory(StoragePaths::dataDirectory())
    , m_store(std::make_unique<ClipboardStore>(QList<ClipboardEntry>(), m_services.clock))
{
    perflog::useDefaults(&m_services.defaults);
    m_store->setRowLineCacheHooks(RowLineCache::invalidate, RowLineCache::removeAll);

    m_settings
        = std::make_unique<AppSettings>(m_services.defaults, AppSettings::preferredLanguages(m_services.defaults),
            AppSettingsServices {m_services.loginItems, m_services.applyAppearance});
    m_statusItem = new StatusItem(this);

    m_settings->applyAppearance();
    m_settings->reconcileLoginItem();
    configureStatusItem();
    // An alert about a hot key that another application holds is shown after construction has finished, never in
    // the middle of it.
    setUpHotKey();
    m_settings->migrateKeepOpenChordToBinding();

    // Until the key store has answered, the objects that seal exist without a key; nothing reads or writes through
    // them before the storage start-up, which waits for the answer.
    m_historyInMemoryOnly = atRestEncryptionEnabled(&m_services.defaults);
    createKeyedObjects();

    observeSettings();
    connect(&m_services.screenLock, &ScreenLockMonitor::locked, this, &MenuBarController::handleScreenLocked);

    m_maintenanceTimer.setTimerType(Qt::PreciseTimer);
    m_maintenanceTimer.setInterval(kMaintenanceTickMs);
    connect(&m_maintenanceTimer, &QTimer::timeout, this, &MenuBarController::maintenanceTick);

    installBackupProviders();
    setUpPopupWindow();
    setUpUnfocusedPaste();
    fetchStorageKeys();
}

void MenuBarController::fetchStorageKeys()
{
    m_keyFetch = new StorageKeyFetch(this);
    connect(m_keyFetch, &StorageKeyFetch::settled, this, &MenuBarController::adoptStorageKeys);
    if (!atRestEncryptionEnabled(&m_services.defaults)) {
        // Neither key is read while encryption at rest is off. The start-up still waits for the event loop.
        QTimer::singleShot(0, this, [this] { adoptStorageKeys(StorageKeyOutcome {}); });
        return;
    }
    m_keyFetch->start(m_services.secrets, m_services.sessionBus, m_services.keyStoreTimeLimitMs);
}

void MenuBarController::adoptStorageKeys(const StorageKeyOutcome& outcome)
{
    if (m_storageKeysSettled || m_shutDown)
        return;
    m_storageKeysSettled = true;
    // Keys are held only while encryption at rest is on.
    const bool atRestOn = atRestEncryptionEnabled(&m_services.defaults);
    m_atRestKey = atRestOn ? outcome.atRestKey : std::nullopt;
    m_dbFileKey = atRestOn ? outcome.dbFileKey : std::nullopt;
    m_historyInMemoryOnly = atRestOn && !m_atRestKey;
    createKeyedObjects();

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
        m_statusItem->showNotification(title, body, m_services.sessionBus);
    } else if (!m_services.sessionBus) {
        log::console(QStringLiteral("There is no session bus: Tovanel has no key store and no screen-lock wipe."));
    }
    bootstrapStorage();
}

void MenuBarController::createKeyedObjects()
{
    // Built again once the keys are known: the stores that depend on one go first, and the popup's model, which reads
    // them, before them.
    m_popupModel.reset();
    m_contextStore.reset();
    m_collections.reset();
    m_monitor.reset();
    createMonitor();
    // Readable copies of sealed blobs left over from an earlier run are removed before anything reads a blob.
    if (m_storageKeysSettled)
        BlobStore::configureShared(m_atRestKey, StoragePaths::blobsDirectory());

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
    QPointer<MenuBarController> self(this);
    const auto restoring = [self] { return self && self->restoreInFlight(); };
    m_collections->setRestoreInFlightProbe(restoring);
    m_contextStore->setRestoreInFlightProbe(restoring);
}

MenuBarController::~MenuBarController()
{
    // The window and the hot key go before the stores their closures reach.
    m_hotKeyBinding.reset();
    m_popupPresenter.reset();
    // The monitor goes first: its pending captures reach the history store through the capture seam.
    m_monitor.reset();
}

void MenuBarController::createMonitor()
{
    m_persistence = std::make_shared<HistoryPersistence>(
        StoragePaths::historyPath(), StoragePaths::blobsDirectory(), m_atRestKey);
    // Without the at-rest key while encryption at rest is on, no blob file of the JSON store is written in the clear.
    m_captureHistory = std::make_unique<StoreCaptureHistory>(*m_store, m_historyInMemoryOnly ? nullptr : m_persistence);

    QPointer<AppSettings> settings(m_settings.get());
    CaptureSettings captureSettings {
        [settings] { return settings && settings->captureEnabled(); },
        [settings] { return settings ? settings->excludedAppBundleIDs() : QStringList(); },
        [settings] { return settings && settings->ignorePasswordManagers(); },
        [settings] { return settings && settings->preserveRichContent(); },
        [settings] { return settings && settings->playSoundWhenCopying(); },
    };
    ClipboardClassifier classifier([](const QByteArray& data) -> std::optional<std::pair<qint64, qint64>> {
        const std::optional<PixelSize> size = imagePixelSize(data);
        if (!size)
            return std::nullopt;
        return std::make_pair(size->width, size->height);
    });
    const OCRService ocr = m_ocr;
    ClipboardMonitor::TextRecognizer recognizer
        = [ocr](const QByteArray& image) { return ocr.recognize(image, false); };

    // The monitor does not poll until the storage start-up applies the capture state.
    m_monitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Services {
        m_services.pasteboard,
        m_services.frontmost,
        *m_captureHistory,
        std::move(captureSettings),
        std::move(classifier),
        std::move(recognizer),
        m_services.playCopySound ? m_services.playCopySound : [] { CopyConfirmationSound::play(); },
        m_services.clock,
    });
}

void MenuBarController::noteOwnPasteboardWrite()
{
    if (m_monitor)
        m_monitor->noteOwnWrite();
}

void MenuBarController::observeSettings()
{
    // Reactions run queued on the main thread and read the current value, so the last of several quick changes
    // wins.
    connect(m_settings.get(), &AppSettings::captureEnabledChanged, this, &MenuBarController::applyCaptureState,
        Qt::QueuedConnection);
    connect(
        m_settings.get(), &AppSettings::showMenuBarIconChanged, this,
        [this] { m_statusItem->setVisible(m_settings->showMenuBarIcon()); }, Qt::QueuedConnection);
}

void MenuBarController::applyCaptureState()
{
    const bool capturing = m_settings->captureEnabled();
    // Nothing is captured before the storage start-up has finished: its end applies the capture state itself.
    if (m_monitor && m_storageReady) {
        if (capturing)
            m_monitor->requestMonitoring(); // from the current change count, or at the end of a running wipe
        else
            m_monitor->stop();
    }
    if (capturing) {
        m_statusItem->setIcon(menuBarIcon(), QStringLiteral("Tovanel"));
    } else {
        //: Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.
        m_statusItem->setIcon(StatusItem::pausedIcon(), tr("Tovanel (paused)"));
    }
}

void MenuBarController::openFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension == QLatin1String("tovanelbak") || extension == QLatin1String("tvnlbak"))
            openBackupArchive(path);
    }
}

void MenuBarController::openBackupArchive(const QString& path)
{
    if (diagnosticsEnabled())
        backupOpenLog().info(QStringLiteral("openBackupArchive: %1").arg(QFileInfo(path).fileName()));
    // The restore flow takes archives from this queue; the same archive twice in a row is queued once.
    if (m_archivesAwaitingRestore.isEmpty() || m_archivesAwaitingRestore.last() != path)
        m_archivesAwaitingRestore.append(path);
    openSettings();
}

void MenuBarController::handleScreenLocked()
{
    if (diagnosticsEnabled()) {
        auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
        privacyLog().notice(QStringLiteral("screenIsLocked received; clearOnLock=%1 keepsReady=%2")
                                .arg(text(m_settings->clearOnLock()), text(m_lockWipeKeepsReady)));
    }
    if (!m_settings->clearOnLock() || !m_lockWipeKeepsReady)
        return;
    // The wipe runs inside the monitor's quiescing: a copy made just before the lock is captured first (and then
    // wiped or kept like any other item), nothing is captured during the wipe, and what the pasteboard holds at the
    // lock is not captured again afterwards.
    QPointer<MenuBarController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        if (!self->m_monitor) {
            self->clearOnLockIfArmed();
            Q_EMIT self->lockWipeFinished();
            return;
        }
        self->m_monitor->quiesceForWipe([self] { return self && self->clearOnLockIfArmed(); })
            .then(self.data(), [self] {
                if (self)
                    Q_EMIT self->lockWipeFinished();
            });
    });
}

bool MenuBarController::clearOnLockIfArmed()
{
    // Asked again: the setting may have been turned off while the monitor settled.
    if (!m_settings->clearOnLock() || !m_lockWipeKeepsReady)
        return false;
    // The popup's open note and staged edits are written first, so a note being typed counts when the wipe decides
    // what to keep.
    if (m_popupModel) {
        m_popupModel->commitInlineNoteEdit(true);
        m_popupModel->flushPendingDetailEdits();
    }
    m_store->bulkClear().clearOnLock();
    return true;
}

void MenuBarController::openSettings()
{
    // The settings window arrives with its own subsystem; archives queued for the restore flow wait until then.
}

} // namespace tovanel
