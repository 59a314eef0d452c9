// Tovanel in a Wayland session: the real tovanel on a headless sway with XWayland (scripts/with-desktop.sh with
// TOVANEL_DESKTOP=sway). Its windows go to XWayland by its own choice; its clipboard, the application in front and
// the paste stroke take the compositor's roads: copies made with wl-copy while a native window has the keyboard (and
// no X window has it) are captured with that window's application, except from an excluded one; `tovanel --toggle`
// shows and hides the popup; Return pastes into the native window through the virtual keyboard; what tovanel writes
// is what wl-paste reads, and never comes back as a copy. Without an X display it says so and stops.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTerminal.h"
#include "core/ClipboardContentType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <iostream>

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
    ~NativeEditor() { endProcess(m_process); }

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

// The node sway shows for the window with this title (an X11 window's name), with whether it floats and its frame.
struct SwayWindow {
    bool floating = false;
    bool focused = false;
    QRect rect;
};
std::optional<SwayWindow> swayWindow(const QString& title)
{
    std::optional<SwayWindow> found;
    const std::function<void(const QJsonObject&, bool)> visit = [&](const QJsonObject& node, bool floating) {
        if (node.value(QStringLiteral("name")).toString() == title && node.contains(QStringLiteral("window"))) {
            const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
            found = SwayWindow {floating || node.value(QStringLiteral("type")).toString() == "floating_con",
                node.value(QStringLiteral("focused")).toBool(),
                QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                    rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt())};
        }
        for (const QJsonValue& child : node.value(QStringLiteral("nodes")).toArray()) {
            visit(child.toObject(), floating);
        }
        for (const QJsonValue& child : node.value(QStringLiteral("floating_nodes")).toArray()) {
            visit(child.toObject(), true);
        }
    };
    visit(QJsonDocument::fromJson(run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}))
              .object(),
        false);
    return found;
}

// A binding of sway's own for the test's run: the chord runs the command in sway.
class SwayBinding {
public:
    SwayBinding(const QString& chord, const QString& command)
        : m_chord(chord)
    {
        run(QStringLiteral("swaymsg"), {QStringLiteral("bindsym %1 exec %2").arg(chord, command)});
    }
    ~SwayBinding() { run(QStringLiteral("swaymsg"), {QStringLiteral("unbindsym %1").arg(m_chord)}); }

private:
    QString m_chord;
};

// Another client's copy with a great many types (tests/e2e/helpers/ManyTypesOffer.cpp), served until another copy
// replaces it.
class ManyTypesOffer {
public:
    ManyTypesOffer(int count, const QString& text)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TOVANEL_E2E_MANY_TYPES_OFFER), {QString::number(count), text});
        m_offered = m_process.waitForStarted(5000)
            && waitUntil(
                [&] {
                    m_output += m_process.readAllStandardOutput();
                    return m_output.contains("offered\n") || m_process.state() == QProcess::NotRunning;
                },
                20000)
            && m_output.contains("offered\n");
    }
    ~ManyTypesOffer() { endProcess(m_process); }
    bool offered() const { return m_offered; }

private:
    QProcess m_process;
    QByteArray m_output;
    bool m_offered = false;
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

    // `tovanel --toggle` as a compositor binding runs it: whether it reached the running instance and left cleanly.
    static bool runToggle(const TovanelHome& home)
    {
        TovanelProcess later(home, session());
        return later.start({QStringLiteral("--toggle")}) && waitUntil([&] { return !later.running(); }, 15000)
            && later.exitCode() == 0;
    }

    // The toggle shows the popup over the window in front, which gives it the keyboard, and Return pastes the selected
    // row.
    static void toggleAndPasteWithReturn(const TovanelHome& home, TovanelProcess& tovanel)
    {
        ASSERT_TRUE(runToggle(home));
        ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid())) << tovanel.logText().toStdString();
        const int from = static_cast<int>(tovanel.lines().size());
        pressKeys(QStringLiteral("Return"), 0);
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from), 0)
            << tovanel.logText().toStdString();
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
    // sway has no tray: the start-up line names the command a key of sway's runs instead.
    EXPECT_FALSE(tovanel.lines()
                     .filter(QRegularExpression(QStringLiteral(
                         "^Tovanel is running; this desktop has no tray, so \"\\S+ --toggle\" bound to a key")))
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

// sway stops sending to a client that fell behind an offer of many types and closes it only at its next request: a
// Tovanel that only listened waited forever and missed every later copy. Its idle check finds the connection within
// 2 s and makes it again.
TEST_F(WaylandSessionEndToEnd, AfterEachOfThreeOffersOfTenThousandTypesTheNextCopyIsStoredAndAPasteLands)
{
    TovanelHome home;
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    QStringList stored;
    for (int round = 1; round <= 3; ++round) {
        const int from = static_cast<int>(tovanel.lines().size());
        {
            ManyTypesOffer offer(10000, QStringLiteral("e2e an offer of many types %1").arg(round));
            ASSERT_TRUE(offer.offered()) << round;
            // The connection sway stopped serving is found while idle, with its reason, and made again (sway drops
            // every data-control client that gets the offer, wl-copy too: it is copied over once it went). Where
            // Tovanel kept up with the offer nothing was lost at all.
            tovanel.waitForLine(QRegularExpression(QStringLiteral("Wayland connection was lost")), 5000, from);
        }
        const QString text = QStringLiteral("e2e copied after an offer of many types %1").arg(round);
        ASSERT_EQ(copyVerdict(tovanel, wlCopy(text.toUtf8()), 30000), QStringLiteral("CAPTURED kind=text"))
            << round << "\n"
            << tovanel.logText().toStdString();
        stored << text;
    }
    const QStringList losses = tovanel.messages(QStringLiteral("wayland")).filter(QStringLiteral("connection"));
    std::cout << "Wayland connection lines:\n" << losses.join('\n').toStdString() << std::endl;

    // A paste after them lands in a native window (one opened now: the window with the keyboard got the offers as
    // well, and sway may have dropped it too).
    NativeEditor editor(kEditorId);
    ASSERT_TRUE(editor.ready());
    ASSERT_TRUE(editor.focus());
    ASSERT_NO_FATAL_FAILURE(toggleAndPasteWithReturn(home, tovanel));
    EXPECT_TRUE(waitUntil([&] { return editor.text() == stored.last(); }, 10000))
        << editor.lines().join('\n').toStdString() << "\n"
        << tovanel.logText().toStdString();

    ASSERT_TRUE(tovanel.terminate()) << tovanel.logText().toStdString();
    const std::optional<QList<ClipboardEntry>> history = readHistory(home, nullptr, StoreChoice {true, false});
    ASSERT_TRUE(history.has_value());
    QStringList texts;
    for (const ClipboardEntry& entry : *history) {
        texts << entry.text;
    }
    for (const QString& text : stored) {
        EXPECT_TRUE(texts.contains(text))
            << text.toStdString() << " missing from " << texts.join(QStringLiteral(" | ")).toStdString();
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

    const auto toggle = [&home] { return runToggle(home); };
    // Shown with the keyboard, then hidden with the keyboard back in the native window.
    ASSERT_TRUE(toggle());
    ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid())) << tovanel.logText().toStdString();
    ASSERT_TRUE(toggle());
    ASSERT_TRUE(waitUntil([] { return focusedAppId() == kEditorId && noXWindowHasTheKeyboard(); }, 10000))
        << tovanel.logText().toStdString();

    ASSERT_NO_FATAL_FAILURE(toggleAndPasteWithReturn(home, tovanel));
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

// sway's default answers the activation of a mapped window by marking it urgent only, and Qt counted the panel
// focused all the same: with Keep on Top, the popup shown over a native window never had the keyboard, and the
// letters typed went to that window. The toggle now maps the popup's window again, which sway focuses; Tovanel says it
// has the keyboard only once sway gave it, and the keys typed through the compositor reach the popup.
TEST_F(WaylandSessionEndToEnd, WithKeepOnTopTheToggleOverANativeWindowGivesTheShownPopupTheKeyboard)
{
    if (QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty()) {
        GTEST_SKIP() << "needs wtype, which types through the compositor (scripts/install-deps.sh)";
    }
    TovanelHome home;
    const QString wanted = QStringLiteral("e2e the beta item");
    ASSERT_TRUE(seedTexts(home, {wanted, QStringLiteral("e2e the alpha item")}));
    NativeEditor editor(kEditorId);
    ASSERT_TRUE(editor.ready());
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    ASSERT_TRUE(editor.focus());
    ASSERT_TRUE(runToggle(home));
    ASSERT_TRUE(waitForActiveWindowOf(tovanel.pid())) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("ctrl+super+k"), 0);
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("key toggleKeepOnTop: .*keepOnTop=1")), 10000), 0)
        << tovanel.logText().toStdString();
    // The keyboard goes to the editor; the popup stays up over it.
    ASSERT_TRUE(editor.focus());
    ASSERT_TRUE(swayWindow(QStringLiteral("Tovanel")).has_value());

    const int from = static_cast<int>(tovanel.lines().size());
    ASSERT_TRUE(runToggle(home));
    EXPECT_TRUE(waitUntil(
        [] {
            const std::optional<SwayWindow> popup = swayWindow(QStringLiteral("Tovanel"));
            return popup && popup->focused;
        },
        10000))
        << "sway kept the keyboard on " << focusedAppId().toStdString() << "\n"
        << tovanel.logText().toStdString();
    const int key
        = tovanel.waitForLine(QRegularExpression(QStringLiteral("becameKey: object=PopupPanel")), 10000, from);
    ASSERT_GE(key, 0) << tovanel.logText().toStdString();
    // Not before sway gave it the keyboard: sway refuses the activation itself, always.
    const int mappedAgain = tovanel.waitForLine(
        QRegularExpression(QStringLiteral("did not activate the popup within .*: its window is mapped again")), 1000,
        from);
    EXPECT_GE(mappedAgain, 0) << tovanel.logText().toStdString();
    EXPECT_GT(key, mappedAgain) << tovanel.logText().toStdString();

    // Typed as a keyboard types, through the compositor: the popup narrows to the item and Return pastes it. wtype
    // gives its keyboard a keymap of its own: XWayland and Qt take a moment to read it before the first key.
    const int typed = static_cast<int>(tovanel.lines().size());
    run(QStringLiteral("wtype"),
        {QStringLiteral("-s"), QStringLiteral("500"), QStringLiteral("-d"), QStringLiteral("40"),
            QStringLiteral("beta"), QStringLiteral("-s"), QStringLiteral("300"), QStringLiteral("-k"),
            QStringLiteral("Return")});
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, typed), 0)
        << editor.lines().join('\n').toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return editor.text() == wanted; }, 10000))
        << editor.lines().join('\n').toStdString() << "\n"
        << tovanel.logText().toStdString();
}

TEST_F(WaylandSessionEndToEnd, APasteStrokeTheDesktopBindsToTheToggleIsToldAndDoesNotReopenThePopup)
{
    TovanelHome home;
    const QString text = QStringLiteral("e2e pasted into a terminal");
    ASSERT_TRUE(seedTexts(home, {text}));
    // The user's binding of the toggle on the chord terminals paste with. sway runs its commands as its own user: the
    // binding leaves a mark, and the test runs `tovanel --toggle` for it, as the binding's command would.
    QTemporaryDir marks;
    ASSERT_TRUE(QFile::setPermissions(marks.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString mark = marks.path() + QStringLiteral("/pressed");
    const SwayBinding binding(QStringLiteral("Ctrl+Shift+v"), QStringLiteral("touch ") + mark);
    // A native terminal, as foot names its windows.
    NativeEditor terminal(QStringLiteral("foot"));
    ASSERT_TRUE(terminal.ready());
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    ASSERT_TRUE(terminal.focus());
    const auto toggle = [&home] { return runToggle(home); };
    ASSERT_NO_FATAL_FAILURE(toggleAndPasteWithReturn(home, tovanel));
    // sway took the stroke for the binding: the terminal got nothing.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(mark); }, 10000)) << tovanel.logText().toStdString();
    const int afterPaste = static_cast<int>(tovanel.lines().size());
    ASSERT_TRUE(toggle());
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral(
                                      "the paste stroke Ctrl\\+Shift\\+V ran the desktop's shortcut for .*--toggle")),
                  10000, afterPaste),
        0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.lines().mid(afterPaste).filter(QStringLiteral("becameKey: object=PopupPanel")).isEmpty())
        << tovanel.logText().toStdString();
    EXPECT_TRUE(terminal.text().isEmpty());

    // The user's own toggle after that opens the popup as ever.
    const int later = static_cast<int>(tovanel.lines().size());
    ASSERT_TRUE(toggle());
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("becameKey: object=PopupPanel")), 10000, later), 0)
        << tovanel.logText().toStdString();
}

TEST_F(WaylandSessionEndToEnd, PastesIntoXtermLandAfterTovanelsOwnPasteHoldsTheClipboard)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()) {
        GTEST_SKIP() << "needs xterm (scripts/install-deps.sh)";
    }
    TovanelHome home;
    const QString first = QStringLiteral("e2e first into the editor");
    const QString second = QStringLiteral("e2e second into xterm");
    const QString third = QStringLiteral("e2e third into xterm");
    ASSERT_TRUE(seedTexts(home, {third, second, first}));
    NativeEditor editor(kEditorId);
    ASSERT_TRUE(editor.ready());
    QTemporaryDir scratch;
    Terminal terminal(scratch.filePath(QStringLiteral("xterm.txt")));
    ASSERT_NE(terminal.window(), 0u) << "xterm did not start";
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    const auto toggle = [&home] { return runToggle(home); };
    // Opens the popup over the window in front, picks the item by its words and pastes it with Return.
    const auto paste = [&](const QString& words) {
        if (!toggle() || !waitForActiveWindowOf(tovanel.pid())) {
            return false;
        }
        const int from = static_cast<int>(tovanel.lines().size());
        typeText(words, 400);
        pressKeys(QStringLiteral("Return"), 0);
        return tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from) >= 0;
    };
    const auto focusXterm = [&] {
        run(QStringLiteral("swaymsg"), {QStringLiteral("[class=\"XTerm\"] focus")});
        return waitUntil([&] { return activeWindow() == terminal.window(); }, 10000);
    };

    // The everyday order: into an editor, then into xterm, twice.
    ASSERT_TRUE(editor.focus());
    ASSERT_TRUE(paste(QStringLiteral("first into"))) << tovanel.logText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return editor.text() == first; }, 10000)) << editor.lines().join('\n').toStdString();
    ASSERT_TRUE(focusXterm());
    ASSERT_TRUE(paste(QStringLiteral("second into"))) << tovanel.logText().toStdString();
    EXPECT_TRUE(terminal.waitToReceive(second.toUtf8())) << terminal.received().toHex().toStdString() << "\n"
                                                         << tovanel.logText().toStdString();
    ASSERT_TRUE(focusXterm());
    ASSERT_TRUE(paste(QStringLiteral("third into"))) << tovanel.logText().toStdString();
    EXPECT_TRUE(terminal.waitToReceive(third.toUtf8())) << terminal.received().toHex().toStdString();
    EXPECT_FALSE(terminal.received().contains('\0')) << terminal.received().toHex().toStdString();
}

TEST_F(WaylandSessionEndToEnd, TheWelcomeWindowFloatsAtItsOwnSizeOnTheTilingCompositor)
{
    TovanelHome home;
    home.removeDefault(QStringLiteral("hasCompletedOnboarding"));
    TovanelProcess tovanel(home, session());
    ASSERT_TRUE(tovanel.start());
    std::optional<SwayWindow> welcome;
    ASSERT_TRUE(waitUntil(
        [&] {
            welcome = swayWindow(QStringLiteral("Welcome to Tovanel"));
            return welcome.has_value();
        },
        30000))
        << tovanel.logText().toStdString();
    EXPECT_TRUE(welcome->floating);
    // Not tiled over the whole 1280×800 output.
    EXPECT_LT(welcome->rect.width(), 1000);
}

TEST_F(WaylandSessionEndToEnd, SettingsOpenedFromTheShownPopupFloatsOverIt)
{
    TovanelHome home;
    ASSERT_TRUE(seedTexts(home, {QStringLiteral("e2e an item")}));
    TovanelProcess tovanel(home, session());
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, &why)) << why.toStdString();
    TovanelProcess later(home, session());
    ASSERT_TRUE(later.start({QStringLiteral("--toggle")}));
    const std::optional<quint64> panel = waitForActiveWindowOf(tovanel.pid());
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    QThread::msleep(500);
    const std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    // The footer's gear.
    clickAt(QPoint(frame->right() - 10 - 12, frame->bottom() - 19));
    std::optional<SwayWindow> settings;
    ASSERT_TRUE(waitUntil(
        [&] {
            settings = swayWindow(QStringLiteral("Tovanel Settings"));
            return settings && settings->focused;
        },
        20000))
        << tovanel.logText().toStdString();
    // Floating at its own size (not a column beside the popup), with the keyboard, so sway raises it over the popup.
    EXPECT_TRUE(settings->floating);
    EXPECT_GT(settings->rect.width(), 500);
    EXPECT_GT(settings->rect.height(), 400);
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
