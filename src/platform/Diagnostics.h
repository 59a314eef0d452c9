#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// The feed marker: an update feed address that contains it belongs to the beta channel, whose builds write the
// optional diagnostic log lines.
inline constexpr const char* kDiagnosticsFeedMarker = "appcast-beta";

class UserDefaults;

// The setting that names the update feed address in place of the build's.
inline constexpr const char* kUpdateFeedAddressKey = "updateFeedAddress";

// The process-wide diagnostics switch, worked out once from any thread: on when the environment variable
// TOVANEL_DIAG is exactly "1"; otherwise on when the update feed address in force contains kDiagnosticsFeedMarker;
// otherwise off. The address is the one handed to fixDiagnosticsSwitch, which main calls as soon as the settings are
// read; a use before that (none in the application) fixes it with the build's address. Code that writes optional
// diagnostic log lines writes them only when it is on.
bool diagnosticLoggingEnabled();
// Fixes the switch with the feed address in force, unless something has already read it. True when this call fixed
// it.
bool fixDiagnosticsSwitch(const std::optional<QString>& feedAddress);
// The same switch; capture code reads it under this name.
inline bool diagnosticsEnabled()
{
    return diagnosticLoggingEnabled();
}

// The update feed address of this build: the compile-time definition TOVANEL_UPDATE_FEED_URL when the build sets one,
// else nothing.
std::optional<QString> updateFeedAddress();
// The feed address in force: the setting's when it names one (not empty), else the build's.
std::optional<QString> effectiveFeedAddress(
    const std::optional<QString>& setting, const std::optional<QString>& buildAddress);
// The same read from the settings, with this build's address behind it.
std::optional<QString> updateFeedAddress(const UserDefaults& defaults);

// The rule itself, for tests: the value of TOVANEL_DIAG (nothing when unset) and the feed address.
bool computeDiagnosticsSwitch(
    const std::optional<QByteArray>& environmentValue, const std::optional<QString>& feedAddress);

} // namespace tovanel
