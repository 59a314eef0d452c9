#pragma once

// A copy of several real files as the capture keeps it: the files in a temporary folder, their URI list as the
// item's rich snapshot in a shared blob folder of its own (restored to the default when the fixture goes), and the
// item, named by its first file and counting them all.

#include "clipboard/ClipboardEntry.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "storage/BlobStore.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::testing {

class FileListFixture {
public:
    // Each name relative to the folder, "sub/name" in a sub-folder; bytes, so a name need not be UTF-8. A name
    // starting with "missing/" is listed but never written.
    explicit FileListFixture(const QList<QByteArray>& names)
    {
        const QByteArray root = QFile::encodeName(dir.path());
        QList<QUrl> urls;
        for (const QByteArray& name : names) {
            const QByteArray path = root + '/' + name;
            paths.append(path);
            urls.append(FilePathBytes::toFileUrl(path));
            if (name.startsWith("missing/"))
                continue;
            ::mkdir(FilePathBytes::folder(path).constData(), 0700);
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const QByteArray bytes = contentsOf(name);
            if (fd >= 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
                ::close(fd);
            }
        }
        const QString blobs = dir.filePath(QStringLiteral(".blobs"));
        written = BlobStore(blobs)
                      .write(*RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls)),
                          QStringLiteral("files.pbrich"))
                      .ok();
        BlobStore::configureShared(std::nullopt, blobs);
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::File;
        entry.text = FilePathBytes::displayText(paths.first());
        entry.lineCount = paths.size();
        entry.richBlobFilename = QStringLiteral("files.pbrich");
        entry.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
        entry.copiedAt = entry.createdAt;
    }
    ~FileListFixture()
    {
        BlobStore::configureShared(std::nullopt, BlobStore::defaultDirectory());
        // Qt cannot name a file whose name is not UTF-8, so the temporary folder could not remove it.
        for (const QByteArray& path : std::as_const(paths))
            ::unlink(path.constData());
    }

    // What a file holds: its name, once and again, so no two files hold the same bytes.
    static QByteArray contentsOf(const QByteArray& name) { return "contents of " + name + '\n' + name; }

    QTemporaryDir dir;
    bool written = false; // the snapshot's blob
    QList<QByteArray> paths;
    ClipboardEntry entry;
};

} // namespace tovanel::testing
