/*
 * Bounds the queue by count and payload bytes; keep and dropOldest measure a copy with the same
 * bytesOf, so dropping takes off exactly what keeping added.
 */
#include "clipboard/UnsavedCopies.h"

namespace tovanel {

qint64 UnsavedCopies::bytesOf(const Copy& copy)
{
    return copy.content.text.size() * qint64(sizeof(QChar))
        + (copy.content.imageData ? copy.content.imageData->size() : 0)
        + (copy.richPayload ? copy.richPayload->size() : 0);
}

bool UnsavedCopies::keep(Copy copy)
{
    const qint64 bytes = bytesOf(copy);
    // A total of exactly kMaxBytes still fits; one byte more is refused.
    if (count() >= kMaxCopies || m_bytes + bytes > kMaxBytes) {
        ++m_lost;
        return false;
    }
    m_bytes += bytes;
    m_copies.push_back(std::move(copy));
    return true;
}

void UnsavedCopies::dropOldest()
{
    if (m_copies.empty())
        return;
    m_bytes -= bytesOf(m_copies.front());
    m_copies.pop_front();
}

} // namespace tovanel
