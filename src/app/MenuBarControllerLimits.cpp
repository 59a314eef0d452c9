#include "app/MenuBarController.h"
#include "history/ClipboardStore.h"
#include "history/HistoryLimits.h"
#include "platform/Clock.h"
#include "settings/AppSettings.h"

#include <QPointer>

namespace tovanel {

void MenuBarController::enforceLimits(bool force)
{
    m_settings->applyUnlimitedDefaultsIfUnset();
    const EnforcedLimits limits {
        m_settings->effectiveItemLimit(), m_settings->effectiveRetentionDays(), m_settings->effectiveKeepForever()};
    m_store->limits().updateLimits(limits.itemLimit, limits.retentionDays, limits.keepForever);

    // Read after the store's own removals, so they do not make the next show enforce again.
    m_lastLimitsVersion = m_store->version();
    m_lastLimitsStamp = limits;
    m_lastLimitsRunAt = m_services.clock.now();

    if (force || m_store->limits().pendingBackingStorePrune()) {
        // The prune runs beside the caller, which does not wait for it; a later forced tick may start another.
        ++m_deepPrunesStarted;
        QPointer<MenuBarController> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                (void)self->m_store->limits().pruneBackingStore();
        });
    }
}

bool MenuBarController::limitsAreStale(Timestamp now) const
{
    if (!m_lastLimitsVersion || !m_lastLimitsStamp || !m_lastLimitsRunAt)
        return true;
    if (m_store->version() != *m_lastLimitsVersion)
        return true;
    const EnforcedLimits current {
        m_settings->effectiveItemLimit(), m_settings->effectiveRetentionDays(), m_settings->effectiveKeepForever()};
    if (current != *m_lastLimitsStamp)
        return true;
    return now.secondsSince(*m_lastLimitsRunAt) >= kLimitsStaleSeconds;
}

void MenuBarController::maintenanceTick()
{
    ++m_maintenanceTicks;
    enforceLimits(m_maintenanceTicks % kForcedTickEvery == 0);
}

void MenuBarController::runLaunchDeepPrune()
{
    // A full first page means the database may hold more rows than memory: they are pruned under the limits too.
    if (m_store->limits().pendingBackingStorePrune() || m_launchHydratedMirrorCount > kFirstPageEntries - 1) {
        ++m_deepPrunesStarted;
        (void)m_store->limits().pruneBackingStore();
    }
}

} // namespace tovanel
