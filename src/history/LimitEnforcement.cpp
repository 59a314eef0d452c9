#include "history/LimitEnforcement.h"

#include <algorithm>

namespace tovanel {

namespace {

// Later than any copy time: the floor of an empty history.
constexpr Timestamp kDistantFuture = Timestamp::fromReferenceSeconds(63113904000.0);

} // namespace

void LimitEnforcement::setLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever)
{
    m_itemLimit = itemLimit;
    m_retentionDays = retentionDays;
    m_keepForever = keepForever;
}

bool LimitEnforcement::isExempt(const ClipboardEntry& entry, const QSet<QUuid>& keptIDs) const
{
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

QList<ClipboardEntry> LimitEnforcement::enforce(const Target& history, const QSet<QUuid>& kept, Timestamp currentTime)
{
    const SharedEntryList& entries = history.entries;
    QList<ClipboardEntry> removed;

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
            removableFloor = earliestRemovable;
            qint64 pinnedRemoved = 0;
            if (!selected.isEmpty()) {
                const QList<ClipboardEntry> gone
                    = history.removeWhere([&](const ClipboardEntry& entry) { return selected.contains(entry.id); });
                for (const ClipboardEntry& entry : gone) {
                    pinnedRemoved += entry.isPinned ? 1 : 0;
                }
                removed.append(gone);
            }
            if (!m_keepForever) {
                Timestamp earliest = kDistantFuture;
                for (const ClipboardEntry& entry : entries) {
                    earliest = std::min(earliest, entry.copiedAt);
                }
                floor = earliest;
                if (exemptCount) {
                    *exemptCount -= pinnedRemoved;
                }
            }
        }
    }

    if (m_itemLimit && entries.size() > *m_itemLimit) {
        const qint64 limit = *m_itemLimit;
        if (!exemptCount) {
            qint64 count = 0;
            for (const ClipboardEntry& entry : entries) {
                if (entry.isPinned || isExempt(entry, kept)) {
                    ++count;
                }
            }
            exemptCount = count;
        }
        if (*exemptCount < limit) {
            qint64 budget = limit - *exemptCount;
            qint64 toRemove = 0;
            // One pass decides; the list is only rebuilt when something goes.
            QList<bool> goes(entries.size(), false);
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const ClipboardEntry& entry = entries[i];
                if (entry.isPinned || isExempt(entry, kept)) {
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
                qsizetype position = 0;
                removed.append(history.removeWhere([&](const ClipboardEntry&) { return goes[position++]; }));
            }
        }
    }

    if (!m_keepForever) {
        m_fastPath.remember(history.version, floor, exemptCount);
    } else if (m_retentionDays && removableFloor) {
        // The item limit removes items only, which can only raise the earliest copy time: the floor still holds.
        m_removableFloor.remember(history.version, *removableFloor, kept);
    }
    return removed;
}

RetentionPolicy LimitEnforcement::databasePolicy(const QSet<QUuid>& protectedIDs) const
{
    RetentionPolicy policy;
    policy.maxCount = m_itemLimit;
    if (m_retentionDays) {
        policy.maxAge = static_cast<double>(*m_retentionDays) * 86400.0;
    }
    policy.keepForever = m_keepForever;
    if (m_keepForever) {
        policy.protectedIDs = protectedIDs;
    }
    return policy;
}

} // namespace tovanel
