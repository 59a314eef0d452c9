#include "clipboard/CaptureGates.h"
#include "clipboard/ClipboardMonitor.h"
#include "clipboard/LivePasteboardReader.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"

namespace tovanel {

bool ClipboardMonitor::captureIsGated(const QStringList& candidates) const
{
    if (!m_services.settings.captureEnabled())
        return true;
    const QStringList types = m_services.pasteboard.types();
    const QStringList excluded = m_services.settings.excludedAppBundleIDs();
    const bool ignorePasswordManagers = m_services.settings.ignorePasswordManagers();
    return !CaptureGates::pasteboardTypesAllowCapture(types, candidates, excluded, ignorePasswordManagers);
}

bool ClipboardMonitor::isWhitespaceOnly() const
{
    LivePasteboardReader reader(m_services.pasteboard);
    const bool whitespace = CaptureGates::isWhitespaceOnlyCopy(reader, m_services.classifier);
    // Bytes that could not be read yet are never taken for white space: the copy is read again instead.
    return whitespace && !reader.sawUnreadableData();
}

bool ClipboardMonitor::retryPendingFor(qint64 changeCount) const
{
    return m_unreadableRetry.frozenGateCandidates.has_value() && m_unreadableRetry.changeCount == changeCount;
}

qint64 ClipboardMonitor::pendingAttempts(qint64 changeCount) const
{
    return retryPendingFor(changeCount) ? m_unreadableRetry.attempts : 0;
}

void ClipboardMonitor::handleEmpty(qint64 changeCount, const QStringList& candidates)
{
    const qint64 attempts = pendingAttempts(changeCount);
    if (retryPendingFor(changeCount) && attempts > emptyRetryLimit - 1) {
        resetUnreadableRetry();
        diagnostic(QStringLiteral("cc=%1 → empty past %2 re-reads — cleared").arg(changeCount).arg(emptyRetryLimit));
        return;
    }
    m_unreadableRetry = {changeCount, attempts + 1, candidates};
    m_lastChangeCount = changeCount - 1;
    diagnostic(QStringLiteral("cc=%1 → empty, re-reading for a mid-write %2/%3")
                   .arg(changeCount)
                   .arg(attempts + 1)
                   .arg(emptyRetryLimit));
}

void ClipboardMonitor::handleUnreadable(qint64 changeCount, const QStringList& candidates, bool readFailed)
{
    const qint64 attempts = pendingAttempts(changeCount);
    if (retryPendingFor(changeCount) && attempts > unreadableRetryLimit - 1) {
        resetUnreadableRetry();
        log::Logger(QStringLiteral("capture"))
            .error(QStringLiteral("cc=%1 → UNREADABLE after %2 retries — copy DROPPED")
                       .arg(changeCount)
                       .arg(unreadableRetryLimit));
        log::Logger(QStringLiteral("storage"))
            .error(QStringLiteral("capture: pasteboard change %1 unreadable after %2 retries — copy skipped")
                       .arg(changeCount)
                       .arg(unreadableRetryLimit));
        return;
    }
    m_unreadableRetry = {changeCount, attempts + 1, candidates};
    m_lastChangeCount = changeCount - 1;
    // Every read may have worked and still found nothing of a kind that is captured: the line says which it was.
    const QString verdict = readFailed ? QStringLiteral("unreadable") : QStringLiteral("nothing capturable read");
    diagnostic(QStringLiteral("cc=%1 → %2, retry %3/%4")
                   .arg(changeCount)
                   .arg(verdict)
                   .arg(attempts + 1)
                   .arg(unreadableRetryLimit));
}

} // namespace tovanel
