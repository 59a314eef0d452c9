#pragma once

#include "platform/ScreenLockMonitor.h"

namespace tovanel::testing {

// A screen-lock source that locks when the test says so.
class FakeScreenLockMonitor final : public ScreenLockMonitor {
    Q_OBJECT

public:
    using ScreenLockMonitor::ScreenLockMonitor;

    void simulateLock() { Q_EMIT locked(); }
};

} // namespace tovanel::testing
