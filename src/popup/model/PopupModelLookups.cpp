/*
 * Finds entries by walking the filtered rows, for the selection or for the n-th pinned or unpinned
 * row, so an entry that the current filtering hides is not found.
 */
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

std::optional<ClipboardEntry> PopupModel::selectedEntry()
{
    assertMainThread();
    if (!m_selectedID)
        return std::nullopt;
    for (const ClipboardEntry& row : filteredEntries()) {
        if (row.id == *m_selectedID)
            return row;
    }
    return std::nullopt;
}

// Positions start at 1 and count within one group: for rows pinned, unpinned, unpinned, position 2
// with pinned false gives the third row.
std::optional<ClipboardEntry> PopupModel::entryAtPosition(qint64 position, bool pinned)
{
    if (position < 1)
        return std::nullopt;
    qint64 seen = 0;
    for (const ClipboardEntry& row : filteredEntries()) {
        if (row.isPinned != pinned)
            continue;
        seen += 1;
        if (seen == position)
            return row;
    }
    return std::nullopt;
}

std::optional<ClipboardEntry> PopupModel::recentEntryAtPosition(qint64 position)
{
    assertMainThread();
    return entryAtPosition(position, false);
}

std::optional<ClipboardEntry> PopupModel::pinnedEntryAtPosition(qint64 position)
{
    assertMainThread();
    return entryAtPosition(position, true);
}

} // namespace tovanel
