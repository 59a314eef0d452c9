/*
 * Merges lock announcements from two buses into one flag, m_isLocked, so that a lock heard from
 * several sources is signalled once. The constructor subscribes to the screen saver signals, then
 * asks logind for the object path of this session. That reply arrives later in sessionPathFound,
 * which adds the Lock and Unlock subscriptions. Locks from both buses pass through noteLocked,
 * while a screen saver's end or an Unlock clears the flag.
 */
#include "platform/linux/DBusScreenLockMonitor.h"

#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <unistd.h>

namespace tovanel {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("privacy"));
    return instance;
}

} // namespace

DBusScreenLockMonitor::DBusScreenLockMonitor(QObject* parent)
    : ScreenLockMonitor(parent)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        // Any sender and any object path: screen savers publish the signal under differing paths.
        const bool freedesktop = session.connect(QString(), QString(), QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
        const bool gnome = session.connect(QString(), QString(), QStringLiteral("org.gnome.ScreenSaver"),
            QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
        // One accepted subscription is enough. The flag stays false when the bus is connected but
        // refuses both, and the message below is logged then too.
        m_sessionBusConnected = freedesktop || gnome;
    }
    if (!m_sessionBusConnected)
        logger().info(QStringLiteral("screen lock: the session bus is not reachable; screen saver locks go unnoticed"));
    subscribeToLogind();
}

DBusScreenLockMonitor::~DBusScreenLockMonitor() = default;

void DBusScreenLockMonitor::subscribeToLogind()
{
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected())
        return;
    const QString sessionID = qEnvironmentVariable("XDG_SESSION_ID");
    QDBusMessage call = sessionID.isEmpty()
        ? QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("GetSessionByPID"))
        : QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("GetSession"));
    // The argument's type must match the method chosen above: GetSessionByPID takes an unsigned
    // 32-bit number, GetSession a string.
    if (sessionID.isEmpty())
        call << static_cast<quint32>(::getpid());
    else
        call << sessionID;
    // Asked without waiting, so a slow or absent logind never holds up start-up.
    system.callWithCallback(call, this, SLOT(sessionPathFound(QDBusMessage)));
}

void DBusScreenLockMonitor::sessionPathFound(const QDBusMessage& reply)
{
    // Without a usable path there are no logind subscriptions; those on the session bus are
    // unaffected.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    const QDBusObjectPath path = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst());
    if (path.path().isEmpty())
        return;
    m_sessionPath = path.path();
    QDBusConnection system = QDBusConnection::systemBus();
    // Matching on this session's own path keeps the locks of other sessions on the computer out.
    system.connect(kLogindService, m_sessionPath, kLogindSession, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    system.connect(
        kLogindService, m_sessionPath, kLogindSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
}

void DBusScreenLockMonitor::screenSaverActiveChanged(bool active)
{
    if (active)
        noteLocked();
    else
        m_isLocked = false;
}

void DBusScreenLockMonitor::sessionLocked()
{
    noteLocked();
}

void DBusScreenLockMonitor::sessionUnlocked()
{
    // An unlock sends no signal; it only lets the next noteLocked through.
    m_isLocked = false;
}

void DBusScreenLockMonitor::noteLocked()
{
    if (m_isLocked)
        return;
    // Set before the signal, so a slot that leads back here finds the lock already noted and does
    // not emit it again.
    m_isLocked = true;
    Q_EMIT locked();
}

} // namespace tovanel
