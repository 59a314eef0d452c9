#pragma once

#include "platform/ScreenLockMonitor.h"

#include <QDBusMessage>
#include <QString>

namespace tovanel {

// Screen locks as the desktop announces them on D-Bus: the screen saver's ActiveChanged(bool) on the session bus
// (org.freedesktop.ScreenSaver, and GNOME's org.gnome.ScreenSaver) and logind's Lock and Unlock of the current
// session on the system bus. A lock announced by several of them raises `locked` once; an activation or an Unlock
// re-arms it. A bus that cannot be reached is skipped: the monitor then only hears the other one.
class DBusScreenLockMonitor final : public ScreenLockMonitor {
    Q_OBJECT

public:
    explicit DBusScreenLockMonitor(QObject* parent = nullptr);
    ~DBusScreenLockMonitor() override;

    bool sessionBusConnected() const { return m_sessionBusConnected; }

private Q_SLOTS:
    void screenSaverActiveChanged(bool active);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPathFound(const QDBusMessage& reply);

private:
    void subscribeToLogind();
    void noteLocked();

    bool m_isLocked = false;
    bool m_sessionBusConnected = false;
    QString m_sessionPath;
};

} // namespace tovanel
