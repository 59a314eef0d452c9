#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

namespace tovanel {

// Which paste owns the snapshot of the pasteboard taken before it wrote. Each paste that reaches its write with the
// permission to post strokes begins once and advances the generation; only the paste whose generation is still the
// newest settles the snapshot, so an older paste never writes back over a newer one. Main thread only.
template<typename Item> struct PasteRestoreLedger {
    qint64 generation = 0;
    // The snapshot the newest paste means to put back; absent when no restore is outstanding.
    std::optional<QList<Item>> pending;

    // Advances the generation and answers it with the items to put back: a snapshot an earlier paste still holds
    // is reused, and only without one is the producer asked (its empty answer leaves `pending` as it was).
    std::pair<qint64, QList<Item>> begin(const std::function<QList<Item>()>& produceSnapshot)
    {
        ++generation;
        QList<Item> items = pending ? *pending : produceSnapshot();
        if (!items.isEmpty()) {
            pending = items;
        }
        return {generation, items};
    }

    // The paste of this generation has settled its snapshot (restored, dropped or refused), when it is the newest.
    bool settle(qint64 tokenGeneration)
    {
        if (generation != tokenGeneration) {
            return false;
        }
        pending.reset();
        return true;
    }
};

// The restore's static half: the paste was still the newest, and its stroke was sent. (The pasteboard must also not
// have changed since the write.)
inline bool shouldRestore(bool generationMatched, bool strokeSent)
{
    return generationMatched && strokeSent;
}

} // namespace tovanel
