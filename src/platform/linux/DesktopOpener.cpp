/*
 * Hands an address to an external program and reports once whether that worked. The answer comes
 * from whichever happens first: the program ends, it fails to start, or the grace runs out, which
 * counts as opened. The process object stays until the program has ended or failed to start, even
 * after the answer is given.
 */
#include "platform/linux/DesktopOpener.h"

#include "platform/Log.h"

#include <QProcess>
#include <QTimer>

#include <memory>

namespace tovanel {

DesktopOpener::DesktopOpener(QString program, int graceMs)
    : m_program(std::move(program))
    , m_graceMs(graceMs)
{ }

void DesktopOpener::open(const QUrl& address, std::function<void(bool opened)> done) const
{
    // Without a parent: a process object that outlives the grace is never destroyed by a parent's end, and so never
    // kills the browser an opener runs in the foreground. It goes once the opener has ended.
    auto* process = new QProcess;
    process->setProgram(m_program);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto settle = [answer](bool opened) {
        // The handlers' copies of `settle` share one callback. It is emptied before it is called,
        // so later events find nothing to call.
        if (auto call = std::exchange(*answer, {}))
            call(opened);
    };
    // As a child of the process object, the timer goes with it.
    auto* grace = new QTimer(process);
    grace->setSingleShot(true);
    QObject::connect(grace, &QTimer::timeout, process, [settle] { settle(true); });
    const QString program = m_program;
    QObject::connect(process, &QProcess::finished, process, [process, settle, program](int code, QProcess::ExitStatus) {
        if (code != 0)
            log::Logger(QStringLiteral("websearch"))
                .failed(
                    QStringLiteral("Opening an address"), QStringLiteral("%1 ended with %2").arg(program).arg(code));
        settle(code == 0);
        process->deleteLater();
    });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, settle, program](QProcess::ProcessError error) {
            // Other errors are left to `finished`, which does not come after a failed start; hence
            // the separate answer and cleanup here.
            if (error != QProcess::FailedToStart)
                return;
            log::Logger(QStringLiteral("websearch"))
                .failed(QStringLiteral("Opening an address"), QStringLiteral("%1 did not start").arg(program));
            settle(false);
            process->deleteLater();
        });
    process->start(QIODevice::NotOpen);
    // deleteLater waits for the event loop, so the timer still exists here even if starting failed
    // at once.
    grace->start(m_graceMs);
}

} // namespace tovanel
