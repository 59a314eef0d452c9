/*
 * Looks an item up in already published results and decides separately whether they need
 * refreshing, so a stale answer is still given.
 */
#include "collections/PublishedMembership.h"

#include <algorithm>

namespace tovanel {

std::pair<bool, bool> publishedMembership(const QUuid& clipID, const std::optional<QList<ClipboardEntry>>& published,
    bool fresh, bool inFlight, std::optional<qint64> indeterminateSkipVersion, qint64 historyVersion)
{
    bool member = false;
    if (published) {
        member = std::any_of(
            published->begin(), published->end(), [&](const ClipboardEntry& entry) { return entry.id == clipID; });
    }
    bool wantsRefresh = false;
    if (fresh || inFlight)
        wantsRefresh = false;
    else if (!indeterminateSkipVersion)
        wantsRefresh = true;
    else
        wantsRefresh = *indeterminateSkipVersion != historyVersion;
    return {member, wantsRefresh};
}

} // namespace tovanel
