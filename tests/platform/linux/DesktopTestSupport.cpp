/*
 * Lets a test on the GUI thread wait for work that ends elsewhere, and plays the clipboard's other
 * side with xclip processes. One polling loop, waitUntil, lies beneath both pumpFor and
 * waitUntilOffered. xclipRead blocks without running events, so waitUntilOffered repeats it inside
 * that loop.
 */
#include "DesktopTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tovanel::testing {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        if (condition()) {
            return true;
        }
        // Checked after the condition, so a timeout of 0 still runs the events and tests the
        // condition once. A condition that blocks can overrun the deadline.
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(2);
    }
}

void pumpFor(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

XclipOwner::XclipOwner(const QString& target, const QByteArray& bytes)
    : m_process(std::make_unique<QProcess>())
{
    // With -quiet xclip does not fork into the background, so killing m_process ends the ownership
    // itself.
    QStringList arguments {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty()) {
        arguments << QStringLiteral("-target") << target;
    }
    arguments << QStringLiteral("-in");
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("xclip"), arguments);
    m_process->waitForStarted(5000);
    m_process->write(bytes);
    // xclip reads its input to the end before it takes the selection, so the channel must be
    // closed.
    m_process->closeWriteChannel();
}

XclipOwner::~XclipOwner()
{
    stop();
}

void XclipOwner::stop()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QByteArray xclipRead(const QString& target, bool* ok)
{
    QProcess process;
    QStringList arguments {QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty()) {
        arguments << QStringLiteral("-target") << target;
    }
    arguments << QStringLiteral("-out");
    process.start(QStringLiteral("xclip"), arguments);
    // xclip waits for our own pasteboard thread to answer, which never needs the GUI thread.
    const bool finished = process.waitForFinished(10000);
    const bool succeeded = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok != nullptr) {
        *ok = succeeded;
    }
    return succeeded ? process.readAllStandardOutput() : QByteArray();
}

bool waitUntilOffered(const QString& target, int timeoutMs)
{
    // Whole lines are compared: "text/plain;charset=utf-8" does not pass for "text/plain". A
    // failed read lists nothing and is tried again.
    return waitUntil(
        [&] { return xclipRead(QStringLiteral("TARGETS")).split('\n').contains(target.toUtf8()); }, timeoutMs);
}

} // namespace tovanel::testing
