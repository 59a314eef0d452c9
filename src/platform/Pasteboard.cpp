/*
 * Builds the shared reads and writes on four virtual calls: itemCount, itemTypes, itemData and
 * writeItems. Reads walk the items in order and differ in how they treat one that fails, while the
 * convenience writers encode their input into a single item. URI lists pass through one parser and
 * one encoder, which agree on the line ending.
 */
#include "platform/Pasteboard.h"

#include "platform/MainThread.h"
#include "platform/PasteboardTypes.h"

#include <QSet>

namespace tovanel {

void Pasteboard::snapshotItems(int timeLimitMs, std::function<void(QList<PasteboardItemData>)> done)
{
    Q_UNUSED(timeLimitMs);
    QList<PasteboardItemData> items;
    for (int item = 0; item < itemCount(); ++item) {
        PasteboardItemData copy;
        for (const QString& type : itemTypes(item)) {
            const ReadResult bytes = itemData(item, type);
            if (bytes.ok()) {
                copy.append(PasteboardTypeData {type, bytes.value()});
            }
        }
        if (!copy.isEmpty()) {
            items.append(copy);
        }
    }
    // Posted even for an empty pasteboard, so the caller gets its answer from the event loop and
    // not inside this call.
    postToMain([done = std::move(done), items = std::move(items)] { done(items); });
}

QStringList Pasteboard::types() const
{
    QStringList all;
    // The set only answers membership, the list keeps the order: items [A, B] and [B, C] give A,
    // B, C.
    QSet<QString> seen;
    const int count = itemCount();
    for (int item = 0; item < count; ++item) {
        for (const QString& type : itemTypes(item)) {
            if (!seen.contains(type)) {
                seen.insert(type);
                all.append(type);
            }
        }
    }
    return all;
}

Pasteboard::ReadResult Pasteboard::data(const QString& type)
{
    const int count = itemCount();
    for (int item = 0; item < count; ++item) {
        if (itemTypes(item).contains(type)) {
            // The first item listing the type decides: if its read fails, that error is returned
            // and later items are not tried.
            return itemData(item, type);
        }
    }
    return ReadError::NoData;
}

std::optional<QString> Pasteboard::string()
{
    const ReadResult bytes = data(QString(pasteboard_type::kString));
    if (!bytes.ok()) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes.value());
}

QList<QUrl> Pasteboard::fileUrls()
{
    QList<QUrl> files;
    const int count = itemCount();
    const QString type(pasteboard_type::kFileURL);
    for (int item = 0; item < count; ++item) {
        if (!itemTypes(item).contains(type)) {
            continue;
        }
        const ReadResult bytes = itemData(item, type);
        if (!bytes.ok()) {
            // Unlike data(), a failed read only skips this item, so the result can be shorter than
            // what was copied.
            continue;
        }
        for (const QUrl& url : parseUriList(bytes.value())) {
            if (url.isLocalFile()) {
                files.append(url);
            }
        }
    }
    return files;
}

void Pasteboard::writeString(const QString& text)
{
    writeItems({PasteboardItemData {{QString(pasteboard_type::kString), text.toUtf8()}}});
}

void Pasteboard::writeFileUrls(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    writeItems({PasteboardItemData {
        {QString(pasteboard_type::kFileURL), uriListBytes(urls)},
        {QString(pasteboard_type::kString), paths.join(QLatin1Char('\n')).toUtf8()},
    }});
}

QList<QUrl> Pasteboard::parseUriList(const QByteArray& bytes)
{
    QList<QUrl> urls;
    for (QByteArray line : bytes.split('\n')) {
        // Splitting at LF leaves the CR on each line, and trimming removes it.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        // A line without a scheme, such as "a/b", is a relative reference and is dropped.
        if (url.isValid() && !url.scheme().isEmpty()) {
            urls.append(url);
        }
    }
    return urls;
}

QByteArray Pasteboard::uriListBytes(const QList<QUrl>& urls)
{
    QByteArray bytes;
    for (const QUrl& url : urls) {
        // The last URL gets its CR LF too; parseUriList skips the empty piece this leaves after
        // the split.
        bytes += url.toEncoded() + "\r\n";
    }
    return bytes;
}

} // namespace tovanel
