#pragma once

#include "platform/Clock.h"

namespace tovanel::testing {

// A clock the test sets and advances. advance() moves both the wall time and the continuous clock; the setters move
// one of them alone (a wall-clock jump, or a suspend that only the continuous clock sees).
class ManualClock final : public Clock {
public:
    explicit ManualClock(
        Timestamp start = Timestamp::fromReferenceSeconds(700000000.0), double continuousStart = 1000.0)
        : m_now(start)
        , m_continuous(continuousStart)
    { }

    Timestamp now() const override { return m_now; }
    double continuousSeconds() const override { return m_continuous; }

    void setNow(Timestamp now) { m_now = now; }
    void setContinuousSeconds(double seconds) { m_continuous = seconds; }
    void advance(double seconds)
    {
        m_now = m_now.addingSeconds(seconds);
        m_continuous += seconds;
    }

private:
    Timestamp m_now;
    double m_continuous;
};

} // namespace tovanel::testing
