/*
 * Works out the list a restore would give and installs such a list in the store. restoreCandidate
 * only computes and changes nothing; adoptRestored replaces the list, clears everything derived
 * from the old one and then starts fresh passes. restoreFromBackup hands the request to m_sync
 * together with whether the history is alive at that moment.
 */
#include "collections/CollectionStore.h"
#include "collections/DefinitionsSync.h"

namespace tovanel {

namespace {

// Lookups by id take the first match, so a list carrying one id twice would hide one of them for good: the later
// record wins, at its own position.
QList<SmartCollection> withoutDuplicateIDs(const QList<SmartCollection>& list)
{
    QSet<QUuid> seen;
    QList<SmartCollection> kept;
    // Walking from the end and prepending keeps the order: [A1, B, A2] with A1 and A2 sharing an
    // id becomes [B, A2].
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (seen.contains(list[i].id))
            continue;
        seen.insert(list[i].id);
        kept.prepend(list[i]);
    }
    return kept;
}

} // namespace

QList<SmartCollection> CollectionStore::restoreCandidate(
    const QList<SmartCollection>& restoredList, ImportMode mode) const
{
    const QList<SmartCollection> restored = withoutDuplicateIDs(restoredList);
    if (mode == ImportMode::Replace)
        return restored;
    QList<SmartCollection> merged = m_collections;
    QHash<QUuid, qsizetype> index;
    for (qsizetype i = 0; i < merged.size(); ++i) {
        // The first position wins, in step with lookups by id.
        if (!index.contains(merged[i].id))
            index.insert(merged[i].id, i);
    }
    for (const SmartCollection& incoming : restored) {
        const auto position = index.constFind(incoming.id);
        if (position == index.constEnd()) {
            // The new position need not be indexed, because the restored list holds each id once.
            merged.append(incoming);
            continue;
        }
        SmartCollection& current = merged[*position];
        // If either side is smart, the current record stays as it is and the incoming one is
        // dropped.
        if (current.kind != CollectionKind::manual || incoming.kind != CollectionKind::manual)
            continue;
        // Only members are merged, existing ones first: [A, B] with [B, C] gives [A, B, C]. The
        // other fields of the current record stay.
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
    m_passes.stopAll();
    Q_EMIT computingChanged();
    m_compiledRules.clear();
    m_cacheKeys.clear();
    m_results.clear();
    Q_EMIT resultsChanged();
    // With no token left to compare, a late landing is still turned away if its rule or members
    // differ from the current ones.
    m_publishedToken.clear();
    m_indeterminateSkipVersion.clear();
    m_deferredRefresh.clear();
    // A mark left behind would make warmManualResults skip a collection whose key has not changed.
    m_manualWarmKeys.clear();
    QSet<QUuid> present;
    for (const SmartCollection& collection : std::as_const(m_collections))
        present.insert(collection.id);
    m_recency.retainOnly(present);
    bumpResultsVersion();
    // This comes after the clearing, since a remaining key could make an old result look fresh and
    // skip its pass.
    refreshStaleResults(Priority::Utility);
    // Read after the refresh, so that passes it has just started can be included.
    return m_passes.handles();
}

QFuture<bool> CollectionStore::restoreFromBackup(const QList<SmartCollection>& restored, ImportMode mode)
{
    return m_sync->restore(restored, mode, historyAlive(), QStringLiteral("history"));
}

} // namespace tovanel
