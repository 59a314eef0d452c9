/*
 * Keeps a list of entries as chunks, each reading a slice of an implicitly shared array, so that
 * several lists can share memory and an edit copies little. Reads find their chunk through lookup
 * tables: the start index and base address of each chunk, and a directory by index block. An edit
 * first makes the state private, locates the index, gives the items it touches an array of their
 * own, changes that array, and rebuilds the tables if positions moved. A null state stands for an
 * empty list, and takeAt returns to it with the last entry.
 */
#include "clipboard/SharedEntryList.h"

#include <algorithm>
#include <utility>

namespace tovanel {

SharedEntryList::SharedEntryList(QList<ClipboardEntry> items)
{
    if (items.isEmpty())
        return;
    m_state = std::make_shared<State>();
    const qsizetype total = items.size();
    if (total <= maxChunkSize) {
        m_state->chunks.push_back(Chunk {std::move(items), 0, total});
    } else {
        // Slices of the one array: nothing is copied until a slice changes.
        for (qsizetype offset = 0; offset < total; offset += sliceSize)
            m_state->chunks.push_back(Chunk {items, offset, std::min(sliceSize, total - offset)});
    }
    reindex(*m_state);
}

SharedEntryList::SharedEntryList(std::initializer_list<ClipboardEntry> items)
    : SharedEntryList(QList<ClipboardEntry>(items))
{ }

QList<ClipboardEntry> SharedEntryList::toList() const
{
    QList<ClipboardEntry> list;
    if (!m_state)
        return list;
    list.reserve(size());
    // A chunk may read just part of a larger array, so the bounds come from its offset and count,
    // not from the array.
    for (const Chunk& chunk : m_state->chunks)
        list.append(chunk.items.constBegin() + chunk.offset, chunk.items.constBegin() + chunk.offset + chunk.count);
    return list;
}

bool SharedEntryList::holdsSameItemsAs(const SharedEntryList& other) const
{
    if (isSharedWith(other))
        return true;
    // Compares where the items lie, not what they say: equal starts and base addresses mean the
    // same memory. Equal entries in separate arrays give false.
    if (!m_state || !other.m_state || m_state->starts != other.m_state->starts)
        return false;
    return m_state->bases == other.m_state->bases;
}

bool operator==(const SharedEntryList& a, const SharedEntryList& b)
{
    // Sizes are compared first because this form of std::equal reads b as far as a reaches.
    return a.isSharedWith(b) || (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()));
}

bool operator==(const SharedEntryList& a, const QList<ClipboardEntry>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::pair<std::size_t, qsizetype> SharedEntryList::locate(qsizetype index) const
{
    const State& state = *m_state;
    // The directory gives the chunk holding the first index of the block, and the walk goes on
    // from there. With starts 0, 100, 150 and index 120, a walk from chunk 0 passes 100, stops at
    // 150 and returns chunk 1, place 20. The index must be below the size, since the final start
    // is what ends the walk.
    std::size_t chunk = state.directory[static_cast<std::size_t>(index >> directoryShift)];
    while (state.starts[chunk + 1] <= index)
        ++chunk;
    return {chunk, index - state.starts[chunk]};
}

void SharedEntryList::Cursor::enter(qsizetype index)
{
    // Caches the whole chunk around the index, so an item's place from m_base is its index minus
    // m_start. These are copies that a later edit of the list does not update.
    const auto [chunk, place] = m_list->locate(index);
    const State& state = *m_list->m_state;
    m_start = state.starts[chunk];
    m_count = static_cast<std::size_t>(state.starts[chunk + 1] - m_start);
    m_base = state.bases[chunk];
}

// Makes the state private to this list before a change, so other lists sharing it keep what they
// had. The lookup tables are copied along, so locate works at once.
SharedEntryList::State& SharedEntryList::editableState()
{
    if (!m_state)
        m_state = std::make_shared<State>();
    else if (m_state.use_count() > 1)
        m_state = std::make_shared<State>(*m_state); // the chunks' arrays stay shared
    return *m_state;
}

QList<ClipboardEntry>& SharedEntryList::ownChunk(State& state, std::size_t chunk)
{
    Chunk& target = state.chunks[chunk];
    if (!target.owned()) {
        target.items = QList<ClipboardEntry>(
            target.items.constBegin() + target.offset, target.items.constBegin() + target.offset + target.count);
        target.offset = 0;
    }
    // Reading through the base must not see the array move under it; the caller reindexes after a change of size.
    state.bases[chunk] = target.items.constData();
    return target.items;
}

// Makes the items from `from` up to `to` writable and tells where they are now; an equal pair, as
// insert passes, asks for an insertion point. A true last member means chunks were split or
// joined, and the tables are out of date until reindex.
SharedEntryList::OwnedRun SharedEntryList::ownRun(State& state, std::size_t chunk, qsizetype from, qsizetype to)
{
    const Chunk& target = state.chunks[chunk];
    if (target.owned())
        return {chunk, from, false};
    if (target.count <= smallChunkSize) {
        ownChunk(state, chunk);
        return {chunk, from, false};
    }
    // Cut: the items before and after stay slices of the shared array, the run gets an array of its own.
    const Chunk whole = target;
    // `whole` is a copy that keeps the array alive while the original chunk is erased below.
    const auto first = whole.items.constBegin() + whole.offset;
    // Cutting place 300 out of 1000 items gives slices of 300 and 699 around an array of one, so
    // the run is chunk + 1, place 0. A cut at place 0 has no front piece and keeps the chunk's
    // number.
    std::vector<Chunk> pieces;
    if (from > 0)
        pieces.push_back(slice(whole, 0, from));
    pieces.push_back(Chunk {QList<ClipboardEntry>(first + from, first + to), 0, to - from});
    if (to < whole.count)
        pieces.push_back(slice(whole, to, whole.count));
    const auto at = state.chunks.begin() + static_cast<std::ptrdiff_t>(chunk);
    state.chunks.insert(
        state.chunks.erase(at), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    std::size_t run = chunk + (from > 0 ? 1 : 0);
    qsizetype place = 0;
    // A short neighbour goes into the run's array, so that repeated cuts do not leave the list in crumbs.
    absorbNeighbour(state, run, place, true);
    absorbNeighbour(state, run, place, false);
    return {run, place, true};
}

// Joins the run with the neighbour on one side and corrects the caller's `chunk` and `place`:
// taking in 5 items from before moves place 0 to 5 and the chunk number down by one.
bool SharedEntryList::absorbNeighbour(State& state, std::size_t& chunk, qsizetype& place, bool before)
{
    if (before ? chunk == 0 : chunk + 1 >= state.chunks.size())
        return false;
    const std::size_t other = before ? chunk - 1 : chunk + 1;
    Chunk& neighbour = state.chunks[other];
    if (neighbour.count >= smallChunkSize)
        return false;
    Chunk& target = state.chunks[chunk];
    QList<ClipboardEntry> joined;
    joined.reserve(neighbour.count + target.count);
    const auto take = [&joined](Chunk& from) {
        // An owned array can give its items up; any other must be copied from, as it may still be
        // read elsewhere.
        if (from.owned()) {
            std::move(from.items.begin(), from.items.end(), std::back_inserter(joined));
        } else {
            const auto first = from.items.constBegin() + from.offset;
            joined.append(first, first + from.count);
        }
    };
    take(before ? neighbour : target);
    take(before ? target : neighbour);
    if (before)
        place += neighbour.count;
    const qsizetype count = joined.size();
    // Stored before the erase, which shifts the chunks; after it neither reference may be used.
    target = Chunk {std::move(joined), 0, count};
    state.chunks.erase(state.chunks.begin() + static_cast<std::ptrdiff_t>(other));
    if (before)
        chunk -= 1;
    return true;
}

void SharedEntryList::reindex(State& state)
{
    const std::size_t chunks = state.chunks.size();
    // One more start than chunks: the last holds the total, so the end of each chunk is the next
    // start.
    state.starts.resize(chunks + 1);
    state.bases.resize(chunks);
    qsizetype start = 0;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const Chunk& run = state.chunks[chunk];
        state.starts[chunk] = start;
        state.bases[chunk] = run.items.constData() + run.offset;
        start += run.count;
    }
    state.starts[chunks] = start;
    state.size = start;
    // Rounds up, so a partly filled block gets an entry: with a shift of 3, 20 items would give
    // (20 + 7) >> 3 = 3 blocks.
    const std::size_t blocks
        = static_cast<std::size_t>((start + (qsizetype(1) << directoryShift) - 1) >> directoryShift);
    state.directory.resize(std::max<std::size_t>(blocks, 1));
    state.directory[0] = 0;
    std::size_t chunk = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        const qsizetype first = static_cast<qsizetype>(block) << directoryShift;
        while (state.starts[chunk + 1] <= first)
            ++chunk;
        state.directory[block] = static_cast<std::uint32_t>(chunk);
    }
}

// Works on the chunks alone, so base addresses taken from them earlier still point into the old
// arrays. Those arrays go to `released`, which leaves it to the caller when they are freed.
void SharedEntryList::ownSmallShares(std::vector<Chunk>& chunks, Released& released)
{
    // How much of each array the chunks still read; a list holds slices of very few arrays.
    struct Share {
        const ClipboardEntry* data;
        qsizetype size;
        qsizetype read;
    };
    std::vector<Share> shares;
    const auto shareOf = [&shares](const QList<ClipboardEntry>& items) -> Share& {
        const auto found = std::find_if(
            shares.begin(), shares.end(), [&items](const Share& share) { return share.data == items.constData(); });
        if (found != shares.end())
            return *found;
        return shares.emplace_back(Share {items.constData(), items.size(), 0});
    };
    for (const Chunk& chunk : chunks)
        shareOf(chunk.items).read += chunk.count;
    // Copying the kept items costs far less than holding the rest of a large array for as long as they live.
    const auto small
        = [](const Share& share) { return share.size >= 4 * maxChunkSize && share.read * 4 <= share.size; };
    // Of a large enough array a quarter or less must be in use: with 100,000 items, 25,000 read
    // still qualify and 25,001 do not.
    if (std::none_of(shares.begin(), shares.end(), small))
        return;
    for (Chunk& chunk : chunks) {
        // The lookup by address stays right during the loop: replaced arrays live on in
        // `released`, so no new array can take their address.
        if (!small(shareOf(chunk.items)))
            continue;
        const auto first = chunk.items.constBegin() + chunk.offset;
        QList<ClipboardEntry> own(first, first + chunk.count);
        released.push_back(std::exchange(chunk.items, std::move(own)));
        chunk.offset = 0;
    }
}

void SharedEntryList::insert(qsizetype index, ClipboardEntry entry)
{
    State& state = editableState();
    if (state.chunks.empty()) {
        state.chunks.push_back(Chunk {QList<ClipboardEntry> {std::move(entry)}, 0, 1});
        reindex(state);
        return;
    }
    // The end goes into the last chunk.
    const auto [chunk, place] = index == state.size
        ? std::pair<std::size_t, qsizetype> {state.chunks.size() - 1, state.chunks.back().count}
        : locate(index);
    // The run is empty: nothing is taken out, and only a writable place is wanted.
    [[maybe_unused]] const auto [owner, at, cut] = ownRun(state, chunk, place, place);
    QList<ClipboardEntry>& items = state.chunks[owner].items;
    // Items are moved one by one: an insertion in the front half goes in at the front, where the array keeps room,
    // and moves only the items before it.
    if (at > 0 && at <= items.size() / 2) {
        items.prepend(std::move(entry));
        // With a b c d e f and place 2, prepending gives x a b c d e f, and rotating the first
        // three gives a b x c d e f.
        std::rotate(items.begin(), items.begin() + 1, items.begin() + at + 1);
    } else {
        items.insert(at, std::move(entry));
    }
    state.chunks[owner].count += 1;
    if (items.size() > maxChunkSize) {
        // An odd size leaves the extra item in the back: 1001 becomes 500 and 501. The front's
        // count is set before the new chunk goes in, because that insertion can move the chunks
        // and leave `items` dangling.
        const qsizetype half = items.size() / 2;
        QList<ClipboardEntry> back;
        back.reserve(items.size() - half);
        std::move(items.begin() + half, items.end(), std::back_inserter(back));
        items.erase(items.begin() + half, items.end());
        state.chunks[owner].count = half;
        const qsizetype backSize = back.size();
        state.chunks.insert(
            state.chunks.begin() + static_cast<std::ptrdiff_t>(owner) + 1, Chunk {std::move(back), 0, backSize});
    }
    reindex(state);
}

ClipboardEntry SharedEntryList::takeAt(qsizetype index)
{
    State& state = editableState();
    const auto [chunk, place] = locate(index);
    [[maybe_unused]] const auto [owner, at, cut] = ownRun(state, chunk, place, place + 1);
    QList<ClipboardEntry>& items = state.chunks[owner].items;
    ClipboardEntry taken;
    // The mirror of insert: with a b c d e f g and place 2, the rotation gives c a b d e f g, and
    // c leaves at the front after only two others moved.
    if (at > 0 && at < items.size() / 2) {
        std::rotate(items.begin(), items.begin() + at, items.begin() + at + 1);
        taken = items.takeFirst();
    } else {
        taken = items.takeAt(at);
    }
    state.chunks[owner].count -= 1;
    if (state.chunks[owner].count == 0)
        state.chunks.erase(state.chunks.begin() + static_cast<std::ptrdiff_t>(owner));
    if (state.chunks.empty())
        m_state.reset();
    else
        reindex(state);
    return taken;
}

// The reference is good only until the next change to the list, which may move the item.
ClipboardEntry& SharedEntryList::mutableAt(qsizetype index)
{
    State& state = editableState();
    const auto [chunk, place] = locate(index);
    const auto [owner, at, cut] = ownRun(state, chunk, place, place + 1);
    // Without a cut no position changes, and ownChunk has already updated the base where it made a
    // copy, so the tables still hold.
    if (cut)
        reindex(state);
    return state.chunks[owner].items[at];
}

void SharedEntryList::swapItemsAt(qsizetype a, qsizetype b)
{
    if (a == b)
        return;
    // Each change may cut or join chunks, which moves the other item: both go in as copies.
    ClipboardEntry first = at(a);
    ClipboardEntry second = at(b);
    replace(a, std::move(second));
    replace(b, std::move(first));
}

} // namespace tovanel
