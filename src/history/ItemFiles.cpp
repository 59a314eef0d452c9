/*
 * Turns a history item into the on-disk path bytes of its files. The snapshot blob is tried first
 * when the text alone cannot give the answer, and the path in the text is the fallback. Blob
 * access comes in as a function, which the shared variants bind to the shared store; the load
 * function moves that reading to the pool and brings the result back to the main thread.
 */
#include "history/ItemFiles.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "storage/BlobStore.h"

namespace tovanel::ItemFiles {

bool keepsList(const ClipboardEntry& item)
{
    return item.kind == ClipboardContentType::File && item.richBlobFilename && EntryTexts::fileCount(item) > 1;
}

bool readsFromSnapshot(const ClipboardEntry& item)
{
    return keepsList(item)
        || (item.kind == ClipboardContentType::File && item.richBlobFilename
            && item.text.toString().contains(QChar::ReplacementCharacter));
}

QList<QByteArray> read(const ClipboardEntry& item, const BlobRead& readBlob)
{
    // An empty readBlob is allowed and goes straight to the text. A blob that decodes to no path
    // counts like an unreadable one: a copy of 3 files then yields the single path in its text.
    if (readsFromSnapshot(item) && readBlob) {
        const std::optional<QByteArray> blob = readBlob(*item.richBlobFilename);
        QList<QByteArray> paths
            = blob ? FilePathBytes::filePaths(RichPasteboardPayload::decode(*blob)) : QList<QByteArray>();
        if (!paths.isEmpty())
            return paths;
        log::Logger(QStringLiteral("files"))
            .failed(QStringLiteral("Reading the list of a copy of %1 files").arg(EntryTexts::fileCount(item)),
                blob ? QStringLiteral("its snapshot holds no file") : QStringLiteral("its snapshot cannot be read"));
    }
    if (item.kind != ClipboardContentType::File || item.text.isEmpty())
        return {};
    // A path in the escaped form (a file chosen in a list) gives its bytes back; a plain one is its UTF-8.
    return {FilePathBytes::unescaped(item.text.toString())};
}

QByteArray firstPath(const ClipboardEntry& item, const BlobRead& readBlob)
{
    if (item.kind != ClipboardContentType::File)
        return {};
    // A text that holds the name whole names the file without the list being read (a hundred thousand paths).
    const QString text = item.text.toString();
    // U+FFFD means the text may have lost bytes of the name, so they have to come from the blob;
    // without a blob the text is all there is.
    if (!text.contains(QChar::ReplacementCharacter) || !item.richBlobFilename)
        return FilePathBytes::unescaped(text);
    const QList<QByteArray> paths = read(item, readBlob);
    return paths.isEmpty() ? QByteArray() : paths.first();
}

QByteArray firstPathShared(const ClipboardEntry& item)
{
    return firstPath(item, [](const QString& name) { return BlobStore::shared().read(name); });
}

QList<QByteArray> readShared(const ClipboardEntry& item)
{
    return read(item, [](const QString& name) { return BlobStore::shared().read(name); });
}

void load(const ClipboardEntry& item, Done done)
{
    // The task holds its own copies of the item and the callback, because this function returns
    // without waiting for the pool. Whatever the callback refers to must still be alive when the
    // main thread runs it.
    ConcurrentPool::shared().post(Priority::UserInitiated, [item, done = std::move(done)] {
        QList<QByteArray> paths = readShared(item);
        postToMain([done, paths = std::move(paths)] { done(paths); });
    });
}

} // namespace tovanel::ItemFiles
