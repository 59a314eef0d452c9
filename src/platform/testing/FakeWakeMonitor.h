#pragma once

#include "platform/WakeMonitor.h"

namespace tovanel::testing {

// A wake source the test triggers.
class FakeWakeMonitor final : public WakeMonitor {
    Q_OBJECT

public:
    using WakeMonitor::WakeMonitor;
    void wake() { Q_EMIT woke(); }
};

} // namespace tovanel::testing
