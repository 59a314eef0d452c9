#pragma once

#include "platform/FrontmostApplication.h"
#include "platform/WindowFocus.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class PasteTargetTracker;

// The one object every paste passes through. Its first members: it remembers the application the user will paste
// into (the regular application that was in front when the popup opened, kept up to date by activations) and that
// application's focused window, and hands the keyboard back to it while the popup stays open.
//
// Main thread only. Window reads run off it (WindowFocus); a read's result is kept only while no newer read started
// and no new target was adopted (the window generation).
class PasteOrchestrator : public QObject {
    Q_OBJECT

public:
    // What the orchestrator asks of the controller that owns it.
    struct Host {
        // The popup model, when it exists, narrows to the tracker's new target.
        std::function<void()> retargetScope;
        std::function<void()> closeCheatSheet;
        // Hides the popup (passive false: an active hide that hands focus back).
        std::function<void(bool passive)> hidePopup;
        // Orders the panel out and front again without making it key: it stays visible, the keyboard leaves it.
        std::function<void()> resignPanelKeepingItVisible;
        std::function<bool()> panelVisibleAndNotKey;
    };
    // Runs the work after the delay (milliseconds), on the main thread; tests replace the timer.
    using Schedule = std::function<void(int milliseconds, std::function<void()> work)>;

    static constexpr int kTargetWindowWaitMs = 600;

    PasteOrchestrator(Host host, PasteTargetTracker& tracker, FrontmostApplication& frontmost, WindowFocus& focus,
        QString ownBundleIdentifier = FrontmostApplication::ownBundleIdentifier(), QObject* parent = nullptr);
    ~PasteOrchestrator() override;

    void setScheduleForTesting(Schedule schedule) { m_schedule = std::move(schedule); }

    // Follows activations of other applications (adoptPreviousApp for each).
    void observeFrontmostApp();
    // A regular foreign application becomes the target unless it is the remembered one still running; its window
    // memory is cleared and no read starts.
    void adoptPreviousApp(const std::optional<RunningApplication>& application);
    // The popup opens over the application: it becomes the target, and its focused window is read afresh (unless a
    // read for the same process is already under way).
    void rememberPasteTarget(const std::optional<RunningApplication>& application);
    // The target's focused window: at once when known, else the pending read's answer if it comes within 600 ms,
    // else nothing. `done` runs on the main thread.
    void targetWindow(std::function<void(std::optional<FocusedWindow>)> done);
    // Activates and raises the window when it may be touched (stampResult 0); `done` hears whether the raise is
    // verified (false without touching a window that may not be).
    void raiseWindow(const std::optional<FocusedWindow>& window, std::function<void(bool verified)> done = {});
    // The hot key's keep-open branch: the keyboard goes to the target while the popup stays on screen; without a
    // usable target the popup hides instead.
    void yieldFocus(quint64 time = 0);

    static bool shouldAdopt(
        const std::optional<QString>& newIdentifier, const std::optional<QString>& oldIdentifier, bool oldTerminated);

    const std::optional<RunningApplication>& previousApp() const { return m_previousApp; }
    const std::optional<FocusedWindow>& previousAppFocusedWindow() const { return m_previousAppFocusedWindow; }
    quint64 pasteWindowGeneration() const { return m_pasteWindowGeneration; }
    quint64 focusYieldGeneration() const { return m_focusYieldGeneration; }
    bool windowReadPending() const { return m_pendingRead != nullptr; }

private:
    struct PendingRead;

    // Absent, our own, or not an ordinary application window: never a target.
    bool qualifies(const std::optional<RunningApplication>& application) const;
    void takeTarget(const RunningApplication& application);
    bool previousAppTerminated() const;

    Host m_host;
    PasteTargetTracker& m_tracker;
    FrontmostApplication& m_frontmost;
    WindowFocus& m_focus;
    QString m_ownBundleIdentifier;
    Schedule m_schedule;
    std::optional<RunningApplication> m_previousApp;
    std::optional<FocusedWindow> m_previousAppFocusedWindow;
    std::shared_ptr<PendingRead> m_pendingRead;
    quint64 m_pasteWindowGeneration = 0;
    quint64 m_focusYieldGeneration = 0;
    QMetaObject::Connection m_activationConnection;
    // Tells callbacks that outlive the orchestrator (reads, timers) that it has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tovanel
