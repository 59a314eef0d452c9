#include "clipboard/RichPasteboardPayload.h"

#include "clipboard/BinaryPropertyList.h"

namespace tovanel::RichPasteboardPayload {

const QSet<QString>& plainTextTypes()
{
    static const QSet<QString> types {
        QString::fromLatin1(pasteboard_type::string),
        QStringLiteral("public.utf8-external-plain-text"),
        QStringLiteral("public.plain-text"),
        QStringLiteral("public.text"),
        QStringLiteral("NSStringPboardType"),
        QStringLiteral("com.apple.traditional-mac-plain-text"),
    };
    return types;
}

std::optional<RichSnapshot> capture(const PasteboardContents& pasteboard)
{
    if (!pasteboard.items || pasteboard.items->isEmpty()) {
        return std::nullopt;
    }
    // Plain-text copies are recognised from the type names alone, before any bytes are looked at.
    bool carriesMore = false;
    for (const QString& type : pasteboard.types()) {
        if (!plainTextTypes().contains(type)) {
            carriesMore = true;
            break;
        }
    }
    if (!carriesMore) {
        return std::nullopt;
    }

    qint64 total = 0;
    RichSnapshot result;
    for (const PasteboardItem& item : *pasteboard.items) {
        RichSnapshotItem map;
        for (const PasteboardRepresentation& representation : item.representations) {
            if (!representation.data) {
                continue;
            }
            total += representation.data->size();
            if (total > captureBudget) {
                return std::nullopt;
            }
            map.insert(representation.type, *representation.data);
        }
        if (!map.isEmpty()) {
            result.append(map);
        }
    }
    if (result.isEmpty()) {
        return std::nullopt;
    }
    return result;
}

std::optional<QByteArray> encode(const RichSnapshot& snapshot)
{
    if (snapshot.isEmpty()) {
        return std::nullopt;
    }
    PropertyListValue::Array root;
    root.reserve(snapshot.size());
    for (const RichSnapshotItem& map : snapshot) {
        PropertyListValue::Array pairs;
        pairs.reserve(map.size());
        // QMap iterates in ascending key order, so the payload does not depend on how the map was filled.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            pairs.append(
                PropertyListValue::array({PropertyListValue::string(it.key()), PropertyListValue::data(it.value())}));
        }
        root.append(PropertyListValue::array(std::move(pairs)));
    }
    return binary_plist::write(PropertyListValue::array(std::move(root)));
}

namespace {

bool isCurrentForm(const PropertyListValue::Array& root)
{
    for (const PropertyListValue& item : root) {
        if (!item.isArray()) {
            return false;
        }
        for (const PropertyListValue& pair : item.toArray()) {
            if (!pair.isArray()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

RichSnapshot decode(const QByteArray& blob)
{
    const std::optional<PropertyListValue> plist = readPropertyList(blob);
    if (!plist || !plist->isArray()) {
        return {};
    }
    const PropertyListValue::Array& root = plist->toArray();
    if (isCurrentForm(root)) {
        RichSnapshot snapshot;
        snapshot.reserve(root.size());
        for (const PropertyListValue& item : root) {
            RichSnapshotItem map;
            for (const PropertyListValue& pair : item.toArray()) {
                const PropertyListValue::Array& elements = pair.toArray();
                if (elements.size() == 2 && elements[0].isString() && elements[1].isData()) {
                    map.insert(elements[0].toString(), elements[1].toData());
                }
            }
            snapshot.append(map);
        }
        return snapshot;
    }
    // The older form: an array of dictionaries from type name to bytes.
    RichSnapshot snapshot;
    snapshot.reserve(root.size());
    for (const PropertyListValue& item : root) {
        if (!item.isDictionary()) {
            return {};
        }
        RichSnapshotItem map;
        for (const auto& [type, value] : item.toDictionary()) {
            if (!value.isData()) {
                return {};
            }
            map.insert(type, value.toData());
        }
        snapshot.append(map);
    }
    return snapshot;
}

QList<PasteboardItem> pasteboardItems(const RichSnapshot& snapshot)
{
    QList<PasteboardItem> items;
    for (const RichSnapshotItem& map : snapshot) {
        if (map.isEmpty()) {
            continue;
        }
        PasteboardItem item;
        item.representations.reserve(map.size());
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            item.representations.append(PasteboardRepresentation {it.key(), it.value()});
        }
        items.append(std::move(item));
    }
    return items;
}

} // namespace tovanel::RichPasteboardPayload
