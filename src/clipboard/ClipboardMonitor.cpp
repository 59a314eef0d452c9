#include "clipboard/ClipboardMonitor.h"

#include "clipboard/CaptureGates.h"
#include "clipboard/FutureCallbacks.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"

#include <QElapsedTimer>
#include <QTimer>

#include <limits>

namespace tovanel {

ClipboardMonitor::ClipboardMonitor(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_captureWriter(m_services.history, m_services.recognizer)
    , m_diagnostics(diagnosticsEnabled())
    , m_pollLoop(this, [this](quint64 generation) { runLoopIteration(generation); })
{
    adoptCurrentChangeCount();
    connect(&m_services.pasteboard, &Pasteboard::changed, this, &ClipboardMonitor::onPasteboardChanged);
}

ClipboardMonitor::~ClipboardMonitor()
{
    // Waiters of a drain that can no longer happen are released rather than left hanging.
    m_pollLoop.releaseDrainWaiters();
}

void ClipboardMonitor::requestMonitoring()
{
    m_monitoringRequested = true;
    if (m_captureQuiescedForWipe) {
        m_resetPasteboardOnResume = true;
        return;
    }
    start(true);
}

void ClipboardMonitor::start(bool resetChangeCount)
{
    m_pollLoop.cancel();
    if (resetChangeCount) {
        // A copy still being re-read when capture was switched off is not captured later either.
        resetUnreadableRetry();
        adoptCurrentChangeCount();
    }
    installFrontmostAppObserver();
    m_services.pasteboard.setPollRunning(true);
    m_pollLoop.start();
}

void ClipboardMonitor::stop()
{
    m_monitoringRequested = false;
    m_resetPasteboardOnResume = false;
    m_pollLoop.cancel();
    m_services.pasteboard.setPollRunning(false);
    if (m_frontmostAppObserver) {
        disconnect(*m_frontmostAppObserver);
        m_frontmostAppObserver.reset();
    }
}

void ClipboardMonitor::attachHistoryStore(std::shared_ptr<CaptureDatabase> database)
{
    m_captureWriter.attachHistoryStore(std::move(database));
}

void ClipboardMonitor::noteOwnWrite()
{
    adoptCurrentChangeCount();
}

void ClipboardMonitor::adoptCurrentChangeCount()
{
    // Copies the pasteboard kept for the poll are part of what is adopted: none of them is captured later.
    m_services.pasteboard.dropQueuedChanges();
    m_lastChangeCount = m_services.pasteboard.changeCount();
}

void ClipboardMonitor::installFrontmostAppObserver()
{
    if (m_frontmostAppObserver)
        return;
    m_trackedFrontmostApp = m_services.frontmost.frontmost();
    m_frontmostAppObserver = connect(
        &m_services.frontmost, &FrontmostApplication::activated, this, &ClipboardMonitor::onApplicationActivated);
}

void ClipboardMonitor::onApplicationActivated(const RunningApplication& application)
{
    m_previousFrontmostApp = m_trackedFrontmostApp;
    m_trackedFrontmostApp = application;
    m_switchSeenAt = m_services.clock.continuousSeconds();
    m_switchedAt = m_services.frontmost.activationTime();
}

bool ClipboardMonitor::previousAppTakesPart() const
{
    if (!m_previousFrontmostApp || !m_lastChangeAt)
        return false;
    // A copy made before the switch waits at most one slow interval for its poll.
    constexpr double window = slowPollIntervalMs / 1000.0;
    return CaptureGates::changeMadeBeforeSwitch(
        m_services.pasteboard.changeTime(), m_switchedAt, *m_lastChangeAt - m_switchSeenAt, window);
}

void ClipboardMonitor::diagnostic(const QString& message) const
{
    if (m_diagnostics)
        log::Logger(QStringLiteral("capture")).debug(message);
}

void ClipboardMonitor::noteLostCopies()
{
    if (!m_diagnostics)
        return;
    const std::pair<qint64, qint64> lost {
        m_services.pasteboard.copiesGivenUp(), m_services.pasteboard.copiesReplacedWhileRead()};
    if (lost == m_reportedLostCopies)
        return;
    m_reportedLostCopies = lost;
    diagnostic(QStringLiteral("copies lost since start: %1 given up, %2 replaced while read")
                   .arg(lost.first)
                   .arg(lost.second));
}

double ClipboardMonitor::secondsSinceLastChange() const
{
    if (!m_lastChangeAt)
        return std::numeric_limits<double>::infinity();
    return m_services.clock.continuousSeconds() - *m_lastChangeAt;
}

int ClipboardMonitor::currentPollIntervalMs() const
{
    return secondsSinceLastChange() < fastWindowSeconds ? fastPollIntervalMs : slowPollIntervalMs;
}

std::optional<int> ClipboardMonitor::scheduledPollIntervalMs() const
{
    return m_pollLoop.scheduledIntervalMs();
}

// --- Polling: one read of the pasteboard per change ---

void ClipboardMonitor::runLoopIteration(quint64 generation)
{
    if (!m_pollLoop.isCurrent(generation))
        return;
    if (m_captureQuiescedForWipe) {
        scheduleNextPoll(generation);
        return;
    }
    m_pollLoop.beginCycle();
    pollOnce([this, generation](bool) {
        m_pollLoop.endCycle();
        scheduleNextPoll(generation);
    });
}

void ClipboardMonitor::scheduleNextPoll(quint64 generation)
{
    // A copy the pasteboard kept for the poll is taken at once: copies that come faster than the interval would
    // otherwise pile up until the pasteboard gives some up.
    m_pollLoop.scheduleNext(generation, m_services.pasteboard.hasCopyWaitingForPoll() ? 0 : currentPollIntervalMs());
}

void ClipboardMonitor::onPasteboardChanged()
{
    // A copy after a quiet spell is picked up now rather than at the end of the slow interval. A poll in flight
    // schedules the next one itself, at the fast interval.
    if (!m_captureQuiescedForWipe)
        m_pollLoop.wakeIfSleeping();
}

QFuture<void> ClipboardMonitor::awaitActivePollCycles()
{
    return m_pollLoop.awaitActiveCycles();
}

QFuture<bool> ClipboardMonitor::checkPasteboard()
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    pollOnce([promise](bool captured) {
        promise->addResult(captured);
        promise->finish();
    });
    return promise->future();
}

QFuture<void> ClipboardMonitor::pollNow()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto waitForImages = [this, promise] {
        whenFinished(this, m_captureWriter.imageCapturesDone(), [promise](const QFuture<void>&) { promise->finish(); });
    };
    if (m_captureQuiescedForWipe) {
        waitForImages();
        return promise->future();
    }
    m_pollLoop.beginCycle();
    pollOnce([this, waitForImages](bool) {
        m_pollLoop.endCycle();
        waitForImages();
    });
    return promise->future();
}

void ClipboardMonitor::pollOnce(Done done)
{
    // One poll at a time, so that each change is read, classified and settled (captured, skipped or set to be read
    // again) before the next is looked at: a poll asked for meanwhile comes after it.
    if (m_pollInFlight) {
        m_waitingPolls.push_back(std::move(done));
        return;
    }
    m_pollInFlight = true;
    readChange([this, done = std::move(done)](bool captured) {
        m_pollInFlight = false;
        done(captured);
        if (!m_pollInFlight && !m_waitingPolls.empty()) {
            Done next = std::move(m_waitingPolls.front());
            m_waitingPolls.pop_front();
            pollOnce(std::move(next));
        }
    });
}

void ClipboardMonitor::readChange(Done done)
{
    Pasteboard& pasteboard = m_services.pasteboard;
    const qint64 changeCount = pasteboard.pollChangeCount();
    noteLostCopies();
    if (changeCount == m_lastChangeCount) {
        done(false);
        return;
    }
    noteReplacedWhileReRead(changeCount);
    m_lastChangeCount = changeCount;
    m_lastChangeAt = m_services.clock.continuousSeconds();

    const QStringList types = pasteboard.types();
    diagnostic(QStringLiteral("change cc=%1 types=[%2]").arg(changeCount).arg(types.join(QLatin1Char(','))));

    const std::optional<RunningApplication> sampled = m_services.frontmost.frontmost();
    const std::optional<RunningApplication> source = m_trackedFrontmostApp ? m_trackedFrontmostApp : sampled;
    auto identifierOf = [](const std::optional<RunningApplication>& application) -> std::optional<QString> {
        return application ? application->bundleIdentifier : std::nullopt;
    };
    // The application the user left counts for a change made before the switch (a copy made there just before
    // leaving it) and for no later one: a copy made afterwards is judged by the application in front. The first
    // change with content made after the switch shows that no copy of the left application is still to come.
    const bool previousTakesPart = previousAppTakesPart();
    QStringList candidates = CaptureGates::gateCandidates(identifierOf(m_trackedFrontmostApp),
        previousTakesPart ? identifierOf(m_previousFrontmostApp) : std::nullopt, identifierOf(sampled));
    if (m_previousFrontmostApp && !previousTakesPart && !types.isEmpty())
        m_previousFrontmostApp.reset();

    const bool frozen = retryPendingFor(changeCount);
    if (frozen)
        candidates = *m_unreadableRetry.frozenGateCandidates;

    if (const std::optional<QString> reason = captureIsGated(candidates)) {
        if (frozen)
            resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → gated (excluded app / concealed) — skip: %2 (candidates: %3)")
                       .arg(changeCount)
                       .arg(*reason, candidates.join(QStringLiteral(", "))));
        done(false);
        return;
    }

    // What grows with the copy is done by a job on the pool; here the copy is only read (its data is at hand). A
    // small copy is classified at once, in no time, and stored by the capture writer.
    const bool includeRich = m_services.settings.preserveRichContent();
    auto job = std::make_shared<CaptureJob>(CaptureJob {
        PasteboardCopy::read(pasteboard, includeRich),
        m_services.classifier,
        includeRich,
        // Data still being handed over may hide what the copy really is (a file copy read as its plain path, say):
        // the change is read again while re-reads remain, and what could be read is taken only at the last one.
        pendingAttempts(changeCount) >= unreadableRetryLimit,
        m_captureWriter.databaseForDirectRecording(),
        source ? source->localizedName : std::nullopt,
        source ? source->bundleIdentifier : std::nullopt,
        m_services.clock.now(),
    });
    if (!job->copy.isSmall()) {
        diagnostic(QStringLiteral("cc=%1 → read %2 bytes; classified and stored off the GUI thread")
                       .arg(changeCount)
                       .arg(job->copy.bytesRead()));
        runJob(changeCount, candidates, std::move(job), std::move(done));
        return;
    }
    job->database.reset();
    CaptureJob::Outcome outcome = job->runReading(pasteboard);
    settleChange(changeCount, candidates, *job, std::move(outcome), std::move(done));
}

void ClipboardMonitor::runJob(qint64 changeCount, QStringList candidates, std::shared_ptr<CaptureJob> job, Done done)
{
    auto progress = std::make_shared<CaptureJob::Progress>();
    m_jobInFlight = progress;
    const QFuture<CaptureJob::Outcome> running
        = ConcurrentPool::shared().submit(Priority::UserInitiated, [job, progress] {
              CaptureJob::Outcome outcome = job->run();
              progress->finish();
              return outcome;
          });
    whenFinished(this, running,
        [this, changeCount, candidates = std::move(candidates), job = std::move(job), done = std::move(done)](
            const QFuture<CaptureJob::Outcome>& finished) mutable {
            m_jobInFlight.reset();
            if (finished.resultCount() == 0) {
                done(false);
                return;
            }
            CaptureJob::Outcome outcome = finished.result();
            if (outcome.verdict == CaptureJob::Outcome::Verdict::missed) {
                job->copy = std::move(outcome.copy);
                job->copy.readMissed(m_services.pasteboard);
                runJob(changeCount, std::move(candidates), std::move(job), std::move(done));
                return;
            }
            settleChange(changeCount, candidates, *job, std::move(outcome), std::move(done));
        });
}

void ClipboardMonitor::settleChange(
    qint64 changeCount, const QStringList& candidates, const CaptureJob& job, CaptureJob::Outcome outcome, Done done)
{
    if (outcome.verdict == CaptureJob::Outcome::Verdict::captured && outcome.content) {
        capture(changeCount, std::move(*outcome.content), job, std::move(outcome.recorded),
            std::move(outcome.richPayload), std::move(done));
        return;
    }
    if (outcome.copy.types().isEmpty()) {
        handleEmpty(changeCount, candidates);
    } else if (!outcome.sawUnreadable && outcome.whitespaceOnly) {
        resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → intentional skip (whitespace-only)").arg(changeCount));
    } else {
        handleUnreadable(changeCount, candidates, outcome.sawUnreadable);
    }
    done(false);
}

bool ClipboardMonitor::awaitCaptureForQuit(std::chrono::milliseconds limit)
{
    if (!m_jobInFlight)
        return true;
    const log::Logger logger(QStringLiteral("capture"));
    logger.notice(QStringLiteral("quit: a copy is still being stored; waiting up to %1 ms for it").arg(limit.count()));
    QElapsedTimer waited;
    waited.start();
    if (!m_jobInFlight->waitFor(limit)) {
        logger.error(
            QStringLiteral("quit: the copy being stored was not stored within %1 ms and is lost").arg(limit.count()));
        return false;
    }
    logger.notice(QStringLiteral("quit: the copy being stored is kept (after %1 ms)").arg(waited.elapsed()));
    return true;
}

// --- The capture step: what is kept of a change, and the sound ---

void ClipboardMonitor::capture(qint64 changeCount, ClassifiedContent content, const CaptureJob& job,
    std::optional<Result<QUuid, CaptureFailure>> recorded, std::optional<QByteArray> richPayload, Done done)
{
    resetUnreadableRetry();
    diagnostic(QStringLiteral("cc=%1 → CAPTURED kind=%2").arg(changeCount).arg(contentTypeRawValue(content.kind)));
    if (content.cutText) {
        log::Logger(QStringLiteral("capture"))
            .error(QStringLiteral("cc=%1 → only a part of the copy's text was kept: %2 bytes of text from %3 bytes "
                                  "of markup, which met %4")
                       .arg(changeCount)
                       .arg(content.cutText->keptBytes)
                       .arg(content.cutText->markupBytes)
                       .arg(content.cutText->bound));
    }
    // The confirmation comes before the item is in the history, so it also sounds for a copy whose storing fails.
    if (m_services.settings.playSoundWhenCopying() && m_services.playCopySound)
        m_services.playCopySound();

    if (content.kind == ClipboardContentType::Image) {
        m_captureWriter.enqueueImageCapture(std::move(content), job.sourceName, job.sourceBundleID, job.capturedAt);
        done(true);
        return;
    }
    if (recorded) {
        m_captureWriter.adoptRecorded(std::move(content), job.sourceName, job.sourceBundleID, job.capturedAt,
            std::move(richPayload), *recorded, [done = std::move(done)] { done(true); });
        return;
    }
    m_captureWriter.storeNow(std::move(content), job.sourceName, job.sourceBundleID, job.capturedAt,
        [done = std::move(done)] { done(true); });
}

// --- Gates and re-reads of a copy still being written ---

std::optional<QString> ClipboardMonitor::captureIsGated(const QStringList& candidates) const
{
    if (!m_services.settings.captureEnabled())
        return QStringLiteral("capture paused");
    const QStringList types = m_services.pasteboard.types();
    const QStringList excluded = m_services.settings.excludedAppBundleIDs();
    const bool ignorePasswordManagers = m_services.settings.ignorePasswordManagers();
    return CaptureGates::gateReason(types, candidates, excluded, ignorePasswordManagers);
}

void ClipboardMonitor::noteReplacedWhileReRead(qint64 changeCount)
{
    const UnreadableRetry& pending = m_unreadableRetry;
    if (!pending.frozenGateCandidates || pending.changeCount == changeCount || pending.empty)
        return;
    log::Logger(QStringLiteral("capture"))
        .error(QStringLiteral("cc=%1 → replaced by cc=%2 before it could be read — copy DROPPED (types: %3)")
                   .arg(pending.changeCount)
                   .arg(changeCount)
                   .arg(pending.types.join(QStringLiteral(", "))));
    resetUnreadableRetry();
}

bool ClipboardMonitor::retryPendingFor(qint64 changeCount) const
{
    return m_unreadableRetry.frozenGateCandidates.has_value() && m_unreadableRetry.changeCount == changeCount;
}

qint64 ClipboardMonitor::pendingAttempts(qint64 changeCount) const
{
    return retryPendingFor(changeCount) ? m_unreadableRetry.attempts : 0;
}

void ClipboardMonitor::handleEmpty(qint64 changeCount, const QStringList& candidates)
{
    const qint64 attempts = pendingAttempts(changeCount);
    if (retryPendingFor(changeCount) && attempts > emptyRetryLimit - 1) {
        resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → empty past %2 re-reads — cleared").arg(changeCount).arg(emptyRetryLimit));
        return;
    }
    m_unreadableRetry = {changeCount, attempts + 1, candidates, true, {}};
    m_lastChangeCount = changeCount - 1;
    diagnostic(QStringLiteral("cc=%1 → empty, re-reading for a mid-write %2/%3")
                   .arg(changeCount)
                   .arg(attempts + 1)
                   .arg(emptyRetryLimit));
}

void ClipboardMonitor::handleUnreadable(qint64 changeCount, const QStringList& candidates, bool readFailed)
{
    const qint64 attempts = pendingAttempts(changeCount);
    const QStringList offered = m_services.pasteboard.types();
    if (retryPendingFor(changeCount) && attempts > unreadableRetryLimit - 1) {
        resetUnreadableRetry();
        log::Logger(QStringLiteral("capture"))
            .error(QStringLiteral("cc=%1 → UNREADABLE after %2 retries — copy DROPPED (types: %3)")
                       .arg(changeCount)
                       .arg(unreadableRetryLimit)
                       .arg(offered.join(QStringLiteral(", "))));
        log::Logger(QStringLiteral("storage"))
            .error(QStringLiteral("capture: pasteboard change %1 unreadable after %2 retries — copy skipped")
                       .arg(changeCount)
                       .arg(unreadableRetryLimit));
        return;
    }
    m_unreadableRetry = {changeCount, attempts + 1, candidates, false, offered};
    m_lastChangeCount = changeCount - 1;
    // Every read may have worked and still found nothing of a kind that is captured: the line says which it was.
    const QString verdict = readFailed ? QStringLiteral("unreadable") : QStringLiteral("nothing capturable read");
    diagnostic(QStringLiteral("cc=%1 → %2, retry %3/%4")
                   .arg(changeCount)
                   .arg(verdict)
                   .arg(attempts + 1)
                   .arg(unreadableRetryLimit));
}

// --- The pause around the clear-on-lock wipe ---

QFuture<void> ClipboardMonitor::quiesceForWipe(std::function<bool()> wipe)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    if (m_captureQuiescedForWipe) {
        promise->finish();
        return promise->future();
    }
    m_captureQuiescedForWipe = true;
    // The loop is taken out now: while quiesced it would only sleep, and a poll it has in flight completes before
    // the drain below resolves.
    const bool hadLoop = m_pollLoop.isActive();
    if (hadLoop)
        m_pollLoop.cancel();

    auto resume = [this, promise, wipe = std::move(wipe)] {
        if (wipe()) {
            // Nothing copied before or during the wipe is captured afterwards.
            resetUnreadableRetry();
            adoptCurrentChangeCount();
        }
        m_captureQuiescedForWipe = false;
        const bool resetChangeCount = std::exchange(m_resetPasteboardOnResume, false);
        if (m_monitoringRequested)
            start(resetChangeCount);
        promise->finish();
    };
    auto afterSettling = [this, resume = std::move(resume)]() mutable {
        whenFinished(this, m_captureWriter.imageCapturesDone(),
            [resume = std::move(resume)](const QFuture<void>&) mutable { resume(); });
    };
    whenFinished(this, awaitActivePollCycles(), [this, afterSettling = std::move(afterSettling)](const QFuture<void>&) {
        // A copy made just before the wipe is captured first.
        pollOnce([this, afterSettling](bool) { settleForWipe(0, afterSettling); });
    });
    return promise->future();
}

void ClipboardMonitor::settleForWipe(int pass, std::function<void()> finished)
{
    if (!m_unreadableRetry.frozenGateCandidates || pass >= wipeSettlePasses) {
        finished();
        return;
    }
    QTimer::singleShot(fastPollIntervalMs, Qt::PreciseTimer, this, [this, pass, finished = std::move(finished)] {
        pollOnce([this, pass, finished](bool) { settleForWipe(pass + 1, finished); });
    });
}

} // namespace tovanel
