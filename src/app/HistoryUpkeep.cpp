#include "app/HistoryUpkeep.h"

#include "app/CaptureControl.h"
#include "app/startup/StorageStartup.h"
#include "clipboard/ClipboardMonitor.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/ScreenLockMonitor.h"
#include "settings/AppSettings.h"

#include <QPointer>

namespace tovanel {

namespace {

const log::Logger& privacyLog()
{
    static const log::Logger instance(QStringLiteral("privacy"));
    return instance;
}

} // namespace

HistoryUpkeep::HistoryUpkeep(AppSettings& settings, StorageStartup& storage, CaptureControl& capture,
    ScreenLockMonitor& screenLock, const Clock& clock, std::function<void()> flushPopupEdits, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_storage(storage)
    , m_capture(capture)
    , m_clock(clock)
    , m_flushPopupEdits(std::move(flushPopupEdits))
{
    connect(&screenLock, &ScreenLockMonitor::locked, this, &HistoryUpkeep::handleScreenLocked);

    m_maintenanceTimer.setTimerType(Qt::PreciseTimer);
    m_maintenanceTimer.setInterval(kMaintenanceTickMs);
    connect(&m_maintenanceTimer, &QTimer::timeout, this, &HistoryUpkeep::maintenanceTick);
}

HistoryUpkeep::~HistoryUpkeep() = default;

void HistoryUpkeep::enforceLimits(bool force)
{
    m_settings.applyUnlimitedDefaultsIfUnset();
    const EnforcedLimits limits {
        m_settings.effectiveItemLimit(), m_settings.effectiveRetentionDays(), m_settings.effectiveKeepForever()};
    m_storage.store().limits().updateLimits(limits.itemLimit, limits.retentionDays, limits.keepForever);

    // Read after the store's own removals, so they do not make the next show enforce again.
    m_lastLimitsVersion = m_storage.store().version();
    m_lastLimitsStamp = limits;
    m_lastLimitsRunAt = m_clock.now();

    if (force || m_storage.store().limits().pendingBackingStorePrune()) {
        // The prune runs beside the caller, which does not wait for it; a later forced tick may start another.
        ++m_deepPrunesStarted;
        QPointer<HistoryUpkeep> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                (void)self->m_storage.store().limits().pruneBackingStore();
        });
    }
}

bool HistoryUpkeep::limitsAreStale(Timestamp now) const
{
    if (!m_lastLimitsVersion || !m_lastLimitsStamp || !m_lastLimitsRunAt)
        return true;
    if (m_storage.store().version() != *m_lastLimitsVersion)
        return true;
    const EnforcedLimits current {
        m_settings.effectiveItemLimit(), m_settings.effectiveRetentionDays(), m_settings.effectiveKeepForever()};
    if (current != *m_lastLimitsStamp)
        return true;
    return now.secondsSince(*m_lastLimitsRunAt) >= kLimitsStaleSeconds;
}

void HistoryUpkeep::maintenanceTick()
{
    ++m_maintenanceTicks;
    enforceLimits(m_maintenanceTicks % kForcedTickEvery == 0);
}

void HistoryUpkeep::scheduleLaunchDeepPrune()
{
    QPointer<HistoryUpkeep> self(this);
    QTimer::singleShot(kLaunchDeepPruneDelayMs, this, [self] {
        if (self)
            self->runLaunchDeepPrune();
    });
}

void HistoryUpkeep::runLaunchDeepPrune()
{
    // A full first page means the database may hold more rows than memory: they are pruned under the limits too.
    if (m_storage.store().limits().pendingBackingStorePrune()
        || m_storage.launchHydratedMirrorCount() > StorageStartup::kFirstPageEntries - 1) {
        ++m_deepPrunesStarted;
        (void)m_storage.store().limits().pruneBackingStore();
    }
}

void HistoryUpkeep::handleScreenLocked()
{
    if (diagnosticsEnabled()) {
        auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
        privacyLog().notice(QStringLiteral("screenIsLocked received; clearOnLock=%1 keepsReady=%2")
                                .arg(text(m_settings.clearOnLock()), text(m_storage.lockWipeKeepsReady())));
    }
    if (!m_settings.clearOnLock() || !m_storage.lockWipeKeepsReady())
        return;
    // The wipe runs inside the monitor's quiescing: a copy made just before the lock is captured first (and then
    // wiped or kept like any other item), nothing is captured during the wipe, and what the pasteboard holds at the
    // lock is not captured again afterwards.
    QPointer<HistoryUpkeep> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        ClipboardMonitor* monitor = self->m_capture.existingMonitor();
        if (!monitor) {
            self->clearOnLockIfArmed();
            Q_EMIT self->lockWipeFinished();
            return;
        }
        monitor->quiesceForWipe([self] { return self && self->clearOnLockIfArmed(); }).then(self.data(), [self] {
            if (self)
                Q_EMIT self->lockWipeFinished();
        });
    });
}

bool HistoryUpkeep::clearOnLockIfArmed()
{
    // Asked again: the setting may have been turned off while the monitor settled.
    if (!m_settings.clearOnLock() || !m_storage.lockWipeKeepsReady())
        return false;
    // The popup's open note and staged edits are written first, so a note being typed counts when the wipe decides
    // what to keep.
    if (m_flushPopupEdits)
        m_flushPopupEdits();
    m_storage.store().bulkClear().clearOnLock();
    return true;
}

} // namespace tovanel
