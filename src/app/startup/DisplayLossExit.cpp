#include "app/startup/DisplayLossExit.h"

#include "platform/LogSinks.h"
#include "platform/linux/X11DisplayLoss.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <qguiapplication_platform.h>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tovanel {

namespace {

DisplayLossExit* gInstance = nullptr;
QtMessageHandler gPreviousHandler = nullptr;

// The finish of a loss met on another thread, posted ahead of every event already waiting: those (a history's rows
// read in, the popup's panel built after them) would go on using the lost connection, and Xlib crashed in them.
class Finisher final : public QObject {
public:
    static constexpr QEvent::Type kFinish = QEvent::Type(QEvent::User + 0x7F1);

    bool event(QEvent* event) override
    {
        if (event->type() != kFinish)
            return QObject::event(event);
        if (gInstance != nullptr)
            gInstance->finish();
        return true;
    }
};

Finisher* gFinisher = nullptr;

// The start's sentence while no instance is installed (endStartsWithoutDisplay).
QString* gStartSentence = nullptr;

// The start's sentence as bytes, for the crash guard below, which may only write them.
std::string* gStartSentenceBytes = nullptr;
struct sigaction gPreviousCrashAction[2] = {};
bool gCrashGuarded = false;
constexpr int kCrashSignals[2] = {SIGSEGV, SIGBUS};

// The toolkit reads each screen's properties as it connects and takes the answer of one it never got for a reply:
// the display going in that moment crashed it (QXcbScreen reading the colour profile). A crash of the start with a
// connection to the display closed by the server ends the start with its sentence; any other goes on as a crash
// (the action is reset as the handler runs, and the instruction faults again on return).
void onStartCrash(int, siginfo_t*, void*)
{
    if (!X11DisplayLoss::serverClosedAConnection())
        return;
    if (gStartSentenceBytes != nullptr) {
        [[maybe_unused]] const ssize_t written
            = ::write(STDERR_FILENO, gStartSentenceBytes->data(), gStartSentenceBytes->size());
    }
    ::_exit(DisplayLossExit::kExitStatus);
}

void guardStartCrashes(bool on)
{
    if (on == gCrashGuarded)
        return;
    gCrashGuarded = on;
    for (std::size_t index = 0; index < std::size(kCrashSignals); ++index) {
        if (on) {
            struct sigaction action { };
            action.sa_sigaction = onStartCrash;
            action.sa_flags = SA_SIGINFO | SA_RESETHAND;
            sigemptyset(&action.sa_mask);
            ::sigaction(kCrashSignals[index], &action, &gPreviousCrashAction[index]);
        } else {
            ::sigaction(kCrashSignals[index], &gPreviousCrashAction[index], nullptr);
        }
    }
}

[[noreturn]] void endStart()
{
    log::consoleAtExit(*gStartSentence);
    std::fflush(stderr);
    ::_exit(DisplayLossExit::kExitStatus);
}

bool isNoDisplayMessage(QtMsgType type, const QString& message)
{
    // The toolkit's two words for a display it could not open: its warning, then the fatal error it aborts with.
    return (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized")))
        || (type == QtWarningMsg && message.startsWith(QLatin1String("could not connect to display")));
}

bool onMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gInstance == nullptr && gStartSentence != nullptr
        && (isNoDisplayMessage(type, message) || DisplayLossExit::isConnectionBrokenWarning(message))) {
        endStart();
    }
    if (type == QtWarningMsg && gInstance != nullptr && onMainThread()
        && DisplayLossExit::isConnectionBrokenWarning(message)) {
        // Qt calls exit() as soon as this returns: finish first. Our own line replaces Qt's.
        X11DisplayLoss::note();
        gInstance->finish();
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, message);
    }
}

} // namespace

void DisplayLossExit::endStartsWithoutDisplay(QString sentence)
{
    static QString kept;
    static std::string bytes;
    kept = std::move(sentence);
    gStartSentence = &kept;
    bytes = kept.toStdString() + '\n';
    gStartSentenceBytes = &bytes;
    guardStartCrashes(true);
    gPreviousHandler = qInstallMessageHandler(handleQtMessage);
    // A loss met on one of our own connections opened ahead, on its thread, or on the toolkit's as it connects.
    X11DisplayLoss::setHandler([] { endStart(); });
    X11DisplayLoss::reportEveryDisplay();
}

DisplayLossExit::DisplayLossExit(Steps steps)
    : m_steps(std::move(steps))
{
    gInstance = this;
    // Installed once: the start's handler is this one already.
    if (gStartSentence == nullptr) {
        gPreviousHandler = qInstallMessageHandler(handleQtMessage);
    }
    // A loss met on one of our connections, on its thread: the main thread finishes.
    gFinisher = new Finisher;
    X11DisplayLoss::setHandler([finisher = QPointer<Finisher>(gFinisher)] {
        // Met on the main thread, inside an Xlib call of the toolkit's (a window built as the display went): Xlib
        // would go on in that call on the dead connection and crash, so the finish runs here, as for Qt's warning.
        if (onMainThread() && gInstance != nullptr)
            gInstance->finish();
        if (finisher)
            QCoreApplication::postEvent(finisher, new QEvent(Finisher::kFinish), Qt::HighEventPriority);
    });
    watchToolkitDisplay();
}

void DisplayLossExit::watchToolkitDisplay()
{
    // Connected: a crash from here on is one.
    guardStartCrashes(false);
    // Qt's own Xlib display reports its loss the same way instead of ending the process from whichever thread met it.
    if (const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        x11 != nullptr && x11->display() != nullptr) {
        X11DisplayLoss::watch(x11->display());
    }
}

DisplayLossExit::~DisplayLossExit()
{
    X11DisplayLoss::setHandler({});
    delete gFinisher;
    gFinisher = nullptr;
    qInstallMessageHandler(gPreviousHandler);
    gPreviousHandler = nullptr;
    gInstance = nullptr;
}

bool DisplayLossExit::displayGone()
{
    if (X11DisplayLoss::happened())
        return true;
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr || xcb_connection_has_error(x11->connection()) == 0)
        return false;
    X11DisplayLoss::note();
    return true;
}

bool DisplayLossExit::isConnectionBrokenWarning(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

void DisplayLossExit::finish()
{
    if (m_steps.save) {
        m_steps.save();
    }
    if (m_steps.closeConnections) {
        m_steps.closeConnections();
    }
    // Whoever started Tovanel learns why it ended, diagnostics on or off.
    log::consoleAtExit(QStringLiteral("Tovanel quit: %1. The history was saved.")
                           .arg(m_steps.lost.isEmpty() ? QStringLiteral("the display is gone") : m_steps.lost));
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(kExitStatus);
}

} // namespace tovanel
