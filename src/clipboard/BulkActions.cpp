/*
 * Merges several clipboard entries into one pasteboard payload: texts joined into a single string,
 * files that answer the probe as URLs, and pictures as images. bulkPasteboardObjects tests all
 * file paths in one probe call, sorts the entries into texts and objects, then passes the ordered
 * list to pasteboardItemOf, which folds it into the representations of one item. The probe can
 * block, so that path belongs on a thread that may wait. The other functions are independent
 * helpers over kinds, texts and names, and keep no state between calls.
 */
#include "clipboard/BulkActions.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/FileGiveBack.h"
#include "platform/Log.h"
#include "platform/PasteboardTypes.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageWriter>

namespace tovanel {

QByteArray pngBytesOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        log::Logger(QStringLiteral("paste"))
            .failed(QStringLiteral("PNG encoding of the pasted image"), writer.errorString());
        // Bytes already written to the buffer are dropped, so a failed encoding yields an empty
        // array and not a truncated PNG.
        return {};
    }
    return bytes;
}

namespace {

// Strings pass even when empty; only null images and empty or invalid URLs are held back.
bool writable(const BulkPasteboardObject& object)
{
    if (const auto* image = std::get_if<QImage>(&object)) {
        return !image->isNull();
    }
    if (const auto* url = std::get_if<QUrl>(&object)) {
        return url->isValid() && !url->isEmpty();
    }
    return true;
}

} // namespace

BulkPasteboardPayload bulkPasteboardObjects(const QList<BulkItem>& items, const BoundedFileProbe& probe)
{
    // Every file of every file item first, so that all of them are tested in one pass.
    QList<QList<FilePathBytes::LocalFile>> filesOfItem(items.size());
    QList<QByteArray> paths;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const BulkItem& item = items.at(index);
        if (item.entry.kind == ClipboardContentType::File) {
            filesOfItem[index] = FileGiveBack::filesOf(item.entry, item.fileList.value_or(RichSnapshot()));
            for (const FilePathBytes::LocalFile& file : std::as_const(filesOfItem[index])) {
                paths.append(file.path);
            }
        }
    }
    const QList<bool> onDisk = probe.reachable(paths);
    // Runs through the answers in the order the first pass appended the paths, so both passes must
    // visit the same files. With two files in item 0 and one in item 2, the answers are 0 and 1,
    // then 2. It has to advance for each file, whatever its URI holds.
    qsizetype nextPath = 0;

    QStringList texts;
    QList<BulkPasteboardObject> objects;
    int replaced = 0;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const BulkItem& item = items.at(index);
        const ClipboardEntry& entry = item.entry;
        switch (entry.kind) {
        case ClipboardContentType::Text:
        case ClipboardContentType::Link:
        case ClipboardContentType::Code:
        case ClipboardContentType::Color:
            if (!entry.text.isEmpty()) {
                texts.append(entry.text);
            }
            break;
        case ClipboardContentType::Image:
            if (item.picture) {
                objects.append(*item.picture);
            } else if (entry.ocrText && !entry.ocrText->isEmpty()) {
                texts.append(*entry.ocrText);
                // Counts only pictures that recognised text stands in for; an image with neither
                // picture nor text is left out uncounted.
                ++replaced;
            }
            break;
        case ClipboardContentType::File:
            for (const FilePathBytes::LocalFile& file : std::as_const(filesOfItem[index])) {
                // The URL is made from the path's bytes, so that it is all ASCII whatever the item kept.
                if (onDisk.at(nextPath++) && !file.uri.isEmpty()) {
                    objects.append(FilePathBytes::toFileUrl(file.path));
                } else {
                    // A file the probe answers "no" for, including one on a volume that timed out,
                    // still contributes its path as text.
                    texts.append(QFile::decodeName(file.path));
                }
            }
            break;
        }
    }
    BulkPasteboardPayload payload;
    if (!texts.isEmpty()) {
        // The joined text goes ahead of the files and pictures, wherever its pieces stood in the
        // selection.
        payload.objects.append(texts.join(QLatin1Char('\n')));
    }
    payload.objects.append(objects);
    payload.imagesReplacedByText = replaced;
    payload.item = pasteboardItemOf(payload.objects);
    return payload;
}

// One item carries one value per type, so the first string and the first picture win, while all
// writable URLs share one list.
PasteboardItemData pasteboardItemOf(const QList<BulkPasteboardObject>& objects)
{
    std::optional<QString> text;
    QList<QUrl> urls;
    std::optional<QImage> picture;
    for (const BulkPasteboardObject& object : objects) {
        if (!writable(object)) {
            continue;
        }
        if (const auto* string = std::get_if<QString>(&object)) {
            if (!text) {
                text = *string;
            }
        } else if (const auto* url = std::get_if<QUrl>(&object)) {
            urls.append(*url);
        } else if (!picture) {
            // Relies on QImage being what remains after QString and QUrl; a further alternative in
            // the variant would make this throw.
            picture = std::get<QImage>(object);
        }
    }
    PasteboardItemData item;
    if (!urls.isEmpty()) {
        item.append({QString(pasteboard_type::kFileURL), Pasteboard::uriListBytes(urls)});
    }
    if (text) {
        // Explicit text takes the plain-text slot; paths fill it only when no string was given.
        item.append({QString(pasteboard_type::kString), text->toUtf8()});
    } else if (!urls.isEmpty()) {
        // The paths as the URLs encode them, so that a name that is not UTF-8 keeps its bytes.
        QByteArray paths;
        for (qsizetype index = 0; index < urls.size(); ++index) {
            const QUrl& url = urls.at(index);
            const std::optional<QByteArray> path = FilePathBytes::localPath(url.toEncoded());
            if (index > 0) {
                paths += '\n';
            }
            paths += path ? *path : url.toString().toUtf8();
        }
        item.append({QString(pasteboard_type::kString), paths});
    }
    if (picture) {
        item.append({QString(pasteboard_type::kPNG), pngBytesOf(*picture)});
    }
    return item;
}

// A single image or file makes the whole selection unfit for plain text. Empty strings stay as
// blank lines: "a", "" and "b" give "a\n\nb".
std::optional<QString> bulkPlainText(const QList<ClipboardContentType>& kinds, const QStringList& texts)
{
    for (ClipboardContentType kind : kinds) {
        if (kind == ClipboardContentType::Image || kind == ClipboardContentType::File) {
            return std::nullopt;
        }
    }
    return texts.join(QLatin1Char('\n'));
}

bool containsNonEmptyText(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            return true;
        }
    }
    return false;
}

bool containsNonLinkKind(const QList<ClipboardContentType>& kinds)
{
    for (ClipboardContentType kind : kinds) {
        if (kind != ClipboardContentType::Link) {
            return true;
        }
    }
    return false;
}

QString numberedFileName(const QString& name, int n)
{
    const QString number = QString::number(n);
    const qsizetype componentStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > componentStart && dot < name.size() - 1) {
        return name.left(dot) + QLatin1Char(' ') + number + name.mid(dot);
    }
    return name + QLatin1Char(' ') + number;
}

// Names are compared in lower case, so the caller's set must already be lowercased. The result
// matches the input in order and size: "a.txt", "A.txt", "a.txt" become "a.txt", "A 2.txt", "a
// 3.txt".
QStringList uniqueShareFileNames(const QStringList& wanted, const QSet<QString>& takenLowercased)
{
    QSet<QString> taken = takenLowercased;
    // The number to try next for a name seen before: every lower one was taken then, and names are only ever added,
    // so a folder save of many files of one name does not count up from 2 for each.
    QHash<QString, int> nextNumber;
    QStringList chosen;
    chosen.reserve(wanted.size());
    for (const QString& name : wanted) {
        const QString key = name.toLower();
        QString candidate = name;
        if (taken.contains(key)) {
            int n = nextNumber.value(key, 2);
            for (candidate = numberedFileName(name, n); taken.contains(candidate.toLower());
                 candidate = numberedFileName(name, ++n)) { }
            nextNumber.insert(key, n + 1);
        }
        // Numbered names are recorded too, so a later wanted "a 2.txt" cannot collide with one
        // made here.
        taken.insert(candidate.toLower());
        chosen.append(candidate);
    }
    return chosen;
}

} // namespace tovanel
