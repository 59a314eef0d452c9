#include "clipboard/ClipboardEntryList.h"

namespace tovanel {

QList<ClipboardEntry> entryListWithRoomInFront(qsizetype count)
{
    QList<ClipboardEntry> list;
    list.reserve(2 * count + 4);
    // The first item goes to the start of the allocation; a second one put before it finds no room there and has
    // QList move the contents to the middle of the mostly free allocation. Taking both out leaves the start there.
    list.prepend(ClipboardEntry {});
    list.prepend(ClipboardEntry {});
    list.removeFirst();
    list.removeFirst();
    list.resize(count);
    return list;
}

} // namespace tovanel
