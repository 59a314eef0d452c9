#pragma once

#include "settings/SettingsTab.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class QMessageBox;
class QPushButton;

namespace tovanel {

class AppSettings;
class CaptureControl;
class Clock;
class FrontmostApplication;
class ImageTextRecognition;
class OutsideClickMonitor;
class Pasteboard;
class PasteOrchestrator;
class PasteTargetTracker;
class GlobalShortcutsPortal;
class PopupHotKeyBinding;
class PortalHotKeyBinding;
class PopupModel;
class PopupPresenter;
class PopupRootView;
class PreviewCoordinator;
class QtScreenLayout;
class StorageStartup;
class UnfocusedPasteChords;
class WindowFocus;
struct ClipboardEntry;
struct HotKeyCombo;

// The popup and what brings it up: the hot key, the popup's model (built on first use over the stores as they are
// then, and again after the key-settled step), the window with its presenter and root view, the numbered paste
// chords, and the recognition of text in an image item the popup asks for.
//
// Main thread only. Every closure it hands to another object holds it through a QPointer and does nothing once it is
// gone.
class PopupHost final : public QObject {
    Q_OBJECT

public:
    struct Services {
        AppSettings& settings;
        StorageStartup& storage;
        CaptureControl& capture;
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        const Clock& clock;
        // Clicks anywhere while the popup is up (none: only a loss of focus hides it).
        OutsideClickMonitor* outsideClicks = nullptr;
        // The launch alert for a popup hot key another program holds, and the alert after a rejected rebind (none:
        // the application's alerts, run modally).
        std::function<void(const HotKeyCombo&)> presentHotKeyConflictAlert;
        std::function<void()> presentHotKeyRebindRejectedAlert;
        // Whether a backup restore is running.
        std::function<bool()> restoreInFlight;
        // Opens the settings window, on a tab when one is given.
        std::function<void(std::optional<SettingsTab>)> openSettings;
        // A Wayland session: the hot key also through the desktop's global-shortcuts portal (null: none offered),
        // and the command the user binds where the portal does not carry it (absent: an X11 session).
        GlobalShortcutsPortal* shortcutsPortal = nullptr;
        std::optional<QString> toggleCommand = std::nullopt;
    };
    // What the window reaches beyond the popup: the paste, the tray icon and the limits.
    struct WindowServices {
        PasteOrchestrator& orchestrator;
        PasteTargetTracker& targetTracker;
        WindowFocus& focus;
        std::function<QRect()> trayIconGeometry;
        std::function<bool()> limitsAreStale;
        std::function<void()> enforceLimits;
    };

    // Registers the hot key; an alert about a hot key that another application holds is shown once the start-up
    // has finished (see noteStartupFinished), never in the middle of construction.
    explicit PopupHost(Services services, QObject* parent = nullptr);
    ~PopupHost() override;

    // Fills the alert shown when the saved hot key is taken at start; returns its "Record New Shortcut…" button. On a
    // desktop without a tray the alert says what opens Tovanel instead of the tray icon.
    static QPushButton* fillHotKeyConflictAlert(QMessageBox& box, const HotKeyCombo& combo, bool trayAvailable = true);

    // What the conflict alert waits for besides the end of the start-up: one window at a time, and the words that
    // depend on the tray.
    enum class AlertHold : unsigned {
        welcomeWindow = 1, // the first-run window is up
        trayAnswer = 2, // the desktop has not yet said whether it has a tray
    };
    // Holds the alert, or lets it go. Let go, a held alert shows after the current turn, and only when the hot key is
    // still unavailable (a working one recorded meanwhile needs none); true when one will show.
    bool setAlertHold(AlertHold hold, bool held);

    // The start-up has finished (capture is live) and the history's rows are in: an alert held until then is shown
    // now, after the current turn. Building and painting the alert's window takes the GUI thread long enough to hold
    // up every start-up step behind it, and the alert needs nothing of the start-up.
    void noteStartupFinished();

    // The popup's model, built on first use over the stores as they are then, with the application's hooks
    // installed (clock, performance spans, the restore probe, the hover arbiter's recent click).
    PopupModel& popupModel();
    // The model when it has been built; nothing before its first use.
    PopupModel* existingPopupModel() const { return m_popupModel.get(); }
    // Lets the model go before the stores it reads are built again.
    void dropPopupModel();

    // The panel, its presenter and the compositing probe; once, after the paste orchestrator exists.
    void setUpWindow(WindowServices services);
    // The numbered paste chords: armed while the setting is on and the popup is kept on top beside another window
    // that has the keyboard.
    void setUpUnfocusedPaste();
    // The window and the hot key go before the stores their closures reach.
    void closeWindow();

    PopupPresenter& popupPresenter() const { return *m_popupPresenter; }
    // The presenter while the window is set up (not before, nor after it was closed).
    PopupPresenter* existingPresenter() const { return m_popupPresenter.get(); }
    PopupHotKeyBinding& hotKeyBinding() const { return *m_hotKeyBinding; }
    UnfocusedPasteChords& unfocusedPasteChords() const { return *m_unfocusedChords; }
    // The popup's preview windows, made on first use.
    PreviewCoordinator& previews();

    void showPopup();
    void hidePopup(bool passive);
    // Closes the cheat sheet at once, without its fade (the settings window opens).
    void closeCheatSheet();
    // Closes the full-size image window at once (the settings window opens over it).
    void closeLightbox();
    // Where a press of the hot key came from: the key grab, or the desktop (its shortcuts portal, or its own
    // keyboard settings running the toggle command).
    enum class HotKeyRoad { grab, desktop };
    void handleHotKeyPress(HotKeyRoad road = HotKeyRoad::grab);
    // The toggle command (`tovanel --toggle`) arrived. Right after Tovanel's own paste stroke, with nothing read by
    // the window it went to, it is that stroke caught by the desktop's shortcut on the same chord: Tovanel says so
    // instead of reopening the popup.
    void handleToggleCommand();
    // Fills the alert shown then: the chord Tovanel pasted with and the command the desktop runs for it.
    static void fillPasteStrokeTakenAlert(QMessageBox& box, const QString& chord, const QString& command);
    // The popup's request to recognise the text in an image item: only an image item with a blob file is recognised;
    // for any other nothing happens and nothing is shown.
    void recognizeTextInImage(const ClipboardEntry& item);

private:
    void setUpHotKey();
    // The popup's root view, built once when the panel is first made.
    PopupRootView* makePopupRootView(WindowFocus& focus);
    void applyFollowAppScope(bool wasVisible);
    void presentHotKeyConflictAlert(const HotKeyCombo& combo);
    // Lets a held alert go once nothing holds it; true when one will show.
    bool releaseHeldAlert();
    void presentHotKeyRebindRejectedAlert();

    Services m_services;
    PasteOrchestrator* m_pasteOrchestrator = nullptr;
    PasteTargetTracker* m_pasteTargetTracker = nullptr;
    std::unique_ptr<PopupModel> m_popupModel;
    ImageTextRecognition* m_textRecognition = nullptr;
    std::unique_ptr<QtScreenLayout> m_screens;
    std::unique_ptr<PopupPresenter> m_popupPresenter;
    WindowFocus* m_windowFocus = nullptr;
    std::unique_ptr<PreviewCoordinator> m_previews;
    QPointer<PopupRootView> m_popupRoot;
    // Whether a compositing manager draws translucent windows (else the popup is opaque and shaped).
    bool m_compositingAvailable = false;
    std::unique_ptr<PopupHotKeyBinding> m_hotKeyBinding;
    std::unique_ptr<PortalHotKeyBinding> m_portalHotKey;
    // When the last hot-key press was handled (monotonic clock): the same press may come in on two roads.
    QElapsedTimer m_lastHotKeyPress;
    HotKeyRoad m_lastHotKeyRoad = HotKeyRoad::grab;
    bool m_startupFinished = false;
    unsigned m_alertHolds = 0;
    // The conflict alert asked for while something held it.
    bool m_alertHeld = false;
    std::unique_ptr<UnfocusedPasteChords> m_unfocusedChords;
};

} // namespace tovanel
