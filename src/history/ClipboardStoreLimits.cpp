/*
 * Applies the item and retention limits to the history and cleans up after what they remove. New
 * limits and insertions are passed to m_limits, which picks the entries, while this code supplies
 * the list, the ids to keep and the removal itself.
 */
#include "history/ClipboardStore.h"
#include "platform/Log.h"

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

} // namespace

void ClipboardStore::noteInsertion(qint64 oldVersion, Timestamp copiedAt, qint64 pinnedDelta)
{
    m_limits.noteInsertion(oldVersion, m_version, copiedAt, pinnedDelta);
}

void ClipboardStore::updateLimits(
    std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever)
{
    m_limits.setLimits(itemLimit, retentionDays, keepForever);
    Q_EMIT itemLimitChanged();
    Q_EMIT keepForeverChanged();
    enforceLimits(false, now());
}

QSet<QUuid> ClipboardStore::keptFromLimits() const
{
    // Membership is asked for only in keep-forever mode; otherwise no entry is exempt by id.
    return m_limits.keepForever() ? m_manualKeepSetProvider() : QSet<QUuid> {};
}

void ClipboardStore::enforceLimits(bool ignoreBackupBarrier, Timestamp currentTime)
{
    // A running backup holds off removal unless the caller overrides it.
    if (!ignoreBackupBarrier && m_backupGate.inProgress()) {
        return;
    }
    if (!m_limits.hasLimits()) {
        return;
    }
    // Must come before keptFromLimits is used: with unknown membership, clips that belong to a
    // collection could be removed.
    if (m_limits.keepForever() && !m_manualKeepSetAvailable()) {
        storageLog().error(QStringLiteral(
            "retention SKIPPED: collections sidecar unreadable — manual-collection membership unknown, keeping "
            "everything"));
        return;
    }
    // The callback removes the selected entries from m_entries and returns them without their
    // indexes, as limit removals have no undo record.
    const LimitEnforcement::Target history {m_entries, m_version, [this](const auto& selected) {
                                                QList<ClipboardEntry> removed;
                                                for (IndexedEntry& item : removeEntriesWhere(selected)) {
                                                    removed.append(std::move(item.entry));
                                                }
                                                return removed;
                                            }};
    const QList<ClipboardEntry> removed = m_limits.enforce(history, keptFromLimits(), currentTime);
    if (removed.isEmpty()) {
        return;
    }
    // With a database the rows are deleted by id; without one only the blob files need queueing,
    // and the saved list follows from scheduleSave.
    if (inDatabaseMode()) {
        QList<QUuid> ids;
        ids.reserve(removed.size());
        for (const ClipboardEntry& entry : removed) {
            ids.append(entry.id);
        }
        m_writeThrough.deleteClips(ids, true);
    } else {
        m_writeThrough.queueBlobDeletes(blobNamesOfEntries(removed));
    }
    scheduleSave();
}

} // namespace tovanel
