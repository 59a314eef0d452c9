/*
 * Keeps the primary selection in memory and answers through the event loop, as an asynchronous
 * source would.
 */
#include "platform/testing/FakePrimarySelection.h"

#include <QTimer>

namespace tovanel {

void FakePrimarySelection::snapshot(int, std::function<void(PasteboardItemData)> done)
{
    // The contents are read when the timer fires, so a selection made after the call is the one
    // delivered.
    QTimer::singleShot(0, this, [this, done = std::move(done)] { done(m_contents); });
}

void FakePrimarySelection::offer(const PasteboardItemData& item, std::function<void(bool owned)> done)
{
    m_offers.append(item);
    m_contents = item;
    m_ours = true;
    QTimer::singleShot(0, this, [done = std::move(done)] { done(true); });
}

void FakePrimarySelection::restore(const PasteboardItemData& item)
{
    // A selection made elsewhere since the offer must not be overwritten.
    if (!m_ours) {
        return;
    }
    ++m_restores;
    m_contents = item;
    // Restoring an empty item gives up ownership, so a second restore does nothing.
    m_ours = !item.isEmpty();
}

void FakePrimarySelection::simulateSelection(const PasteboardItemData& item)
{
    m_contents = item;
    m_ours = false;
}

} // namespace tovanel
