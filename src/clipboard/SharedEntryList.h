#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/IndexIterator.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tovanel {

// A list of history items held in chunks, so that a copy of it costs one reference count and a change copies no
// more than a few dozen items.
//
// The history changes on the GUI thread while rankings read a copy of it on pool threads. With one contiguous array,
// the first change after such a copy was taken moved a hundred thousand items on the GUI thread (tens of
// milliseconds); keeping a private copy for the readers instead doubled the items' memory. Here every copy shares the
// chunks. A change to a chunk that another copy shares does not copy that chunk (a few thousand items, each with
// boxed fields to allocate, took milliseconds): the chunk is cut into slices of its array around the change, and only
// the changed place, with any neighbour under `smallChunkSize` items, is copied into an array of its own. The next
// changes at that place (captures go to one place, below the pinned items) find that small array unshared and change
// it in place.
//
// A list made from a QList does not copy it: its chunks are slices of that one array until they change. Reading an
// item by position costs a lookup in a small directory (one entry per 64 items) and a step or two through the chunk
// starts. Copies are safe to read on any thread while the owner of another copy changes its own; a single copy is
// not safe to read and change at once.
class SharedEntryList {
public:
    // A list made from an array is cut into slices of this many items.
    static constexpr qsizetype sliceSize = 2048;
    // A chunk that grows past this splits in two.
    static constexpr qsizetype maxChunkSize = 4096;
    // A shared chunk up to this size is copied whole to be changed; a larger one is cut into slices around the change.
    static constexpr qsizetype smallChunkSize = 64;

    // Reads items by position with no lookup while the positions stay in one chunk: it keeps the span of the chunk
    // it read last and looks a position up only when it leaves that span. A ranking reads the positions in ascending
    // order, so almost every read is a bounds check and an offset, as in one array. Reads the list it was made from,
    // which must outlive it and not change while it is used; one cursor per thread.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(const SharedEntryList& list)
            : m_list(&list)
        { }
        const ClipboardEntry& at(qsizetype index)
        {
            // One unsigned compare covers positions before the span and after it.
            if (static_cast<std::size_t>(index - m_start) >= m_count) [[unlikely]]
                enter(index);
            return m_base[index - m_start];
        }

    private:
        void enter(qsizetype index);

        const SharedEntryList* m_list = nullptr;
        const ClipboardEntry* m_base = nullptr;
        qsizetype m_start = 0;
        std::size_t m_count = 0;
    };

    class const_iterator : public IndexIterator<const_iterator, ClipboardEntry> {
    public:
        const_iterator() = default;
        const_iterator(const SharedEntryList* list, qsizetype index)
            : IndexIterator(index)
            , m_cursor(*list)
        { }
        const ClipboardEntry& itemAt(qsizetype index) const { return m_cursor.at(index); }

    private:
        // Walking the list reads chunk by chunk without a lookup per item.
        mutable Cursor m_cursor;
    };
    using iterator = const_iterator;
    using value_type = ClipboardEntry;
    using size_type = qsizetype;

    SharedEntryList() = default;
    // The items of the array, which is shared, not copied. Implicit: an array of items is such a list as it stands.
    SharedEntryList(QList<ClipboardEntry> items); // NOLINT(google-explicit-constructor)
    SharedEntryList(std::initializer_list<ClipboardEntry> items);

    // --- Reading ---
    qsizetype size() const { return m_state ? m_state->size : 0; }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    const ClipboardEntry& at(qsizetype index) const
    {
        const State& state = *m_state;
        std::size_t chunk = state.directory[static_cast<std::size_t>(index >> directoryShift)];
        while (state.starts[chunk + 1] <= index)
            ++chunk;
        return state.bases[chunk][index - state.starts[chunk]];
    }
    const ClipboardEntry& operator[](qsizetype index) const { return at(index); }
    const ClipboardEntry& first() const { return at(0); }
    const ClipboardEntry& constFirst() const { return at(0); }
    const ClipboardEntry& last() const { return at(size() - 1); }
    const ClipboardEntry& constLast() const { return at(size() - 1); }
    // The item, or an empty one past the end, as QList::value gives.
    ClipboardEntry value(qsizetype index) const { return index >= 0 && index < size() ? at(index) : ClipboardEntry(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }
    // Every item copied into one array: for a few items, or off the GUI thread.
    QList<ClipboardEntry> toList() const;
    // Whether no other copy shares this one (its chunks may still be shared).
    bool isDetached() const { return m_state.use_count() <= 1; }
    // How many chunks hold the items: a measure of how the changes have cut the list up.
    qsizetype chunkCount() const { return m_state ? static_cast<qsizetype>(m_state->chunks.size()) : 0; }
    // Whether both are the same copy: neither has changed since one was made from the other.
    bool isSharedWith(const SharedEntryList& other) const { return m_state == other.m_state; }

    // Whether both read the very same items in memory (copies of one list, or lists made from one array).
    bool holdsSameItemsAs(const SharedEntryList& other) const;

    friend bool operator==(const SharedEntryList& a, const SharedEntryList& b);
    friend bool operator==(const SharedEntryList& a, const QList<ClipboardEntry>& b);

    Cursor cursor() const { return Cursor(*this); }

    // Hands the items [from, to) to `visit` as runs of contiguous items, in order, chunk by chunk:
    // visit(const ClipboardEntry* items, qsizetype firstIndex, qsizetype count).
    template<typename Visit> void forEachRun(qsizetype from, qsizetype to, Visit&& visit) const
    {
        if (from >= to)
            return;
        const State& state = *m_state;
        std::size_t chunk = locate(from).first;
        for (qsizetype index = from; index < to; ++chunk) {
            const qsizetype end = std::min(to, state.starts[chunk + 1]);
            visit(state.bases[chunk] + (index - state.starts[chunk]), index, end - index);
            index = end;
        }
    }

    // --- Changes (none copies more than a few dozen items that another copy shares) ---
    void insert(qsizetype index, ClipboardEntry entry);
    void prepend(ClipboardEntry entry) { insert(0, std::move(entry)); }
    void append(ClipboardEntry entry) { insert(size(), std::move(entry)); }
    ClipboardEntry takeAt(qsizetype index);
    void removeAt(qsizetype index) { takeAt(index); }
    void replace(qsizetype index, ClipboardEntry entry) { mutableAt(index) = std::move(entry); }
    // The item to change in place.
    ClipboardEntry& mutableAt(qsizetype index);
    void swapItemsAt(qsizetype a, qsizetype b);
    void clear() { m_state.reset(); }
    // Takes out every item the predicate selects, keeping the order of the rest, and hands each to `removed` with its
    // former index, in ascending order. The predicate sees each item once, in order, before anything changes. A chunk
    // without a selected item is left as it is.
    template<typename Selected, typename Removed> void takeWhere(Selected&& selected, Removed&& removed);

    // Arrays of items that no chunk of the list holds any more. Letting go of one can destroy thousands of items, so
    // the owner does it where nobody waits for it.
    using Released = std::vector<QList<ClipboardEntry>>;
    // Removes every item the predicate selects, as `takeWhere` does, but shows each removed item to `seen` (with its
    // former index, in ascending order) instead of handing it out: none is copied or destroyed here. `counted` hears
    // how many will go before the first is shown. The arrays that held them come back, and so does a large array of
    // which only a small share stays in the list: those kept items are copied into arrays of their own first, since a
    // few slices would otherwise hold the whole array alive.
    template<typename Selected, typename Counted, typename Seen>
    [[nodiscard]] Released dropWhere(Selected&& selected, Counted&& counted, Seen&& seen);

private:
    static constexpr int directoryShift = 6;

    // A run of items: `count` items of `items` from `offset` on. A chunk owns its items when it is all of an array
    // no one else holds.
    struct Chunk {
        QList<ClipboardEntry> items;
        qsizetype offset = 0;
        qsizetype count = 0;
        bool owned() const { return offset == 0 && count == items.size() && items.isDetached(); }
    };
    struct State {
        std::vector<Chunk> chunks;
        std::vector<qsizetype> starts; // each chunk's first index, then the size
        std::vector<const ClipboardEntry*> bases; // each chunk's first item
        std::vector<std::uint32_t> directory; // the chunk of every 64th index
        qsizetype size = 0;
    };

    // Where an index lies: its chunk and its place there.
    std::pair<std::size_t, qsizetype> locate(qsizetype index) const;
    // The state to change: copied first when another list shares it.
    State& editableState();
    // The chunk's items as an array of its own, copied when shared or a slice.
    static QList<ClipboardEntry>& ownChunk(State& state, std::size_t chunk);
    // Where a run of items lies once it has an array of its own: the chunk, the run's first place in it, and whether
    // chunks were cut or joined to get there (the index is stale until `reindex`).
    struct OwnedRun {
        std::size_t chunk;
        qsizetype place;
        bool cut;
    };
    // Makes the items [from, to) of a chunk (an empty run for an insertion) part of an array of its own without
    // copying a large shared chunk.
    static OwnedRun ownRun(State& state, std::size_t chunk, qsizetype from, qsizetype to);
    // Takes a chunk of fewer than `smallChunkSize` items beside `chunk` into it (front or back); false when none.
    static bool absorbNeighbour(State& state, std::size_t& chunk, qsizetype& place, bool before);
    static Chunk slice(const Chunk& chunk, qsizetype from, qsizetype to)
    {
        return Chunk {chunk.items, chunk.offset + from, to - from};
    }
    static void reindex(State& state);
    // The removal shared by `takeWhere` and `dropWhere`: tells counted(how many) once they are known, then hands each
    // taken item to handOut(item, index), moved out of an owned chunk and as it stands in a shared one; with
    // `released`, the arrays the list no longer needs go there.
    template<typename Selected, typename Counted, typename HandOut>
    void removeSelected(Selected&& selected, Counted&& counted, HandOut&& handOut, Released* released);
    // Copies the kept slices of each large array that the chunks hold only a small share of into arrays of their own,
    // and puts what they held in `released`.
    static void ownSmallShares(std::vector<Chunk>& chunks, Released& released);

    std::shared_ptr<State> m_state; // nothing: the empty list
};

template<typename Selected, typename Counted, typename HandOut>
void SharedEntryList::removeSelected(Selected&& selected, Counted&& counted, HandOut&& handOut, Released* released)
{
    if (!m_state)
        return;
    // A read-only pass first: a list with nothing to take is not copied.
    std::vector<qsizetype> taken;
    for (qsizetype index = 0; index < size(); ++index) {
        if (selected(at(index)))
            taken.push_back(index);
    }
    if (taken.empty())
        return;
    counted(static_cast<qsizetype>(taken.size()));
    State& state = editableState();
    std::vector<Chunk> kept;
    kept.reserve(state.chunks.size());
    const auto keep = [&kept](QList<ClipboardEntry>&& items) {
        if (items.isEmpty())
            return;
        const qsizetype count = items.size();
        kept.push_back(Chunk {std::move(items), 0, count});
    };
    const auto letGo = [released](Chunk& run) {
        if (released)
            released->push_back(std::move(run.items));
    };
    auto next = taken.cbegin();
    for (std::size_t chunk = 0; chunk < state.chunks.size(); ++chunk) {
        const qsizetype start = state.starts[chunk];
        const qsizetype end = state.starts[chunk + 1];
        Chunk& run = state.chunks[chunk];
        if (next == taken.cend() || *next >= end) {
            kept.push_back(std::move(run));
            continue;
        }
        if (run.owned()) {
            QList<ClipboardEntry> rest;
            rest.reserve(run.count);
            for (qsizetype index = start; index < end; ++index) {
                if (next != taken.cend() && *next == index) {
                    handOut(std::move(run.items[index - start]), index);
                    ++next;
                } else {
                    rest.append(std::move(run.items[index - start]));
                }
            }
            keep(std::move(rest));
            letGo(run);
            continue;
        }
        // A chunk another copy shares keeps its long runs between taken items as slices of its array; the short
        // ones are copied, together, and the taken items are handed out as they stand there.
        QList<ClipboardEntry> gathered;
        qsizetype from = start;
        const auto keepRun = [&](qsizetype to) {
            if (to - from >= smallChunkSize) {
                keep(std::move(gathered));
                gathered = {};
                kept.push_back(slice(run, from - start, to - start));
            } else if (to > from) {
                const auto first = run.items.constBegin() + run.offset + (from - start);
                gathered.append(first, first + (to - from));
            }
        };
        for (; next != taken.cend() && *next < end; ++next) {
            keepRun(*next);
            handOut(std::as_const(run.items).at(run.offset + (*next - start)), *next);
            from = *next + 1;
        }
        keepRun(end);
        keep(std::move(gathered));
        letGo(run);
    }
    if (released)
        ownSmallShares(kept, *released);
    state.chunks = std::move(kept);
    if (state.chunks.empty()) {
        m_state.reset();
        return;
    }
    reindex(state);
}

template<typename Selected, typename Removed> void SharedEntryList::takeWhere(Selected&& selected, Removed&& removed)
{
    // An item of a shared chunk is handed out as a copy, one of an owned chunk moved out.
    removeSelected(
        selected, [](qsizetype) {},
        [&removed](
            auto&& entry, qsizetype index) { removed(ClipboardEntry(std::forward<decltype(entry)>(entry)), index); },
        nullptr);
}

template<typename Selected, typename Counted, typename Seen>
SharedEntryList::Released SharedEntryList::dropWhere(Selected&& selected, Counted&& counted, Seen&& seen)
{
    Released released;
    removeSelected(
        selected, counted, [&seen](const ClipboardEntry& entry, qsizetype index) { seen(entry, index); }, &released);
    return released;
}

} // namespace tovanel
