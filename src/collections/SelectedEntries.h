#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"

#include <QList>

namespace tovanel {

// The items at the given positions, in the positions' order. Matching records positions and copies the items once
// into a list of the right size: appending whole items one by one regrows the list and costs more than the matching
// itself on a large history.
inline QList<ClipboardEntry> entriesAt(const SharedEntryList& items, const QList<qsizetype>& positions)
{
    QList<ClipboardEntry> selected;
    selected.reserve(positions.size());
    for (const qsizetype position : positions)
        selected.append(items[position]);
    return selected;
}

} // namespace tovanel
