#pragma once

#include "app/PopupDismissRules.h"
#include "paste/ScreenGeometry.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

namespace tovanel {

class AppSettings;
class Clock;
class FrontmostApplication;
class OutsideClickMonitor;
class PanelKeyboard;
class PasteOrchestrator;
class PopupModel;
class PopupPanel;
class WindowFocus;

// The controller's popup window: it makes the panel, shows it over the application the user works in (placed,
// sized, key), hides it actively or passively, hands the keyboard back after an active hide, hides it when it loses
// the keyboard or a click lands elsewhere, and remembers where the user put it.
//
// Main thread only. Delayed work carries the show-and-hide generation and does nothing when it has moved on.
class PopupPresenter final : public QObject {
    Q_OBJECT

public:
    struct Services {
        AppSettings& settings;
        // The popup model, built on first use.
        std::function<PopupModel&()> model;
        PasteOrchestrator& orchestrator;
        FrontmostApplication& frontmost;
        WindowFocus& focus;
        // Clicks anywhere while the popup is up (none: only losses of focus hide it).
        OutsideClickMonitor* outsideClicks = nullptr;
        ScreenLayout& screens;
        const Clock& clock;
        // The tray icon's frame, y-down (empty without one): a click there is the icon's own.
        std::function<QRect()> trayIconGeometry;
        // Limits before the popup opens: whether they are stale now, and their enforcement.
        std::function<bool()> limitsAreStale;
        std::function<void()> enforceLimits;
        // One pasteboard poll, whose future ends when its capture is stored (none: no poll).
        std::function<void(std::function<void()> done)> pollPasteboard;
        // Narrows a fresh popup to the application in front, when the user asked for that (was visible).
        std::function<void(bool)> applyFollowAppScope;
        // Opens and closes the performance log's "popup-show" span and asks for its first frame.
        std::function<void()> perfOpen;
        std::function<void()> perfFirstFrame;
        // Steps of the show and hide, by name, for tests.
        std::function<void(const char*)> trace;
        // After every show and hide and every change of the panel's key state (the numbered paste chords follow them).
        std::function<void()> panelStateChanged;
        // Builds the view the panel hosts, once (none: the search field alone).
        std::function<QWidget*()> makeContent;
        // The preview windows: whether the file preview is up (it holds the popup open), closing them at every show
        // and hide, and the file preview's warm-up after both.
        std::function<bool()> filePreviewOpen;
        std::function<void()> closePreviewWindows;
        std::function<void()> warmFilePreview;
        // The cheat sheet's frame while it shows, y-down (empty while hidden): a press there is no outside click.
        std::function<QRect()> cheatSheetFrame;
        // Hides the side preview: with its fade when the popup moves, ends a live resize or loses the keyboard, at
        // once when the settings window opens (none: nothing to hide).
        std::function<void(bool animated)> hideSidePreview = {};
        // The full-size image window's frame with its decorations, y-down, where it is or last was (empty without
        // one): a press there while it is up, or just after it went, is no outside click.
        std::function<QRect()> lightboxFrame = {};
        // The hot key's press holds the keys typed after it until the panel's window has the keyboard: the window is
        // named once it exists, and a press that puts the popup away lets them go at once (none: nothing held).
        std::function<void(quint64 window)> setKeysWindow = {};
        std::function<void()> releaseHeldKeys = {};
    };

    explicit PopupPresenter(Services services, QObject* parent = nullptr);
    ~PopupPresenter() override;

    // The panel, made on first use with the search content; the root view replaces that content when it arrives.
    PopupPanel& makePanelIfNeeded();
    PopupPanel* panel() const { return m_panel.get(); }

    // `time`: the desktop's time stamp of the hot-key press or tray click that asked for it (0 for none).
    void showPopup(quint64 time = 0);
    // Builds the panel ahead of the first show: sized, laid out, its native window made, never shown.
    void prewarm();
    void hidePopup(bool passive);
    // The hot key: hide a visible key popup (or, in keep-on-top mode, hand the keyboard to the target), else show.
    void handleHotKeyPress(quint64 time);
    // A primary click on the tray icon: the same toggle, always hiding.
    void toggleFromTray(quint64 time = 0);
    // Where the popup's loss comes from: the keyboard or a click went to one of our own windows (or the system told
    // no more), or a click landed on another application's window.
    enum class LossTo { ownWindowOrUnknown, otherApplication };
    void autoHideAfterResign(LossTo loss = LossTo::ownWindowOrUnknown);
    bool popupIsHeldOpen(LossTo loss = LossTo::ownWindowOrUnknown);

    // The storage start-up has finished: the post-show poll may run (before, a capture would be lost).
    void setStorageReady(bool ready) { m_storageReady = ready; }
    void setSettingsIsOpen(bool open) { m_settingsIsOpen = open; }
    bool settingsIsOpen() const { return m_settingsIsOpen; }
    // The settings window opens: the panel, if any, leaves the floating layer while staying mapped, so the window can
    // come in front of it; not while the panel is lent to the context editor.
    void settingsWindowOpened(bool panelLent);
    // It closed: the panel floats again; a visible panel starts its grace period again and takes the keyboard, else
    // the keyboard goes back to the application the popup was opened over.
    void settingsWindowClosed();
    // The full-size image window went while the panel is up: the panel takes the keyboard back, and a loss of the
    // keyboard in the moment that follows (the window manager moving it as the window goes) does not hide it.
    void lightboxClosed();

    bool panelVisible() const;
    bool panelIsKey() const;
    quint64 hideShowGeneration() const { return m_hideShowGeneration; }
    bool userAdjustedPanelSincePlacement() const { return m_userAdjusted; }

private:
    void placePanel();
    void panelMoved();
    void panelResized();
    void liveResizeEnded();
    void outsideClick(QPoint position);
    // Whether a visible window of ours other than the panel lies at the point (logical desktop coordinates).
    bool ownWindowAt(QPoint logical) const;
    void handBack(quint64 generation);
    void runCaptureCheck();
    void selectKeptQuery(const QString& query, int attempt);
    bool applicationIsActive() const;
    std::optional<UpRect> panelVisibleFrame() const;
    UpRect panelFrame() const;
    void trace(const char* step) const;
    void notePanelState() const;
    void hideSidePreview(bool animated) const;
    bool lightboxJustClosed() const;

    Services m_s;
    // The panel's key state by Qt's and the desktop's word (declared before the panel, which it follows).
    std::unique_ptr<PanelKeyboard> m_keyboard;
    std::unique_ptr<PopupPanel> m_panel;
    quint64 m_hideShowGeneration = 0;
    double m_shownAt = -1e18;
    double m_lightboxClosedAt = -1e18;
    int m_placementDepth = 0;
    bool m_userAdjusted = false;
    bool m_storageReady = false;
    bool m_settingsIsOpen = false;
    // The settings window took the panel off the floating layer: every show maps it there again (the toolkit asks for
    // the floating layer at each mapping), so each show lowers it once more.
    bool m_panelLowered = false;
    bool m_clicksArmed = false;
    // X11 reports our own moves late, through the window manager: a frame equal to the one asked for is ours.
    QRect m_requestedFrame;
    QTimer m_liveResizeEnd;
};

} // namespace tovanel
