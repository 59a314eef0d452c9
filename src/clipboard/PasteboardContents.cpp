/*
 * Answers pasteboard questions from values in memory by plain searches, with nothing cached. A
 * lookup by item index checks the index and then leaves the search for the type to the item
 * itself.
 */
#include "clipboard/PasteboardContents.h"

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
            // The search ends at the first match even when its bytes are missing, so a later
            // representation of the same type is not consulted.
            return representation.data;
        }
    }
    return std::nullopt;
}

std::optional<QList<QStringList>> PasteboardContents::itemTypes() const
{
    // No list at all stays distinct from an empty list, which gives an empty result.
    if (!items) {
        return std::nullopt;
    }
    QList<QStringList> result;
    result.reserve(items->size());
    for (const PasteboardItem& item : *items) {
        result.append(item.types());
    }
    return result;
}

std::optional<QByteArray> PasteboardContents::itemData(qsizetype item, const QString& type) const
{
    if (!items || item < 0 || item >= items->size()) {
        return std::nullopt;
    }
    return items->at(item).data(type);
}

PasteboardContents PasteboardContents::singleItem(QList<PasteboardRepresentation> representations)
{
    return PasteboardContents(QList<PasteboardItem> {PasteboardItem {std::move(representations)}});
}

} // namespace tovanel
