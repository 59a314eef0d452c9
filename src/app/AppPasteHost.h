#pragma once

#include "paste/PasteHost.h"

#include <QObject>

#include <memory>

namespace tovanel {

class AppSettings;
class CaptureControl;
class ClipboardStore;
class Clock;
class FrontmostApplication;
class KeyStrokeSink;
class Pasteboard;
class PasteOrchestrator;
class PasteTargetTracker;
class PermissionsService;
class PopupHost;
class StatusItem;
class WindowFocus;

// The paste orchestrator and its host: the orchestrator reaches the popup's model (only once it exists: a paste never
// builds it), the panel through the presenter, the monitor for the application's own writes and the image cache
// through this host. It owns the orchestrator with the paste target it tracks, the accessibility permissions, and the
// stand-ins for a missing window focus or key-stroke sink.
//
// Built after the popup's host and before its window, whose presenter and root view reach the orchestrator. Main
// thread only.
class AppPasteHost final : public QObject, public PasteHost {
    Q_OBJECT

public:
    struct Services {
        AppSettings& settings;
        ClipboardStore& store;
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        const Clock& clock;
        // Other applications' windows, for the focus hand-back (none: a stand-in that reaches no window).
        WindowFocus* windowFocus = nullptr;
        // Types the paste stroke into other applications (none: a sink that can type nothing).
        KeyStrokeSink* keyStrokes = nullptr;
        bool sessionBus = true;
        PopupHost& popup;
        CaptureControl& capture;
        // Where the permission notices show.
        StatusItem& statusItem;
    };

    explicit AppPasteHost(Services services, QObject* parent = nullptr);
    ~AppPasteHost() override;

    PasteOrchestrator& pasteOrchestrator() const { return *m_pasteOrchestrator; }
    PasteTargetTracker& targetTracker() const { return *m_pasteTargetTracker; }
    // The window focus given, or the stand-in.
    WindowFocus& windowFocus() const { return *m_windowFocus; }

    // --- PasteHost ---
    void retargetScope() override;
    void closeCheatSheet() override;
    bool keepWindowOpen() const override;
    OneShotPasteFlags pasteFlags() const override;
    void clearPasteModifiers() override;
    void noteActionCompleted() override;
    void showToast(const PasteToast& toast) override;
    void hidePopup(bool passive) override;
    void resignPanelKeepingItVisible() override;
    bool panelVisibleAndNotKey() const override;
    void makePanelKey() override;
    void adoptPasteboardChangeCount() override;
    void loadFullImage(const QString& blobName, std::function<void(std::optional<QImage>)> done) override;
    void promptForAccessibility() override;
    void openAccessibilitySettings() override;

private:
    PermissionsService& permissions();

    Services m_services;
    std::unique_ptr<WindowFocus> m_ownWindowFocus;
    std::unique_ptr<KeyStrokeSink> m_ownKeyStrokes;
    WindowFocus* m_windowFocus = nullptr;
    KeyStrokeSink* m_keyStrokes = nullptr;
    std::unique_ptr<PermissionsService> m_permissions;
    std::unique_ptr<PasteTargetTracker> m_pasteTargetTracker;
    std::unique_ptr<PasteOrchestrator> m_pasteOrchestrator;
};

} // namespace tovanel
