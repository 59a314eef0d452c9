#include "clipboard/ClipboardMonitor.h"
#include "clipboard/FutureCallbacks.h"
#include "platform/Pasteboard.h"

#include <QTimer>

namespace tovanel {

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
    const bool hadLoop = m_loopActive;
    if (hadLoop)
        cancelPollLoop();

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
        whenFinished(this, m_captureTail, [resume = std::move(resume)](const QFuture<void>&) mutable { resume(); });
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
