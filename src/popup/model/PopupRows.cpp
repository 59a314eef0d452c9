/*
 * Holds the popup's rows either as a whole shared list or as positions that pick from one,
 * optionally with added entries, so narrowing a list need not copy its items. Absent positions
 * mean the whole source, in its own order.
 */
#include "popup/model/PopupRows.h"

#include <numeric>

namespace tovanel {

PopupRows::PopupRows(SharedEntryList entries)
    : m_source(std::move(entries))
{ }

PopupRows::PopupRows(QList<ClipboardEntry> entries)
    : m_source(std::move(entries))
{ }

// An empty result lets go of the source but keeps a non-null m_positions, which marks it as no
// rows rather than the whole list. positions.empty() must be read before the move, so m_positions
// has to be declared after the other members.
PopupRows::PopupRows(SharedEntryList source, std::vector<int> positions)
    : m_source(positions.empty() ? SharedEntryList() : std::move(source))
    , m_positions(std::make_shared<const std::vector<int>>(std::move(positions)))
{ }

PopupRows::PopupRows(SharedEntryList source, QList<ClipboardEntry> added, std::vector<int> positions)
    : m_source(positions.empty() ? SharedEntryList() : std::move(source))
    , m_added(positions.empty() ? QList<ClipboardEntry>() : std::move(added))
    , m_positions(std::make_shared<const std::vector<int>>(std::move(positions)))
{ }

std::vector<int> PopupRows::sourcePositions(qsizetype room) const
{
    std::vector<int> all;
    // The room is spare capacity for positions the caller appends.
    all.reserve(static_cast<std::size_t>(size() + room));
    if (m_positions) {
        all.assign(m_positions->cbegin(), m_positions->cend());
    } else {
        all.resize(static_cast<std::size_t>(m_source.size()));
        std::iota(all.begin(), all.end(), 0);
    }
    return all;
}

QList<ClipboardEntry> PopupRows::toList() const
{
    if (!m_positions)
        return m_source.toList();
    QList<ClipboardEntry> list;
    list.reserve(size());
    for (const int position : *m_positions)
        list.append(atPosition(position));
    return list;
}

} // namespace tovanel
