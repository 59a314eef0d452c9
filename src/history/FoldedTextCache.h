#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Timestamp.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace tovanel::HistorySearch {

// Asked between strides of a search: true once the search's task has been cancelled. An empty function never
// cancels.
using ShouldCancel = std::function<bool()>;

inline bool isCancelled(const ShouldCancel& shouldCancel)
{
    return shouldCancel && shouldCancel();
}

// Indices of the searched fields of an item.
enum SearchedField : int { TitleLineField = 0, TextField = 1, OCRTextField = 2, NoteField = 3 };

namespace FoldCache {

// What a slot was made from. The text itself is not kept: a change of it shows in its length (UTF-16 units, known
// without reading the text) or in editedAt, which every content edit sets.
struct Stamp {
    ClipboardContentType kind = ClipboardContentType::Text;
    qsizetype textCount = 0;
    std::optional<Timestamp> editedAt;
    std::optional<QString> title;
    std::optional<QString> linkDomain;
    std::optional<QString> note;
    std::optional<QString> ocrText;

    static Stamp of(const ClipboardEntry& item);
    static Stamp of(const ClipboardEntry& item, qsizetype textCount);
    // Whether this is the stamp of the item, whose text is textCount units long: Stamp::of compared in place,
    // without copying the item's texts.
    bool describes(const ClipboardEntry& item, qsizetype itemTextCount) const;
    bool operator==(const Stamp&) const = default;
};

// The folded searched fields of one item. A field is present only when it is searched for the item, is not
// empty and holds a fold trigger.
struct Slot {
    Stamp stamp;
    std::optional<QString> title;
    std::optional<QString> text;
    std::optional<QString> ocr;
    std::optional<QString> note;
    qsizetype byteSize = 0; // UTF-8 bytes of the present folded fields

    static Slot make(const ClipboardEntry& item, Stamp stamp);
    const std::optional<QString>& field(int index) const;
};

inline constexpr qsizetype kMinimumItemLimit = 4096;
inline constexpr qsizetype kByteLimit = 64 * 1024 * 1024;

// Folded forms of the items' fields, filled lazily by searches and bounded by a number of items (four times the
// largest history ranked, at least 4096) and by the bytes of folded text. Safe on any thread: one reader-writer lock
// guards the state (the workers of a ranking look slots up side by side; only an admission writes), folding runs
// outside it, and a slot is admitted only with the generation ticket read at lookup, so a slot computed from a lookup
// that is no longer current (another search admitted first, or the slot was evicted meanwhile) is dropped. Eviction is
// first in, first out by admission.
class Cache {
public:
    explicit Cache(qsizetype byteLimit = kByteLimit);
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    // The one cache of the process.
    static Cache& shared();

    // Raises the largest history size seen; every ranking pass reports the size of the list it ranks.
    void noteLibrarySize(qsizetype count);

    // The folded field of the item, from its slot when the slot is current, else from a slot made now (and
    // admitted unless the search was cancelled or lost the race). Absent when the field needs no folding.
    std::optional<QString> slotField(int index, const ClipboardEntry& item, const ShouldCancel& shouldCancel = {});

    // The two halves of slotField, exposed so that races can be staged.
    struct Lookup {
        std::optional<Slot> slot; // present when the cached slot's stamp matches
        std::uint32_t ticket = 0;
    };
    Lookup lookup(const QUuid& id, const Stamp& stamp) const;
    void admit(const QUuid& id, Slot slot, std::uint32_t ticket, const ShouldCancel& shouldCancel = {});

    // Introspection.
    qsizetype itemLimit() const;
    qsizetype byteLimit() const { return m_byteLimit; }
    qsizetype totalBytes() const;
    qsizetype slotCount() const;
    qsizetype largestLibrary() const;
    std::optional<Slot> slot(const QUuid& id) const;
    std::uint32_t ticket(const QUuid& id) const;

private:
    qsizetype itemLimitLocked() const;

    const qsizetype m_byteLimit;
    mutable std::shared_mutex m_mutex;
    QHash<QUuid, Slot> m_cache;
    QHash<QUuid, std::uint32_t> m_tickets;
    std::vector<QUuid> m_order;
    qsizetype m_head = 0;
    qsizetype m_largestLibrary = 0;
    qsizetype m_totalBytes = 0;
};

// Shorthand for Cache::shared().noteLibrarySize.
void noteLibrarySize(qsizetype count);

} // namespace FoldCache

// The folded form of one searched field of the item (index 0 to 3), from the shared cache when it holds it, else
// folded now.
QString foldedField(
    int index, const ClipboardEntry& item, QStringView fieldText, const ShouldCancel& shouldCancel = {});

} // namespace tovanel::HistorySearch
