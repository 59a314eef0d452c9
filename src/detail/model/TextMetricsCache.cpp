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

// The counts of a pure-ASCII text in one tight pass: every unit is a character except that "\r\n" is one, the line
// breaks are LF, VT, FF and CR, and words are separated by spaces, tabs and line breaks, as the item counts them.
TextMetrics asciiMetrics(QStringView text)
{
    TextMetrics metrics;
    bool inWord = false;
    bool inLine = false;
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        ++metrics.characters;
        if (unit >= u'\n' && unit <= u'\r') {
            if (unit == u'\r' && i + 1 < size && units[i + 1] == u'\n')
                ++i;
            inWord = false;
            inLine = false;
            continue;
        }
        if (unit == u' ' || unit == u'\t') {
            inWord = false;
        } else if (!inWord) {
            ++metrics.words;
            inWord = true;
        }
        if (!inLine) {
            ++metrics.lines;
            inLine = true;
        }
    }
    return metrics;
}

} // namespace

TextMetrics countTextMetrics(const ClipboardEntry& entry)
{
    if (HistorySearch::isASCII(entry.text))
        return asciiMetrics(entry.text);
    return entry.textMetrics();
}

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
    const TextMetrics counted = countTextMetrics(entry);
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
