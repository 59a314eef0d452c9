/*
 * Brings a tovanel process to the point where it judges copies, and reads its verdict on a single
 * copy from its log. Both waits for a verdict start at the log's line count taken just before the
 * copy, so lines already read cannot answer for it. copyVerdict does not check that capture has
 * begun: a caller waits for that first.
 */
#include "E2eCapture.h"

#include <QDeadlineTimer>

namespace tovanel::e2e {

QRegularExpression bootstrapLinePattern()
{
    return QRegularExpression(QStringLiteral(R"(\[storage\] \w+: bootstrap: sqliteEnabled=)"));
}

bool launchUntilCapturing(TovanelProcess& tovanel, SourceWindow& source, QString* why)
{
    auto fail = [&](const QString& reason) {
        if (why != nullptr) {
            *why = reason + QStringLiteral("\n--- tovanel log ---\n") + tovanel.logText();
        }
        return false;
    };
    if (!source.started()) {
        return fail(QStringLiteral("the source window did not start"));
    }
    // A test that started it itself to watch its first seconds goes on from there.
    if (!tovanel.running() && !tovanel.start()) {
        return fail(QStringLiteral("tovanel did not start"));
    }
    if (tovanel.waitForLine(bootstrapLinePattern(), 30000) < 0) {
        return fail(QStringLiteral("no bootstrap line"));
    }
    if (!source.activate()) {
        return fail(QStringLiteral("the source window could not be made active"));
    }
    // Capture starts at the end of the storage start-up, from the change count of that moment: offer marked copies
    // until one is judged.
    static const QRegularExpression gated(QStringLiteral(R"(cc=\d+ → gated)"));
    const QDeadlineTimer deadline(60000);
    // With 500 ms a round, the 60 seconds allow about 120 probes at most; the number in the text
    // makes each probe differ from the last.
    for (int probe = 1; !deadline.hasExpired() && tovanel.running(); ++probe) {
        const int from = static_cast<int>(tovanel.lines().size());
        source.offer({{QStringLiteral("UTF8_STRING"), QStringLiteral("e2e probe %1").arg(probe).toUtf8()},
            {QStringLiteral("org.nspasteboard.TransientType"), QByteArray()}});
        if (tovanel.waitForLine(gated, 500, from) >= 0) {
            return true;
        }
    }
    // The loop also ends when the process exits, which is reported apart from a time-out, with how
    // it ended.
    if (!tovanel.running()) {
        return fail(
            QStringLiteral("tovanel ended before a copy was judged: %1 exit, code %2")
                .arg(tovanel.exitStatus() == QProcess::CrashExit ? QStringLiteral("crash") : QStringLiteral("normal"))
                .arg(tovanel.exitCode()));
    }
    return fail(QStringLiteral("the monitor never judged a copy"));
}

QString copyVerdict(TovanelProcess& tovanel, const std::function<void()>& copy, int timeoutMs)
{
    // The group takes in the kind as well: "cc=7 → CAPTURED kind=text" gives "CAPTURED kind=text".
    static const QRegularExpression verdict(
        QStringLiteral(R"(cc=\d+ → (CAPTURED kind=\w+|gated|intentional skip|UNREADABLE))"));
    // Counted before the copy runs, since a verdict logged while copy() is still busy would
    // otherwise be skipped.
    const int from = static_cast<int>(tovanel.lines().size());
    copy();
    const int index = tovanel.waitForLine(verdict, timeoutMs, from);
    if (index < 0) {
        return QString();
    }
    return verdict.match(tovanel.lines().at(index)).captured(1);
}

} // namespace tovanel::e2e
