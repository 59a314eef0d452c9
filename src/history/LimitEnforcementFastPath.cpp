/*
 * Keeps two figures about the history, each stamped with the history version it holds for, so
 * lookup, carry forward and store all work by comparing versions. The two entries stand alone: one
 * can be current while the other is stale or absent.
 */
#include "history/LimitEnforcementFastPath.h"

#include <algorithm>

namespace tovanel {

LimitEnforcementFastPath::Cached LimitEnforcementFastPath::cachedValues(qint64 version) const
{
    Cached cached;
    if (m_retentionFloor && m_retentionFloor->version == version) {
        cached.floor = m_retentionFloor->floor;
    }
    if (m_exemptCount && m_exemptCount->version == version) {
        cached.exemptCount = m_exemptCount->count;
    }
    return cached;
}

void LimitEnforcementFastPath::noteInsertion(
    qint64 oldVersion, qint64 newVersion, Timestamp copiedAt, qint64 pinnedDelta)
{
    if (m_retentionFloor && m_retentionFloor->version == oldVersion) {
        // With a floor of 100, a copy at 90 lowers it to 90 and one at 120 leaves it at 100.
        m_retentionFloor = Floor {newVersion, std::min(m_retentionFloor->floor, copiedAt)};
    } else {
        m_retentionFloor.reset();
    }
    if (m_exemptCount && m_exemptCount->version == oldVersion) {
        m_exemptCount = ExemptCount {newVersion, m_exemptCount->count + pinnedDelta};
    } else {
        m_exemptCount.reset();
    }
}

void LimitEnforcementFastPath::remember(qint64 version, std::optional<Timestamp> floor, std::optional<qint64> count)
{
    if (floor) {
        m_retentionFloor = Floor {version, *floor};
    }
    if (count) {
        m_exemptCount = ExemptCount {version, *count};
    }
}

} // namespace tovanel
