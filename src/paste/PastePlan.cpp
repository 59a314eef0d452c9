/*
 * Stateless decisions taken before a paste: which form and stroke suit an item, and how a path is
 * quoted so that a shell reads it as one word.
 */
#include "paste/PastePlan.h"

#include "paste/TerminalApplications.h"

namespace tovanel {

PastePlan choosePastePlan(
    ClipboardContentType kind, const std::optional<QString>& targetIdentifier, bool terminalImageRequested)
{
    if (kind != ClipboardContentType::Image) {
        return PastePlan::Standard;
    }
    // Tested before the target, so the request holds even when none is remembered.
    if (terminalImageRequested) {
        return PastePlan::ImageControlV;
    }
    if (!targetIdentifier) {
        return PastePlan::Standard;
    }
    return TerminalApplications::contains(targetIdentifier) ? PastePlan::ImagePathText : PastePlan::Standard;
}

QString shellQuotedPath(const QString& path)
{
    QString quoted = path;
    // With the outer quotes, a'b becomes 'a'\''b'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace tovanel
