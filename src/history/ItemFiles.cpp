#include "history/ItemFiles.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "storage/BlobStore.h"

#include <QFile>

namespace tovanel::ItemFiles {

bool keepsList(const ClipboardEntry& item)
{
    return item.kind == ClipboardContentType::File && item.richBlobFilename && EntryTexts::fileCount(item) > 1;
}

QList<QByteArray> read(const ClipboardEntry& item, const BlobRead& readBlob)
{
    if (keepsList(item) && readBlob) {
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
    return {QFile::encodeName(item.text)};
}

QList<QByteArray> readShared(const ClipboardEntry& item)
{
    return read(item, [](const QString& name) { return BlobStore::shared().read(name); });
}

void load(const ClipboardEntry& item, Done done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [item, done = std::move(done)] {
        QList<QByteArray> paths = readShared(item);
        postToMain([done, paths = std::move(paths)] { done(paths); });
    });
}

} // namespace tovanel::ItemFiles
