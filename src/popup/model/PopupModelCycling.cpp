// Stepping through the collections with the keyboard, in the order frozen when the popup was shown.

#include "collections/CollectionStore.h"
#include "popup/model/PopupModel.h"

#include <algorithm>

namespace tovanel {

void PopupModel::cycleCollection(qint64 step)
{
    assertMainThread();
    if (!m_collections)
        return;
    const QList<SmartCollection> ring = m_collections->cycleRing();
    if (ring.isEmpty())
        return;
    qint64 current = -1;
    if (m_activeCollectionID) {
        const auto found = std::find_if(ring.cbegin(), ring.cend(),
            [this](const SmartCollection& collection) { return collection.id == *m_activeCollectionID; });
        if (found != ring.cend())
            current = found - ring.cbegin();
    }
    // No wrap-around: a step past either end stops there, so holding the key never jumps to the other end.
    const qint64 target = std::clamp(current + step, qint64(-1), qint64(ring.size() - 1));
    if (target == current)
        return;
    if (target == -1) {
        if (m_sourceScope)
            clearActiveCollection();
        else
            resetNarrowing();
        return;
    }
    // Records no use: the recency order, and the ring frozen from it, stay put while the user steps.
    const QUuid id = ring.at(target).id;
    setActiveCollectionID(id);
    m_collections->refreshResults(id, Priority::UserInitiated);
    resetSelectionToFirst();
}

} // namespace tovanel
