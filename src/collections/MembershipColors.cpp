/*
 * Answers from a map of all items built on the first call; until drop() is called, later calls
 * ignore the collections and results passed in.
 */
#include "collections/MembershipColors.h"

namespace tovanel {

QList<std::optional<QString>> MembershipColors::of(
    const QUuid& clipID, const QList<SmartCollection>& collections, const QHash<QUuid, QList<ClipboardEntry>>& results)
{
    if (!m_map) {
        QHash<QUuid, QList<std::optional<QString>>> map;
        for (const SmartCollection& collection : collections) {
            if (collection.kind == CollectionKind::manual) {
                for (const QUuid& member : collection.members)
                    map[member].append(collection.colorID);
            } else if (collection.colorID) {
                const auto published = results.constFind(collection.id);
                // A collection without published results adds nothing, and its items appear only
                // in a map built after a drop.
                if (published == results.constEnd())
                    continue;
                for (const ClipboardEntry& entry : *published)
                    map[entry.id].append(collection.colorID);
            }
        }
        m_map = std::move(map);
        ++m_rebuilds;
    }
    // An item in no mapped collection gets an empty list.
    return m_map->value(clipID);
}

} // namespace tovanel
