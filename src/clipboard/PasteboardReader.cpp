/*
 * Answers questions about the whole pasteboard on top of the two virtual reads, itemTypes and
 * itemData, and keeps no state of its own.
 */
#include "clipboard/PasteboardReader.h"

#include "platform/PasteboardTypes.h"

#include <QSet>

namespace tovanel {

QStringList PasteboardReader::types() const
{
    QStringList result;
    const std::optional<QList<QStringList>> items = itemTypes();
    if (!items) {
        return result;
    }
    QSet<QString> seen;
    for (const QStringList& types : *items) {
        for (const QString& type : types) {
            if (!seen.contains(type)) {
                seen.insert(type);
                result.append(type);
            }
        }
    }
    return result;
}

std::optional<QByteArray> PasteboardReader::data(const QString& type) const
{
    const std::optional<QList<QStringList>> items = itemTypes();
    if (!items) {
        return std::nullopt;
    }
    for (qsizetype item = 0; item < items->size(); ++item) {
        // The first item that lists the type decides: if it gives no bytes the result is nothing,
        // even when a later item lists the type too.
        if (items->at(item).contains(type)) {
            return itemData(item, type);
        }
    }
    return std::nullopt;
}

std::optional<QString> PasteboardReader::string() const
{
    if (std::optional<QByteArray> bytes = data(QString(pasteboard_type::kString))) {
        // Bytes that are present but empty give an empty string, not nothing.
        return QString::fromUtf8(*bytes);
    }
    return std::nullopt;
}

} // namespace tovanel
