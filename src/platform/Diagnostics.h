#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// The feed marker: an update feed address that contains it belongs to the beta channel, whose builds write the
// optional diagnostic log lines.
inline constexpr const char* kDiagnosticsFeedMarker = "appcast-beta";

// The process-wide diagnostics switch, worked out once on first use from any thread: on when
// the environment variable TOVANEL_DIAG is exactly "1"; otherwise on when the update feed address contains
// kDiagnosticsFeedMarker; otherwise off. Code that writes optional diagnostic log lines writes them only when it is
// on.
bool diagnosticLoggingEnabled();
// The same switch; capture code reads it under this name.
inline bool diagnosticsEnabled()
{
    return diagnosticLoggingEnabled();
}

// The update feed address of this build: the compile-time definition TOVANEL_UPDATE_FEED_URL when the build sets one,
// else nothing.
std::optional<QString> updateFeedAddress();

// The rule itself, for tests: the value of TOVANEL_DIAG (nothing when unset) and the feed address.
bool computeDiagnosticsSwitch(
    const std::optional<QByteArray>& environmentValue, const std::optional<QString>& feedAddress);

} // namespace tovanel
