/*
 * Turns a file item into the bytes handed back to the clipboard. filesOf finds the item's files,
 * of keeps those the probe reaches and writes them as URIs and path lines, and item wraps the two
 * byte strings under their pasteboard types. An empty byte string means that form is not offered.
 */
#include "clipboard/FileGiveBack.h"

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"

#include <QFile>

namespace tovanel {

PasteboardItemData FileGiveBack::item() const
{
    PasteboardItemData item;
    if (!uriList.isEmpty()) {
        item.append({QString(pasteboard_type::kFileURL), uriList});
    }
    if (!text.isEmpty()) {
        item.append({QString(pasteboard_type::kString), text});
    }
    return item;
}

QList<FilePathBytes::LocalFile> FileGiveBack::filesOf(const ClipboardEntry& entry, const RichSnapshot& fileList)
{
    QList<FilePathBytes::LocalFile> files = RichPasteboardPayload::localFiles(fileList);
    if (!files.isEmpty()) {
        return files;
    }
    // An item without a usable list has a single path in its text.
    const QByteArray path = QFile::encodeName(entry.text.toString().trimmed());
    if (path.isEmpty()) {
        return {};
    }
    // A path that is not absolute names no file a URI could point to: it goes back as its text only.
    return {FilePathBytes::LocalFile {
        path.startsWith('/') ? FilePathBytes::toFileUrl(path).toEncoded() : QByteArray(), path}};
}

FileGiveBack FileGiveBack::of(const QList<FilePathBytes::LocalFile>& files, Form form, const BoundedFileProbe& probe)
{
    FileGiveBack giveBack;
    if (form == Form::files) {
        QList<QByteArray> paths;
        paths.reserve(files.size());
        for (const FilePathBytes::LocalFile& file : files) {
            paths.append(file.path);
        }
        // The answers are matched to the files by index, so paths must keep the order and length
        // of files.
        const QList<bool> onDisk = probe.reachable(paths);
        QList<FilePathBytes::LocalFile> found;
        found.reserve(files.size());
        for (qsizetype index = 0; index < files.size(); ++index) {
            if (onDisk.at(index) && !files.at(index).uri.isEmpty()) {
                found.append(files.at(index));
            }
        }
        // With one of three files gone, both the URIs and the text name the other two; with all
        // three gone, the text names all three.
        if (!found.isEmpty()) {
            giveBack.uriList = FilePathBytes::uriList(found);
            giveBack.text = FilePathBytes::pathLines(found);
            return giveBack;
        }
    }
    giveBack.text = FilePathBytes::pathLines(files);
    return giveBack;
}

} // namespace tovanel
