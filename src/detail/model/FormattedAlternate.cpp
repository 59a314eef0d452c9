#include "detail/model/FormattedAlternate.h"

#include "history/JSONReformatter.h"
#include "history/TextFolding.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

namespace tovanel {

namespace {

// Shorter texts are counted faster than compared.
constexpr qsizetype kMemoizedLengthFrom = 4096;

// The stamps and the size limit read the whole text's UTF-8 length several times for each look at the same item (a
// find step in a megabyte text asked for it a dozen times): the last text's length is kept with the text itself, so
// its buffer cannot be freed and reused by another text while it is the key.
qsizetype utf8Length(const QString& text)
{
    struct Last {
        QString text;
        qsizetype bytes = 0;
    };
    thread_local Last last;
    if (text.isSharedWith(last.text) && text.constData() == last.text.constData() && text.size() == last.text.size())
        return last.bytes;
    const qsizetype bytes = HistorySearch::utf8Length(text);
    if (text.size() >= kMemoizedLengthFrom)
        last = Last {text, bytes};
    return bytes;
}

bool mayStartJSON(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        return c == u'{' || c == u'[';
    }
    return false;
}

struct StoreState {
    QHash<QUuid, FormattedAlternateStore::Slot> slots;
    QList<QUuid> order;
};

StoreState& storeState()
{
    static StoreState state;
    return state;
}

std::optional<Timestamp> editTime(const ClipboardEntry& entry)
{
    return entry.editedAt ? std::optional<Timestamp>(*entry.editedAt) : std::nullopt;
}

} // namespace

std::optional<QString> formattedAlternateText(ClipboardContentType kind, const QString& text)
{
    if (kind != ClipboardContentType::Text && kind != ClipboardContentType::Code)
        return std::nullopt;
    auto formatted = prettyPrintedJSON(text);
    if (!formatted || *formatted == text)
        return std::nullopt;
    return formatted;
}

std::optional<QString> FormattedAlternateCache::value(ClipboardContentType kind, const QUuid& id, const QString& text)
{
    if (m_cachedID == id && m_cachedText && *m_cachedText == text && m_cachedKind == kind)
        return m_cachedValue;
    ++m_computeCount;
    m_cachedValue = formattedAlternateText(kind, text);
    m_cachedID = id;
    m_cachedText = text;
    m_cachedKind = kind;
    return m_cachedValue;
}

std::optional<QString> formattedAlternate(const ClipboardEntry& entry, FormattedAlternateCache& cache)
{
    if (utf8Length(entry.text) <= kSynchronousAlternateLimit)
        return cache.value(entry.kind, entry.id, entry.text);
    return FormattedAlternateStore::lookup(entry).alternate;
}

FormattedAlternateStore::Stamp FormattedAlternateStore::Stamp::of(const ClipboardEntry& entry)
{
    return {utf8Length(entry.text), editTime(entry), entry.kind};
}

FormattedAlternateStore::LookupResult FormattedAlternateStore::lookup(const ClipboardEntry& entry)
{
    const auto& slots = storeState().slots;
    const auto found = slots.constFind(entry.id);
    if (found == slots.constEnd() || !(found->stamp == Stamp::of(entry)))
        return {};
    if (!found->alternate)
        return {Outcome::usableWithoutAlternate, std::nullopt};
    return {Outcome::usableWithAlternate, found->alternate};
}

bool FormattedAlternateStore::isStale(const ClipboardEntry& entry)
{
    const auto& slots = storeState().slots;
    const auto found = slots.constFind(entry.id);
    return found != slots.constEnd() && !(found->stamp == Stamp::of(entry));
}

void FormattedAlternateStore::store(const std::optional<QString>& alternate, const ClipboardEntry& entry)
{
    store(alternate, entry.id, Stamp::of(entry));
}

void FormattedAlternateStore::store(const std::optional<QString>& alternate, const QUuid& id, const Stamp& stamp)
{
    auto& state = storeState();
    if (!state.slots.contains(id)) {
        if (state.order.size() > kCapacity - 1)
            state.slots.remove(state.order.takeFirst());
        state.order.append(id);
    }
    state.slots.insert(id, Slot {stamp, alternate});
}

QList<QUuid> FormattedAlternateStore::orderForTesting()
{
    return storeState().order;
}

void FormattedAlternateStore::resetForTesting()
{
    storeState() = {};
}

DeferredFormatKey DeferredFormatKey::of(const ClipboardEntry& entry)
{
    return {entry.id, editTime(entry), utf8Length(entry.text)};
}

void runDeferredFormat(
    const ClipboardEntry& entry, const CancellationToken& cancellation, std::function<void(bool)> finished)
{
    if (utf8Length(entry.text) <= kSynchronousAlternateLimit)
        return;
    if (FormattedAlternateStore::lookup(entry).outcome != FormattedAlternateStore::Outcome::noUsableSlot)
        return;
    if (!mayStartJSON(entry.text)) {
        FormattedAlternateStore::store(std::nullopt, entry);
        return;
    }
    const QUuid id = entry.id;
    const auto stamp = FormattedAlternateStore::Stamp::of(entry);
    const auto kind = entry.kind;
    const QString text = entry.text;
    ConcurrentPool::shared().post(
        Priority::UserInitiated, [id, stamp, kind, text, cancellation, finished = std::move(finished)]() mutable {
            auto alternate = formattedAlternateText(kind, text);
            postToMain([id, stamp, alternate = std::move(alternate), cancellation, finished = std::move(finished)] {
                const auto& slots = storeState().slots;
                const auto found = slots.constFind(id);
                const bool slotIsNewer = found != slots.constEnd() && !(found->stamp == stamp);
                if (cancellation.isCancelled() && slotIsNewer)
                    return;
                FormattedAlternateStore::store(alternate, id, stamp);
                if (finished)
                    finished(alternate.has_value() && !cancellation.isCancelled());
            });
        });
}

} // namespace tovanel
