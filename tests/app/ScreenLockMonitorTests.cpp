#include "AppTestSupport.h"
#include "platform/linux/DBusScreenLockMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Receives the test's own marker signal; the bus delivers a sender's messages in order, so once the marker is in,
// every signal sent before it has been handled.
class Marker final : public QObject {
    Q_OBJECT

public:
    Marker()
    {
        QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/io/tovanel/Test"),
            QStringLiteral("io.tovanel.Test"), QStringLiteral("Marker"), this, SLOT(receive()));
    }

    int received = 0;

public Q_SLOTS:
    void receive() { ++received; }
};

void sendActiveChanged(const QString& interface, bool active)
{
    QDBusMessage message = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/ScreenSaver"), interface, QStringLiteral("ActiveChanged"));
    message << active;
    ASSERT_TRUE(QDBusConnection::sessionBus().send(message));
}

void sendMarkerAndWait(Marker& marker)
{
    const int before = marker.received;
    QDBusConnection::sessionBus().send(QDBusMessage::createSignal(
        QStringLiteral("/io/tovanel/Test"), QStringLiteral("io.tovanel.Test"), QStringLiteral("Marker")));
    ASSERT_TRUE(testing::waitUntil([&] { return marker.received > before; }));
}

// The controller's wipe hangs on this: the desktop's lock, however many services announce it, is one lock.
TEST(ScreenLockMonitorTests, ScreenSaverActivationsOnTheSessionBusRaiseOneLockEach)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run inside scripts/with-desktop.sh)";
    DBusScreenLockMonitor monitor;
    ASSERT_TRUE(monitor.sessionBusConnected());
    Marker marker;
    int locks = 0;
    QObject::connect(&monitor, &ScreenLockMonitor::locked, [&] { ++locks; });

    const QString freedesktop = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString gnome = QStringLiteral("org.gnome.ScreenSaver");
    sendActiveChanged(freedesktop, true);
    sendActiveChanged(gnome, true); // the same lock told by a second service
    sendMarkerAndWait(marker);
    EXPECT_EQ(locks, 1);

    sendActiveChanged(freedesktop, false);
    sendActiveChanged(freedesktop, true);
    sendMarkerAndWait(marker);
    EXPECT_EQ(locks, 2);
}

} // namespace
} // namespace tovanel

#include "ScreenLockMonitorTests.moc"
