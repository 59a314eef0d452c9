#include "history/LimitSignals.h"

#include <cmath>

namespace tovanel {

bool LimitSignals::isKept(const ClipboardEntry& entry) const
{
    if (!keepForever)
        return false;
    if (entry.isPinned)
        return true;
    if (entry.note && !entry.note->isEmpty())
        return true;
    return keptIDs.contains(entry.id);
}

qint64 LimitSignals::daysUntilExpiry(const ClipboardEntry& entry, Timestamp now) const
{
    if (!retentionDays || isKept(entry))
        return kNeverExpires;
    const double ageInDays = now.secondsSince(entry.copiedAt) / 86400.0;
    const double left = std::ceil(static_cast<double>(*retentionDays) - ageInDays);
    if (!(left > 0.0))
        return 0;
    // A copy time far in the future could push the count past what an integer holds.
    if (left >= static_cast<double>(kNeverExpires))
        return kNeverExpires;
    return static_cast<qint64>(left);
}

} // namespace tovanel
