/*
 * Subscribes to logind's sleep signal once, during construction, and turns its resume half into
 * woke(). The outcome is kept in m_subscribed; a failed subscription is logged and not tried
 * again.
 */
#include "platform/linux/LogindWakeMonitor.h"

#include "platform/Log.h"

namespace tovanel {

LogindWakeMonitor::LogindWakeMonitor(QObject* parent)
    : LogindWakeMonitor(QDBusConnection::systemBus(), parent)
{ }

LogindWakeMonitor::LogindWakeMonitor(QDBusConnection bus, QObject* parent)
    : WakeMonitor(parent)
{
    subscribe(bus);
}

LogindWakeMonitor::~LogindWakeMonitor() = default;

void LogindWakeMonitor::subscribe(QDBusConnection bus)
{
    if (bus.isConnected()) {
        // Qt finds the slot by its text signature, so prepareForSleep has to remain a slot taking
        // exactly one bool.
        m_subscribed = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(prepareForSleep(bool)));
    }
    if (!m_subscribed) {
        log::write(log::Level::Info, QStringLiteral("backup-scheduler"),
            QStringLiteral("wake: the system bus is not reachable; wakes go unnoticed"));
    }
}

void LogindWakeMonitor::prepareForSleep(bool sleeping)
{
    // true announces the suspend, false the resume.
    if (!sleeping)
        Q_EMIT woke();
}

} // namespace tovanel
