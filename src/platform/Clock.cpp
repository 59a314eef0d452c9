/*
 * Reads the system's wall clock and its suspend-aware clock, joining seconds and nanoseconds into
 * one double.
 */
#include "platform/Clock.h"

#include <QDateTime>

#include <ctime>

namespace tovanel {

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

Timestamp SystemClock::now() const
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return Timestamp::fromUnixSeconds(static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9);
}

double SystemClock::continuousSeconds() const
{
    timespec ts {};
    // The fallback never goes back either, but on Linux it stands still during suspend.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &ts);
    }
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

} // namespace tovanel
