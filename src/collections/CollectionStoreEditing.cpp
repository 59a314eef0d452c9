/*
 * Applies the user's edits to the list of collections. Each edit is refused while a restore is in
 * flight; otherwise it changes the list through changeCollections, which moves the membership
 * counters, and then schedules a save. Adding, updating and recolouring end by asking for fresh
 * results, which are computed only for a coloured smart collection.
 */
#include "collections/CollectionStore.h"
#include "collections/DefinitionsSync.h"
#include "history/ClipboardStore.h"

namespace tovanel {

void CollectionStore::add(const SmartCollection& collection)
{
    if (refusedDuringRestore(QStringLiteral("add")))
        return;
    changeCollections([&](QList<SmartCollection>& list) { list.append(collection); });
    scheduleSave();
    refreshColoredSmartResults(collection.id);
}

void CollectionStore::update(const SmartCollection& collection)
{
    if (refusedDuringRestore(QStringLiteral("update")))
        return;
    const qsizetype index = indexOf(collection.id);
    if (index < 0)
        return;
    changeCollections([&](QList<SmartCollection>& list) { list[index] = collection; });
    // The edited rule may be decidable where the old one was not, so this mark goes before the
    // refresh below, which would otherwise stop at it.
    m_indeterminateSkipVersion.remove(collection.id);
    scheduleSave();
    refreshColoredSmartResults(collection.id);
}

void CollectionStore::setColor(const QUuid& id, const std::optional<QString>& colorID)
{
    if (refusedDuringRestore(QStringLiteral("setColor")))
        return;
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // Setting the same colour again ends here, with no signal, save or refresh.
    if (m_collections[index].colorID == colorID)
        return;
    changeCollections([&](QList<SmartCollection>& list) { list[index].colorID = colorID; });
    bumpResultsVersion();
    scheduleSave();
    refreshColoredSmartResults(id);
}

void CollectionStore::deleteCollection(const QUuid& id)
{
    if (refusedDuringRestore(QStringLiteral("delete")))
        return;
    // Noted even when the identifier is not in the list, so a load still under way does not bring
    // the collection back from the file.
    m_sync->noteDeleted(id);
    changeCollections([&](QList<SmartCollection>& list) {
        list.removeIf([&](const SmartCollection& collection) { return collection.id == id; });
    });
    m_compiledRules.remove(id);
    m_cacheKeys.remove(id);
    m_publishedToken.remove(id);
    m_results.remove(id);
    Q_EMIT resultsChanged();
    m_timedOut.remove(id);
    Q_EMIT timedOutChanged();
    m_indeterminateSkipVersion.remove(id);
    m_deferredRefresh.remove(id);
    m_manualWarmKeys.remove(id);
    m_passes.stop(id);
    Q_EMIT computingChanged();
    m_recency.forget(id);
    bumpResultsVersion();
    scheduleSave();
}

void CollectionStore::gcStaleMembers(const QSet<QUuid>& validClipIDs)
{
    if (refusedDuringRestore(QStringLiteral("gcStaleMembers")))
        return;
    bool changed = false;
    for (qsizetype i = 0; i < m_collections.size(); ++i) {
        if (m_collections[i].kind != CollectionKind::manual)
            continue;
        const qsizetype before = m_collections[i].members.size();
        changeCollections([&](QList<SmartCollection>& list) {
            list[i].members.removeIf([&](const QUuid& member) { return !validClipIDs.contains(member); });
        });
        // Only a shrunken member list calls for a save, though the counters move for every manual
        // collection visited.
        if (m_collections[i].members.size() != before)
            changed = true;
    }
    if (changed)
        scheduleSave();
}

void CollectionStore::refreshColoredSmartResults(const QUuid& id)
{
    if (!historyAlive())
        return;
    const auto found = collection(id);
    if (!found || found->kind != CollectionKind::smart || !found->colorID)
        return;
    if (isResultFresh(id))
        return;
    // Retrying an undecided rule against the same history would gain nothing, so the refresh waits
    // for a new history version or an edit of the collection.
    if (undecidedAtThisVersion(id))
        return;
    refreshResults(id, Priority::Utility);
}

} // namespace tovanel
