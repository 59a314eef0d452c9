#pragma once

#include "app/EnforcedLimits.h"
#include "platform/Timestamp.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class CaptureControl;
class Clock;
class ScreenLockMonitor;
class StorageStartup;

// Keeps the history within its limits and wipes it at a screen lock when asked: the limits run at the end of the
// start-up, on a one-minute cadence (every thirtieth tick forced, with a deep prune of the database), and before a
// popup shows when they are stale; the deep prune after launch reaches rows beyond the first page.
//
// Main thread only. It reads the history store and the monitor through their owners at each use.
class HistoryUpkeep final : public QObject {
    Q_OBJECT

public:
    static constexpr double kLimitsStaleSeconds = 60.0;
    static constexpr int kMaintenanceTickMs = 60'000;
    static constexpr int kForcedTickEvery = 30;
    static constexpr int kLaunchDeepPruneDelayMs = 3'000;

    // `flushPopupEdits` writes the popup's open note and staged edits before a wipe decides what to keep.
    HistoryUpkeep(AppSettings& settings, StorageStartup& storage, CaptureControl& capture,
        ScreenLockMonitor& screenLock, const Clock& clock, std::function<void()> flushPopupEdits,
        QObject* parent = nullptr);
    ~HistoryUpkeep() override;

    // --- Limits ---
    void enforceLimits(bool force);
    bool limitsAreStale(Timestamp now) const;
    // One tick of the maintenance loop (the timer calls it every minute; every 30th is forced).
    void maintenanceTick();
    void startMaintenance() { m_maintenanceTimer.start(); }
    void stopMaintenance() { m_maintenanceTimer.stop(); }
    // The deep prune three seconds after launch, when the first page was full or a prune is pending.
    void scheduleLaunchDeepPrune();
    void runLaunchDeepPrune();
    const std::optional<EnforcedLimits>& lastLimitsStamp() const { return m_lastLimitsStamp; }
    const std::optional<Timestamp>& lastLimitsRunAt() const { return m_lastLimitsRunAt; }
    int maintenanceTicks() const { return m_maintenanceTicks; }
    // Deep prunes started by the limits code (for tests).
    int deepPrunesStarted() const { return m_deepPrunesStarted; }

    // --- Screen lock ---
    void handleScreenLocked();
    bool clearOnLockIfArmed();

Q_SIGNALS:
    // A screen-lock wipe finished (whether or not it removed anything).
    void lockWipeFinished();

private:
    AppSettings& m_settings;
    StorageStartup& m_storage;
    CaptureControl& m_capture;
    const Clock& m_clock;
    std::function<void()> m_flushPopupEdits;
    std::optional<qint64> m_lastLimitsVersion;
    std::optional<EnforcedLimits> m_lastLimitsStamp;
    std::optional<Timestamp> m_lastLimitsRunAt;
    QTimer m_maintenanceTimer;
    int m_maintenanceTicks = 0;
    int m_deepPrunesStarted = 0;
};

} // namespace tovanel
