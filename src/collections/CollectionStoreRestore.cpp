#include "clipboard/FutureCallbacks.h"
#include "collections/CollectionStore.h"
#include "collections/CollectionsPersistence.h"
#include "platform/Log.h"

#include <QPromise>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("collections"));
    return instance;
}

// Lookups by id take the first match, so a list carrying one id twice would hide one of them for good: the later
// record wins, at its own position.
QList<SmartCollection> withoutDuplicateIDs(const QList<SmartCollection>& list)
{
    QSet<QUuid> seen;
    QList<SmartCollection> kept;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (seen.contains(list[i].id))
            continue;
        seen.insert(list[i].id);
        kept.prepend(list[i]);
    }
    return kept;
}

// Waits, one after the other, for each handle, then calls `done` on the main thread.
void waitForHandles(QObject* context, QList<CollectionStore::PassHandle> handles, std::function<void()> done)
{
    if (handles.isEmpty()) {
        done();
        return;
    }
    QFuture<void> first = handles.takeFirst().finished;
    whenFinished(
        context, first, [context, handles, done](const QFuture<void>&) { waitForHandles(context, handles, done); });
}

} // namespace

struct CollectionStore::RestoreRun {
    QList<SmartCollection> restored;
    ImportMode mode = ImportMode::Replace;
    qint64 base = 0;
    QList<SmartCollection> candidate;
    QPromise<bool> promise;
};

QList<SmartCollection> CollectionStore::restoreCandidate(
    const QList<SmartCollection>& restoredList, ImportMode mode) const
{
    const QList<SmartCollection> restored = withoutDuplicateIDs(restoredList);
    if (mode == ImportMode::Replace)
        return restored;
    QList<SmartCollection> merged = m_collections;
    QHash<QUuid, qsizetype> index;
    for (qsizetype i = 0; i < merged.size(); ++i) {
        if (!index.contains(merged[i].id))
            index.insert(merged[i].id, i);
    }
    for (const SmartCollection& incoming : restored) {
        const auto position = index.constFind(incoming.id);
        if (position == index.constEnd()) {
            merged.append(incoming);
            continue;
        }
        SmartCollection& current = merged[*position];
        if (current.kind != CollectionKind::manual || incoming.kind != CollectionKind::manual)
            continue;
        for (const QUuid& member : incoming.members) {
            if (!current.members.contains(member))
                current.members.append(member);
        }
    }
    return merged;
}

QList<CollectionStore::PassHandle> CollectionStore::adoptRestored(const QList<SmartCollection>& candidate)
{
    changeCollections([&](QList<SmartCollection>& list) { list = candidate; });
    for (const PassHandle& handle : std::as_const(m_inFlight))
        handle.token.cancel();
    m_inFlight.clear();
    m_inFlightKeys.clear();
    m_computing.clear();
    Q_EMIT computingChanged();
    m_compiledCache.clear();
    m_cacheKeys.clear();
    m_results.clear();
    Q_EMIT resultsChanged();
    m_publishedToken.clear();
    m_indeterminateSkipVersion.clear();
    m_pendingDeferredRefresh.clear();
    m_manualWarmKeys.clear();
    QSet<QUuid> present;
    for (const SmartCollection& collection : std::as_const(m_collections))
        present.insert(collection.id);
    m_recentIDs.removeIf([&](const QUuid& id) { return !present.contains(id); });
    Q_EMIT recentIDsChanged();
    bumpRecencyVersion();
    bumpResultsVersion();
    refreshStaleResults(Priority::Utility);
    return m_inFlight.values();
}

QFuture<bool> CollectionStore::restoreFromBackup(const QList<SmartCollection>& restored, ImportMode mode)
{
    if (m_restoredAdoptionInProgress)
        return QtFuture::makeReadyFuture(false);
    if (mode == ImportMode::Merge && (m_loadFailed || !m_loaded)) {
        logger().error(QStringLiteral("refused to merge-restore collections.json \u2014 the current list is unknown "
                                      "(unreadable or not yet loaded), so there is no merge base"));
        return QtFuture::makeReadyFuture(false);
    }
    if (!historyAlive()) {
        logger().error(
            QStringLiteral("backup restore could not adopt collections.json \u2014 history owner was torn down"));
        return QtFuture::makeReadyFuture(false);
    }
    m_restoredAdoptionInProgress = true;

    auto run = std::make_shared<RestoreRun>();
    run->restored = restored;
    run->mode = mode;
    run->promise.start();
    QFuture<bool> answer = run->promise.future();
    run->base = m_manualMembershipVersion;
    run->candidate = restoreCandidate(restored, mode);
    m_restoredAdoptionCandidate = run->candidate;

    const bool savePending = m_saveTimer.isActive() || (m_saveWrite.isValid() && !m_saveWrite.isFinished());
    cancelSaveTimer();
    if (m_persistence)
        m_persistence->saveNow(run->candidate);

    if (!m_persistence) {
        if (m_manualMembershipVersion != run->base)
            run->candidate = restoreCandidate(restored, mode);
        const QList<PassHandle> handles = adoptRestored(run->candidate);
        setLoadFailed(false);
        m_restoredAdoptionCandidate.reset();
        m_restoredAdoptionInProgress = false;
        waitForHandles(this, handles, [run] {
            run->promise.addResult(false);
            run->promise.finish();
        });
        return answer;
    }

    if (savePending && m_saveWrite.isValid() && !m_saveWrite.isFinished()) {
        whenFinished(this, m_saveWrite, [this, run](const QFuture<void>&) { verifyRestore(run); });
    } else {
        verifyRestore(run);
    }
    return answer;
}

void CollectionStore::verifyRestore(const std::shared_ptr<RestoreRun>& run)
{
    if (m_manualMembershipVersion != run->base) {
        run->base = m_manualMembershipVersion;
        run->candidate = restoreCandidate(run->restored, run->mode);
        m_restoredAdoptionCandidate = run->candidate;
        m_persistence->saveNow(run->candidate);
    }
    whenFinished(this, m_persistence->saveAndReadBack(run->candidate),
        [this, run](const QFuture<std::optional<QList<SmartCollection>>>& readingBack) {
            const auto readBack = resultOf(readingBack, std::optional<QList<SmartCollection>>());
            if (!readBack || *readBack != run->candidate) {
                finishRestore(run, false);
                return;
            }
            if (m_manualMembershipVersion == run->base) {
                finishRestore(run, true);
                return;
            }
            verifyRestore(run);
        });
}

void CollectionStore::finishRestore(const std::shared_ptr<RestoreRun>& run, bool adopted)
{
    if (!adopted) {
        m_restoredAdoptionCandidate.reset();
        m_restoredAdoptionInProgress = false;
        logger().error(QStringLiteral(
            "backup restore could not durably adopt collections.json \u2014 definitions left unchanged"));
        if (!m_loadFailed)
            scheduleSave();
        run->promise.addResult(false);
        run->promise.finish();
        return;
    }
    const QList<PassHandle> handles = adoptRestored(run->candidate);
    setLoadFailed(false);
    m_restoredAdoptionCandidate.reset();
    m_restoredAdoptionInProgress = false;
    waitForHandles(this, handles, [run] {
        run->promise.addResult(true);
        run->promise.finish();
    });
}

} // namespace tovanel
