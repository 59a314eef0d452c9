/*
 * Settles once per process whether optional diagnostic lines are written, and picks the update
 * feed address this can depend on. The first explicit fix or the first read, whichever comes
 * earlier, decides the switch, so an address handed in later changes nothing.
 */
#include "platform/Diagnostics.h"

#include "platform/UserDefaults.h"

#include <QtGlobal>

#include <atomic>
#include <mutex>

namespace tovanel {

std::optional<QString> updateFeedAddress()
{
#ifdef TOVANEL_UPDATE_FEED_URL
    return QStringLiteral(TOVANEL_UPDATE_FEED_URL);
#else
    return std::nullopt;
#endif
}

std::optional<QString> effectiveFeedAddress(
    const std::optional<QString>& setting, const std::optional<QString>& buildAddress)
{
    if (setting && !setting->isEmpty())
        return setting;
    if (buildAddress && !buildAddress->isEmpty())
        return buildAddress;
    return std::nullopt;
}

std::optional<QString> updateFeedAddress(const UserDefaults& defaults)
{
    return effectiveFeedAddress(defaults.stringValue(QLatin1String(kUpdateFeedAddressKey)), updateFeedAddress());
}

bool computeDiagnosticsSwitch(
    const std::optional<QByteArray>& environmentValue, const std::optional<QString>& feedAddress)
{
    // Other values, such as "0" or "true", fall through to the address, so the variable can force
    // the switch on but not off.
    if (environmentValue && *environmentValue == "1")
        return true;
    return feedAddress && feedAddress->contains(QLatin1String(kDiagnosticsFeedMarker));
}

namespace {

std::once_flag switchFixed;
// 0 until fixed, then 1 (off) or 2 (on): read on every diagnostic line, so it is one atomic load.
std::atomic<int> switchState {0};

} // namespace

bool fixDiagnosticsSwitch(const std::optional<QString>& feedAddress)
{
    bool fixedHere = false;
    // Threads that arrive during the first run wait here until it has stored the state, so the
    // reload in diagnosticLoggingEnabled finds 1 or 2, not 0.
    std::call_once(switchFixed, [&] {
        std::optional<QByteArray> environmentValue;
        if (qEnvironmentVariableIsSet("TOVANEL_DIAG"))
            environmentValue = qgetenv("TOVANEL_DIAG");
        switchState.store(computeDiagnosticsSwitch(environmentValue, feedAddress) ? 2 : 1, std::memory_order_release);
        // Stays false for callers that found the switch already fixed.
        fixedHere = true;
    });
    return fixedHere;
}

bool diagnosticLoggingEnabled()
{
    int state = switchState.load(std::memory_order_acquire);
    if (state == 0) {
        fixDiagnosticsSwitch(updateFeedAddress());
        state = switchState.load(std::memory_order_acquire);
    }
    return state == 2;
}

} // namespace tovanel
