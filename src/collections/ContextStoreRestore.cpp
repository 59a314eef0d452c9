#include "clipboard/FutureCallbacks.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/ContextsPersistence.h"
#include "history/ClipboardStore.h"
#include "platform/Log.h"

#include <QPromise>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("contexts"));
    return instance;
}

// Keeps, for each value of `keyOf`, the last context of the list with it, at that context's own position.
template<typename KeyOf> QList<AppContext> lastOfEach(const QList<AppContext>& list, KeyOf keyOf)
{
    QSet<decltype(keyOf(list.first()))> seen;
    QList<bool> kept(list.size(), false);
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const auto key = keyOf(list[i]);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept[i] = true;
    }
    QList<AppContext> result;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (kept[i])
            result.append(list[i]);
    }
    return result;
}

} // namespace

struct ContextStore::RestoreRun {
    QList<AppContext> restored;
    ImportMode mode = ImportMode::Replace;
    qint64 base = 0;
    QList<AppContext> candidate;
    QPromise<bool> promise;
};

QList<QUuid> ContextStore::prunedBindings(const QList<QUuid>& collectionIDs, const QSet<QUuid>& known)
{
    QList<QUuid> kept;
    for (const QUuid& id : collectionIDs) {
        if (known.contains(id))
            kept.append(id);
    }
    return kept;
}

QList<AppContext> ContextStore::restoreCandidate(const QList<AppContext>& restored, ImportMode mode) const
{
    QList<AppContext> base;
    if (mode == ImportMode::Replace) {
        base = restored;
    } else {
        QSet<QString> restoredApps;
        for (const AppContext& context : restored)
            restoredApps.insert(context.appBundleID);
        for (const AppContext& context : m_contexts) {
            if (!restoredApps.contains(context.appBundleID))
                base.append(context);
        }
        base.append(restored);
    }
    if (base.isEmpty())
        return base;

    // One context per application, exact ids. Then one per context id: lookups, caches and edits all go by id, so a
    // second record with the same id could never be reached on its own. The later record wins, as an upsert of that
    // context would: it is the archive's version of it in a merge.
    QList<AppContext> candidate = lastOfEach(base, [](const AppContext& c) { return c.appBundleID; });
    candidate = lastOfEach(candidate, [](const AppContext& c) { return c.id; });

    // Bindings are pruned only against a collection list that is known. An unreadable or not yet loaded one would
    // look empty and cost every restored context its bindings for good.
    const std::optional<QSet<QUuid>> known
        = m_collectionsForAsyncWork ? m_collectionsForAsyncWork->knownCollectionIDs() : std::nullopt;
    if (known) {
        for (AppContext& context : candidate)
            context.collectionIDs = prunedBindings(context.collectionIDs, *known);
    }
    return candidate;
}

void ContextStore::adoptRestored(const QList<AppContext>& candidate)
{
    const QList<AppContext> old = m_contexts;
    changeContexts([&](QList<AppContext>& list) { list = candidate; });
    QHash<QUuid, AppContext> byID;
    for (const AppContext& context : candidate)
        byID.insert(context.id, context); // the later of two with one id wins
    for (const AppContext& previous : old) {
        const auto now = byID.constFind(previous.id);
        if (now == byID.constEnd() || *now != previous)
            dropCaches(previous.id);
    }
}

QFuture<bool> ContextStore::restoreFromBackup(const QList<AppContext>& restored, ImportMode mode)
{
    if (m_restoredAdoptionInProgress)
        return QtFuture::makeReadyFuture(false);
    if (mode == ImportMode::Merge && (m_loadFailed || !m_loaded)) {
        logger().error(QStringLiteral("refused to merge-restore contexts.json \u2014 the current list is unknown "
                                      "(unreadable or not yet loaded), so there is no merge base"));
        return QtFuture::makeReadyFuture(false);
    }
    if (!storesAlive()) {
        logger().error(
            QStringLiteral("backup restore could not adopt contexts.json \u2014 dependency owner was torn down"));
        return QtFuture::makeReadyFuture(false);
    }
    m_restoredAdoptionInProgress = true;

    auto run = std::make_shared<RestoreRun>();
    run->restored = restored;
    run->mode = mode;
    run->promise.start();
    QFuture<bool> answer = run->promise.future();
    run->base = m_contextsVersion;
    run->candidate = restoreCandidate(restored, mode);
    m_restoredAdoptionCandidate = run->candidate;

    m_saveTimer.stop();
    if (m_persistence)
        m_persistence->saveNow(run->candidate);

    if (!m_persistence) {
        if (m_contextsVersion != run->base)
            run->candidate = restoreCandidate(restored, mode);
        adoptRestored(run->candidate);
        setLoadFailed(false);
        m_restoredAdoptionCandidate.reset();
        m_restoredAdoptionInProgress = false;
        run->promise.addResult(false);
        run->promise.finish();
        return answer;
    }

    // A save already handed to the executor finishes first, so the verifying write is the last one.
    if (m_saveWrite.isValid() && !m_saveWrite.isFinished())
        whenFinished(this, m_saveWrite, [this, run](const QFuture<void>&) { verifyRestore(run); });
    else
        verifyRestore(run);
    return answer;
}

void ContextStore::verifyRestore(const std::shared_ptr<RestoreRun>& run)
{
    if (m_contextsVersion != run->base) {
        run->base = m_contextsVersion;
        run->candidate = restoreCandidate(run->restored, run->mode);
        m_restoredAdoptionCandidate = run->candidate;
        m_persistence->saveNow(run->candidate);
    }
    whenFinished(this, m_persistence->saveAndReadBack(run->candidate),
        [this, run](const QFuture<std::optional<QList<AppContext>>>& readingBack) {
            const auto readBack = resultOf(readingBack, std::optional<QList<AppContext>>());
            if (!readBack || *readBack != run->candidate) {
                finishRestore(run, false);
                return;
            }
            if (m_contextsVersion == run->base) {
                finishRestore(run, true);
                return;
            }
            verifyRestore(run);
        });
}

void ContextStore::finishRestore(const std::shared_ptr<RestoreRun>& run, bool adopted)
{
    if (adopted) {
        adoptRestored(run->candidate);
        setLoadFailed(false);
    } else {
        logger().error(
            QStringLiteral("backup restore could not durably adopt contexts.json \u2014 definitions left unchanged"));
    }
    m_restoredAdoptionCandidate.reset();
    m_restoredAdoptionInProgress = false;
    if (!adopted && !m_loadFailed)
        scheduleSave();
    run->promise.addResult(adopted);
    run->promise.finish();
}

} // namespace tovanel
