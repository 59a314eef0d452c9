#include "clipboard/CaptureGates.h"
#include "clipboard/ClipboardMonitor.h"
#include "clipboard/FutureCallbacks.h"
#include "clipboard/LivePasteboardReader.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"

#include <limits>

namespace tovanel {

void ClipboardMonitor::cancelPollLoop()
{
    // A poll already running completes; its end finds the generation moved on and schedules nothing.
    m_loopActive = false;
    ++m_loopGeneration;
    m_pollTimer.stop();
}

void ClipboardMonitor::runLoopIteration(quint64 generation)
{
    if (!m_loopActive || generation != m_loopGeneration)
        return;
    if (m_captureQuiescedForWipe) {
        scheduleNextPoll(generation);
        return;
    }
    beginPollCycle();
    pollOnce([this, generation](bool) {
        endPollCycle();
        scheduleNextPoll(generation);
    });
}

void ClipboardMonitor::scheduleNextPoll(quint64 generation)
{
    if (!m_loopActive || generation != m_loopGeneration)
        return;
    m_pollTimer.start(currentPollIntervalMs());
}

void ClipboardMonitor::onPasteboardChanged()
{
    // A copy after a quiet spell is picked up now rather than at the end of the slow interval. A poll in flight
    // schedules the next one itself, at the fast interval.
    if (m_loopActive && !m_captureQuiescedForWipe && m_pollTimer.isActive())
        m_pollTimer.start(0);
}

void ClipboardMonitor::beginPollCycle()
{
    if (m_activePollCycles == std::numeric_limits<qint64>::max())
        qFatal("ClipboardMonitor: poll cycle counter overflow");
    ++m_activePollCycles;
}

void ClipboardMonitor::endPollCycle()
{
    if (m_activePollCycles <= 0)
        qFatal("ClipboardMonitor: endPollCycle without a poll cycle in flight");
    --m_activePollCycles;
    if (m_activePollCycles != 0)
        return;
    const QList<std::shared_ptr<QPromise<void>>> waiters = std::exchange(m_activePollDrainWaiters, {});
    for (const std::shared_ptr<QPromise<void>>& waiter : waiters)
        waiter->finish();
}

QFuture<void> ClipboardMonitor::awaitActivePollCycles()
{
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    if (m_activePollCycles < 1) {
        waiter->finish();
        return waiter->future();
    }
    m_activePollDrainWaiters.append(waiter);
    return waiter->future();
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
        whenFinished(this, m_captureTail, [promise](const QFuture<void>&) { promise->finish(); });
    };
    if (m_captureQuiescedForWipe) {
        waitForImages();
        return promise->future();
    }
    beginPollCycle();
    pollOnce([this, waitForImages](bool) {
        endPollCycle();
        waitForImages();
    });
    return promise->future();
}

void ClipboardMonitor::pollOnce(Done done)
{
    Pasteboard& pasteboard = m_services.pasteboard;
    const qint64 changeCount = pasteboard.pollChangeCount();
    if (changeCount == m_lastChangeCount) {
        done(false);
        return;
    }
    m_lastChangeCount = changeCount;
    m_lastChangeAt = m_services.clock.continuousSeconds();

    const QStringList types = pasteboard.types();
    diagnostic(QStringLiteral("change cc=%1 types=[%2]").arg(changeCount).arg(types.join(QLatin1Char(','))));

    const std::optional<RunningApplication> sampled = m_services.frontmost.frontmost();
    const std::optional<RunningApplication> source = m_trackedFrontmostApp ? m_trackedFrontmostApp : sampled;
    auto identifierOf = [](const std::optional<RunningApplication>& application) -> std::optional<QString> {
        return application ? application->bundleIdentifier : std::nullopt;
    };
    QStringList candidates = CaptureGates::gateCandidates(
        identifierOf(m_trackedFrontmostApp), identifierOf(m_previousFrontmostApp), identifierOf(sampled));
    // The application active before the last switch counts for the first change with content after the switch only.
    if (m_previousFrontmostApp && !types.isEmpty())
        m_previousFrontmostApp.reset();

    const bool frozen = retryPendingFor(changeCount);
    if (frozen)
        candidates = *m_unreadableRetry.frozenGateCandidates;

    if (captureIsGated(candidates)) {
        if (frozen)
            resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → gated (excluded app / concealed) — skip").arg(changeCount));
        done(false);
        return;
    }

    const bool includeRich = m_services.settings.preserveRichContent();
    std::optional<ClassifiedContent> content;
    bool sawUnreadable = false;
    {
        LivePasteboardReader reader(pasteboard);
        content = m_services.classifier.classify(reader, includeRich);
        sawUnreadable = reader.sawUnreadableData();
    }
    // Data still being handed over may hide what the copy really is (a file copy read as its plain path, say): read
    // the change again while re-reads remain, and take what could be read only at the last one.
    const bool lastUnreadableRead = pendingAttempts(changeCount) >= unreadableRetryLimit;
    if (content && (!sawUnreadable || lastUnreadableRead)) {
        capture(changeCount, std::move(*content), source, std::move(done));
        return;
    }

    const QStringList currentTypes = pasteboard.types();
    if (currentTypes.isEmpty()) {
        handleEmpty(changeCount, candidates);
    } else if (!sawUnreadable && isWhitespaceOnly()) {
        resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → intentional skip (whitespace-only)").arg(changeCount));
    } else {
        handleUnreadable(changeCount, candidates, sawUnreadable);
    }
    done(false);
}

} // namespace tovanel
