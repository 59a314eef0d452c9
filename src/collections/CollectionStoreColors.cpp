/*
 * Finds the colours of the collections that hold a clip by building one map for the whole list on
 * the first call, then looking clips up in it while the cache stays filled.
 */
#include "collections/CollectionStore.h"

namespace tovanel {

QList<std::optional<QString>> CollectionStore::membershipColors(const QUuid& clipID)
{
    if (!m_membershipColorCache) {
        QHash<QUuid, QList<std::optional<QString>>> map;
        for (const SmartCollection& collection : std::as_const(m_collections)) {
            if (collection.kind == CollectionKind::manual) {
                // An uncoloured manual collection still adds an empty entry: listed before a red
                // smart one, it gives a shared clip {empty, red}.
                for (const QUuid& member : collection.members)
                    map[member].append(collection.colorID);
            } else if (collection.colorID) {
                const auto published = m_results.constFind(collection.id);
                if (published == m_results.constEnd())
                    continue;
                for (const ClipboardEntry& entry : *published)
                    map[entry.id].append(collection.colorID);
            }
        }
        m_membershipColorCache = std::move(map);
        ++m_projectionRebuilds;
    }
    return m_membershipColorCache->value(clipID);
}

} // namespace tovanel
