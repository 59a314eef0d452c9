#include "clipboard/PasteboardContents.h"

#include <QSet>

namespace tovanel {

QStringList PasteboardItem::types() const
{
    QStringList result;
    result.reserve(representations.size());
    for (const PasteboardRepresentation& representation : representations) {
        result.append(representation.type);
    }
    return result;
}

std::optional<QByteArray> PasteboardItem::data(const QString& type) const
{
    for (const PasteboardRepresentation& representation : representations) {
        if (representation.type == type) {
            return representation.data;
        }
    }
    return std::nullopt;
}

QStringList PasteboardContents::types() const
{
    QStringList result;
    if (!items) {
        return result;
    }
    QSet<QString> seen;
    for (const PasteboardItem& item : *items) {
        for (const PasteboardRepresentation& representation : item.representations) {
            if (!seen.contains(representation.type)) {
                seen.insert(representation.type);
                result.append(representation.type);
            }
        }
    }
    return result;
}

std::optional<QByteArray> PasteboardContents::data(const QString& type) const
{
    if (!items) {
        return std::nullopt;
    }
    for (const PasteboardItem& item : *items) {
        if (std::optional<QByteArray> bytes = item.data(type)) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::optional<QString> PasteboardContents::string(const QString& type) const
{
    if (std::optional<QByteArray> bytes = data(type)) {
        return QString::fromUtf8(*bytes);
    }
    return std::nullopt;
}

PasteboardContents PasteboardContents::singleItem(QList<PasteboardRepresentation> representations)
{
    return PasteboardContents {QList<PasteboardItem> {PasteboardItem {std::move(representations)}}};
}

} // namespace tovanel
