#pragma once

#include "platform/RepeatingTimer.h"

#include <memory>

class QSocketNotifier;

namespace tovanel {

// A repeating timerfd on CLOCK_BOOTTIME, which keeps counting while the computer is suspended: an hour partly spent
// asleep still fires after the hour. Falls back to a coarse QTimer when the timerfd cannot be made.
class BootTimeTimer final : public RepeatingTimer {
    Q_OBJECT

public:
    explicit BootTimeTimer(QObject* parent = nullptr);
    ~BootTimeTimer() override;

    void start(double intervalSeconds, double toleranceSeconds) override;

private:
    void expired();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace tovanel
