#pragma once

#include "platform/WakeMonitor.h"

#include <QDBusConnection>

namespace tovanel {

// Wakes as logind announces them: PrepareForSleep(false) of org.freedesktop.login1.Manager on the system bus. Without
// a reachable bus there is no wake signal and nothing fails.
class LogindWakeMonitor final : public WakeMonitor {
    Q_OBJECT

public:
    explicit LogindWakeMonitor(QObject* parent = nullptr);
    // On another bus, for tests that stand in for logind on a private one.
    LogindWakeMonitor(QDBusConnection bus, QObject* parent);
    ~LogindWakeMonitor() override;

    bool subscribed() const { return m_subscribed; }

private Q_SLOTS:
    void prepareForSleep(bool sleeping);

private:
    void subscribe(QDBusConnection bus);

    bool m_subscribed = false;
};

} // namespace tovanel
