/*
 * Counts the holders of one shared latch and signals only when the count leaves or reaches zero; a
 * surplus release is ignored.
 */
#include "settings/HotKeyRecordingLatch.h"

namespace tovanel {

HotKeyRecordingLatch& HotKeyRecordingLatch::shared()
{
    static HotKeyRecordingLatch latch;
    return latch;
}

void HotKeyRecordingLatch::hold()
{
    if (m_holders++ == 0)
        Q_EMIT heldChanged(true);
}

void HotKeyRecordingLatch::release()
{
    if (m_holders == 0)
        return;
    if (--m_holders == 0)
        Q_EMIT heldChanged(false);
}

} // namespace tovanel
