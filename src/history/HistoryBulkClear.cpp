/*
 * Removes many entries from the history at once: the whole of it, what may go when the screen
 * locks, a time window or a given set of ids. Each removal changes the list in memory and passes
 * the matching deletion to the write-through layer, as a database delete in database mode and as
 * queued blob deletes otherwise. The two clears first wait for the history to finish loading, and
 * they also drop the undo stack and the staged copies. Counting a window leaves the history alone
 * and reads the database on a pool thread.
 */
#include "history/HistoryBulkClear.h"

#include "history/CaptureMerging.h"
#include "history/ClipboardStore.h"
#include "history/HistoryLimits.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "storage/DatabaseFiles.h"
#include "storage/SQLiteHistoryStore.h"

#include <QPointer>
#include <QPromise>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// The window includes its start and excludes its end, and a missing bound leaves that side open.
// From 10:00 to 11:00, an entry copied at 10:00 matches and one copied at 11:00 does not, so
// adjoining windows never share an entry.
bool inRange(
    const ClipboardEntry& entry, std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    return (includePinned || !entry.isPinned) && (!from || entry.copiedAt >= *from) && (!to || entry.copiedAt < *to);
}

} // namespace

HistoryBulkClear::HistoryBulkClear(ClipboardStore& store)
    : m_store(store)
{ }

// Takes pinned and noted entries too; nothing is filtered out.
void HistoryBulkClear::clearAll()
{
    if (!m_store.historyComplete()) {
        // Rows read before the clear would come back with the rest of the history: it waits for them.
        m_store.whenHistoryComplete([this] { clearAll(); });
        return;
    }
    // Has to run before the list is emptied, since without a database the blob names are read from
    // the entries.
    if (m_store.inDatabaseMode()) {
        // The same delete is given in two forms, one blocking and one returning a future. A change
        // to one must be made to the other.
        m_store.m_writeThrough.persist(
            QStringLiteral("persistDeleteAll"), [](HistoryStore& store) { store.deleteAllSync(); }, false,
            [](HistoryStore& store) { return store.deleteAll(); });
    } else {
        m_store.m_writeThrough.queueBlobDeletes(blobNamesOfEntries(m_store.m_entries));
    }
    // Otherwise an undo could bring back entries that were just cleared.
    m_store.clearUndoStack();
    m_store.setEntries({});
    m_store.scheduleSave();
    // Readable copies made for other applications go with the history they were made from.
    BlobStore::removeStagedCopies();
    // The cast is null when there is no database or it is not an SQLite one, and then there are no
    // recovery copies to prune.
    if (auto* database = dynamic_cast<SQLiteHistoryStore*>(m_store.m_writeThrough.database().get())) {
        // The pruning does not depend on the logging setting; only the message does.
        const QStringList removed = pruneRecoveryCopies(database->databasePath());
        if (!removed.isEmpty() && diagnosticLoggingEnabled()) {
            storageLog().notice(QStringLiteral("clearAll: removed %1 stale whole-store copies: %2")
                                    .arg(removed.size())
                                    .arg(removed.join(QStringLiteral(", "))));
        }
    }
}

void HistoryBulkClear::clearOnLock()
{
    if (!m_store.historyComplete()) {
        m_store.whenHistoryComplete([this] { clearOnLock(); });
        return;
    }
    // Members of manual collections survive the wipe. When that membership cannot be known, any item may be one, so
    // the wipe removes nothing rather than destroy a collection the user chose to keep.
    if (!m_store.limits().manualKeepSetAvailable()) {
        storageLog().error(
            QStringLiteral("clear-on-lock SKIPPED: manual-collection membership unknown — keeping unpinned clips"));
        return;
    }
    // Pinned entries, entries with a note and members of manual collections stay. The note test
    // asks whether a note is present, so an empty one also protects its entry.
    const QSet<QUuid> kept = m_store.limits().manualKeepSet();
    const auto removed = m_store.removeEntriesWhere(
        [&kept](const ClipboardEntry& entry) { return !entry.isPinned && !entry.note && !kept.contains(entry.id); });
    if (diagnosticLoggingEnabled()) {
        storageLog().notice(QStringLiteral("clear-on-lock: removed %1 clips, kept %2 (pinned/noted/collection)")
                                .arg(removed.size())
                                .arg(m_store.m_entries.size()));
    }
    if (m_store.inDatabaseMode()) {
        // Starts from the manual members, which may include ids that are not in memory, and adds
        // whatever survived there. With five entries, one pinned, one noted and one in a
        // collection, two are removed and the set holds at least the other three. It must be built
        // after the removal.
        QSet<QUuid> keptIDs = kept;
        for (const ClipboardEntry& entry : std::as_const(m_store.m_entries)) {
            keptIDs.insert(entry.id);
        }
        const QList<QUuid> removedIDs = ClipboardStore::idsOf(removed);
        // Runs even when nothing was removed from memory, unlike the blob branch. Both sets are
        // captured by value, so the calls do not depend on this function's locals.
        m_store.m_writeThrough.persist(
            QStringLiteral("persistDeleteNonKept"),
            [keptIDs, removedIDs](HistoryStore& store) { store.deleteNonKeptSync(keptIDs, removedIDs); }, false,
            [keptIDs, removedIDs](HistoryStore& store) { return store.deleteNonKept(keptIDs, removedIDs); });
    } else if (!removed.isEmpty()) {
        m_store.m_writeThrough.queueBlobDeletes(ClipboardStore::blobNamesOf(removed));
    }
    m_store.clearUndoStack();
    m_store.scheduleSave();
    BlobStore::removeStagedCopies();
}

// The number returned counts entries removed from memory in both modes, not rows deleted in the
// database.
qint64 HistoryBulkClear::deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    if (m_store.inDatabaseMode()) {
        // Issued whether or not an entry in memory matches, because the database applies the
        // window itself.
        m_store.m_writeThrough.deleteRange(from, to, includePinned);
        const auto removed = m_store.removeEntriesWhere(
            [&](const ClipboardEntry& entry) { return inRange(entry, from, to, includePinned); });
        m_store.scheduleSave();
        return removed.size();
    }
    const auto removed = m_store.removeEntriesWhere(
        [&](const ClipboardEntry& entry) { return inRange(entry, from, to, includePinned); });
    // Without a database the list in memory decides alone, so an empty match leaves nothing to
    // delete or save.
    if (!removed.isEmpty()) {
        m_store.m_writeThrough.queueBlobDeletes(ClipboardStore::blobNamesOf(removed));
        m_store.scheduleSave();
    }
    return removed.size();
}

// Returns how many entries were found and removed, not how many ids were given: five ids of which
// three are in memory give 3. When none is found, the store is not called.
qint64 HistoryBulkClear::deleteMatching(const QSet<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return 0;
    }
    const auto removed
        = m_store.removeEntriesWhere([&ids](const ClipboardEntry& entry) { return ids.contains(entry.id); });
    if (removed.isEmpty()) {
        return 0;
    }
    if (m_store.inDatabaseMode()) {
        const QList<QUuid> removedIDs = ClipboardStore::idsOf(removed);
        m_store.m_writeThrough.deleteClips(removedIDs, false);
    } else {
        m_store.m_writeThrough.queueBlobDeletes(ClipboardStore::blobNamesOf(removed));
    }
    m_store.scheduleSave();
    return removed.size();
}

QFuture<std::optional<qint64>> HistoryBulkClear::countClipsInRange(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) const
{
    // No value means that no count could be had, which differs from a count of 0. The future is
    // already finished, so the caller needs no separate path.
    if (!m_store.inDatabaseMode()) {
        QPromise<std::optional<qint64>> none;
        none.start();
        none.addResult(std::nullopt);
        none.finish();
        return none.future();
    }
    // The job holds its own pointer to the store, so the store outlives the read, and the job does
    // not use this object on the pool thread.
    std::shared_ptr<HistoryStore> store = m_store.m_writeThrough.database();
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [store, from, to, includePinned]() -> std::optional<qint64> {
            auto count = store->countInRangeBlocking(from, to, includePinned);
            // A failed read gives the same empty answer as a missing database; a caller that wants
            // to retry has to ask separately whether there is one.
            if (!count) {
                return std::nullopt;
            }
            return count.value();
        });
}

} // namespace tovanel
