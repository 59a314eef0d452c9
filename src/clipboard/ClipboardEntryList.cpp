#include "clipboard/ClipboardEntryList.h"

#include <QArrayDataPointer>

#include <new>

namespace tovanel {

QList<ClipboardEntry> entryListWithRoomInFront(qsizetype count)
{
    return entryListWithRoomInFront(count, [count](ClipboardEntry* slots) {
        for (qsizetype i = 0; i < count; ++i) {
            new (slots + i) ClipboardEntry();
        }
    });
}

QList<ClipboardEntry> entryListWithRoomInFront(
    qsizetype count, const std::function<void(ClipboardEntry* slots)>& construct)
{
    if (count <= 0) {
        return {};
    }
    // One allocation of twice the items and a few more: as many free slots as items in front of them, the few at the
    // back. The list takes the allocation over with the items once they all exist.
    constexpr qsizetype kRoomAtBack = 4;
    auto [header, data] = QTypedArrayData<ClipboardEntry>::allocate(2 * count + kRoomAtBack);
    Q_CHECK_PTR(data);
    ClipboardEntry* first = data + count;
    QArrayDataPointer<ClipboardEntry> pointer(header, first, 0);
    construct(first);
    pointer.size = count;
    return QList<ClipboardEntry>(std::move(pointer));
}

} // namespace tovanel
