#include "platform/Diagnostics.h"

#include <QtGlobal>

namespace tovanel {

std::optional<QString> updateFeedAddress()
{
#ifdef TOVANEL_UPDATE_FEED_URL
    return QStringLiteral(TOVANEL_UPDATE_FEED_URL);
#else
    return std::nullopt;
#endif
}

bool computeDiagnosticsSwitch(
    const std::optional<QByteArray>& environmentValue, const std::optional<QString>& feedAddress)
{
    if (environmentValue && *environmentValue == "1")
        return true;
    return feedAddress && feedAddress->contains(QLatin1String(kDiagnosticsFeedMarker));
}

bool diagnosticLoggingEnabled()
{
    // A function-local static is initialised once, thread-safely.
    static const bool enabled = [] {
        std::optional<QByteArray> environmentValue;
        if (qEnvironmentVariableIsSet("TOVANEL_DIAG"))
            environmentValue = qgetenv("TOVANEL_DIAG");
        return computeDiagnosticsSwitch(environmentValue, updateFeedAddress());
    }();
    return enabled;
}

} // namespace tovanel
