#include "clipboard/ClipboardPollLoop.h"

#include <limits>

namespace tovanel {

ClipboardPollLoop::ClipboardPollLoop(QObject* context, std::function<void(quint64 generation)> iterate)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(
        &m_timer, &QTimer::timeout, context, [this, iterate = std::move(iterate)] { iterate(m_generation); });
}

ClipboardPollLoop::~ClipboardPollLoop()
{
    releaseDrainWaiters();
}

void ClipboardPollLoop::releaseDrainWaiters()
{
    const QList<std::shared_ptr<QPromise<void>>> waiters = std::exchange(m_drainWaiters, {});
    for (const std::shared_ptr<QPromise<void>>& waiter : waiters)
        waiter->finish();
}

void ClipboardPollLoop::start()
{
    m_active = true;
    // The first poll runs as soon as the loop starts, without a sleep.
    m_timer.start(0);
}

void ClipboardPollLoop::cancel()
{
    m_active = false;
    ++m_generation;
    m_timer.stop();
}

void ClipboardPollLoop::scheduleNext(quint64 generation, int intervalMs)
{
    if (!isCurrent(generation))
        return;
    m_timer.start(intervalMs);
}

void ClipboardPollLoop::wakeIfSleeping()
{
    if (m_active && m_timer.isActive())
        m_timer.start(0);
}

std::optional<int> ClipboardPollLoop::scheduledIntervalMs() const
{
    if (!m_active || !m_timer.isActive())
        return std::nullopt;
    return m_timer.interval();
}

void ClipboardPollLoop::beginCycle()
{
    if (m_activeCycles == std::numeric_limits<qint64>::max())
        qFatal("ClipboardMonitor: poll cycle counter overflow");
    ++m_activeCycles;
}

void ClipboardPollLoop::endCycle()
{
    if (m_activeCycles <= 0)
        qFatal("ClipboardMonitor: endPollCycle without a poll cycle in flight");
    --m_activeCycles;
    if (m_activeCycles != 0)
        return;
    const QList<std::shared_ptr<QPromise<void>>> waiters = std::exchange(m_drainWaiters, {});
    for (const std::shared_ptr<QPromise<void>>& waiter : waiters)
        waiter->finish();
}

QFuture<void> ClipboardPollLoop::awaitActiveCycles()
{
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    if (m_activeCycles < 1) {
        waiter->finish();
        return waiter->future();
    }
    m_drainWaiters.append(waiter);
    return waiter->future();
}

} // namespace tovanel
