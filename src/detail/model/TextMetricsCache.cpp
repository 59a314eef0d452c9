#include "detail/model/TextMetricsCache.h"

#include "history/TextFolding.h"

#include <QHash>

#include <mutex>

namespace tovanel {

namespace {

struct Slot {
    TextMetricsCache::Stamp stamp;
    TextMetrics metrics;
};

struct State {
    std::mutex lock;
    QHash<QUuid, Slot> cache;
    QList<QUuid> order;
};

State& state()
{
    static State instance;
    return instance;
}

TextMetricsCache::Stamp stampOf(const ClipboardEntry& entry)
{
    return {HistorySearch::utf8Length(entry.text),
        entry.editedAt ? std::optional<Timestamp>(*entry.editedAt) : std::nullopt};
}

} // namespace

TextMetrics TextMetricsCache::metrics(const ClipboardEntry& entry)
{
    const Stamp stamp = stampOf(entry);
    auto& shared = state();
    {
        std::lock_guard guard(shared.lock);
        const auto found = shared.cache.constFind(entry.id);
        if (found != shared.cache.constEnd() && found->stamp == stamp)
            return found->metrics;
    }
    const TextMetrics counted = entry.textMetrics();
    std::lock_guard guard(shared.lock);
    if (!shared.cache.contains(entry.id)) {
        if (shared.order.size() > kCapacity - 1)
            shared.cache.remove(shared.order.takeFirst());
        shared.order.append(entry.id);
    }
    shared.cache.insert(entry.id, Slot {stamp, counted});
    return counted;
}

QList<QUuid> TextMetricsCache::orderForTesting()
{
    std::lock_guard guard(state().lock);
    return state().order;
}

void TextMetricsCache::resetForTesting()
{
    std::lock_guard guard(state().lock);
    state().cache.clear();
    state().order.clear();
}

} // namespace tovanel
