#pragma once

#include "clipboard/CaptureJob.h"
#include "clipboard/CaptureTargets.h"
#include "clipboard/ClassifiedContent.h"
#include "clipboard/ClipboardCaptureWriter.h"
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/ClipboardPollLoop.h"
#include "clipboard/OCRService.h"
#include "platform/FrontmostApplication.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tovanel {

class Clock;
class Pasteboard;

// Watches the general pasteboard and turns each new copy made in another application into a history item: an
// adaptive polling loop (16 ms while the last change is under 2 s old, 200 ms otherwise, and at once when the
// pasteboard announces a change), change detection by change count, the application in front, re-reads of a
// pasteboard that is still being written, a count of polls in flight that a wipe can wait for, and the pause around
// the clear-on-lock wipe. The application's own writes are adopted through noteOwnWrite and never captured. One change
// is polled at a time: read here, classified (and, when large, recorded) by a CaptureJob on the pool, then settled here
// before the next, so copies are stored in the order they were made.
//
// One per process; main thread only. Polls, image captures and pending callbacks hold the monitor only through its
// QObject lifetime: once it is destroyed, none of them touches anything.
class ClipboardMonitor : public QObject {
    Q_OBJECT

public:
    // Recognises the text of image data on the background lane.
    using TextRecognizer = ClipboardCaptureWriter::TextRecognizer;

    struct Services {
        Pasteboard& pasteboard;
        FrontmostApplication& frontmost;
        CaptureHistory& history;
        CaptureSettings settings;
        ClipboardClassifier classifier;
        TextRecognizer recognizer;
        // Plays the copy confirmation sound; when empty, copies are silent.
        std::function<void()> playCopySound;
        const Clock& clock;
    };

    static constexpr int fastPollIntervalMs = 16;
    static constexpr int slowPollIntervalMs = 200;
    static constexpr double fastWindowSeconds = 2.0;
    static constexpr qint64 unreadableRetryLimit = 125;
    static constexpr qint64 emptyRetryLimit = 32;
    static constexpr int wipeSettlePasses = 125;

    // The re-read pending for one change; none pending when frozenGateCandidates is absent.
    struct UnreadableRetry {
        qint64 changeCount = 0;
        qint64 attempts = 0;
        std::optional<QStringList> frozenGateCandidates;
        // The change had no types yet (an owner still writing, or one that left): no copy is lost if it is given up.
        bool empty = false;
        // The types the copy offered, for the line that says it was lost.
        QStringList types;
        bool operator==(const UnreadableRetry&) const = default;
    };

    // Adopts the pasteboard's current change count: what is on the pasteboard now is never captured.
    explicit ClipboardMonitor(Services services, QObject* parent = nullptr);
    ~ClipboardMonitor() override;

    // Capture switched on: starts polling from the current change count (or, while quiesced for a wipe, records the
    // request for the end of the quiescing).
    void requestMonitoring();
    void start(bool resetChangeCount);
    // Capture switched off: polling ends (a poll already running completes); enqueued image captures still finish.
    void stop();
    // From now on captures are recorded in the history database.
    void attachHistoryStore(std::shared_ptr<CaptureDatabase> database);
    // The own-write hook: every pasteboard write of the application calls it right after writing.
    void noteOwnWrite();

    // One poll. True when an item was captured (an image: enqueued).
    QFuture<bool> checkPasteboard();
    // Resolves when no poll cycle is in flight.
    QFuture<void> awaitActivePollCycles();
    // Pauses capture, lets polls in flight, a last poll, pending re-reads and enqueued images finish, runs the wipe
    // (which reports whether it wiped), and resumes. Ignored while another wipe is quiescing.
    QFuture<void> quiesceForWipe(std::function<bool()> wipe);
    // A poll outside the loop (none while quiesced), then waits for enqueued image captures.
    QFuture<void> pollNow();
    // At quit, after stop: holds the calling thread until the copy being classified and recorded now (if any) is in
    // the history database, for at most `limit`; says in the log that it waits and how it ended. False when the copy
    // did not make it in time.
    bool awaitCaptureForQuit(std::chrono::milliseconds limit);

    // --- State, for the controller and tests ---
    qint64 lastChangeCount() const { return m_lastChangeCount; }
    const UnreadableRetry& unreadableRetry() const { return m_unreadableRetry; }
    qint64 activePollCycles() const { return m_pollLoop.activeCycles(); }
    bool isPolling() const { return m_pollLoop.isActive(); }
    bool monitoringRequested() const { return m_monitoringRequested; }
    bool captureQuiescedForWipe() const { return m_captureQuiescedForWipe; }
    const std::optional<RunningApplication>& trackedFrontmostApp() const { return m_trackedFrontmostApp; }
    const std::optional<RunningApplication>& previousFrontmostApp() const { return m_previousFrontmostApp; }
    // The interval the loop sleeps after a poll now: fast within 2 s of the last change, else slow.
    int currentPollIntervalMs() const;
    // The pending sleep of the loop, when it is sleeping.
    std::optional<int> scheduledPollIntervalMs() const;
    // Resolves when every image capture enqueued so far is stored.
    QFuture<void> imageCapturesDone() const { return m_captureWriter.imageCapturesDone(); }
    // Where captures are stored, with the copies the database refused for now.
    ClipboardCaptureWriter& captureWriter() { return m_captureWriter; }

    // Writes the optional diagnostic lines regardless of the process-wide switch (tests).
    void setDiagnosticLogging(bool enabled) { m_diagnostics = enabled; }

private:
    using Done = std::function<void(bool)>;

    // Polling
    void runLoopIteration(quint64 generation);
    void scheduleNextPoll(quint64 generation);
    void onPasteboardChanged();
    void pollOnce(Done done);
    // One change: gated, read, then classified (and recorded) by a job on the pool.
    void readChange(Done done);
    void runJob(qint64 changeCount, QStringList candidates, std::shared_ptr<CaptureJob> job, Done done);
    void settleChange(qint64 changeCount, const QStringList& candidates, const CaptureJob& job,
        CaptureJob::Outcome outcome, Done done);
    void settleForWipe(int pass, std::function<void()> finished);
    void installFrontmostAppObserver();
    void onApplicationActivated(const RunningApplication& application);

    // Gates and re-reads
    // Whether the application left at the last switch takes part in the gate of the change shown now.
    bool previousAppTakesPart() const;
    // Why the change must not be captured; absent when it may be.
    std::optional<QString> captureIsGated(const QStringList& candidates) const;
    void handleEmpty(qint64 changeCount, const QStringList& candidates);
    // `readFailed`: some of the copy's data could not be read (otherwise nothing offered was of a kind it captures).
    void handleUnreadable(qint64 changeCount, const QStringList& candidates, bool readFailed);
    qint64 pendingAttempts(qint64 changeCount) const;
    bool retryPendingFor(qint64 changeCount) const;
    void resetUnreadableRetry() { m_unreadableRetry = {}; }
    // A pending re-read of a copy whose place a later change took: that copy can no longer be read.
    void noteReplacedWhileReRead(qint64 changeCount);

    // Capture step: `recorded` when the job recorded the item already.
    void capture(qint64 changeCount, ClassifiedContent content, const CaptureJob& job,
        std::optional<Result<QUuid, CaptureFailure>> recorded, std::optional<QByteArray> richPayload, Done done);

    // Sets lastChangeCount to what is on the pasteboard now.
    void adoptCurrentChangeCount();
    void diagnostic(const QString& message) const;
    // A diagnostic line whenever the pasteboard has lost more copies than the last line said.
    void noteLostCopies();
    double secondsSinceLastChange() const;

    Services m_services;
    qint64 m_lastChangeCount = 0;
    UnreadableRetry m_unreadableRetry;
    std::optional<double> m_lastChangeAt; // continuous clock; absent until the first change
    bool m_monitoringRequested = false;
    bool m_resetPasteboardOnResume = false;
    bool m_captureQuiescedForWipe = false;
    std::optional<RunningApplication> m_trackedFrontmostApp;
    std::optional<RunningApplication> m_previousFrontmostApp;
    // The last application switch: when the monitor heard of it (continuous clock), and when it happened on the
    // display server's clock (absent when not known).
    double m_switchSeenAt = 0;
    std::optional<DisplayTime> m_switchedAt;
    std::optional<QMetaObject::Connection> m_frontmostAppObserver;
    ClipboardCaptureWriter m_captureWriter;
    // A poll is reading, classifying or settling a change; the polls asked for meanwhile wait their turn.
    bool m_pollInFlight = false;
    std::deque<Done> m_waitingPolls;
    // The job classifying (and recording) a change now.
    std::shared_ptr<CaptureJob::Progress> m_jobInFlight;
    bool m_diagnostics = false;
    // The pasteboard's lost copies as the last diagnostic line gave them: given up, replaced while read.
    std::pair<qint64, qint64> m_reportedLostCopies {0, 0};
    // Last, so its timer is gone before the rest of the monitor.
    ClipboardPollLoop m_pollLoop;
};

} // namespace tovanel
