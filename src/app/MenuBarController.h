#pragma once

#include "app/tray/TrayAvailability.h"
#include "settings/SettingsTab.h"
#include "settings/SettingsValueTypes.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class AppPasteHost;
class AppSettings;
class ArchiveOpenCoordinator;
class BackupScheduler;
class BackupWiring;
class CaptureControl;
class Clock;
class FrontmostApplication;
class GlobalShortcutsPortal;
class HistoryUpkeep;
class HistoryWriteRefusal;
class KeyStrokeSink;
class LoginItemService;
class OnboardingWindowController;
class OutsideClickMonitor;
class Pasteboard;
class PopupHost;
class RunningApplications;
class SettingsWindowController;
class ScreenLockMonitor;
class SecretStore;
class StoragePrefetch;
class StatusMenu;
class StorageSheetArbiter;
class StorageStartup;
class UpdaterService;
class UserDefaults;
class WindowFocus;
struct HotKeyCombo;
struct StorageSettingsServices;
struct StorageKeyOutcome;

// The application's one controller and composition root. It builds the collaborators in the order the application
// needs them and wires them: the storage start-up (history store, keys, database, collections and contexts), the
// settings, the tray item and its menu, the popup with its hot key, capture, the history's upkeep, the backups, the
// popup's window over the paste host. The key store is asked for the storage keys on a thread of its own; when it has
// answered, or has not within its time limit, the objects that seal are built again with the keys (the popup's model
// first, then the monitor and the stores) and the storage start-up runs. Its end starts capture and the upkeep. At
// quit the controller writes everything out.
//
// Main thread only. Every closure it hands to another object holds it through a QPointer and does nothing once it is
// gone.
class MenuBarController final : public QObject {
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
        // The applications with a window open, for the settings' add-app picker (none: only the history's).
        RunningApplications* runningApplications = nullptr;
        // Starts the detached program of a relaunch; false when it could not start (none: QProcess::startDetached).
        std::function<bool(const QString& program, const QStringList& arguments)> startDetached = {};
        // The one update checker, which the About tab shows and drives (none: the tab has no checker behind it).
        UpdaterService* updater = nullptr;
        // The storage keys and the history database, asked for since the launch won the history (none: asked by the
        // start-up itself).
        StoragePrefetch* storagePrefetch = nullptr;
        // A Wayland session: the desktop's global-shortcuts portal (null: none offered) and the toggle command the
        // user may bind instead (absent: an X11 session).
        GlobalShortcutsPortal* shortcutsPortal = nullptr;
        std::optional<QString> toggleCommand = std::nullopt;
        // How to ask the desktop whether it has a tray (none: it is not asked, and counts as having one).
        std::optional<TrayAvailability::Probes> trayProbes = {};
        // The desktop's first answer about its tray, once (none: nobody is told).
        std::function<void(bool trayThere)> trayAnswered = {};
    };

    explicit MenuBarController(Services services, QObject* parent = nullptr);
    ~MenuBarController() override;

    // --- The collaborators, in the order they are built ---
    StorageStartup& storage() const { return *m_storage; }
    AppSettings& settings() const { return *m_settings; }
    StatusMenu& statusMenu() const { return *m_statusMenu; }
    PopupHost& popup() const { return *m_popupHost; }
    CaptureControl& capture() const { return *m_capture; }
    HistoryUpkeep& upkeep() const { return *m_upkeep; }
    BackupWiring& backups() const { return *m_backups; }
    AppPasteHost& pasteHost() const { return *m_pasteHost; }

    // Whether a backup restore is running: the one probe of the popup model and the collection and context stores.
    bool restoreInFlight() const;
    // The archives opened from the desktop that wait for their restore sheet, and the register of the Storage tab's
    // sheets that makes them wait; one each per process, handed to the settings window.
    ArchiveOpenCoordinator& archiveOpens() const { return *m_archiveOpens; }
    StorageSheetArbiter& storageSheets() const { return *m_storageSheets; }

    void showPopup();
    // A later start's `--toggle`: as a press of the hot key that the desktop heard.
    void togglePopupFromCommand();
    // A second start of tovanel without files: on a desktop without a tray, where nothing else may lead to the popup
    // when the hot key is taken, it opens the popup.
    void secondStartRequested();
    // Brings up the settings window, on the tab when one is given: the popup's panel leaves the floating layer (still
    // mapped) so the window comes in front of it, and the window opens on the panel's screen while the panel is
    // visible, else on the screen under the pointer.
    void openSettings(std::optional<SettingsTab> tab = std::nullopt);
    // The settings window once opened (it stays made), and whether it is open.
    SettingsWindowController* settingsWindow() const { return m_settingsWindow.get(); }
    bool settingsIsOpen() const { return m_settingsIsOpen; }
    // Restarts the application in the stored language: a detached shell waits for this process to end and starts
    // the same program again; then the application quits. When the shell cannot start, it logs and keeps running.
    void relaunch();
    // The first-run window's controller, made on first use (only while onboarding is not complete); its completion
    // opens the popup.
    OnboardingWindowController& onboardingWindow();
    OnboardingWindowController* existingOnboardingWindow() const { return m_onboarding.get(); }
    // What the settings window's Storage tab reaches: the history, the collections once loaded, the data folder.
    StorageSettingsServices storageSettingsServices() const;

    // Writes out what the user typed and flushes the stores; run once from the quit notice.
    void shutdown();

Q_SIGNALS:
    // The storage start-up reached its end: the history is ready and capture follows the setting.
    void storageBootstrapFinished();

private:
    void adoptStorageKeys(const StorageKeyOutcome& outcome);
    void createKeyedObjects();
    void observeSettings();
    void applyCaptureState();
    void finishBootstrap();
    void showOnboardingIfNeeded();
    // Builds the popup's panel off screen once the start-up has finished, so the first hot-key press only shows it.
    void prewarmPopup();
    QWidget* makeAboutSettingsView();
    void settingsWindowDidClose();
    // The settings window's context edits: the popup panel is lent to the context editor until it closes.
    void lendPanelToContextEditor();
    void contextEditorClosed();
    std::unique_ptr<SettingsWindowController> makeSettingsWindow();

    Services m_services;
    std::unique_ptr<ArchiveOpenCoordinator> m_archiveOpens;
    std::unique_ptr<StorageSheetArbiter> m_storageSheets;
    std::unique_ptr<StorageStartup> m_storage;
    std::unique_ptr<HistoryWriteRefusal> m_writeRefusal;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<CaptureControl> m_capture;
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::unique_ptr<PopupHost> m_popupHost;
    std::unique_ptr<HistoryUpkeep> m_upkeep;
    std::unique_ptr<BackupWiring> m_backups;
    std::unique_ptr<AppPasteHost> m_pasteHost;
    std::unique_ptr<SettingsWindowController> m_settingsWindow;
    std::unique_ptr<OnboardingWindowController> m_onboarding;
    std::unique_ptr<TrayAvailability> m_trayAvailability;
    bool m_settingsIsOpen = false;
    AppLanguage m_languageAtStart = AppLanguage::system;
    bool m_shutDown = false;
};

} // namespace tovanel
