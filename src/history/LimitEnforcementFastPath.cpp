#include "history/LimitEnforcementFastPath.h"

#include <algorithm>

namespace tovanel {

LimitEnforcementFastPath::Cached LimitEnforcementFastPath::cachedValues(qint64 version) const
{
    Cached cached;
    if (retentionFloor && retentionFloor->version == version) {
        cached.floor = retentionFloor->floor;
    }
    if (exemptCount && exemptCount->version == version) {
        cached.exemptCount = exemptCount->count;
    }
    return cached;
}

void LimitEnforcementFastPath::noteInsertion(
    qint64 oldVersion, qint64 newVersion, Timestamp copiedAt, qint64 pinnedDelta)
{
    if (retentionFloor && retentionFloor->version == oldVersion) {
        retentionFloor = Floor {newVersion, std::min(retentionFloor->floor, copiedAt)};
    } else {
        retentionFloor.reset();
    }
    if (exemptCount && exemptCount->version == oldVersion) {
        exemptCount = ExemptCount {newVersion, exemptCount->count + pinnedDelta};
    } else {
        exemptCount.reset();
    }
}

void LimitEnforcementFastPath::remember(qint64 version, std::optional<Timestamp> floor, std::optional<qint64> count)
{
    if (floor) {
        retentionFloor = Floor {version, *floor};
    }
    if (count) {
        exemptCount = ExemptCount {version, *count};
    }
}

} // namespace tovanel
