#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QList>

namespace tovanel {

// A list of `count` default items whose allocation leaves as many free slots before the first item as it holds.
//
// The history is ordered newest first, so captures insert at the front. A list without room there moves every item
// into a new allocation when the front fills up: at tens of thousands of items, a main-thread pause of a tenth of a
// second or more. A loaded history built with this has room for as many captures as it has items before that can
// happen. The free slots are never written, so they cost address space, not resident memory.
QList<ClipboardEntry> entryListWithRoomInFront(qsizetype count);

} // namespace tovanel
