/*
 * Carries SIGTERM, SIGINT and SIGHUP from the signal handler to the Qt event loop through a socket
 * pair. The handler writes the signal number as one byte to gPipe[0]; the object's notifier reads
 * gPipe[1] and emits terminationRequested. catchEarly and the constructor share catchSignals, so
 * the early call leaves the constructor only the notifier to add.
 */
#include "app/startup/TerminationSignals.h"

#include "platform/Log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tovanel {

namespace {

int gPipe[2] = {-1, -1};
bool gObjectBuilt = false;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void forwardSignal(int signalNumber)
{
    // The handler can interrupt code that is about to test errno, which write may change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Async-signal-safe; a full pipe already holds a pending request.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[0], &byte, 1);
    errno = savedErrno;
}

// The pipe and the handlers, once: a request from then on waits in the pipe until a notifier reads it.
bool catchSignals()
{
    if (gPipe[0] != -1)
        return true;
    // Non-blocking at both ends: a full buffer cannot stall the handler, and the read loop ends
    // once the buffer is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0)
        return false;
    struct sigaction action { };
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

void logFailure()
{
    log::Logger(QStringLiteral("app"))
        .failed(QStringLiteral("termination signals"), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

void TerminationSignals::catchEarly()
{
    if (!catchSignals())
        logFailure();
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (gObjectBuilt) {
        errno = EBUSY;
        logFailure();
        return;
    }
    if (!catchSignals()) {
        logFailure();
        return;
    }
    gObjectBuilt = true;
    m_notifier = new QSocketNotifier(gPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        int last = 0;
        // Signals pending together are emitted once, as the last one: bytes 15 then 2 give
        // terminationRequested(2).
        while (::read(gPipe[1], &byte, 1) == 1)
            last = byte;
        if (last != 0)
            Q_EMIT terminationRequested(last);
    });
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The default actions come back before the descriptors close, so forwardSignal does not write
    // to a closed one.
    for (int signalNumber : kSignals)
        ::signal(signalNumber, SIG_DFL);
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
    gObjectBuilt = false;
}

} // namespace tovanel
