/*
 * A request for bytes passes three stages: the answers kept so far, the list of types, and only
 * then the pasteboard. The type list is itself fetched on first need, so a byte request may
 * trigger it. The kept answers are mutable because both lookups are const.
 */
#include "clipboard/LivePasteboardReader.h"

#include "platform/Pasteboard.h"

namespace tovanel {

LivePasteboardReader::LivePasteboardReader(Pasteboard& pasteboard)
    : m_pasteboard(pasteboard)
{ }

std::optional<QList<QStringList>> LivePasteboardReader::itemTypes() const
{
    if (!m_types) {
        QList<QStringList> types;
        const int count = m_pasteboard.itemCount();
        types.reserve(count);
        for (int item = 0; item < count; ++item) {
            types.append(m_pasteboard.itemTypes(item));
        }
        m_types = std::move(types);
    }
    return m_types;
}

std::optional<QByteArray> LivePasteboardReader::itemData(qsizetype item, const QString& type) const
{
    const QPair<qsizetype, QString> key(item, type);
    const auto found = m_data.constFind(key);
    if (found != m_data.constEnd()) {
        return found.value();
    }
    std::optional<QByteArray> bytes;
    const std::optional<QList<QStringList>> types = itemTypes();
    if (types && item >= 0 && item < types->size() && types->at(item).contains(type)) {
        const Pasteboard::ReadResult result = m_pasteboard.itemData(int(item), type);
        if (result.ok()) {
            bytes = result.value();
        } else if (result.error() == Pasteboard::ReadError::Unreadable) {
            m_sawUnreadable = true;
        }
    }
    // A type the item lacks or a failed read is stored as well, so an unreadable type stays
    // without bytes for this reader's whole life; trying again takes a new reader.
    m_data.insert(key, bytes);
    return bytes;
}

} // namespace tovanel
