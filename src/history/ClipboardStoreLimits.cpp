#include "history/ClipboardStore.h"
#include "platform/Log.h"

#include <algorithm>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// Later than any copy time: the floor of an empty history.
constexpr Timestamp kDistantFuture = Timestamp::fromReferenceSeconds(63113904000.0);

} // namespace

void ClipboardStore::noteRemovableFloorInsertion(qint64 oldVersion, Timestamp copiedAt)
{
    if (m_removableFloor && m_removableFloor->version == oldVersion) {
        m_removableFloor->version = m_version;
        m_removableFloor->floor = std::min(m_removableFloor->floor, copiedAt);
    } else {
        m_removableFloor.reset();
    }
}

void ClipboardStore::updateLimits(
    std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever)
{
    m_itemLimit = itemLimit;
    Q_EMIT itemLimitChanged();
    m_retentionDays = retentionDays;
    m_keepForever = keepForever;
    Q_EMIT keepForeverChanged();
    enforceLimits(false, now());
}

bool ClipboardStore::isExemptFromLimits(const ClipboardEntry& entry, const QSet<QUuid>& keptIDs) const
{
    if (!m_keepForever) {
        return false;
    }
    return entry.isPinned || (entry.note && !entry.note->isEmpty()) || keptIDs.contains(entry.id);
}

void ClipboardStore::enforceLimits(bool ignoreBackupBarrier, Timestamp currentTime)
{
    if (!ignoreBackupBarrier && m_backupOperationInProgress) {
        return;
    }
    if (!m_itemLimit && !m_retentionDays) {
        return;
    }
    if (m_keepForever && !m_manualKeepSetAvailable()) {
        storageLog().error(QStringLiteral(
            "retention SKIPPED: collections sidecar unreadable — manual-collection membership unknown, keeping "
            "everything"));
        return;
    }
    const QSet<QUuid> kept = m_keepForever ? m_manualKeepSetProvider() : QSet<QUuid> {};
    QList<ClipboardEntry> removed;

    std::optional<Timestamp> floor;
    std::optional<qint64> exemptCount;
    if (!m_keepForever) {
        const LimitEnforcementFastPath::Cached cached = m_limitFastPath.cachedValues(m_version);
        floor = cached.floor;
        exemptCount = cached.exemptCount;
    }

    // Keep-forever mode: the removable items' floor, when it is still valid for this history and this kept set.
    std::optional<Timestamp> removableFloor;
    if (m_keepForever && m_removableFloor && m_removableFloor->version == m_version
        && m_removableFloor->keptIDs == kept) {
        removableFloor = m_removableFloor->floor;
    }

    if (m_retentionDays) {
        const Timestamp cutoff = currentTime.addingSeconds(-static_cast<double>(*m_retentionDays) * 86400.0);
        const bool nothingExpired
            = m_keepForever ? (removableFloor && !(*removableFloor < cutoff)) : (floor && !(*floor < cutoff));
        if (!nothingExpired) {
            QSet<QUuid> selected;
            Timestamp earliestRemovable = kDistantFuture;
            for (const ClipboardEntry& entry : std::as_const(m_entries)) {
                if (isExemptFromLimits(entry, kept)) {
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
                const QList<IndexedEntry> gone
                    = removeEntriesWhere([&](const ClipboardEntry& entry) { return selected.contains(entry.id); });
                for (const IndexedEntry& item : gone) {
                    pinnedRemoved += item.entry.isPinned ? 1 : 0;
                    removed.append(item.entry);
                }
            }
            if (!m_keepForever) {
                Timestamp earliest = kDistantFuture;
                for (const ClipboardEntry& entry : std::as_const(m_entries)) {
                    earliest = std::min(earliest, entry.copiedAt);
                }
                floor = earliest;
                if (exemptCount) {
                    *exemptCount -= pinnedRemoved;
                }
            }
        }
    }

    if (m_itemLimit && m_entries.size() > *m_itemLimit) {
        const qint64 limit = *m_itemLimit;
        if (!exemptCount) {
            qint64 count = 0;
            for (const ClipboardEntry& entry : std::as_const(m_entries)) {
                if (entry.isPinned || isExemptFromLimits(entry, kept)) {
                    ++count;
                }
            }
            exemptCount = count;
        }
        if (*exemptCount < limit) {
            qint64 budget = limit - *exemptCount;
            qint64 toRemove = 0;
            // One pass decides; the list is only rebuilt when something goes.
            QList<bool> goes(m_entries.size(), false);
            for (qsizetype i = 0; i < m_entries.size(); ++i) {
                const ClipboardEntry& entry = m_entries[i];
                if (entry.isPinned || isExemptFromLimits(entry, kept)) {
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
                const QList<IndexedEntry> gone
                    = removeEntriesWhere([&](const ClipboardEntry&) { return goes[position++]; });
                for (const IndexedEntry& item : gone) {
                    removed.append(item.entry);
                }
            }
        }
    }

    if (!m_keepForever) {
        m_limitFastPath.remember(m_version, floor, exemptCount);
    } else if (m_retentionDays && removableFloor) {
        // The item limit removes items only, which can only raise the earliest copy time: the floor still holds.
        m_removableFloor = RemovableFloor {m_version, *removableFloor, kept};
    }

    if (removed.isEmpty()) {
        return;
    }
    if (inDatabaseMode()) {
        QList<QUuid> ids;
        ids.reserve(removed.size());
        for (const ClipboardEntry& entry : std::as_const(removed)) {
            ids.append(entry.id);
        }
        persistDelete(ids, true);
    } else {
        queueBlobDeletes(blobNamesOfEntries(removed));
    }
    scheduleSave();
}

} // namespace tovanel
