/*
 * Keeps a list of ids, most recent first, and derives from it the display order and a frozen order
 * for cycling. Each change of the list ends in bumpVersion, and that version together with the
 * caller's list version is the key of the single cached order. Freezing stores ids only, so the
 * ring looks up the current record for each id and shows later edits in the old order.
 */
#include "collections/CollectionRecency.h"

#include <QHash>

#include <algorithm>

namespace tovanel {

CollectionRecency::CollectionRecency(std::function<void()> recentIDsChanged, std::function<void()> versionChanged)
    : m_recentIDsChanged(std::move(recentIDsChanged))
    , m_versionChanged(std::move(versionChanged))
{ }

void CollectionRecency::bumpVersion()
{
    ++m_version;
    m_versionChanged();
}

void CollectionRecency::touch(const QUuid& id)
{
    // Removing first keeps an id from standing twice: touching B in A, B, C gives B, A, C. The
    // callback also runs between the two writes, so a listener can briefly see the list without
    // the id.
    m_recentIDs.removeAll(id);
    m_recentIDsChanged();
    m_recentIDs.prepend(id);
    m_recentIDsChanged();
    bumpVersion();
}

void CollectionRecency::forget(const QUuid& id)
{
    m_recentIDs.removeAll(id);
    m_recentIDsChanged();
    bumpVersion();
}

void CollectionRecency::retainOnly(const QSet<QUuid>& present)
{
    m_recentIDs.removeIf([&](const QUuid& id) { return !present.contains(id); });
    m_recentIDsChanged();
    bumpVersion();
}

QList<SmartCollection> CollectionRecency::order(const QList<SmartCollection>& collections, qint64 listVersion)
{
    if (m_orderCache && m_orderCache->recency == m_version && m_orderCache->list == listVersion)
        return m_orderCache->collections;

    QHash<QUuid, qsizetype> rank;
    for (qsizetype i = 0; i < m_recentIDs.size(); ++i) {
        if (!rank.contains(m_recentIDs[i]))
            rank.insert(m_recentIDs[i], i);
    }
    QList<std::pair<qsizetype, const SmartCollection*>> pairs;
    pairs.reserve(collections.size());
    // The pointers refer into the caller's list, which must stay unchanged until the records are
    // copied out below.
    for (qsizetype i = 0; i < collections.size(); ++i)
        pairs.append({i, &collections[i]});
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        const auto rankA = rank.constFind(a.second->id);
        const auto rankB = rank.constFind(b.second->id);
        const bool hasA = rankA != rank.constEnd();
        const bool hasB = rankB != rank.constEnd();
        // With B used last and A before it, the stored order A, C, B, D becomes B, A, C, D.
        if (hasA && hasB)
            return *rankA < *rankB;
        if (hasA != hasB)
            return hasA;
        return a.first < b.first;
    });
    QList<SmartCollection> ordered;
    ordered.reserve(pairs.size());
    for (const auto& pair : pairs)
        ordered.append(*pair.second);
    m_orderCache = Order {m_version, listVersion, ordered};
    ++m_sortPasses;
    return ordered;
}

QList<SmartCollection> CollectionRecency::manualOrder(const QList<SmartCollection>& collections, qint64 listVersion)
{
    QList<SmartCollection> manual;
    for (const SmartCollection& collection : order(collections, listVersion)) {
        if (collection.kind == CollectionKind::manual)
            manual.append(collection);
    }
    return manual;
}

void CollectionRecency::freezeRing(const QList<SmartCollection>& collections, qint64 listVersion)
{
    QList<QUuid> ids;
    for (const SmartCollection& collection : order(collections, listVersion))
        ids.append(collection.id);
    m_frozenRingIDs = ids;
}

QList<SmartCollection> CollectionRecency::ring(const QList<SmartCollection>& collections) const
{
    if (!m_frozenRingIDs)
        return collections;
    QHash<QUuid, const SmartCollection*> byID;
    for (const SmartCollection& collection : collections) {
        if (!byID.contains(collection.id))
            byID.insert(collection.id, &collection);
    }
    QList<SmartCollection> ring;
    // An id whose collection is gone finds nothing and is skipped, so the ring can be shorter than
    // the frozen list.
    for (const QUuid& id : *m_frozenRingIDs) {
        if (const auto found = byID.constFind(id); found != byID.constEnd())
            ring.append(**found);
    }
    return ring;
}

} // namespace tovanel
