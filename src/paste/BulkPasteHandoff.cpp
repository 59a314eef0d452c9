/*
 * Keeps one prepared bulk paste until it is taken, replaced or cancelled.
 */
#include "paste/BulkPasteHandoff.h"

#include "platform/MainThread.h"

#include <utility>

namespace tovanel {

BulkPasteHandoff& BulkPasteHandoff::shared()
{
    static BulkPasteHandoff slot;
    return slot;
}

void BulkPasteHandoff::stash(BulkPastePayload payload)
{
    Q_ASSERT(isMainThread());
    m_payload = std::move(payload);
}

std::optional<BulkPastePayload> BulkPasteHandoff::take()
{
    Q_ASSERT(isMainThread());
    // Moving alone would leave the optional engaged with a moved-from payload; the exchange
    // empties it, so a second take gets nothing.
    return std::exchange(m_payload, std::nullopt);
}

void BulkPasteHandoff::cancel()
{
    Q_ASSERT(isMainThread());
    m_payload.reset();
    m_assembling = false;
    m_generation += 1;
}

} // namespace tovanel
