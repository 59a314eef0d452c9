/*
 * Applies the history's limits to the in-memory list and derives the matching policy for the
 * database. A pass first removes items older than the retention cut-off, then holds what is left
 * against the item limit, and finally stores what it learned under the version the list has by
 * then. A later pass can skip the retention walk when the cached earliest copy time is not before
 * its cut-off. Insertions have to be reported through noteInsertion for the caches to carry over
 * to the new version.
 */
#include "history/LimitEnforcement.h"

#include <algorithm>
#include <vector>

namespace tovanel {

namespace {

// Later than any copy time: the floor of an empty history.
constexpr Timestamp kDistantFuture = Timestamp::fromReferenceSeconds(63113904000.0);

} // namespace

void LimitEnforcement::setLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever)
{
    // Removes nothing by itself; new limits take effect at the next enforce. The caches can stay,
    // as they are given copy times and a count of pins, which do not depend on the limits.
    m_itemLimit = itemLimit;
    m_retentionDays = retentionDays;
    m_keepForever = keepForever;
}

bool LimitEnforcement::isExempt(const ClipboardEntry& entry, const QSet<QUuid>& keptIDs) const
{
    // With keep-forever off even a pinned item can expire by age; the item limit spares pins
    // through its own test in enforce.
    if (!m_keepForever) {
        return false;
    }
    return entry.isPinned || (entry.note && !entry.note->isEmpty()) || keptIDs.contains(entry.id);
}

void LimitEnforcement::noteInsertion(qint64 oldVersion, qint64 newVersion, Timestamp copiedAt, qint64 pinnedDelta)
{
    m_fastPath.noteInsertion(oldVersion, newVersion, copiedAt, pinnedDelta);
    m_removableFloor.noteInsertion(oldVersion, newVersion, copiedAt);
}

qsizetype LimitEnforcement::enforce(
    const Target& history, const QSet<QUuid>& kept, Timestamp currentTime, const Visitor& removed)
{
    // A reference to the live list, not a copy: after a removal the later walks and the size test
    // see the shortened list.
    const SharedEntryList& entries = history.entries;
    qsizetype removedCount = 0;

    std::optional<Timestamp> floor;
    std::optional<qint64> exemptCount;
    if (!m_keepForever) {
        const LimitEnforcementFastPath::Cached cached = m_fastPath.cachedValues(history.version);
        floor = cached.floor;
        exemptCount = cached.exemptCount;
    }

    // Keep-forever mode: the removable items' floor, when it is still valid for this history and this kept set.
    std::optional<Timestamp> removableFloor;
    if (m_keepForever) {
        removableFloor = m_removableFloor.valueAt(history.version, kept);
    }

    if (m_retentionDays) {
        const Timestamp cutoff = currentTime.addingSeconds(-static_cast<double>(*m_retentionDays) * 86400.0);
        // The floor is at or before the earliest copy time that could expire, so a floor not
        // before the cut-off proves that nothing has expired. With 30 days the cut-off lies
        // 2,592,000 seconds back, and an item copied exactly then stays. Without a cached floor
        // the walk has to run.
        const bool nothingExpired
            = m_keepForever ? (removableFloor && !(*removableFloor < cutoff)) : (floor && !(*floor < cutoff));
        if (!nothingExpired) {
            QSet<QUuid> selected;
            Timestamp earliestRemovable = kDistantFuture;
            for (const ClipboardEntry& entry : entries) {
                if (isExempt(entry, kept)) {
                    continue;
                }
                if (entry.copiedAt < cutoff) {
                    selected.insert(entry.id);
                } else {
                    earliestRemovable = std::min(earliestRemovable, entry.copiedAt);
                }
            }
            // Taken from the survivors of the same walk. When no removable item is left it stays
            // at the distant future, so later passes find nothing expired until an insertion
            // lowers it.
            removableFloor = earliestRemovable;
            qint64 pinnedRemoved = 0;
            if (!selected.isEmpty()) {
                history.removeWhere([&](const ClipboardEntry& entry) { return selected.contains(entry.id); },
                    [&](const ClipboardEntry& entry) {
                        pinnedRemoved += entry.isPinned ? 1 : 0;
                        ++removedCount;
                        removed(entry);
                    });
            }
            if (!m_keepForever) {
                Timestamp earliest = kDistantFuture;
                for (const ClipboardEntry& entry : entries) {
                    earliest = std::min(earliest, entry.copiedAt);
                }
                floor = earliest;
                // Expired pins leave the cached count too: 4 pins with 1 expired become 3. Without
                // this the item limit below would work with too small a budget.
                if (exemptCount) {
                    *exemptCount -= pinnedRemoved;
                }
            }
        }
    }

    if (m_itemLimit && entries.size() > *m_itemLimit) {
        const qint64 limit = *m_itemLimit;
        const auto alwaysKept = [&](const ClipboardEntry& entry) { return entry.isPinned || isExempt(entry, kept); };
        // Without a cached count each item is read once: the count keeps what it found for the walk below (a
        // launch's first pass reads a hundred thousand items here, on the main thread).
        std::vector<bool> found;
        if (!exemptCount) {
            found.reserve(static_cast<std::size_t>(entries.size()));
            qint64 count = 0;
            for (const ClipboardEntry& entry : entries) {
                found.push_back(alwaysKept(entry));
                count += found.back() ? 1 : 0;
            }
            exemptCount = count;
        }
        // The budget is what the kept items leave over. With a limit of 5, 2 pins and 6 other
        // items, the first 3 others in list order stay and the last 3 go. When the kept items
        // alone reach the limit, this step removes nothing.
        if (*exemptCount < limit) {
            qint64 budget = limit - *exemptCount;
            qint64 toRemove = 0;
            // One pass decides; the list is only rebuilt when something goes.
            std::vector<bool> goes(static_cast<std::size_t>(entries.size()), false);
            std::size_t i = 0;
            for (auto entry = entries.begin(); entry != entries.end(); ++entry, ++i) {
                // The found flags are empty when the count came from the cache; otherwise they
                // line up with the list by index, as nothing is removed between the two walks.
                if (found.empty() ? alwaysKept(*entry) : found[i]) {
                    continue;
                }
                if (budget >= 1) {
                    --budget;
                } else {
                    goes[i] = true;
                    ++toRemove;
                }
            }
            if (toRemove > 0) {
                std::size_t position = 0;
                // The selector ignores the item and goes by position, so it depends on removeWhere
                // asking about each item exactly once and in list order.
                history.removeWhere([&](const ClipboardEntry&) { return goes[position++]; },
                    [&](const ClipboardEntry& entry) {
                        ++removedCount;
                        removed(entry);
                    });
            }
        }
    }

    if (!m_keepForever) {
        // The version is read here, after the removals, so the values are filed under the list as
        // this pass leaves it.
        m_fastPath.remember(history.version, floor, exemptCount);
    } else if (m_retentionDays && removableFloor) {
        // The item limit removes items only, which can only raise the earliest copy time: the floor still holds.
        m_removableFloor.remember(history.version, *removableFloor, kept);
    }
    return removedCount;
}

RetentionPolicy LimitEnforcement::databasePolicy(const QSet<QUuid>& protectedIDs) const
{
    RetentionPolicy policy;
    policy.maxCount = m_itemLimit;
    if (m_retentionDays) {
        policy.maxAge = static_cast<double>(*m_retentionDays) * 86400.0;
    }
    policy.keepForever = m_keepForever;
    // The identifiers are passed on only with keep-forever on; otherwise the policy's own default
    // stands.
    if (m_keepForever) {
        policy.protectedIDs = protectedIDs;
    }
    return policy;
}

} // namespace tovanel
