#pragma once

#include "platform/Timestamp.h"

namespace tovanel {

// Time sources, injectable so tests control them.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time.
    virtual Timestamp now() const = 0;
    // Seconds on a clock that keeps counting across suspend (CLOCK_BOOTTIME) and never goes back.
    virtual double continuousSeconds() const = 0;

    // The real clocks.
    static Clock& system();
};

class SystemClock final : public Clock {
public:
    Timestamp now() const override;
    double continuousSeconds() const override;
};

} // namespace tovanel
