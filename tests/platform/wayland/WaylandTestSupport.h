#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace tovanel::testing {

// Runs the event loop (where the Wayland thread's answers land) until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition()) {
            return true;
        }
        if (deadline.hasExpired()) {
            return condition();
        }
        QThread::msleep(2);
    }
}

// Runs the event loop for a while, for what must not happen.
inline void settleFor(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}

} // namespace tovanel::testing
