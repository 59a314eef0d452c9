/*
 * Checks the Linux timer, the wake monitor and the computer name lookup without touching the real
 * system bus. Timer and wake signals reach the tests through the Qt event loop, so the tests pump
 * it with waitFor until a counter changes. The wake test runs its own dbus-daemon and plays logind
 * on one connection while the monitor listens on another.
 */
#include "platform/linux/BootTimeTimer.h"
#include "platform/linux/LinuxComputerName.h"
#include "platform/linux/LogindWakeMonitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Runs the event loop in slices of up to 10 ms until the condition holds or the time is up. The
// condition is asked once more at the end, so a change made by the last slice still counts.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

TEST(BootTimeTimer, FiresRepeatedly)
{
    BootTimeTimer timer;
    int fired = 0;
    QObject::connect(&timer, &RepeatingTimer::fired, [&fired] { ++fired; });
    timer.start(0.02, 0);
    EXPECT_TRUE(waitFor([&fired] { return fired >= 2; }));
}

// A private bus on which the test stands in for logind.
class PrivateBus {
public:
    PrivateBus()
    {
        // With --nofork the daemon stays the direct child, so the destructor's kill reaches it.
        // --print-address makes it write the address that clients connect to.
        m_daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // On failure the address stays empty, which ready() reports, and the test is skipped
        // rather than failed.
        if (!m_daemon.waitForStarted(3000) || !m_daemon.waitForReadyRead(3000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Qt keeps named connections in a global table, so they are dropped by name here, before
        // the daemon goes away.
        QDBusConnection::disconnectFromBus(QStringLiteral("wake-monitor"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }
    bool ready() const { return !m_address.isEmpty(); }

private:
    QProcess m_daemon;
    QString m_address;
};

TEST(LogindWakeMonitor, ResumeFromLogindOnAPrivateBus)
{
    PrivateBus bus;
    if (!bus.ready())
        GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection logind = bus.connect(QStringLiteral("fake-logind"));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    LogindWakeMonitor monitor(bus.connect(QStringLiteral("wake-monitor")), nullptr);
    ASSERT_TRUE(monitor.subscribed());
    int wakes = 0;
    QObject::connect(&monitor, &WakeMonitor::woke, [&wakes] { ++wakes; });

    auto announce = [&logind](bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        ASSERT_TRUE(logind.send(signal));
    };
    // One suspend and two resumes: only the two false signals count, so wakes must reach 2 and not
    // 3.
    announce(true);
    announce(false);
    announce(false);
    EXPECT_TRUE(waitFor([&wakes] { return wakes == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 2); // the suspend itself is no wake
}

TEST(LogindWakeMonitor, NoBusNoWakeAndNoFailure)
{
    // No connection was ever opened under this name, so the monitor gets a disconnected bus. It
    // must report that it is not subscribed.
    LogindWakeMonitor monitor(QDBusConnection(QStringLiteral("nothing-here")), nullptr);
    EXPECT_FALSE(monitor.subscribed());
}

TEST(LinuxComputerName, MachineInfoAndFallbacks)
{
    // Covers double quotes, single quotes, no quotes, escaped quotes, a commented key and empty
    // text. The last two give an empty name.
    struct Case {
        QByteArray text;
        QString name;
    } cases[] = {
        {"PRETTY_HOSTNAME=\"Jane’s Laptop\"\nCHASSIS=laptop\n", QStringLiteral("Jane’s Laptop")},
        {"CHASSIS=desktop\nPRETTY_HOSTNAME='Studio PC'\n", "Studio PC"},
        {"PRETTY_HOSTNAME=Box\n", "Box"},
        {"PRETTY_HOSTNAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"# PRETTY_HOSTNAME=Commented\nICON_NAME=computer\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prettyHostnameFromMachineInfo(c.text), c.name) << c.text.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath("machine-info");
    const QDBusConnection noBus(QStringLiteral("nothing-here"));
    // The file does not exist yet and there is no bus, so the host name is the answer. Once the
    // file is written, its name wins.
    EXPECT_EQ(linuxComputerName(noBus, path), QSysInfo::machineHostName());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PRETTY_HOSTNAME=\"Kitchen Mini\"\n");
    file.close();
    EXPECT_EQ(linuxComputerName(noBus, path), "Kitchen Mini");
}

} // namespace
} // namespace tovanel
