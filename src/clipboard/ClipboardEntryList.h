#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QList>

#include <functional>

namespace tovanel {

// A list of `count` default items whose allocation leaves as many free slots before the first item as it holds.
//
// The history is ordered newest first, so captures insert at the front. A list without room there moves every item
// into a new allocation when the front fills up: at tens of thousands of items, a main-thread pause of a tenth of a
// second or more. A loaded history built with this has room for as many captures as it has items before that can
// happen. The free slots are never written, so they cost address space, not resident memory.
QList<ClipboardEntry> entryListWithRoomInFront(qsizetype count);

// The same list, its items made by `construct` straight in their places: it is handed the first of `count` raw slots
// and must construct every one of them exactly once (placement new; from several threads if it likes) before it
// returns. A loaded history's items are built once where they stay, not built empty first and then overwritten:
// that first pass wrote the whole array on one thread before the parallel decoding began.
QList<ClipboardEntry> entryListWithRoomInFront(
    qsizetype count, const std::function<void(ClipboardEntry* slots)>& construct);

} // namespace tovanel
