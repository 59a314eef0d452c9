/*
 * Keeps the recently-used order and the cycle ring drawn from it. Touching an identifier moves it
 * to the front and bumps the recency version, which makes the cached order stale, so the next
 * request sorts again. Freezing stores only identifiers, so later touches leave the ring's order
 * alone while its collections are still read from the current list.
 */
#include "collections/CollectionStore.h"

#include <algorithm>

namespace tovanel {

void CollectionStore::touchRecent(const QUuid& id)
{
    m_recentIDs.removeAll(id);
    Q_EMIT recentIDsChanged();
    m_recentIDs.prepend(id);
    Q_EMIT recentIDsChanged();
    bumpRecencyVersion();
}

QList<SmartCollection> CollectionStore::collectionsInRecencyOrder()
{
    // Both versions must match, because the cache holds whole collections: an edit makes the
    // copies stale even when nobody touched the order.
    if (m_recencyOrderCache && m_recencyOrderCache->recency == m_recencyVersion
        && m_recencyOrderCache->membership == m_manualMembershipVersion)
        return m_recencyOrderCache->order;

    QHash<QUuid, qsizetype> rank;
    for (qsizetype i = 0; i < m_recentIDs.size(); ++i) {
        if (!rank.contains(m_recentIDs[i]))
            rank.insert(m_recentIDs[i], i);
    }
    QList<std::pair<qsizetype, const SmartCollection*>> pairs;
    pairs.reserve(m_collections.size());
    for (qsizetype i = 0; i < m_collections.size(); ++i)
        pairs.append({i, &m_collections[i]});
    // Touched collections come first by rank, the others follow in list order. With A, B, C, D
    // listed and C, A recent, the result is C, A, B, D.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        const auto rankA = rank.constFind(a.second->id);
        const auto rankB = rank.constFind(b.second->id);
        const bool hasA = rankA != rank.constEnd();
        const bool hasB = rankB != rank.constEnd();
        if (hasA && hasB)
            return *rankA < *rankB;
        if (hasA != hasB)
            return hasA;
        return a.first < b.first;
    });
    QList<SmartCollection> order;
    order.reserve(pairs.size());
    for (const auto& pair : pairs)
        order.append(*pair.second);
    m_recencyOrderCache = RecencyOrder {m_recencyVersion, m_manualMembershipVersion, order};
    ++m_recencySortPasses;
    return order;
}

QList<SmartCollection> CollectionStore::manualCollectionsInRecencyOrder()
{
    QList<SmartCollection> manual;
    for (const SmartCollection& collection : collectionsInRecencyOrder()) {
        if (collection.kind == CollectionKind::manual)
            manual.append(collection);
    }
    return manual;
}

void CollectionStore::freezeCycleRing()
{
    QList<QUuid> ids;
    for (const SmartCollection& collection : collectionsInRecencyOrder())
        ids.append(collection.id);
    m_frozenRingIDs = ids;
}

QList<SmartCollection> CollectionStore::cycleRing() const
{
    // Before the first freeze the ring is the plain list; a ring frozen while there were no
    // collections is empty instead.
    if (!m_frozenRingIDs)
        return m_collections;
    QHash<QUuid, const SmartCollection*> byID;
    for (const SmartCollection& collection : m_collections) {
        if (!byID.contains(collection.id))
            byID.insert(collection.id, &collection);
    }
    QList<SmartCollection> ring;
    // A collection deleted since the freeze drops out here, and one added since stays absent until
    // the next freeze.
    for (const QUuid& id : *m_frozenRingIDs) {
        if (const auto found = byID.constFind(id); found != byID.constEnd())
            ring.append(**found);
    }
    return ring;
}

} // namespace tovanel
