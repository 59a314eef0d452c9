#pragma once

#include "app/EnforcedLimits.h"
#include "clipboard/OCRService.h"
#include "paste/PasteHost.h"
#include "platform/Timestamp.h"
#include "settings/SettingsValueTypes.h"
#include "storage/PendingEditRecovery.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class AppSettings;
class ClipboardMonitor;
class ClipboardStore;
class Clock;
class CollectionStore;
class CollectionsPersistence;
class ContextStore;
class ContextsPersistence;
class FrontmostApplication;
class HistoryPersistence;
class ImageTextRecognition;
struct ClipboardEntry;
class LoginItemService;
class Pasteboard;
class PopupModel;
class ScreenLockMonitor;
class SecretStore;
class SQLiteHistoryStore;
class StatusItem;
class BackupScheduler;
class ClipboardStoreBackupTarget;
struct HotKeyCombo;
class OutsideClickMonitor;
class KeyStrokeSink;
class PasteOrchestrator;
class PasteTargetTracker;
class PermissionsService;
class PopupHotKeyBinding;
class PopupPresenter;
class UnfocusedPasteChords;
class QtScreenLayout;
class StorageKeyFetch;
class WindowFocus;
class StoreCaptureHistory;
struct StorageKeyOutcome;
class UserDefaults;

// The application's one controller and composition root. Construction builds every long-lived object in a fixed
// order (history store, text recogniser, settings, status item, pasteboard monitor, collection and context stores)
// and asks the key store for the storage keys on a thread of its own. When the key store has answered, or has not
// within its time limit, the objects that seal are built again with the keys and the storage start-up runs: it
// chooses the database or the JSON fallback store, loads the history, replays edits journalled at the last exit,
// loads the collections and contexts, enforces the limits and only then starts capture. The controller also answers the
// status item and its menu, keeps the limits on a one-minute cadence, wipes the history at a screen lock when asked,
// and writes everything out at quit.
//
// It is also the paste orchestrator's host: the orchestrator reaches the panel, the popup model, the monitor and the
// image cache through it (MenuBarControllerPaste.cpp).
//
// Main thread only. Every closure it hands to another object holds it through a QPointer and does nothing once it is
// gone.
class PopupRootView;
class WindowFocus;

class MenuBarController final : public QObject, public PasteHost {
    Q_OBJECT

public:
    struct Services {
        UserDefaults& defaults;
        SecretStore& secrets;
        ScreenLockMonitor& screenLock;
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        const Clock& clock;
        // The login item the settings reconcile at start (none: nothing is registered).
        std::shared_ptr<LoginItemService> loginItems;
        // Applies the chosen theme to the application's look (none: nothing changes).
        std::function<void(AppTheme)> applyAppearance;
        // Plays the copy confirmation (none: the copy confirmation sound).
        std::function<void()> playCopySound;
        // Asks the user to confirm clearing the whole history (none: the clear-history alert, run modally).
        std::function<bool()> confirmClearHistory;
        // Ends the application; the shutdown then runs from the quit notice (none: QCoreApplication::quit).
        std::function<void()> quit;
        // Whether the session bus is there: without it there is no key store (and no screen-lock wipe), and the key
        // store is not asked at all.
        bool sessionBus = true;
        // How long the start-up waits for the key store before it goes on without the storage keys.
        int keyStoreTimeLimitMs = 3500;
        // Other applications' windows, for the focus hand-back (none: a stand-in that reaches no window).
        WindowFocus* windowFocus = nullptr;
        // Clicks anywhere while the popup is up (none: only a loss of focus hides it).
        OutsideClickMonitor* outsideClicks = nullptr;
        // The launch alert for a popup hot key another program holds, and the alert after a rejected rebind (none:
        // the application's alerts, run modally).
        std::function<void(const HotKeyCombo&)> presentHotKeyConflictAlert = {};
        std::function<void()> presentHotKeyRebindRejectedAlert = {};
        // The automatic backups, which the controller feeds its stores and tells when the definitions have loaded
        // (none: no automatic backups).
        BackupScheduler* backups = nullptr;
        // Types the paste stroke into other applications (none: a sink that can type nothing, so a paste leaves
        // the item on the clipboard).
        KeyStrokeSink* keyStrokes = nullptr;
    };

    // One entry of the status menu.
    struct StatusMenuItem {
        enum class Kind { keepWindowOpen, toggleCapture, open, settings, separator, clearHistory, quit };
        Kind kind;
        bool flag = false; // keepWindowOpen: the check mark; toggleCapture: capturing
        bool operator==(const StatusMenuItem&) const = default;
    };
    // Always eight entries: open, keep on top, settings, separator, pause/resume, clear history, separator, quit.
    static QList<StatusMenuItem> menuItems(bool capturing, bool keepOpen);
    static QString menuTitle(const StatusMenuItem& item);
    // Fills the alert shown when the saved hot key is taken at start; returns its "Record New Shortcut…" button.
    static QPushButton* fillHotKeyConflictAlert(QMessageBox& box, const HotKeyCombo& combo);

    static constexpr int kFirstPageEntries = 100'000;
    static constexpr int kSealingBatchRows = 400;
    static constexpr double kLimitsStaleSeconds = 60.0;
    static constexpr int kMaintenanceTickMs = 60'000;
    static constexpr int kForcedTickEvery = 30;
    static constexpr int kLaunchDeepPruneDelayMs = 3'000;

    explicit MenuBarController(Services services, QObject* parent = nullptr);
    ~MenuBarController() override;

    // --- Owned objects and start-up state ---
    AppSettings& settings() const { return *m_settings; }
    ClipboardStore& store() const { return *m_store; }
    ClipboardMonitor& monitor() const { return *m_monitor; }
    StatusItem& statusItem() const { return *m_statusItem; }
    CollectionStore& collections() const { return *m_collections; }
    ContextStore& contextStore() const { return *m_contextStore; }
    const std::optional<QByteArray>& atRestKey() const { return m_atRestKey; }
    const std::optional<QByteArray>& dbFileKey() const { return m_dbFileKey; }
    // Whether the key store has answered (or run out of time) and the storage start-up could begin.
    bool storageKeysSettled() const { return m_storageKeysSettled; }
    // Why the storage keys are absent while encryption at rest is on (empty otherwise).
    const QString& keyStoreProblem() const { return m_keyStoreProblem; }
    const QString& dataDirectory() const { return m_dataDirectory; }
    bool storageReady() const { return m_storageReady; }
    bool usingSQLite() const { return m_database != nullptr; }
    bool historyInMemoryOnly() const { return m_historyInMemoryOnly; }
    bool lockWipeKeepsReady() const { return m_lockWipeKeepsReady; }
    qint64 launchHydratedMirrorCount() const { return m_launchHydratedMirrorCount; }
    const QList<PendingEditRecovery::Edit>& recoveredButUnwritten() const { return m_recoveredButUnwritten; }

    // The own-write hook: every pasteboard write of the application calls it right after writing, so the monitor
    // never takes the application's own write for a copy.
    void noteOwnPasteboardWrite();

    // --- Files handed to the application (its arguments, or a later start's) ---
    // Backup archives ("tovanelbak", "tvnlbak", any case) are queued for the restore flow; other files are ignored.
    void openFiles(const QStringList& paths);
    void openBackupArchive(const QString& path);
    const QStringList& archivesAwaitingRestore() const { return m_archivesAwaitingRestore; }

    // --- Capture state ---
    void applyCaptureState();

    // --- Limits ---
    void enforceLimits(bool force);
    bool limitsAreStale(Timestamp now) const;
    // One tick of the maintenance loop (the timer calls it every minute; every 30th is forced).
    void maintenanceTick();
    // The deep prune three seconds after launch, when the first page was full or a prune is pending.
    void runLaunchDeepPrune();
    const std::optional<EnforcedLimits>& lastLimitsStamp() const { return m_lastLimitsStamp; }
    const std::optional<Timestamp>& lastLimitsRunAt() const { return m_lastLimitsRunAt; }
    int maintenanceTicks() const { return m_maintenanceTicks; }
    // Deep prunes started by the limits code (for tests).
    int deepPrunesStarted() const { return m_deepPrunesStarted; }

    // --- Screen lock ---
    void handleScreenLocked();
    bool clearOnLockIfArmed();

    // --- Status item and menu ---
    void statusItemClicked(bool controlHeld);
    void menuOpen();
    void menuToggleKeepOpen();
    void menuSettings();
    void menuTogglePause();
    void menuClearHistory();
    void menuQuit();
    QIcon menuBarIcon() const;

    // --- The popup ---
    // The popup's model, built on first use over the stores as they are then, with the controller's hooks installed
    // (clock, performance spans, the restore probe, the hover arbiter's recent click).
    PopupModel& popupModel();
    // The model when it has been built; nothing before its first use.
    PopupModel* existingPopupModel() const { return m_popupModel.get(); }
    // Whether a backup restore is running: the one probe of the popup model and the collection and context stores.
    // Nothing sets the flag yet, so it answers false.
    bool restoreInFlight() const;

    // The popup window (MenuBarControllerPopupWindow.cpp): the panel, its show and hide, the hot key.
    PopupPresenter& popupPresenter() const { return *m_popupPresenter; }
    PasteOrchestrator& pasteOrchestrator() const { return *m_pasteOrchestrator; }
    PopupHotKeyBinding& hotKeyBinding() const { return *m_hotKeyBinding; }
    void handleHotKeyPress();
    void hidePopup(bool passive) override;
    // The numbered paste chords (MenuBarControllerUnfocusedPaste.cpp): armed while the setting is on and the popup is
    // kept on top beside another window that has the keyboard.
    UnfocusedPasteChords& unfocusedPasteChords() const { return *m_unfocusedChords; }

    // The popup's request to recognise the text in an image item (MenuBarControllerTextRecognition.cpp): only an
    // image item with a blob file is recognised; for any other nothing happens and nothing is shown.
    void recognizeTextInImage(const ClipboardEntry& item);

    // --- The paste orchestrator's host (MenuBarControllerPaste.cpp) ---
    void retargetScope() override;
    void closeCheatSheet() override;
    bool keepWindowOpen() const override;
    OneShotPasteFlags pasteFlags() const override;
    void clearPasteModifiers() override;
    void noteActionCompleted() override;
    void showToast(const PasteToast& toast) override;
    void resignPanelKeepingItVisible() override;
    bool panelVisibleAndNotKey() const override;
    void makePanelKey() override;
    void adoptPasteboardChangeCount() override;
    void loadFullImage(const QString& blobName, std::function<void(std::optional<QImage>)> done) override;
    void promptForAccessibility() override;
    void openAccessibilitySettings() override;

    // --- Seams of the subsystems that arrive later ---
    void showPopup();
    void openSettings();

    // Writes out what the user typed and flushes the stores; run once from the quit notice.
    void shutdown();

Q_SIGNALS:
    // The storage start-up reached its end: the history is ready and capture follows the setting.
    void storageBootstrapFinished();
    // A screen-lock wipe finished (whether or not it removed anything).
    void lockWipeFinished();

private:
    // Construction (MenuBarController.cpp)
    void fetchStorageKeys();
    void adoptStorageKeys(const StorageKeyOutcome& outcome);
    void createKeyedObjects();
    void createMonitor();
    void observeSettings();

    // The popup window (MenuBarControllerPopupWindow.cpp)
    PermissionsService& permissions();
    void setUpHotKey();
    void setUpPopupWindow();
    // The popup's root view, built once when the panel is first made.
    PopupRootView* makePopupRootView(WindowFocus& focus);
    void setUpUnfocusedPaste();
    void applyFollowAppScope(bool wasVisible);
    void presentHotKeyConflictAlert(const HotKeyCombo& combo);
    void presentHotKeyRebindRejectedAlert();

    // Status item and menu (MenuBarControllerStatusMenu.cpp)
    void configureStatusItem();
    void fillStatusMenu();

    // Storage start-up (MenuBarControllerStorage.cpp)
    void bootstrapStorage();
    void activateSQLiteStore(std::function<void()> done);
    void finishSQLiteActivation(std::function<void()> done);
    void fallBackToJSON(const QString& description, std::function<void()> done);
    void useJSONStore(bool sweepBlobs, std::function<void()> done);
    void replayPendingEditJournal();
    // The history store's six hooks onto the collection and context definitions (backup and restore).
    void installBackupHooks();
    void loadDefinitions();
    void loadContexts();
    void finishBootstrap();

    Services m_services;
    QString m_dataDirectory;
    std::unique_ptr<ClipboardStore> m_store;
    std::optional<QByteArray> m_atRestKey;
    std::optional<QByteArray> m_dbFileKey;
    StorageKeyFetch* m_keyFetch = nullptr;
    bool m_storageKeysSettled = false;
    QString m_keyStoreProblem;
    OCRService m_ocr;
    std::unique_ptr<AppSettings> m_settings;
    StatusItem* m_statusItem = nullptr;
    std::shared_ptr<HistoryPersistence> m_persistence;
    std::unique_ptr<StoreCaptureHistory> m_captureHistory;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::shared_ptr<SQLiteHistoryStore> m_database;
    std::shared_ptr<CollectionsPersistence> m_collectionsPersistence;
    std::unique_ptr<CollectionStore> m_collections;
    std::shared_ptr<ContextsPersistence> m_contextsPersistence;
    std::unique_ptr<ContextStore> m_contextStore;
    // Automatic backups (MenuBarControllerBackups.cpp).
    std::unique_ptr<ClipboardStoreBackupTarget> m_backupTarget;
    void installBackupProviders();
    void installBackupHistoryProvider();
    void noteBackupDefinitionsLoaded();
    QList<PendingEditRecovery::Edit> m_recoveredButUnwritten;
    std::unique_ptr<PopupModel> m_popupModel;
    ImageTextRecognition* m_textRecognition = nullptr;
    std::unique_ptr<WindowFocus> m_ownWindowFocus;
    std::unique_ptr<KeyStrokeSink> m_ownKeyStrokes;
    std::unique_ptr<PermissionsService> m_permissions;
    std::unique_ptr<PasteTargetTracker> m_pasteTargetTracker;
    std::unique_ptr<PasteOrchestrator> m_pasteOrchestrator;
    std::unique_ptr<QtScreenLayout> m_screens;
    std::unique_ptr<PopupPresenter> m_popupPresenter;
    QPointer<PopupRootView> m_popupRoot;
    // Whether a compositing manager draws translucent windows (else the popup is opaque and shaped).
    bool m_compositingAvailable = false;
    std::unique_ptr<PopupHotKeyBinding> m_hotKeyBinding;
    std::unique_ptr<UnfocusedPasteChords> m_unfocusedChords;
    QStringList m_archivesAwaitingRestore;

    std::optional<qint64> m_lastLimitsVersion;
    std::optional<EnforcedLimits> m_lastLimitsStamp;
    std::optional<Timestamp> m_lastLimitsRunAt;
    qint64 m_launchHydratedMirrorCount = 0;
    QTimer m_maintenanceTimer;
    int m_maintenanceTicks = 0;
    int m_deepPrunesStarted = 0;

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
    bool m_shutDown = false;
};

} // namespace tovanel
