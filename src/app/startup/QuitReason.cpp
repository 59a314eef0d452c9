/*
 * One process-wide atomic flag decides whose reason reaches the log; the quit-time fallback passes
 * through the same flag.
 */
#include "app/startup/QuitReason.h"

#include "platform/Log.h"

#include <atomic>
#include <csignal>

namespace tovanel::QuitReason {

namespace {

std::atomic<bool> gNoted {false};

} // namespace

void note(const QString& why)
{
    // Testing and setting are one atomic step, so two threads naming reasons together cannot both
    // log.
    if (gNoted.exchange(true))
        return;
    log::Logger(QStringLiteral("app")).notice(QStringLiteral("quit: ") + why);
}

void noteAtQuit()
{
    // Dropped by the flag if a reason was named before.
    note(QStringLiteral("the toolkit ended the event loop with no request of ours (the desktop session ending)"));
}

void forgetForTesting()
{
    gNoted.store(false);
}

QString signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}

} // namespace tovanel::QuitReason
