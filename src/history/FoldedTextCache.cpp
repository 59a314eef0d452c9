/*
 * Remembers the folded forms of entries' searchable text so that repeated searches need not fold
 * it again. A request goes through foldedField to the shared cache: a slot whose stamp fits the
 * entry answers under the shared lock, while a miss folds outside the lock and offers the new slot
 * to admit. The stamp tells whether a slot still fits its entry; the ticket tells whether a new
 * slot may still be stored. Admission also does the upkeep, evicting old slots and trimming the
 * queue and the tickets.
 */
#include "history/FoldedTextCache.h"

#include "clipboard/EntryTexts.h"
#include "history/HistorySearchRanking.h"
#include "history/HistorySearchScanners.h"
#include "history/TextFolding.h"

#include <algorithm>

namespace tovanel::HistorySearch {

namespace FoldCache {

namespace {

std::optional<QString> foldedIfTriggered(QStringView text)
{
    // Text without a trigger gets no copy, so it adds nothing to the slot's byte size.
    if (text.isEmpty() || scanASCII({}, text) != ScanResult::NeedsFolding)
        return std::nullopt;
    return fold(text);
}

std::optional<QString> foldedIfTriggered(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return foldedIfTriggered(QStringView(*text));
}

qsizetype bytesOf(const std::optional<QString>& text)
{
    return text ? utf8Length(*text) : 0;
}

} // namespace

Stamp Stamp::of(const ClipboardEntry& item)
{
    return of(item, item.text.size());
}

Stamp Stamp::of(const ClipboardEntry& item, qsizetype textCount)
{
    return Stamp {item.kind, textCount, item.editedAt, item.title, item.linkDomain, item.note, item.ocrText};
}

// Must cover the same fields as Stamp::of: one left out here would let slotField serve a slot made
// before that field changed.
bool Stamp::describes(const ClipboardEntry& item, qsizetype itemTextCount) const
{
    return kind == item.kind && textCount == itemTextCount && item.editedAt == editedAt && item.title == title
        && item.linkDomain == linkDomain && item.note == note && item.ocrText == ocrText;
}

Slot Slot::make(const ClipboardEntry& item, Stamp stamp)
{
    Slot slot;
    slot.stamp = std::move(stamp);
    if (searchesTitleLine(item))
        slot.title = foldedIfTriggered(QStringView(EntryTexts::displayTitle(item)));
    // The view may use scratch as its storage, so scratch has to outlive the fold on the next
    // line.
    CompactText::Scratch scratch;
    slot.text = foldedIfTriggered(item.text.view(scratch));
    slot.ocr = foldedIfTriggered(item.ocrText);
    slot.note = foldedIfTriggered(item.note);
    // Admission adds this number and later subtracts it, so it must not change while the slot is
    // cached. The stamp's own strings are not counted.
    slot.byteSize = bytesOf(slot.title) + bytesOf(slot.text) + bytesOf(slot.ocr) + bytesOf(slot.note);
    return slot;
}

const std::optional<QString>& Slot::field(int index) const
{
    // The default branch serves NoteField and also takes any index outside 0 to 3.
    switch (index) {
    case TitleLineField:
        return title;
    case TextField:
        return text;
    case OCRTextField:
        return ocr;
    default:
        return note;
    }
}

Cache::Cache(qsizetype byteLimit)
    : m_byteLimit(byteLimit)
{ }

Cache& Cache::shared()
{
    static Cache cache;
    return cache;
}

void Cache::noteLibrarySize(qsizetype count)
{
    {
        // Every ranking pass says so, mostly the size seen before: the common case takes no writer's lock.
        std::shared_lock lock(m_mutex);
        if (count <= m_largestLibrary)
            return;
    }
    // Another thread may have raised the value between the two locks, hence the maximum: if it
    // stored 5000 meanwhile, a count of 4500 leaves 5000.
    std::unique_lock lock(m_mutex);
    m_largestLibrary = std::max(m_largestLibrary, count);
}

std::optional<QString> Cache::slotField(int index, const ClipboardEntry& item, const ShouldCancel& shouldCancel)
{
    const qsizetype textCount = item.text.size();
    std::uint32_t ticket = 0;
    {
        // As lookup, but only the asked field leaves the lock: every worker of a ranking comes here for each item
        // that needs folding, and copying out the whole slot (its stamp's texts among it) kept the others waiting.
        // For the same reason the stamp is compared with the item in place, and the ticket is read only on a miss.
        std::shared_lock lock(m_mutex);
        const auto existing = m_cache.constFind(item.id);
        // The returned field is copied before the lock is released, so a later eviction cannot
        // touch it.
        if (existing != m_cache.cend() && existing->stamp.describes(item, textCount))
            return existing->field(index);
        ticket = m_tickets.value(item.id, 0);
    }
    // All four fields are folded although one was asked for, so requests for the others can hit
    // the same slot.
    Slot made = Slot::make(item, Stamp::of(item, textCount));
    // Copied out before the slot is moved away; the caller gets its text even when admit drops the
    // slot.
    std::optional<QString> result = made.field(index);
    admit(item.id, std::move(made), ticket, shouldCancel);
    return result;
}

Cache::Lookup Cache::lookup(const QUuid& id, const Stamp& stamp) const
{
    Lookup result;
    std::shared_lock lock(m_mutex);
    result.ticket = m_tickets.value(id, 0);
    const auto existing = m_cache.constFind(id);
    if (existing != m_cache.cend() && existing->stamp == stamp)
        result.slot = *existing;
    return result;
}

void Cache::admit(const QUuid& id, Slot slot, std::uint32_t ticket, const ShouldCancel& shouldCancel)
{
    if (isCancelled(shouldCancel))
        return;
    std::unique_lock lock(m_mutex);
    // Two searches may both miss with ticket 0. The first admission raises it to 1, so the second
    // finds 1 instead of 0 and is dropped.
    if (m_tickets.value(id, 0) != ticket)
        return;
    m_tickets.insert(id, ticket + 1);

    const qsizetype bytes = slot.byteSize;
    const auto existing = m_cache.find(id);
    if (existing != m_cache.end()) {
        // A replaced slot keeps its place in m_order, so a cached id stands in the queue once, at
        // or after m_head.
        m_totalBytes -= existing->byteSize;
        *existing = std::move(slot);
    } else {
        m_cache.insert(id, std::move(slot));
        m_order.push_back(id);
    }
    m_totalBytes += bytes;

    const qsizetype limit = itemLimitLocked();
    // A new slot is evicted last, but a slot larger than the byte limit on its own empties the
    // cache and then goes too.
    while ((m_cache.size() > limit || m_totalBytes > m_byteLimit) && m_head < static_cast<qsizetype>(m_order.size())) {
        const QUuid victim = m_order[static_cast<std::size_t>(m_head)];
        const auto evicted = m_cache.find(victim);
        if (evicted != m_cache.end()) {
            m_totalBytes -= evicted->byteSize;
            m_cache.erase(evicted);
        }
        m_tickets.insert(victim, m_tickets.value(victim, 0) + 1);
        ++m_head;
    }

    // Erasing from the front moves the rest of the vector, so it waits until evicted ids fill more
    // than half: with a head of 5000, a size of 9000 is cut to 4000 and a size of 12000 is left
    // alone.
    if (m_head > 4096 && static_cast<qsizetype>(m_order.size()) < 2 * m_head) {
        m_order.erase(m_order.begin(), m_order.begin() + m_head);
        m_head = 0;
    }

    // Tickets outlive their slots and would otherwise pile up. At the minimum limit of 4096 this
    // runs above 16384 tickets; an id dropped here reads as 0 again.
    if (m_tickets.size() > 4 * limit) {
        for (auto it = m_tickets.begin(); it != m_tickets.end();) {
            if (m_cache.contains(it.key()))
                ++it;
            else
                it = m_tickets.erase(it);
        }
    }
}

// The caller must already hold m_mutex, which cannot be locked twice by one thread. A largest
// history of 500 gives 4096, one of 3000 gives 12000.
qsizetype Cache::itemLimitLocked() const
{
    return std::max(kMinimumItemLimit, 4 * m_largestLibrary);
}

qsizetype Cache::itemLimit() const
{
    std::shared_lock lock(m_mutex);
    return itemLimitLocked();
}

qsizetype Cache::totalBytes() const
{
    std::shared_lock lock(m_mutex);
    return m_totalBytes;
}

qsizetype Cache::slotCount() const
{
    std::shared_lock lock(m_mutex);
    return m_cache.size();
}

qsizetype Cache::largestLibrary() const
{
    std::shared_lock lock(m_mutex);
    return m_largestLibrary;
}

// Returns a copy without comparing stamps, so the slot may be older than the entry.
std::optional<Slot> Cache::slot(const QUuid& id) const
{
    std::shared_lock lock(m_mutex);
    const auto existing = m_cache.constFind(id);
    if (existing == m_cache.cend())
        return std::nullopt;
    return *existing;
}

std::uint32_t Cache::ticket(const QUuid& id) const
{
    std::shared_lock lock(m_mutex);
    return m_tickets.value(id, 0);
}

void noteLibrarySize(qsizetype count)
{
    Cache::shared().noteLibrarySize(count);
}

} // namespace FoldCache

QString foldedField(int index, const ClipboardEntry& item, QStringView fieldText, const ShouldCancel& shouldCancel)
{
    if (std::optional<QString> cached = FoldCache::Cache::shared().slotField(index, item, shouldCancel))
        return *std::move(cached);
    return fold(fieldText);
}

} // namespace tovanel::HistorySearch
