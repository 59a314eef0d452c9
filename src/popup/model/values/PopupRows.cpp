/*
 * Builds rows in one of two forms: the whole source in its own order, or a listing of positions
 * with added entries beside the source. The constructors that take positions all end in the last
 * one, which sets m_listed; sourcePositions and toList branch on that flag.
 */
#include "popup/model/values/PopupRows.h"

#include <numeric>

namespace tovanel {

PopupRows::PopupRows(SharedEntryList entries)
    : m_source(std::move(entries))
{ }

PopupRows::PopupRows(QList<ClipboardEntry> entries)
    : m_source(std::move(entries))
{ }

PopupRows::PopupRows(SharedEntryList source, std::vector<int> positions)
    : PopupRows(std::move(source), QList<ClipboardEntry>(), RowPositions(std::move(positions)))
{ }

PopupRows::PopupRows(SharedEntryList source, QList<ClipboardEntry> added, std::vector<int> positions)
    : PopupRows(std::move(source), std::move(added), RowPositions(std::move(positions)))
{ }

// An empty listing keeps neither source nor added entries, yet still counts as listed. m_positions
// must stay declared after those two, whose initialisers read positions before it is moved from.
PopupRows::PopupRows(SharedEntryList source, QList<ClipboardEntry> added, RowPositions positions)
    : m_source(positions.isEmpty() ? SharedEntryList() : std::move(source))
    , m_added(positions.isEmpty() ? QList<ClipboardEntry>() : std::move(added))
    , m_positions(std::move(positions))
    , m_listed(true)
{ }

std::vector<int> PopupRows::sourcePositions(qsizetype room) const
{
    if (m_listed)
        return m_positions.toVector(room);
    std::vector<int> all;
    // The room only reserves space for appending: an unlisted source of 3 entries yields 0, 1, 2
    // whatever the room.
    all.reserve(static_cast<std::size_t>(size() + room));
    all.resize(static_cast<std::size_t>(m_source.size()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

QList<ClipboardEntry> PopupRows::toList() const
{
    if (!m_listed)
        return m_source.toList();
    QList<ClipboardEntry> list;
    list.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        list.append(at(row));
    return list;
}

} // namespace tovanel
