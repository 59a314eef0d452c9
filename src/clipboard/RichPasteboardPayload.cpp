/*
 * Turns what a pasteboard offers into a snapshot, the snapshot into a property-list blob, and the
 * blob back into a snapshot that yields pasteboard items or file lists. The bytes go from capture
 * through encode in one direction and from decode to pasteboardItems in the other. The functions
 * share no mutable state and hand snapshots over by value, one map per item. File lists use the
 * same snapshot shape, so what fileListSnapshot builds is what fileUrls and localFiles read.
 */
#include "clipboard/RichPasteboardPayload.h"

#include "clipboard/BinaryPropertyList.h"
#include "platform/PasteboardTypes.h"

namespace tovanel::RichPasteboardPayload {

const QSet<QString>& plainTextTypes()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QSet<QString> types {
        QString(pasteboard_type::kString),
        QStringLiteral("public.utf8-external-plain-text"),
        QStringLiteral("public.plain-text"),
        QStringLiteral("public.text"),
        QStringLiteral("NSStringPboardType"),
        QStringLiteral("com.apple.traditional-mac-plain-text"),
    };
    return types;
}

std::optional<RichSnapshot> capture(const PasteboardReader& pasteboard)
{
    const std::optional<QList<QStringList>> items = pasteboard.itemTypes();
    if (!items || items->isEmpty()) {
        return std::nullopt;
    }
    // Plain-text copies are recognised from the type names alone, before any bytes are read.
    bool carriesMore = false;
    for (const QStringList& types : *items) {
        for (const QString& type : types) {
            if (!plainTextTypes().contains(type)) {
                carriesMore = true;
            }
        }
    }
    if (!carriesMore) {
        return std::nullopt;
    }

    qint64 total = 0;
    RichSnapshot result;
    for (qsizetype item = 0; item < items->size(); ++item) {
        RichSnapshotItem map;
        for (const QString& type : items->at(item)) {
            const std::optional<QByteArray> bytes = pasteboard.itemData(item, type);
            // A type that is listed but gives no bytes is passed over, so it costs neither the
            // other types nor the other items.
            if (!bytes) {
                continue;
            }
            // Checked after each read, so at most one representation beyond the budget is ever read.
            total += bytes->size();
            // The limit itself still fits: 5,000,000 and 3,388,608 bytes make exactly 8,388,608
            // and are kept, while one byte more drops the whole snapshot instead of trimming it.
            if (total > captureBudget) {
                return std::nullopt;
            }
            map.insert(type, *bytes);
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
            // A pair is an array of two, name first; decode relies on that order, and on the
            // nesting to tell this form from the older one.
            pairs.append(
                PropertyListValue::array({PropertyListValue::string(it.key()), PropertyListValue::data(it.value())}));
        }
        root.append(PropertyListValue::array(std::move(pairs)));
    }
    return binary_plist::write(PropertyListValue::array(std::move(root)));
}

namespace {

// Looks at the nesting only: each root element must be an array of arrays, and what the pairs hold
// is left to decode. An empty root passes and decodes to an empty snapshot.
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
                // A malformed pair is dropped alone and the rest of its item kept; the map is
                // appended even if nothing is left, so the items keep their positions.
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
            // Here one value that is not data rejects the whole blob, unlike a bad pair in the
            // current form.
            if (!value.isData()) {
                return {};
            }
            map.insert(type, value.toData());
        }
        snapshot.append(map);
    }
    return snapshot;
}

QList<PasteboardItemData> pasteboardItems(const RichSnapshot& snapshot)
{
    QList<PasteboardItemData> items;
    for (const RichSnapshotItem& map : snapshot) {
        if (map.isEmpty()) {
            continue;
        }
        PasteboardItemData item;
        item.reserve(map.size());
        // Types come out in ascending name order, the order of the map.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            item.append(PasteboardTypeData {it.key(), it.value()});
        }
        items.append(std::move(item));
    }
    return items;
}

QList<QUrl> fileUrls(const RichSnapshot& snapshot)
{
    QList<QUrl> urls;
    // A copy of a hundred thousand files: each URL is checked against a set, never against the list.
    QSet<QUrl> seen;
    for (const RichSnapshotItem& map : snapshot) {
        const auto found = map.constFind(QString(pasteboard_type::kFileURL));
        if (found == map.constEnd()) {
            continue;
        }
        for (const QUrl& url : Pasteboard::parseUriList(*found)) {
            // The set spans all items, so a file named by two of them is listed at its first place
            // only.
            if (url.isLocalFile() && !seen.contains(url)) {
                seen.insert(url);
                urls.append(url);
            }
        }
    }
    return urls;
}

QList<FilePathBytes::LocalFile> localFiles(const RichSnapshot& snapshot)
{
    // A copy of several files keeps them in one item; a list spread over several is read as one.
    QByteArray lists;
    for (const RichSnapshotItem& map : snapshot) {
        const auto found = map.constFind(QString(pasteboard_type::kFileURL));
        if (found == map.constEnd()) {
            continue;
        }
        if (lists.isEmpty()) {
            lists = *found;
        } else {
            // The line break keeps the last URI of one list apart from the first of the next, so
            // the parser can take the result as a single list.
            lists += '\n' + *found;
        }
    }
    return FilePathBytes::localFiles(lists);
}

RichSnapshot fileListSnapshot(const QList<QUrl>& urls)
{
    // One item whatever the number of URLs, even none, so the snapshot itself is never empty.
    return RichSnapshot {RichSnapshotItem {{QString(pasteboard_type::kFileURL), Pasteboard::uriListBytes(urls)}}};
}

RichSnapshot fileListSnapshot(const QList<FilePathBytes::LocalFile>& files)
{
    return RichSnapshot {RichSnapshotItem {{QString(pasteboard_type::kFileURL), FilePathBytes::uriList(files)}}};
}

} // namespace tovanel::RichPasteboardPayload
