#pragma once

#include "platform/RepeatingTimer.h"

namespace tovanel::testing {

// A timer that fires only when the test says so; it remembers how it was started.
class FakeRepeatingTimer final : public RepeatingTimer {
    Q_OBJECT

public:
    using RepeatingTimer::RepeatingTimer;

    void start(double intervalSeconds, double toleranceSeconds) override
    {
        m_started = true;
        m_interval = intervalSeconds;
        m_tolerance = toleranceSeconds;
    }
    void fire() { Q_EMIT fired(); }

    bool started() const { return m_started; }
    double interval() const { return m_interval; }
    double tolerance() const { return m_tolerance; }

private:
    bool m_started = false;
    double m_interval = 0;
    double m_tolerance = 0;
};

} // namespace tovanel::testing
