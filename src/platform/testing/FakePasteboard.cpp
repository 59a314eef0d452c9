/*
 * Holds the pasteboard's items in memory; the change count moves with each write or simulated
 * change, and only simulated ones emit `changed`.
 */
#include "platform/testing/FakePasteboard.h"

namespace tovanel {

QStringList FakePasteboard::itemTypes(int item) const
{
    QStringList types;
    if (item < 0 || item >= m_items.size()) {
        return types;
    }
    for (const PasteboardTypeData& representation : m_items.at(item)) {
        types.append(representation.type);
    }
    return types;
}

Pasteboard::ReadResult FakePasteboard::itemData(int item, const QString& type)
{
    // Counted first, so failed reads are included.
    ++m_dataReads;
    if (item < 0 || item >= m_items.size()) {
        return ReadError::NoData;
    }
    // A set error wins over stored data, and applies even if this item lacks the type.
    if (const auto error = m_readErrors.constFind(type); error != m_readErrors.constEnd()) {
        return error.value();
    }
    for (const PasteboardTypeData& representation : m_items.at(item)) {
        if (representation.type == type) {
            return representation.data;
        }
    }
    return ReadError::NoData;
}

void FakePasteboard::writeItems(const QList<PasteboardItemData>& items)
{
    // Replaces the contents silently; a caller notices its own write by the change count.
    m_items = items;
    m_writes.append(items);
    ++m_changeCount;
}

void FakePasteboard::simulateCopy(const QList<PasteboardItemData>& items)
{
    // Contents and count are updated before the signal, so a directly connected slot reads the new
    // copy.
    m_items = items;
    ++m_changeCount;
    Q_EMIT changed();
}

void FakePasteboard::simulateChangeOnly()
{
    ++m_changeCount;
    Q_EMIT changed();
}

} // namespace tovanel
