#include "clipboard/SharedEntryList.h"

#include <algorithm>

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
    for (const Chunk& chunk : m_state->chunks)
        list.append(chunk.items.constBegin() + chunk.offset, chunk.items.constBegin() + chunk.offset + chunk.count);
    return list;
}

bool SharedEntryList::holdsSameItemsAs(const SharedEntryList& other) const
{
    if (isSharedWith(other))
        return true;
    if (!m_state || !other.m_state || m_state->starts != other.m_state->starts)
        return false;
    return m_state->bases == other.m_state->bases;
}

bool operator==(const SharedEntryList& a, const SharedEntryList& b)
{
    return a.isSharedWith(b) || (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()));
}

bool operator==(const SharedEntryList& a, const QList<ClipboardEntry>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::pair<std::size_t, qsizetype> SharedEntryList::locate(qsizetype index) const
{
    const State& state = *m_state;
    std::size_t chunk = state.directory[static_cast<std::size_t>(index >> directoryShift)];
    while (state.starts[chunk + 1] <= index)
        ++chunk;
    return {chunk, index - state.starts[chunk]};
}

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

void SharedEntryList::reindex(State& state)
{
    const std::size_t chunks = state.chunks.size();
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

void SharedEntryList::insert(qsizetype index, ClipboardEntry entry)
{
    State& state = editableState();
    if (state.chunks.empty()) {
        state.chunks.push_back(Chunk {QList<ClipboardEntry> {std::move(entry)}, 0, 1});
        reindex(state);
        return;
    }
    if (index == 0) {
        // The front is where captures go: a large first chunk that cannot take the item without a copy or a split
        // gets a new chunk before it.
        const Chunk& front = state.chunks.front();
        if ((!front.owned() && front.count >= smallChunkSize) || front.count >= maxChunkSize) {
            state.chunks.insert(state.chunks.begin(), Chunk {QList<ClipboardEntry> {std::move(entry)}, 0, 1});
            reindex(state);
            return;
        }
    }
    // The end goes into the last chunk.
    const auto [chunk, place] = index == state.size
        ? std::pair<std::size_t, qsizetype> {state.chunks.size() - 1, state.chunks.back().count}
        : locate(index);
    QList<ClipboardEntry>& items = ownChunk(state, chunk);
    items.insert(place, std::move(entry));
    state.chunks[chunk].count += 1;
    if (items.size() > maxChunkSize) {
        const qsizetype half = items.size() / 2;
        QList<ClipboardEntry> back;
        back.reserve(items.size() - half);
        std::move(items.begin() + half, items.end(), std::back_inserter(back));
        items.erase(items.begin() + half, items.end());
        state.chunks[chunk].count = half;
        const qsizetype backSize = back.size();
        state.chunks.insert(
            state.chunks.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, Chunk {std::move(back), 0, backSize});
    }
    reindex(state);
}

ClipboardEntry SharedEntryList::takeAt(qsizetype index)
{
    State& state = editableState();
    const auto [chunk, place] = locate(index);
    QList<ClipboardEntry>& items = ownChunk(state, chunk);
    ClipboardEntry taken = items.takeAt(place);
    state.chunks[chunk].count -= 1;
    if (state.chunks[chunk].count == 0)
        state.chunks.erase(state.chunks.begin() + static_cast<std::ptrdiff_t>(chunk));
    if (state.chunks.empty())
        m_state.reset();
    else
        reindex(state);
    return taken;
}

ClipboardEntry& SharedEntryList::mutableAt(qsizetype index)
{
    State& state = editableState();
    const auto [chunk, place] = locate(index);
    return ownChunk(state, chunk)[place];
}

void SharedEntryList::swapItemsAt(qsizetype a, qsizetype b)
{
    if (a == b)
        return;
    std::swap(mutableAt(a), mutableAt(b));
}

} // namespace tovanel
