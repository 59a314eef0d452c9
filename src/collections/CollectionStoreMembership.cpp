/*
 * Reads and edits the member lists of manual collections; smart collections and unknown ids are
 * left untouched. Each edit is refused during a restore, finds the collection, changes the list
 * through changeCollections, and only if something really changed drops the cache key, schedules a
 * save and refreshes the results. The union of all manual members is kept in a cache tied to a
 * version number.
 */
#include "collections/CollectionStore.h"

namespace tovanel {

bool CollectionStore::isManualMember(const QUuid& clipID, const QUuid& collectionID) const
{
    const qsizetype index = indexOf(collectionID);
    // The index is tested first, as a negative one must not reach the list access beside it.
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return false;
    return m_collections[index].members.contains(clipID);
}

void CollectionStore::setMembership(bool member, const QUuid& clipID, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("setMembership")))
        return;
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return;
    if (member) {
        // Returning here keeps the member list free of duplicates and spares a save and a refresh.
        if (m_collections[index].members.contains(clipID))
            return;
        changeCollections([&](QList<SmartCollection>& list) { list[index].members.append(clipID); });
    } else {
        const qsizetype before = m_collections[index].members.size();
        changeCollections([&](QList<SmartCollection>& list) { list[index].members.removeAll(clipID); });
        // An equal size means the clip was not a member, so there is nothing to save or refresh.
        if (m_collections[index].members.size() == before)
            return;
    }
    // Without its key the collection no longer counts as fresh, so the refresh below cannot return
    // early on the old result.
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    refreshResults(collectionID, Priority::UserInitiated);
}

QList<QUuid> CollectionStore::addMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("addMembers")))
        return {};
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return {};
    QList<QUuid> members = m_collections[index].members;
    // The set answers membership quickly and also catches repeats within clipIDs. Members [A] with
    // clipIDs [A, B, B] give members [A, B] and a returned list of [B].
    QSet<QUuid> present(members.cbegin(), members.cend());
    QList<QUuid> added;
    for (const QUuid& clipID : clipIDs) {
        if (present.contains(clipID))
            continue;
        present.insert(clipID);
        members.append(clipID);
        added.append(clipID);
    }
    if (added.isEmpty())
        return added;
    // The list is moved out, so the lambda may run only once and members must not be read
    // afterwards.
    changeCollections([&](QList<SmartCollection>& list) { list[index].members = std::move(members); });
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    refreshResults(collectionID, Priority::UserInitiated);
    return added;
}

void CollectionStore::removeMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("removeMembers")))
        return;
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return;
    const QSet<QUuid> removed(clipIDs.cbegin(), clipIDs.cend());
    const qsizetype before = m_collections[index].members.size();
    changeCollections([&](QList<SmartCollection>& list) {
        // Removing [B, X] from [A, B, C] leaves [A, C]; the size falls from 3 to 2, so the change
        // is saved. Removing [X] alone leaves 3 and stops below.
        list[index].members.removeIf([&](const QUuid& member) { return removed.contains(member); });
    });
    if (m_collections[index].members.size() == before)
        return;
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    refreshResults(collectionID, Priority::UserInitiated);
}

QSet<QUuid> CollectionStore::manualKeepSet()
{
    // The cached set is reused for as long as the version stands still, so a change of members
    // that left m_manualMembershipVersion alone would go unnoticed here.
    if (m_manualKeepSetCache && m_manualKeepSetCache->version == m_manualMembershipVersion)
        return m_manualKeepSetCache->set;
    QSet<QUuid> set;
    for (const SmartCollection& collection : std::as_const(m_collections)) {
        if (collection.kind != CollectionKind::manual)
            continue;
        for (const QUuid& member : collection.members)
            set.insert(member);
    }
    m_manualKeepSetCache = KeepSet {m_manualMembershipVersion, set};
    return set;
}

} // namespace tovanel
