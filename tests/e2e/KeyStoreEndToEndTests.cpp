// Tovanel on desktops whose key store cannot give the storage keys: a keyring that must prompt before its first key
// and has nobody to answer, no Secret Service at all, one that never answers, and no session bus. In each the start-up
// goes on within seconds without the keys (the history kept in memory only, no key created), says so once on the
// console and in a desktop notification, keeps the tray answering, and quits at once on SIGTERM.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "support/InstrumentedBuild.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <list>
#include <optional>
#include <signal.h>

namespace tovanel::e2e {
namespace {

const QRegularExpression kKeyStoreLine(QStringLiteral(R"(^Tovanel cannot use the key store \((.+)\): )"));
const QString kNotificationTitle = QStringLiteral("Tovanel can’t use the keyring");

// A session bus of the test's own. With `keyringOnDemand` it starts gnome-keyring when the Secret Service is first
// asked for, in an empty home: no login keyring exists, and no prompter can be started to create one. Without it the
// bus offers no Secret Service at all.
class PrivateBus {
public:
    explicit PrivateBus(bool keyringOnDemand)
        : m_keyringOnDemand(keyringOnDemand)
    {
        QDir().mkpath(m_root.filePath(QStringLiteral("services")));
        // A runtime folder of its own, or gnome-keyring finds the session's running daemon and hands over to it.
        QDir().mkpath(keyringHome() + QStringLiteral("/runtime"));
        QFile::setPermissions(
            keyringHome() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(m_root.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            return;
        }
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <servicedir>%2</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
)")
                         .arg(m_root.path(), m_root.filePath(QStringLiteral("services")))
                         .toUtf8());
        config.close();
        if (keyringOnDemand) {
            QFile service(m_root.filePath(QStringLiteral("services/org.freedesktop.secrets.service")));
            if (!service.open(QIODevice::WriteOnly)) {
                return;
            }
            service.write(
                QStringLiteral("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/usr/bin/env HOME=%1 "
                               "XDG_DATA_HOME=%1/.local/share XDG_RUNTIME_DIR=%1/runtime gnome-keyring-daemon "
                               "--start --foreground --components=secrets\n")
                    .arg(keyringHome())
                    .toUtf8());
        }
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")});
        m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
        m_daemon.start();
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000)) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        }
    }

    ~PrivateBus()
    {
        // The key store the bus started goes with it.
        if (!m_address.isEmpty()) {
            const QString name = QStringLiteral("e2e-private-bus-cleanup");
            {
                QDBusConnection connection = QDBusConnection::connectToBus(m_address, name);
                if (connection.isConnected()) {
                    const auto pid = connection.interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
                    if (pid.isValid() && pid.value() > 0 && m_keyringOnDemand) {
                        ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
                    }
                }
            }
            QDBusConnection::disconnectFromBus(name);
        }
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    const QString& address() const { return m_address; }
    // The home of the key store: where gnome-keyring would write a keyring.
    QString keyringHome() const { return m_root.filePath(QStringLiteral("keyring-home")); }

private:
    bool m_keyringOnDemand;
    QTemporaryDir m_root;
    QProcess m_daemon;
    QString m_address;
};

// A service on the private bus (tests/e2e/helpers/DBusStandIn.cpp): a key store that never answers, or a notification
// server that records what it was asked.
class StandIn {
public:
    StandIn(const QString& busAddress, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TOVANEL_E2E_DBUS_STAND_IN), arguments);
        m_ready = m_process.waitForStarted(5000)
            && waitUntil([&] { return calls().contains(QStringLiteral("ready")); }, 5000);
    }
    ~StandIn()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool ready() const { return m_ready; }
    // The calls received so far, one line each ("<interface>.<member>" and the text arguments, tab-separated).
    QStringList calls()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool received(const QString& fragment)
    {
        const QStringList lines = calls();
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(fragment); });
    }

private:
    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

// Every regular file under a folder.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

class KeyStoreEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
            GTEST_SKIP() << "needs dbus-daemon and gnome-keyring-daemon";
        }
    }

    // The checks every unreadable key store shares, from the start of `tovanel` on: within 5 s the console line and
    // the notification; the history captured into memory only; SIGTERM ends it within 1 s; nothing on disk.
    void expectUnreadableKeyStoreHandled(TovanelProcess& tovanel, const TovanelHome& home, StandIn* notifications,
        const QString& expectedProblem, const QStringList& keyFolders)
    {
        QElapsedTimer sinceStart;
        sinceStart.start();
        SourceWindow source(kPermittedName, kPermittedId);
        ASSERT_TRUE(tovanel.start());
        const int line = tovanel.waitForLine(kKeyStoreLine, 5000);
        ASSERT_GE(line, 0) << "no key-store line within 5 s\n" << tovanel.logText().toStdString();
        const QString problem = kKeyStoreLine.match(tovanel.lines().at(line)).captured(1);
        EXPECT_TRUE(problem.contains(expectedProblem)) << problem.toStdString();
        EXPECT_TRUE(tovanel.lines().at(line).contains(QStringLiteral("kept in memory only")));
        if (notifications != nullptr) {
            // What is left of the 5 s, counted in the unstretched time the wait takes (it stretches it again).
            const int remaining
                = std::max<int>(0, 5000 - static_cast<int>(sinceStart.elapsed() / testing::kInstrumentedSlowdown));
            EXPECT_TRUE(waitUntil([&] { return notifications->received(kNotificationTitle); }, remaining))
                << "no notification within 5 s: " << notifications->calls().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_TRUE(
            tovanel.messages(QStringLiteral("app")).contains(QStringLiteral("notification: ") + kNotificationTitle));

        // The history works, in memory only: the bootstrap line, then captures.
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        std::list<XclipCopy> owners;
        EXPECT_EQ(copyVerdict(tovanel, [&] { owners.emplace_back(QByteArray("e2e kept in memory")); }),
            QStringLiteral("CAPTURED kind=text"));
        // The store choice for missing keys: the database is not opened, the JSON store keeps the history in memory.
        EXPECT_TRUE(tovanel.logText().contains(
            QStringLiteral("storage: SQLite activation failed (at-rest encryption enabled but a required key is "
                           "unavailable (atRestKey=nil, dbFileKey=nil)) — falling back to JSON")));
        EXPECT_TRUE(tovanel.logText().contains(
            QStringLiteral("storage: encryption at rest is on but its key is unavailable — the history is kept in "
                           "memory only for this run")));

        EXPECT_TRUE(tovanel.terminate(1000)) << "SIGTERM did not end tovanel within 1 s";
        EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tovanel.exitCode(), 0);
        // One line for the key store, none for anything else.
        int keyStoreLines = 0;
        for (const QString& each : tovanel.lines()) {
            keyStoreLines += kKeyStoreLine.match(each).hasMatch() ? 1 : 0;
        }
        EXPECT_EQ(keyStoreLines, 1);
        // Nothing of the history reached the disk, and no key was written anywhere.
        EXPECT_FALSE(QFile::exists(home.databasePath()));
        EXPECT_FALSE(QFile::exists(home.dataDirectory() + QStringLiteral("/history.json")));
        for (const QString& folder : keyFolders) {
            EXPECT_TRUE(filesUnder(folder).isEmpty()) << filesUnder(folder).join(QLatin1Char(' ')).toStdString();
        }
    }
};

// (1) A keyring started on demand that would have to prompt for a new keyring first (with no prompter, or with one
// whose prompt nobody answers), and a bus without any Secret Service.
TEST_F(KeyStoreEndToEnd, AKeyringThatMustPromptFirstOrNoSecretServiceLeavesTheHistoryInMemoryAndTellsTheUser)
{
    struct Case {
        const char* name;
        bool keyringOnDemand;
        bool prompterLeavesPromptOpen; // a prompter that shows the prompt and never hears back from the user
        QString problem;
    };
    const QList<Case> cases {
        {"keyring that must prompt first, no prompter", true, false,
            QStringLiteral("the prompt to create a keyring was dismissed")},
        {"keyring whose first prompt is left open", true, true, QStringLiteral("the key store did not answer in time")},
        {"no Secret Service", false, false, QStringLiteral("the Secret Service is unreachable")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateBus bus(c.keyringOnDemand);
        ASSERT_FALSE(bus.address().isEmpty()) << "the private session bus did not start";
        std::optional<StandIn> prompter;
        if (c.prompterLeavesPromptOpen) {
            prompter.emplace(bus.address(),
                QStringList {QStringLiteral("silent"), QStringLiteral("org.gnome.keyring.SystemPrompter")});
            ASSERT_TRUE(prompter->ready());
        }
        StandIn notifications(bus.address(), {QStringLiteral("notifications")});
        ASSERT_TRUE(notifications.ready());
        TovanelHome home;
        TovanelProcess tovanel(home, {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address()}});
        expectUnreadableKeyStoreHandled(tovanel, home, &notifications, c.problem, {bus.keyringHome()});
    }
}

// (2) A Secret Service that owns its name on the bus and never answers: the same, and the tray menu opens while the
// key store is still being asked.
TEST_F(KeyStoreEndToEnd, ASecretServiceThatNeverAnswersDoesNotHoldUpTheTrayOrTheStartUp)
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
        GTEST_SKIP() << "needs trayer as the tray host";
    }
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    PrivateBus bus(false);
    ASSERT_FALSE(bus.address().isEmpty()) << "the private session bus did not start";
    StandIn silent(bus.address(), {QStringLiteral("silent"), QStringLiteral("org.freedesktop.secrets")});
    ASSERT_TRUE(silent.ready());
    StandIn notifications(bus.address(), {QStringLiteral("notifications")});
    ASSERT_TRUE(notifications.ready());
    TovanelHome home;
    TovanelProcess tovanel(home, {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address()}});
    ASSERT_TRUE(tovanel.start());

    // The status item shows and its menu opens while the key store holds the first call unanswered.
    const quint64 icon = waitForFirstWindowOf(tovanel.pid(), 3000);
    ASSERT_NE(icon, 0u) << "no status item in the tray";
    ASSERT_TRUE(waitUntil([&] { return silent.calls().size() > 1; }, 3000))
        << silent.calls().join(QLatin1Char('\n')).toStdString();
    const std::optional<QRect> place = windowGeometry(icon);
    ASSERT_TRUE(place.has_value());
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(place->center().x()),
        QString::number(place->center().y()), QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(waitUntil([&] { return visibleWindowsOf(tovanel.pid()).size() > 1; }, 3000))
        << "the status menu did not open";
    const bool keyStoreStillAsked = tovanel.waitForLine(kKeyStoreLine, 0) < 0;
    EXPECT_TRUE(keyStoreStillAsked) << "the menu opened only after the key store had been given up";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    // The pointer leaves the tray: resting there it would raise the icon's tooltip in the next test's tray.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("960"), QStringLiteral("540")});

    const int line = tovanel.waitForLine(kKeyStoreLine, 5000);
    ASSERT_GE(line, 0) << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.lines().at(line).contains(QStringLiteral("the key store did not answer in time")));
    EXPECT_TRUE(waitUntil([&] { return notifications.received(kNotificationTitle); }, 2000));
    SourceWindow source(kPermittedName, kPermittedId);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    // The key store has been asked, never answered, and was never asked to store anything.
    EXPECT_FALSE(silent.received(QStringLiteral("CreateItem")));
    EXPECT_FALSE(silent.received(QStringLiteral("CreateCollection")));
    EXPECT_TRUE(tovanel.terminate(1000)) << "SIGTERM did not end tovanel within 1 s";
    EXPECT_EQ(tovanel.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.databasePath()));
}

// SIGTERM while the key store still holds the first call unanswered: the start-up is not waited for.
TEST_F(KeyStoreEndToEnd, SigtermWhileTheKeyStoreIsStillAskedEndsTovanelAtOnce)
{
    PrivateBus bus(false);
    ASSERT_FALSE(bus.address().isEmpty()) << "the private session bus did not start";
    StandIn silent(bus.address(), {QStringLiteral("silent"), QStringLiteral("org.freedesktop.secrets")});
    ASSERT_TRUE(silent.ready());
    TovanelHome home;
    TovanelProcess tovanel(home, {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address()}});
    ASSERT_TRUE(tovanel.start());
    ASSERT_TRUE(waitUntil([&] { return silent.calls().size() > 1; }, 3000))
        << silent.calls().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tovanel.terminate(1000)) << "SIGTERM did not end tovanel within 1 s";
    EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tovanel.exitCode(), 0);
    EXPECT_LT(tovanel.waitForLine(kKeyStoreLine, 0), 0) << "the key store was given up before the quit";
    EXPECT_FALSE(QFile::exists(home.databasePath()));
}

// (4) No session bus: the address unset, or naming a bus that is not there. Tovanel says once that there is no key
// store and no screen-lock wipe, and goes on as without a key store.
TEST_F(KeyStoreEndToEnd, WithoutASessionBusTovanelSaysSoOnceAndRunsWithoutAKeyStore)
{
    struct Case {
        const char* name;
        QString address; // null: unset
    };
    const QList<Case> cases {
        {"unset", QString()},
        {"pointing nowhere", QStringLiteral("unix:path=/nonexistent/tovanel-e2e-bus")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TovanelHome home;
        TovanelProcess tovanel(home, {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), c.address}});
        expectUnreadableKeyStoreHandled(tovanel, home, nullptr,
            QStringLiteral("there is no session bus, so there is no key store and no screen-lock wipe"), {});
        int busLines = 0;
        for (const QString& each : tovanel.lines()) {
            busLines += each.contains(QStringLiteral("no session bus")) && !each.contains(QStringLiteral("] ")) ? 1 : 0;
        }
        EXPECT_EQ(busLines, 1) << tovanel.logText().toStdString();
    }
}

} // namespace
} // namespace tovanel::e2e
