/*
 * Removes many items of the history at once: all of them, those outside the keep rules, those in a
 * date range or those with given identifiers. It also counts a range and trims the database to the
 * limits. The removals change the list in one step; in database mode the deletion is also handed
 * to the write-through, otherwise the blob files of the removed items are queued for deletion.
 * None of them pushes an undo record, and the two wipes empty the undo stack too.
 */
#include "history/ClipboardStore.h"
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
    // Built on the first call rather than at program start, so it does not depend on the
    // initialisation order of other static objects.
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// The range is half open and a missing bound leaves that side unlimited. With from 10 and to 20,
// an item copied at 10 is in and one copied at 20 is out, so adjacent ranges never share an item.
bool inRange(
    const ClipboardEntry& entry, std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    return (includePinned || !entry.isPinned) && (!from || entry.copiedAt >= *from) && (!to || entry.copiedAt < *to);
}

} // namespace

void ClipboardStore::clearAll()
{
    if (inDatabaseMode()) {
        m_writeThrough.persist(
            QStringLiteral("persistDeleteAll"), [](HistoryStore& store) { store.deleteAllSync(); }, false,
            [](HistoryStore& store) { return store.deleteAll(); });
    } else {
        // The names have to be collected before setEntries empties the list, since nothing else
        // here still knows them.
        m_writeThrough.queueBlobDeletes(blobNamesOfEntries(m_entries));
    }
    // Without this, an undo could bring back items deleted before the wipe.
    clearUndoStack();
    setEntries({});
    scheduleSave();
    // Readable copies made for other applications go with the history they were made from.
    BlobStore::removeStagedCopies();
    // The cast gives null for another kind of store and for no store at all, and the recovery
    // copies are then left alone. The pruning itself does not depend on diagnostic logging; only
    // the message does.
    if (auto* database = dynamic_cast<SQLiteHistoryStore*>(m_writeThrough.database().get())) {
        const QStringList removed = pruneRecoveryCopies(database->databasePath());
        if (!removed.isEmpty() && diagnosticLoggingEnabled()) {
            storageLog().notice(QStringLiteral("clearAll: removed %1 stale whole-store copies: %2")
                                    .arg(removed.size())
                                    .arg(removed.join(QStringLiteral(", "))));
        }
    }
}

void ClipboardStore::clearOnLock()
{
    // Members of manual collections survive the wipe. When that membership cannot be known, any item may be one, so
    // the wipe removes nothing rather than destroy a collection the user chose to keep.
    if (!m_manualKeepSetAvailable()) {
        storageLog().error(
            QStringLiteral("clear-on-lock SKIPPED: manual-collection membership unknown — keeping unpinned clips"));
        return;
    }
    // Read once, so the list and the database are wiped against the same set.
    const QSet<QUuid> kept = m_manualKeepSetProvider();
    const QList<IndexedEntry> removed = removeEntriesWhere(
        [&kept](const ClipboardEntry& entry) { return !entry.isPinned && !entry.note && !kept.contains(entry.id); });
    if (diagnosticLoggingEnabled()) {
        storageLog().notice(QStringLiteral("clear-on-lock: removed %1 clips, kept %2 (pinned/noted/collection)")
                                .arg(removed.size())
                                .arg(m_entries.size()));
    }
    if (inDatabaseMode()) {
        // Built after the removal, when m_entries holds only the survivors. The provider's set
        // stays in it because it may name items that are not in the list.
        QSet<QUuid> keptIDs = kept;
        for (const ClipboardEntry& entry : std::as_const(m_entries)) {
            keptIDs.insert(entry.id);
        }
        const QList<QUuid> removedIDs = idsOf(removed);
        // Runs even when nothing left the list, unlike the blob branch below.
        m_writeThrough.persist(
            QStringLiteral("persistDeleteNonKept"),
            [keptIDs, removedIDs](HistoryStore& store) { store.deleteNonKeptSync(keptIDs, removedIDs); }, false,
            [keptIDs, removedIDs](HistoryStore& store) { return store.deleteNonKept(keptIDs, removedIDs); });
    } else if (!removed.isEmpty()) {
        m_writeThrough.queueBlobDeletes(blobNamesOf(removed));
    }
    clearUndoStack();
    scheduleSave();
    BlobStore::removeStagedCopies();
}

qint64 ClipboardStore::deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    // The database gets the bounds themselves, not the identifiers removed here, whereas the
    // returned count covers only items that were in the list.
    if (inDatabaseMode()) {
        m_writeThrough.deleteRange(from, to, includePinned);
        const QList<IndexedEntry> removed
            = removeEntriesWhere([&](const ClipboardEntry& entry) { return inRange(entry, from, to, includePinned); });
        scheduleSave();
        return removed.size();
    }
    const QList<IndexedEntry> removed
        = removeEntriesWhere([&](const ClipboardEntry& entry) { return inRange(entry, from, to, includePinned); });
    if (!removed.isEmpty()) {
        m_writeThrough.queueBlobDeletes(blobNamesOf(removed));
        scheduleSave();
    }
    return removed.size();
}

qint64 ClipboardStore::deleteMatching(const QSet<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return 0;
    }
    const QList<IndexedEntry> removed
        = removeEntriesWhere([&ids](const ClipboardEntry& entry) { return ids.contains(entry.id); });
    // Identifiers that match no item are ignored: five given with three unique matches return 3,
    // and no match at all means no write and no save.
    if (removed.isEmpty()) {
        return 0;
    }
    if (inDatabaseMode()) {
        const QList<QUuid> removedIDs = idsOf(removed);
        m_writeThrough.deleteClips(removedIDs, false);
    } else {
        m_writeThrough.queueBlobDeletes(blobNamesOf(removed));
    }
    scheduleSave();
    return removed.size();
}

QFuture<std::optional<qint64>> ClipboardStore::countClipsInRange(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) const
{
    // Without a database the answer is an already finished future holding nothing, which a caller
    // must tell apart from a count of zero. A failed read gives the same.
    if (!inDatabaseMode()) {
        QPromise<std::optional<qint64>> none;
        none.start();
        none.addResult(std::nullopt);
        none.finish();
        return none.future();
    }
    // The task's own shared pointer keeps the store alive until the count ends.
    std::shared_ptr<HistoryStore> store = m_writeThrough.database();
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [store, from, to, includePinned]() -> std::optional<qint64> {
            auto count = store->countInRangeBlocking(from, to, includePinned);
            if (!count) {
                return std::nullopt;
            }
            return count.value();
        });
}

void ClipboardStore::adoptLoadedEntries(QList<ClipboardEntry> entries)
{
    setEntries(std::move(entries));
    clearRowLines();
}

QFuture<void> ClipboardStore::pruneBackingStore()
{
    // An already finished future, so a caller chained to a skipped prune goes on at once.
    auto done = [] {
        QPromise<void> promise;
        promise.start();
        promise.finish();
        return promise.future();
    };
    if (m_backupGate.inProgress() || !inDatabaseMode()) {
        return done();
    }
    if (!m_limits.hasLimits()) {
        m_writeThrough.settleBackingStorePrune();
        return done();
    }
    // Membership matters here only when the limits spare collection items; if it is then unknown,
    // trimming could delete them.
    if (m_limits.keepForever() && !m_manualKeepSetAvailable()) {
        storageLog().error(QStringLiteral("deep prune SKIPPED: collections sidecar unreadable — membership unknown"));
        return done();
    }
    // Worked out before the task starts, so the trim uses a fixed copy and does not read this
    // object from another thread.
    const RetentionPolicy policy = m_limits.databasePolicy(keptFromLimits());
    std::shared_ptr<HistoryStore> store = m_writeThrough.database();
    QPointer<ClipboardStore> self(this);
    return withBackupOperation<qint64>([store, policy] {
        return store->trimToLimits(policy);
    }).then(continuationContext(), [self](const StorageResult<qint64>& result) {
        // The store may be destroyed while the trim runs; the guarded pointer is then null.
        if (!self) {
            return;
        }
        // Only a successful trim settles the prune; a failed one is logged and left unsettled.
        if (result) {
            self->m_writeThrough.settleBackingStorePrune();
        } else {
            storageLog().failed(QStringLiteral("pruneBackingStore"), result.error().description());
        }
        // Reached after success and failure alike, but not from the early returns above.
        self->enforceLimits(false, self->now());
    });
}

} // namespace tovanel
