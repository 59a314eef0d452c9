#pragma once

// What a step costs the GUI thread, as a user meets it. From the moment a step starts until it has settled: the GUI
// thread's own processor time (its handlers, timers and the results it takes from pool threads, not its waiting), and
// the longest stretch during which the event loop did not come back, which is how long the window answered nothing.
// The stretches are read from a timer ticking every millisecond (a ping to itself): a tick that comes late says the
// loop was busy that long. A step that is a direct call (the action a key press runs) is one stretch of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace tovanel::bench {

class GuiBusyClock {
public:
    struct Figures {
        double busyMs = 0; // the GUI thread's processor time for the step
        double longestMs = 0; // the longest stretch without a return to the event loop
        double settledMs = 0; // wall time until the step's last work
    };

    GuiBusyClock() { m_clock.start(); }

    // Runs the step's direct call, then the event loop until `settled` holds and no work has run for `quietMs`.
    Figures measure(const std::function<void()>& step, const std::function<bool()>& settled, int quietMs = 100,
        int limitMs = 120000)
    {
        const double cpuStart = threadCpuMs();
        const qint64 start = m_clock.nsecsElapsed();
        step();
        qint64 longest = m_clock.nsecsElapsed() - start;
        qint64 lastWork = m_clock.nsecsElapsed();
        qint64 lastTick = lastWork;
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 gap = now - lastTick;
            lastTick = now;
            // A tick a few milliseconds late: something else ran in between.
            if (gap > kLate) {
                longest = std::max(longest, gap);
                lastWork = now;
            }
            if ((settled() && now - lastWork > qint64(quietMs) * 1'000'000)
                || now - start > qint64(limitMs) * 1'000'000)
                loop.quit();
        });
        tick.start();
        loop.exec();
        Figures figures;
        figures.busyMs = threadCpuMs() - cpuStart;
        figures.longestMs = double(longest) / 1e6;
        figures.settledMs = double(lastWork - start) / 1e6;
        return figures;
    }

private:
    static constexpr qint64 kLate = 4'000'000; // nanoseconds

    static double threadCpuMs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    QElapsedTimer m_clock;
};

inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace tovanel::bench
