/*
 * Sends the application's own writes through the paste service and runs the hook after each one
 * that succeeds, while the copy taken before a paste and its restore go straight to the pasteboard
 * without the hook.
 */
#include "paste/OwnPasteboardWrites.h"

#include "paste/PasteService.h"

namespace tovanel {

OwnPasteboardWrites::OwnPasteboardWrites(Pasteboard& pasteboard, PasteService& service, std::function<void()> hook)
    : m_pasteboard(pasteboard)
    , m_service(service)
    , m_hook(std::move(hook))
{ }

void OwnPasteboardWrites::ownWriteDone()
{
    // Calling an empty std::function throws, and the hook is optional.
    if (m_hook) {
        m_hook();
    }
}

void OwnPasteboardWrites::writeString(const QString& text)
{
    m_service.writeString(text);
    ownWriteDone();
}

bool OwnPasteboardWrites::writeObjects(const QList<BulkPasteboardObject>& objects)
{
    if (!m_service.writeObjects(objects)) {
        return false;
    }
    ownWriteDone();
    return true;
}

void OwnPasteboardWrites::snapshotItems(std::function<void(QList<PasteboardItemData>)> done)
{
    m_pasteboard.snapshotItems(kSnapshotTimeLimitMs, std::move(done));
}

void OwnPasteboardWrites::restoreItems(const QList<PasteboardItemData>& items)
{
    // Returning here leaves the current contents in place instead of passing on an empty list.
    if (items.isEmpty()) {
        return;
    }
    m_pasteboard.writeItems(items);
}

} // namespace tovanel
