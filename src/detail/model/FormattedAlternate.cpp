/*
 * Finds the re-indented JSON of an item's text along two paths split by size. Short texts are
 * formatted on the spot through the caller's one-slot cache; long ones are only looked up in a
 * process-wide store that runDeferredFormat fills. That function does the formatting on the pool
 * and posts the result back to the main thread, where the store is read and written without a
 * lock. Stamps tie each stored result to one version of an item.
 */
#include "detail/model/FormattedAlternate.h"

#include "history/JSONReformatter.h"
#include "history/TextFolding.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

namespace tovanel {

namespace {

// Whether an item's text is formatted while the view is built: at most 65,536 bytes in UTF-8. A text longer than
// that in UTF-16 units is longer in UTF-8 too, so only a short text is measured, and none is widened for it.
bool formatsWhileBuilding(const CompactText& text)
{
    return text.size() <= kSynchronousAlternateLimit && HistorySearch::utf8Length(text) <= kSynchronousAlternateLimit;
}

// A cheap test of the first character that is not white space, so a long text of prose never goes
// to the pool. "  [1]" passes, "hello" does not, and an empty or blank text gives false.
bool mayStartJSON(const CompactText& text)
{
    return text.visit([](auto characters) {
        for (qsizetype i = 0; i < characters.size(); ++i) {
            const QChar c = characters[i];
            if (c.isSpace())
                continue;
            return c == u'{' || c == u'[';
        }
        return false;
    });
}

// `order` holds the keys of `slots`, oldest insertion first; both must change together or eviction
// removes the wrong item.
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
    // A text equal to its own formatted form gets none, since the second view would show the same
    // thing.
    if (!formatted || *formatted == text)
        return std::nullopt;
    return formatted;
}

std::optional<QString> FormattedAlternateCache::value(ClipboardContentType kind, const QUuid& id, const QString& text)
{
    // Whether the slot is filled is told by the key fields, not by the value, so a text without an
    // alternate is remembered too and not parsed again.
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
    if (formatsWhileBuilding(entry.text))
        return cache.value(entry.kind, entry.id, entry.text);
    return FormattedAlternateStore::lookup(entry).alternate;
}

FormattedAlternateStore::Stamp FormattedAlternateStore::Stamp::of(const ClipboardEntry& entry)
{
    return {entry.text.size(), editTime(entry), entry.kind};
}

FormattedAlternateStore::LookupResult FormattedAlternateStore::lookup(const ClipboardEntry& entry)
{
    const auto& slots = storeState().slots;
    const auto found = slots.constFind(entry.id);
    // A slot with another stamp counts as no slot. It stays in place until a new result replaces
    // it or it is evicted.
    if (found == slots.constEnd() || !(found->stamp == Stamp::of(entry)))
        return {};
    if (!found->alternate)
        return {Outcome::usableWithoutAlternate, std::nullopt};
    return {Outcome::usableWithAlternate, found->alternate};
}

// True only when a slot exists for another version of the item; an item without a slot is not
// stale.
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
    // Only a new id can evict. With eight ids held, a ninth drops the first in `order`; storing
    // again for a held id replaces its slot but keeps its place in the queue.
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
    return {entry.id, editTime(entry), entry.text.size()};
}

void runDeferredFormat(
    const ClipboardEntry& entry, const CancellationToken& cancellation, std::function<void(bool)> finished)
{
    if (formatsWhileBuilding(entry.text))
        return;
    if (FormattedAlternateStore::lookup(entry).outcome != FormattedAlternateStore::Outcome::noUsableSlot)
        return;
    if (!mayStartJSON(entry.text)) {
        // Storing the absence makes the next lookup return usableWithoutAlternate, so the check
        // above ends later runs for this version early.
        FormattedAlternateStore::store(std::nullopt, entry);
        return;
    }
    // Copied out because the job may run after this call has returned, when the `entry` reference
    // may be gone. The stamp is taken now, so if the item is edited meanwhile, the result is filed
    // under the old version and a lookup for the new one misses it.
    const QUuid id = entry.id;
    const auto stamp = FormattedAlternateStore::Stamp::of(entry);
    const auto kind = entry.kind;
    // The compact text goes to the pool as it is (its buffer is shared): a long text is widened there, not here.
    const CompactText text = entry.text;
    ConcurrentPool::shared().post(
        Priority::UserInitiated, [id, stamp, kind, text, cancellation, finished = std::move(finished)]() mutable {
            auto alternate = formattedAlternateText(kind, text.toString());
            postToMain([id, stamp, alternate = std::move(alternate), cancellation, finished = std::move(finished)] {
                const auto& slots = storeState().slots;
                const auto found = slots.constFind(id);
                const bool slotIsNewer = found != slots.constEnd() && !(found->stamp == stamp);
                // A cancelled run still stores its finished work, unless the slot already holds a
                // result with a different stamp, which it must not overwrite. After such a store
                // `finished` is called with false.
                if (cancellation.isCancelled() && slotIsNewer)
                    return;
                FormattedAlternateStore::store(alternate, id, stamp);
                if (finished)
                    finished(alternate.has_value() && !cancellation.isCancelled());
            });
        });
}

} // namespace tovanel
