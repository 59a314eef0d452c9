#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// The pasteboard monitor's polling loop: a single-shot timer that runs one iteration at a time, a generation that
// retires the iterations of a loop that was stopped (a poll already running completes, and its end schedules nothing),
// and the count of poll cycles in flight, which a wipe waits to reach zero.
//
// Main thread only. The iteration is called with the generation it belongs to.
class ClipboardPollLoop {
public:
    explicit ClipboardPollLoop(QObject* context, std::function<void(quint64 generation)> iterate);
    ~ClipboardPollLoop();
    ClipboardPollLoop(const ClipboardPollLoop&) = delete;
    ClipboardPollLoop& operator=(const ClipboardPollLoop&) = delete;

    // Starts the loop; the first iteration runs as soon as the event loop turns.
    void start();
    // Ends the loop: a poll already running completes; its end finds the generation moved on and schedules nothing.
    void cancel();
    bool isActive() const { return m_active; }
    quint64 generation() const { return m_generation; }
    // Whether `generation` is the running loop's.
    bool isCurrent(quint64 generation) const { return m_active && generation == m_generation; }
    // The next iteration of the running loop after `intervalMs`; nothing for a retired generation.
    void scheduleNext(quint64 generation, int intervalMs);
    // A sleeping loop wakes at once; a poll in flight schedules the next one itself.
    void wakeIfSleeping();
    // The pending sleep of the loop, when it is sleeping.
    std::optional<int> scheduledIntervalMs() const;

    // --- Poll cycles in flight ---
    void beginCycle();
    void endCycle();
    qint64 activeCycles() const { return m_activeCycles; }
    // Resolves when no poll cycle is in flight.
    QFuture<void> awaitActiveCycles();
    // Waiters of a drain that can no longer happen are released rather than left hanging.
    void releaseDrainWaiters();

private:
    bool m_active = false;
    quint64 m_generation = 0;
    QTimer m_timer;
    qint64 m_activeCycles = 0;
    QList<std::shared_ptr<QPromise<void>>> m_drainWaiters;
};

} // namespace tovanel
