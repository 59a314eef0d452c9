/*
 * Applies the history's limits in two places: the list in memory and the rows of the database. A
 * pass over the list waits for a complete history, stops while a backup operation runs, then lets
 * LimitEnforcement choose items that the store drops, and writes the removals through. The deep
 * prune trims the database inside a backup operation and afterwards asks for a pass over the list.
 * With keep-forever on, both refuse to remove anything while manual-collection membership is
 * unknown.
 */
#include "history/HistoryLimits.h"

#include "clipboard/FutureCallbacks.h"
#include "history/CaptureMerging.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/Log.h"

#include <QPointer>
#include <QPromise>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

// An already finished future, so that callers can wait on or chain from pruneBackingStore() in the
// same way when there is nothing to run.
QFuture<void> done()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

} // namespace

HistoryLimits::HistoryLimits(ClipboardStore& store)
    : m_store(store)
    , m_manualKeepSetProvider([] { return QSet<QUuid> {}; })
    , m_manualKeepSetAvailable([] { return true; })
{ }

void HistoryLimits::setManualKeepSetProvider(std::function<QSet<QUuid>()> provider)
{
    // An empty function is replaced by a default, so the providers can be called without a check;
    // calling an empty std::function would throw.
    m_manualKeepSetProvider = provider ? std::move(provider) : [] { return QSet<QUuid> {}; };
}

void HistoryLimits::setManualKeepSetAvailable(std::function<bool()> available)
{
    m_manualKeepSetAvailable = available ? std::move(available) : [] { return true; };
}

void HistoryLimits::noteInsertion(qint64 oldVersion, Timestamp copiedAt, qint64 pinnedDelta)
{
    // The store's present version is taken as the new one, so the store must have moved its
    // version on before this is called.
    m_enforcement.noteInsertion(oldVersion, m_store.m_version, copiedAt, pinnedDelta);
}

void HistoryLimits::updateLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever)
{
    m_enforcement.setLimits(itemLimit, retentionDays, keepForever);
    // Both signals go out even when the values stay the same, and before the pass below removes
    // anything.
    Q_EMIT itemLimitChanged();
    Q_EMIT keepForeverChanged();
    enforceLimits(false, m_store.now());
}

QSet<QUuid> HistoryLimits::keptFromLimits() const
{
    return m_enforcement.keepForever() ? m_manualKeepSetProvider() : QSet<QUuid> {};
}

void HistoryLimits::enforceLimits(bool ignoreBackupBarrier, Timestamp currentTime)
{
    if (!m_store.historyComplete()) {
        // Which items the limits remove depends on every item: they run once the rows are in, at that moment's time.
        m_store.whenHistoryComplete([this, ignoreBackupBarrier] { enforceLimits(ignoreBackupBarrier, m_store.now()); });
        return;
    }
    if (!ignoreBackupBarrier && m_store.backups().backupOperationInProgress()) {
        return;
    }
    if (!m_enforcement.hasLimits()) {
        return;
    }
    // Without this stop, an unreadable membership could look like an empty keep set, and the pass
    // would remove items that keep-forever has to spare.
    if (m_enforcement.keepForever() && !m_manualKeepSetAvailable()) {
        storageLog().error(QStringLiteral(
            "retention SKIPPED: collections sidecar unreadable — manual-collection membership unknown, keeping "
            "everything"));
        return;
    }
    HistoryWriteThrough& writeThrough = m_store.m_writeThrough;
    QList<QUuid> ids;
    const LimitEnforcement::Target history {m_store.m_entries, m_store.m_version,
        [this, &ids](const LimitEnforcement::Selector& selected, const LimitEnforcement::Visitor& seen) {
            QList<QUuid> dropped = m_store.dropEntriesWhere(selected, seen);
            // The enforcement may drop items in more than one call; the identifiers of all of them
            // are gathered for one write below.
            if (ids.isEmpty()) {
                ids = std::move(dropped);
            } else {
                ids.append(dropped);
            }
        }};
    // In the JSON mode the files of the removed items go too; the database hands back the names no row holds.
    const bool inDatabase = writeThrough.inDatabaseMode();
    QStringList blobNames;
    // The visitor sees each entry as it is dropped, which is the last chance to collect its blob
    // names: afterwards only the identifier is left in `ids`.
    const qsizetype removed
        = m_enforcement.enforce(history, keptFromLimits(), currentTime, [&](const ClipboardEntry& entry) {
              if (!inDatabase) {
                  appendBlobNamesOf(entry, blobNames);
              }
          });
    if (removed == 0) {
        return;
    }
    if (inDatabase) {
        writeThrough.deleteClips(ids, true);
    } else {
        writeThrough.queueBlobDeletes(blobNames);
    }
    m_store.scheduleSave();
}

bool HistoryLimits::pendingBackingStorePrune() const
{
    return m_store.m_writeThrough.backingStorePruneOwed();
}

QFuture<void> HistoryLimits::pruneBackingStore()
{
    HistoryWriteThrough& writeThrough = m_store.m_writeThrough;
    if (m_store.backups().backupOperationInProgress() || !writeThrough.inDatabaseMode()) {
        return done();
    }
    // With no limits set there is nothing to trim, so a prune still owed is settled without
    // touching the database.
    if (!m_enforcement.hasLimits()) {
        writeThrough.settleBackingStorePrune();
        return done();
    }
    if (m_enforcement.keepForever() && !m_manualKeepSetAvailable()) {
        storageLog().error(QStringLiteral("deep prune SKIPPED: collections sidecar unreadable — membership unknown"));
        // Returns without settling, so a prune that is owed stays owed until the membership can be
        // read.
        return done();
    }
    // The policy and the database pointer are taken here and captured by value, so the job uses
    // nothing of this object.
    const RetentionPolicy policy = m_enforcement.databasePolicy(keptFromLimits());
    std::shared_ptr<HistoryStore> database = writeThrough.database();
    QPointer<HistoryLimits> self(this);
    return m_store.backups()
        .withBackupOperation<qint64>([database, policy] { return database->trimToLimits(policy); })
        .then(continuationContext(), [self](const StorageResult<qint64>& result) {
            if (!self) {
                return;
            }
            // Only a successful trim settles the debt; after a failure it stays owed and a later
            // call can try again.
            if (result) {
                self->m_store.m_writeThrough.settleBackingStorePrune();
            } else {
                storageLog().failed(QStringLiteral("pruneBackingStore"), result.error().description());
            }
            // A pass asked for while the backup operation ran returned early, so the limits are
            // applied to the list again, at the time of this moment.
            self->enforceLimits(false, self->m_store.now());
        });
}

} // namespace tovanel
