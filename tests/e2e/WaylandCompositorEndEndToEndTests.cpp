// The compositor ending under a running tovanel in a Wayland session: XWayland, which shows its windows, ends with
// it, and tovanel leaves with status 1, what it captured written, saying why on stderr whatever the diagnostics.
// The headless sway of the test's own (as scripts/with-desktop.sh starts the session's, as its unprivileged user) is
// the one ended, so that the session's stays for the other cases.

#include "E2eCapture.h"
#include "E2eSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace tovanel::e2e {
namespace {

constexpr const char* kSwayUser = "tovanel-sway";

// What a sway of the test's own needs: the Wayland session's tools and its user (which the session made).
QString missingSwayPieces()
{
    QStringList missing;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        missing << QStringLiteral("a Wayland session (WAYLAND_DISPLAY)");
    }
    for (const char* tool : {"sway", "swaymsg", "setpriv", "xhost"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            missing << QString::fromLatin1(tool);
        }
    }
    if (::geteuid() != 0 || ::getpwnam(kSwayUser) == nullptr) {
        missing << QStringLiteral("root and the user %1").arg(QString::fromLatin1(kSwayUser));
    }
    if (!desktopAvailable()) {
        missing << desktopMissingReason();
    }
    return missing.join(QStringLiteral(", "));
}

// A headless sway with XWayland that the test ends.
class ThrowAwaySway {
public:
    ThrowAwaySway()
    {
        const passwd* user = ::getpwnam(kSwayUser);
        const QString root = m_root.path();
        QFile::setPermissions(root,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        const QString runtime = root + QStringLiteral("/runtime");
        QDir().mkdir(runtime);
        if (::chown(QFile::encodeName(runtime).constData(), user->pw_uid, user->pw_gid) != 0)
            return;
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(root + QStringLiteral("/config"));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // Once XWayland runs (xhost, its first client, starts it), root's clients are let in and the names written.
        config.write("xwayland enable\noutput HEADLESS-1 resolution 800x600 position 0 0\n"
                     "exec sh -c 'xhost +si:localuser:root >/dev/null 2>&1; printf \"%s\\n%s\\n\" \"$WAYLAND_DISPLAY\" "
                     "\"$DISPLAY\" >"
            + QFile::encodeName(runtime) + "/names.part && mv " + QFile::encodeName(runtime) + "/names.part "
            + QFile::encodeName(runtime) + "/names'\n");
        config.close();
        QFile::setPermissions(config.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), root);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(root);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(root + QStringLiteral("/sway.log"));
        m_process.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=%1").arg(QString::fromLatin1(kSwayUser)),
                QStringLiteral("--regid=%1").arg(QString::fromLatin1(kSwayUser)), QStringLiteral("--clear-groups"),
                QStringLiteral("sway"), QStringLiteral("-c"), config.fileName()});
        if (!m_process.waitForStarted(5000))
            return;
        QFile names(runtime + QStringLiteral("/names"));
        waitUntil([&] { return names.size() > 0 || m_process.state() == QProcess::NotRunning; }, 20000);
        if (!names.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> lines = names.readAll().split('\n');
        if (lines.size() < 2 || lines.at(0).isEmpty() || lines.at(1).isEmpty())
            return;
        m_waylandDisplay = runtime + QLatin1Char('/') + QString::fromUtf8(lines.at(0));
        m_display = QString::fromUtf8(lines.at(1));
        const QStringList sockets
            = QDir(runtime).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::AllEntries);
        if (!sockets.isEmpty())
            m_socket = runtime + QLatin1Char('/') + sockets.first();
    }
    ~ThrowAwaySway() { endProcess(m_process, 5000, 5000); }

    bool running() const { return m_process.state() == QProcess::Running && !m_socket.isEmpty(); }
    QString waylandDisplay() const { return m_waylandDisplay; }
    QString display() const { return m_display; }
    QString log() const
    {
        QFile file(m_root.path() + QStringLiteral("/sway.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // As a user leaves the session: the compositor is asked to end.
    void exit()
    {
        // sway ends before it answers, and swaymsg says so: not the test's concern.
        QProcess swaymsg;
        swaymsg.setStandardOutputFile(QProcess::nullDevice());
        swaymsg.setStandardErrorFile(QProcess::nullDevice());
        swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), m_socket, QStringLiteral("exit")});
        swaymsg.waitForFinished(10000);
        m_process.waitForFinished(10000);
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_waylandDisplay;
    QString m_display;
    QString m_socket;
};

// What tovanel says as it leaves with its compositor.
const QString kEndedSentence
    = QStringLiteral("Tovanel quit: the Wayland compositor (or its XWayland) ended. The history was saved.");

const QRegularExpression& finishedLine()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[storage\] \w+: bootstrap: finished; capture on)"));
    return pattern;
}

class WaylandSessionCompositorEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString missing = missingSwayPieces();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << "needs the headless sway session (TOVANEL_DESKTOP=sway scripts/with-desktop.sh); missing: "
                         << missing.toStdString();
        }
    }

    // As a user starts tovanel in that sway's session.
    static QMap<QString, QString> sessionOf(const ThrowAwaySway& sway)
    {
        QMap<QString, QString> environment = kPlainDiagnostics;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), sway.waylandDisplay());
        environment.insert(QStringLiteral("DISPLAY"), sway.display());
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        return environment;
    }

    // Ends the compositor under tovanel, which must leave with status 1 of its own accord.
    static void endCompositorUnder(ThrowAwaySway& sway, TovanelProcess& tovanel)
    {
        sway.exit();
        ASSERT_TRUE(waitUntil([&] { return !tovanel.running(); }, 20000)) << "tovanel outlived its compositor";
        const QString log = tovanel.logText();
        EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(tovanel.exitCode(), 1) << log.toStdString();
    }
};

TEST_F(WaylandSessionCompositorEnd, TheCompositorEndingEndsTovanelWithStatusOneSayingWhyAndKeepsItsHistory)
{
    ThrowAwaySway sway;
    ASSERT_TRUE(sway.running()) << sway.log().toStdString();
    TovanelHome home;
    TovanelProcess tovanel(home, sessionOf(sway));
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(finishedLine(), 30000), 0) << tovanel.logText().toStdString();

    ASSERT_NO_FATAL_FAILURE(endCompositorUnder(sway, tovanel));
    // The bare sentence: what reaches stderr with the diagnostics off too.
    EXPECT_TRUE(tovanel.lines().contains(kEndedSentence)) << tovanel.logText().toStdString();
    // What it holds was written before it left: the history opens.
    EXPECT_TRUE(readHistory(home, nullptr, StoreChoice {true, false}).has_value());
}

// The compositor ending while tovanel starts (the session left at once, or the compositor crashing as the user logs
// in): XWayland goes with it at any step of the start. Each start ends with status 1 and one of Tovanel's own lines,
// never the toolkit's abort or a crash.
TEST_F(WaylandSessionCompositorEnd, TheCompositorEndingDuringTheStartEndsItWithStatusOneAndItsOwnLine)
{
    for (const int afterMs : {0, 30, 90, 150}) {
        SCOPED_TRACE(afterMs);
        ThrowAwaySway sway;
        ASSERT_TRUE(sway.running()) << sway.log().toStdString();
        TovanelHome home;
        TovanelProcess tovanel(home, sessionOf(sway));
        ASSERT_TRUE(tovanel.start());
        QThread::msleep(static_cast<unsigned long>(afterMs));
        ASSERT_NO_FATAL_FAILURE(endCompositorUnder(sway, tovanel));
        const QString log = tovanel.logText();
        EXPECT_FALSE(log.contains(QStringLiteral("Reinstalling the application"))) << log.toStdString();
        const bool said = !tovanel.lines()
                               .filter(QStringLiteral("Tovanel shows its windows through XWayland, and this Wayland "
                                                      "session has no X display it can reach"))
                               .isEmpty();
        const bool finished = tovanel.lines().contains(kEndedSentence);
        EXPECT_TRUE(said || finished) << log.toStdString();
    }
}

} // namespace
} // namespace tovanel::e2e
