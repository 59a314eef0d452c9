// Tovanel in a Wayland session: the real tovanel on a headless sway with XWayland (scripts/with-desktop.sh with
// TOVANEL_DESKTOP=sway). Its windows go to XWayland by its own choice; its clipboard, the application in front and
// the paste stroke take the compositor's roads: copies made with wl-copy while a native window has the keyboard (and
// no X window has it) are captured with that window's application, except from an excluded one; `tovanel --toggle`
// shows and hides the popup; Return pastes into the native window through the virtual keyboard; what tovanel writes
// is what wl-paste reads, and never comes back as a copy. Without an X display it says so and stops.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "core/ClipboardContentType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

const QString kEditorId = QStringLiteral("org.tovanel.e2e.NativeEditor");
const QString kVaultId = QStringLiteral("org.tovanel.e2e.NativeVault");

QString missingWaylandPieces()
{
    QStringList missing;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") != "wayland") {
        missing << QStringLiteral("a Wayland session (WAYLAND_DISPLAY)");
    }
    for (const char* tool : {"wl-copy", "wl-paste", "swaymsg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            missing << QString::fromLatin1(tool);
        }
    }
    if (!desktopAvailable()) {
        missing << desktopMissingReason();
    }
    return missing.join(QStringLiteral(", "));
}

// A tool of the session, run to its end; its standard output.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

// A copy made with wl-copy (it serves the selection from a process of its own until another client takes it).
std::function<void()> wlCopy(const QByteArray& bytes, const QString& type = QString())
{
    return [bytes, type] {
        QStringList arguments;
        if (!type.isEmpty()) {
            arguments << QStringLiteral("--type") << type;
        }
        run(QStringLiteral("wl-copy"), arguments, bytes);
    };
}

bool noXWindowHasTheKeyboard()
{
    const std::optional<quint64> x = activeWindow();
    return !x || *x == 0;
}

// The app id of the window sway gives the keyboard to (empty for an X window, or none).
QString focusedAppId()
{
    const std::function<QString(const QJsonObject&)> find = [&find](const QJsonObject& node) -> QString {
        if (node.value(QStringLiteral("focused")).toBool()) {
            return node.value(QStringLiteral("app_id")).toString();
        }
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
                const QString found = find(child.toObject());
                if (!found.isEmpty()) {
                    return found;
                }
            }
        }
        return QString();
    };
    return find(
        QJsonDocument::fromJson(run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}))
            .object());
}

QByteArray wlPaste()
{
    return run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
}

// A native application's window (tests/e2e/helpers/NativeEditor.cpp), with the given app id.
class NativeEditor {
public:
    explicit NativeEditor(const QString& appId)
        : m_appId(appId)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TOVANEL_E2E_NATIVE_EDITOR), {appId});
        m_ready = m_process.waitForStarted(10000)
            && waitUntil([&] { return lines().contains(QStringLiteral("ready")); }, 15000);
    }
    ~NativeEditor()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    bool ready() const { return m_ready; }

    QStringList lines()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            m_lines << QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
        }
        return m_lines;
    }
    QString text()
    {
        QString last;
        for (const QString& line : lines()) {
            if (line.startsWith(QStringLiteral("text "))) {
                last = line.mid(5);
            }
        }
        return last;
    }

    // Gives the window the keyboard through the compositor, and waits until the compositor says it has it and no X
    // window has it.
    bool focus()
    {
        run(QStringLiteral("swaymsg"), {QStringLiteral("[app_id=\"%1\"] focus").arg(m_appId)});
        return waitUntil([&] { return focusedAppId() == m_appId && noXWindowHasTheKeyboard(); }, 10000);
    }

private:
    QString m_appId;
    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
    bool m_ready = false;
};

class WaylandSessionEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString missing = missingWaylandPieces();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << "needs the headless sway session (TOVANEL_DESKTOP=sway scripts/with-desktop.sh); missing: "
                         << missing.toStdString();
        }
    }

    // Tovanel as a user starts it in a Wayland session: no window platform chosen for it.
    static QMap<QString, QString> session()
    {
        QMap<QString, QString> environment = kPlainDiagnostics;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
        return environment;
    }

    // Starts tovanel and waits until it captures: a copy marked transient, made until one is reported gated.
    static bool launchUntilCapturing(TovanelProcess& tovanel, QString* why)
    {
        if (!tovanel.start()) {
            *why = QStringLiteral("tovanel did not start");
            return false;
        }
        if (tovanel.waitForLine(bootstrapLinePattern(), 30000) < 0) {
            *why = tovanel.logText();
            return false;
        }
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (copyVerdict(tovanel, wlCopy("e2e probe", QStringLiteral("org.nspasteboard.TransientType")), 1500)
                == QStringLiteral("gated")) {
                return true;
            }
        }
        *why = tovanel.logText();
        return false;
    }
};

TEST_F(WaylandSessionEndToEnd, CopiesInNativeWindowsAreCapturedWithTheirApplicationAndAnExcludedOnesAreNot)
{
    TovanelHome home;
    home.setDefault(QStringLiteral("excludedAppBundleIDs"), DefaultsValue(DefaultsValue::Array {kVaultId}));
    NativeEditor editor(kEditorId);
    ASSERT_TRUE(editor.ready());
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    // sway offers every road of its own, and the windows went to XWayland by tovanel's choice.
    EXPECT_FALSE(tovanel.messages(QStringLiteral("wayland"))
                     .filter(QStringLiteral("Wayland session: clipboard wlr-data-control, frontmost foreign-toplevel, "
                                            "paste stroke virtual-keyboard"))
                     .isEmpty())
        << tovanel.logText().toStdString();

    ASSERT_TRUE(editor.focus());
    const QByteArray png = solidImage(48, 32, 0x2288CC);
    EXPECT_EQ(copyVerdict(tovanel, wlCopy("e2e copied in a native window")), QStringLiteral("CAPTURED kind=text"));
    EXPECT_EQ(copyVerdict(tovanel, wlCopy(png, QStringLiteral("image/png"))), QStringLiteral("CAPTURED kind=image"));
    // A window of the excluded application opens and has the keyboard.
    NativeEditor vault(kVaultId);
    ASSERT_TRUE(vault.ready());
    ASSERT_TRUE(vault.focus());
    EXPECT_EQ(copyVerdict(tovanel, wlCopy("e2e copied in the excluded native window")), QStringLiteral("gated"));

    ASSERT_TRUE(tovanel.terminate()) << tovanel.logText().toStdString();
    QString readError;
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, &readError, StoreChoice {true, false});
    ASSERT_TRUE(history.has_value()) << readError.toStdString();
    ASSERT_EQ(history->size(), 2) << tovanel.logText().toStdString();
    EXPECT_EQ(history->at(0).kind, ClipboardContentType::Text);
    EXPECT_EQ(history->at(0).text, QStringLiteral("e2e copied in a native window"));
    EXPECT_EQ(history->at(1).kind, ClipboardContentType::Image);
    for (const ClipboardEntry& entry : *history) {
        EXPECT_EQ(entry.sourceAppBundleID, std::optional<QString>(kEditorId));
    }
}

TEST_F(WaylandSessionEndToEnd, TheToggleCommandShowsAndHidesThePopupAndReturnPastesIntoANativeWindow)
{
    TovanelHome home;
    const QString text = QStringLiteral("e2e pasted into a native window");
    ASSERT_TRUE(seedTexts(home, {text}));
    NativeEditor editor(kEditorId);
    ASSERT_TRUE(editor.ready());
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    ASSERT_TRUE(editor.focus());

    const auto toggle = [&home] {
        TovanelProcess later(home, session());
        return later.start({QStringLiteral("--toggle")}) && waitUntil([&] { return !later.running(); }, 15000)
            && later.exitCode() == 0;
    };
    // Shown with the keyboard, then hidden with the keyboard back in the native window.
    ASSERT_TRUE(toggle());
    ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid())) << tovanel.logText().toStdString();
    ASSERT_TRUE(toggle());
    ASSERT_TRUE(waitUntil([] { return focusedAppId() == kEditorId && noXWindowHasTheKeyboard(); }, 10000))
        << tovanel.logText().toStdString();

    ASSERT_TRUE(toggle());
    ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid())) << tovanel.logText().toStdString();
    const int from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("Return"), 0);
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return editor.text() == text; }, 10000)) << editor.lines().join('\n').toStdString();

    // Our own write is on the compositor's clipboard for every client, and is no copy of another application.
    EXPECT_EQ(wlPaste(), text.toUtf8());
    QThread::msleep(1000);
    EXPECT_TRUE(
        tovanel.messages(QStringLiteral("capture")).filter(QRegularExpression(QStringLiteral("CAPTURED"))).isEmpty())
        << tovanel.logText().toStdString();
    ASSERT_TRUE(tovanel.terminate()) << tovanel.logText().toStdString();
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, nullptr, StoreChoice {true, false});
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->size(), 1);
}

TEST_F(WaylandSessionEndToEnd, WithoutAnXDisplayItSaysSoAndStops)
{
    TovanelHome home;
    QMap<QString, QString> environment = session();
    environment.insert(QStringLiteral("DISPLAY"), QString());
    TovanelProcess tovanel(home, environment);
    ASSERT_TRUE(tovanel.start());
    ASSERT_TRUE(waitUntil([&] { return !tovanel.running(); }, 15000));
    EXPECT_EQ(tovanel.exitCode(), 1);
    EXPECT_FALSE(tovanel.lines().filter(QStringLiteral("this Wayland session has no X display")).isEmpty())
        << tovanel.logText().toStdString();
}

} // namespace
} // namespace tovanel::e2e
