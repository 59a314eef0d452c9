#pragma once

#include "clipboard/ClipboardEntry.h"
#include "paste/PasteLoads.h"
#include "paste/PasteOptions.h"
#include "paste/PasteRestoreLedger.h"
#include "paste/PasteStrokeEcho.h"
#include "paste/SerialAsyncQueue.h"
#include "platform/FrontmostApplication.h"
#include "platform/Pasteboard.h"
#include "platform/WindowFocus.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class AppSettings;
class ClipboardStore;
class Clock;
class KeyStrokeSink;
class OwnPasteboardWrites;
class PasteHost;
class PasteService;
class PasteTargetTracker;

// The one object every paste and copy of a history item passes through. It remembers the application the user
// will paste into (the regular application that was in front when the popup opened, kept up to date by
// activations) and that application's focused window, hands the keyboard back to it while the popup stays open, and
// runs paste and copy jobs strictly one after another (PasteJob, CopyJob), each writing the item in the form that
// fits and, for a paste, bringing the target back and typing the stroke; a paste may put the user's previous
// clipboard back afterwards.
//
// Main thread only. Window reads and loads run off it; a read's result is kept only while no newer read started and
// no new target was adopted (the window generation), and a restore only while no newer paste began (the ledger).
class PasteOrchestrator : public QObject {
    Q_OBJECT

public:
    struct Services {
        AppSettings& settings;
        ClipboardStore& store;
        PasteTargetTracker& tracker;
        FrontmostApplication& frontmost;
        WindowFocus& focus;
        Pasteboard& pasteboard;
        KeyStrokeSink& keys;
        const Clock& clock;
    };
    // Runs the work after the delay (milliseconds), on the main thread; tests replace the timer.
    using Schedule = PasteSchedule;

    static constexpr int kTargetWindowWaitMs = 600;

    PasteOrchestrator(PasteHost& host, Services services,
        QString ownBundleIdentifier = FrontmostApplication::ownBundleIdentifier(), QObject* parent = nullptr);
    ~PasteOrchestrator() override;

    // Where the waits run (by default a Qt timer); the application gives timers on the clock that keeps counting
    // while the computer sleeps.
    void setSchedule(Schedule schedule) { m_schedule = std::move(schedule); }
    void setScheduleForTesting(Schedule schedule) { setSchedule(std::move(schedule)); }
    // The loads of pictures, rich contents and readable copies (by default: the host's image cache and the blobs).
    void setLoaders(PasteLoads::Loaders loaders);
    // Where queued jobs start (by default: a later turn of the main event loop).
    void setQueuePostForTesting(SerialAsyncQueue::Post post);

    // --- Paste and copy jobs ---
    // The popup's paste: the one-shot flags and a prepared bulk paste are taken now (and cleared), the job queued.
    void enqueuePaste(const ClipboardEntry& entry);
    // The popup's copy, and a number key whose decision is to copy.
    void enqueueCopy(const ClipboardEntry& entry);
    // A number key whose decision is to paste into the application in front.
    void enqueueChordPaste(const ClipboardEntry& entry, const RunningApplication& application);
    // Any paste with its options, queued.
    void enqueuePasteWithOptions(const ClipboardEntry& entry, PasteOptions options);
    // The popup's copy of an image as an image: beside the queue, at once.
    void copyImage(const ClipboardEntry& entry);

    // From the first step of a paste to its last, the restore wait included.
    bool pasteInFlight() const { return m_pasteInFlight; }
    // A paste hides the popup: "paste and close" is on and the popup is not kept on top.
    bool pasteClosesPopup() const;
    // A pasted or copied item moves to the top: the setting is on and the popup is not kept on top.
    bool moveUsedToTop() const;
    const PasteRestoreLedger<PasteboardItemData>& restoreLedger() const { return m_restoreLedger; }
    // Own writes of the popup's copy actions (each runs the own-write hook).
    OwnPasteboardWrites& ownWrites() const { return *m_ownWrites; }
    PasteService& service() const { return *m_service; }
    // The last paste stroke, for a toggle command that arrives right after it (a desktop shortcut on its chord).
    PasteStrokeEcho& strokeEcho() { return m_strokeEcho; }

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
    friend class PasteJob;
    friend class CopyJob;
    struct PendingRead;

    // Absent, our own, or not an ordinary application window: never a target.
    bool qualifies(const std::optional<RunningApplication>& application) const;
    void takeTarget(const RunningApplication& application);
    bool previousAppTerminated() const;

    // The roads' shared steps (PasteJob, CopyJob).
    // The item onto the pasteboard: a bulk payload's prepared item, else the item in the form the options ask for
    // (a file item what it gives back, `fileItem`).
    void writeClip(const ClipboardEntry& entry, const PasteOptions& options, const std::optional<QImage>& image,
        const std::optional<RichSnapshot>& richSnapshot, const std::optional<PasteboardItemData>& fileItem, bool trim,
        bool straighten);
    // Marks the item used (a bulk payload's items from the last to the first, so the first ends on top).
    void markPasted(const ClipboardEntry& entry, const PasteOptions& options, bool moveToTop);
    // The previous application's identity for the plan: absent when there is none or it has ended.
    std::optional<QString> livePreviousIdentifier() const;

    PasteHost& m_host;
    AppSettings& m_settings;
    ClipboardStore& m_store;
    PasteTargetTracker& m_tracker;
    FrontmostApplication& m_frontmost;
    WindowFocus& m_focus;
    Pasteboard& m_pasteboard;
    KeyStrokeSink& m_keys;
    const Clock& m_clock;
    QString m_ownBundleIdentifier;
    Schedule m_schedule;
    std::unique_ptr<PasteService> m_service;
    std::unique_ptr<OwnPasteboardWrites> m_ownWrites;
    PasteLoads m_loads;
    SerialAsyncQueue m_pasteQueue;
    PasteRestoreLedger<PasteboardItemData> m_restoreLedger;
    // What PRIMARY held before a paste offered the item there (one item, without types when it held nothing).
    PasteRestoreLedger<PasteboardItemData> m_primaryLedger;
    bool m_pasteInFlight = false;
    PasteStrokeEcho m_strokeEcho;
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
