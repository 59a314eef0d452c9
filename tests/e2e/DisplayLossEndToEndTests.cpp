// The X server going away under a running tovanel (the display closed, the session ended): it leaves once, with
// status 1, with what it captured written, and a later start on another display finds every copy.

#include "E2eCapture.h"
#include "E2eSupport.h"

#include <QThread>

#include <gtest/gtest.h>
#include <list>
#include <optional>

namespace tovanel::e2e {
namespace {

class DisplayLossEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

// An X server of the test's own, so that it can be taken away under tovanel. Xvfb picks a free display number
// itself and writes it once it accepts connections: a number chosen here by the sockets in /tmp could be taken at the
// same moment by the test desktop of a shard running beside this one.
class ThrowAwayXServer {
public:
    ThrowAwayXServer()
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_process.waitForStarted(5000);
        QByteArray written;
        waitUntil(
            [&] {
                written += m_process.readAllStandardOutput();
                return written.contains('\n') || m_process.state() == QProcess::NotRunning;
            },
            10000);
        bool numbered = false;
        m_number = written.trimmed().toInt(&numbered);
        if (!numbered)
            stop();
    }
    ~ThrowAwayXServer() { stop(); }

    QString display() const { return QStringLiteral(":%1").arg(m_number); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // As the end of a session does: the server is asked to terminate.
    void stop() { endProcess(m_process, 5000, 5000); }

private:
    int m_number = 0;
    QProcess m_process;
};

// A copy made with xclip on the given display; the owner lives until the list is destroyed.
void copyOn(std::list<QProcess>& owners, const QString& display, const QByteArray& text)
{
    QProcess& xclip = owners.emplace_back();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xclip.setProcessEnvironment(environment);
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-in")});
    xclip.waitForStarted(5000);
    xclip.write(text);
    xclip.closeWriteChannel();
}

const QRegularExpression& finishedLine()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[storage\] \w+: bootstrap: finished; capture on)"));
    return pattern;
}

TEST_F(DisplayLossEndToEnd, TheXServerGoingAwayDuringCapturesEndsTovanelOnceWithStatusOneAndKeepsEveryCapturedCopy)
{
    TovanelHome home;
    QStringList committed;
    {
        ThrowAwayXServer server;
        ASSERT_TRUE(server.running());
        TovanelProcess tovanel(home, {{QStringLiteral("DISPLAY"), server.display()}});
        ASSERT_TRUE(tovanel.start());
        ASSERT_GE(tovanel.waitForLine(finishedLine(), 30000), 0) << tovanel.logText().toStdString();

        std::list<QProcess> owners;
        for (int index = 1; index <= 4; ++index) {
            const QByteArray text = "copied before the display went away " + QByteArray::number(index);
            if (copyVerdict(tovanel, [&] { copyOn(owners, server.display(), text); })
                == QStringLiteral("CAPTURED kind=text")) {
                committed << QString::fromUtf8(text);
            }
        }
        ASSERT_FALSE(committed.isEmpty()) << tovanel.logText().toStdString();
        // Copies still arriving when the server goes away.
        for (int index = 1; index <= 3; ++index) {
            copyOn(owners, server.display(), "copied as the display went away " + QByteArray::number(index));
            QThread::msleep(20);
        }
        server.stop();

        ASSERT_TRUE(waitUntil([&] { return !tovanel.running(); }, 20000)) << "tovanel hung without its display";
        tovanel.lines();
        const QString log = tovanel.logText();
        // A normal exit: no abort, so no core either.
        EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(tovanel.exitCode(), 1) << log.toStdString();
        EXPECT_EQ(tovanel.messages(QStringLiteral("x11")),
            QStringList {QStringLiteral(
                "The X display is gone (closed, or the session ended): saving the history and quitting")})
            << log.toStdString();
        // Said to whoever started it, whatever the diagnostics.
        EXPECT_TRUE(tovanel.lines().contains(QStringLiteral(
            "Tovanel quit: the X display is gone (closed, or the session ended). The history was saved.")))
            << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("double free")) || log.contains(QStringLiteral("corruption")))
            << log.toStdString();
    }

    // A new session on another display finds every copy that was captured.
    TovanelProcess relaunch(home);
    ASSERT_TRUE(relaunch.start());
    ASSERT_GE(relaunch.waitForLine(finishedLine(), 30000), 0) << relaunch.logText().toStdString();
    ASSERT_TRUE(relaunch.terminate());
    EXPECT_EQ(relaunch.exitCode(), 0) << relaunch.logText().toStdString();
    QString error;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &error);
    ASSERT_TRUE(history.has_value()) << error.toStdString();
    QStringList texts;
    for (const ClipboardEntry& entry : *history) {
        texts << entry.text;
    }
    for (const QString& text : committed) {
        EXPECT_TRUE(texts.contains(text))
            << text.toStdString() << " is missing from: " << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

// Started without the display it needs: no DISPLAY, a display that is gone, or one that goes as Tovanel starts. Each
// says so in Tovanel's own sentence (or, once the start has its history, the finish's line) and leaves with status 1,
// never with the toolkit's abort or a crash: the toolkit itself crashed as it connected, and Xlib in the panel's
// window built just after one of our connections had met the loss.
TEST_F(DisplayLossEndToEnd, AStartWithoutItsDisplaySaysSoAndEndsWithStatusOne)
{
    struct Case {
        const char* name;
        QString display; // empty: not set
        int stopAfterMs; // the throw-away server is stopped this long after the start; -1: none is started
    };
    const QList<Case> cases {
        {"DISPLAY unset", QString(), -1},
        {"a display that is gone", QStringLiteral(":97"), -1},
        {"the display going at once", QString(), 0},
        {"the display going as the toolkit connects", QString(), 30},
        {"the display going as the popup's panel is built", QString(), 90},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        TovanelHome home;
        std::optional<ThrowAwayXServer> server;
        QString display = example.display;
        if (example.stopAfterMs >= 0) {
            server.emplace();
            ASSERT_TRUE(server->running());
            display = server->display();
        }
        QMap<QString, QString> environment {{QStringLiteral("DISPLAY"), display}};
        TovanelProcess tovanel(home, environment);
        ASSERT_TRUE(tovanel.start());
        if (server) {
            QThread::msleep(static_cast<unsigned long>(example.stopAfterMs));
            server->stop();
        }
        ASSERT_TRUE(waitUntil([&] { return !tovanel.running(); }, 20000));
        tovanel.lines();
        const QString log = tovanel.logText();
        EXPECT_EQ(tovanel.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(tovanel.exitCode(), 1) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Reinstalling the application"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("X connection to"))) << log.toStdString();
        const QString named
            = display.isEmpty() ? QStringLiteral("DISPLAY is not set") : QStringLiteral("DISPLAY=") + display;
        const bool said = tovanel.lines().contains(
            QStringLiteral("Tovanel needs an X11 display and cannot reach one (%1). Start Tovanel in an X11 session, "
                           "or name a running X display in DISPLAY.")
                .arg(named));
        // Gone once the toolkit had it: the finish's own line.
        const bool finished = tovanel.lines().contains(QStringLiteral(
            "Tovanel quit: the X display is gone (closed, or the session ended). The history was saved."));
        EXPECT_TRUE(said || (server && finished)) << log.toStdString();
    }
}

} // namespace
} // namespace tovanel::e2e
