// What a file item gives back: every name, UTF-8 or not, comes back as the bytes it has on disk.

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/FileGiveBack.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tovanel;

namespace {

// Names a file manager may hand over: each is one file name's bytes.
const std::pair<const char*, QByteArray> kNames[] = {
    {"plain", "report.txt"},
    {"UTF-8", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.txt"},
    {"Latin-1", "caf\xe9.txt"},
    {"invalid sequences", "\xff\xfe\xc3(\x80x"},
    {"a lone lead byte at the end", "end\xe2\x82"},
    {"spaces", "  two  spaces  "},
    {"percent", "100% %41 %zz"},
    {"hash and question mark", "#1 what?.txt"},
    {"newline and tab", "line\nbreak\r\tx"},
    {"sub-delimiters", "a!$&'()*+,;=:@~b[c]"},
};

bool createFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

// Real files on disk, named by every case of the table, some gone: the give-back holds those on disk as the URIs the
// item keeps and their paths as text; none on disk, every path as text; as plain text, every path.
TEST(FileGiveBack, GivesBackTheFilesOnDiskByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray root = QFile::encodeName(folder.path());
    QByteArray stored;
    QByteArray onDiskUris;
    QByteArray onDiskPaths;
    QByteArray allPaths;
    QList<QByteArray> created;
    int index = 0;
    for (const auto& [what, name] : kNames) {
        const QByteArray path = root + '/' + name;
        const bool present = index++ % 3 != 2;
        if (present) {
            ASSERT_TRUE(createFile(path)) << what;
            created.append(path);
        }
        const QByteArray uri = FilePathBytes::toFileUrl(path).toEncoded();
        stored += uri + "\r\n";
        if (present) {
            onDiskUris += uri + "\r\n";
            onDiskPaths += (onDiskPaths.isEmpty() ? "" : "\n") + path;
        }
        allPaths += (allPaths.isEmpty() ? "" : "\n") + path;
    }
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::File;
    entry.text = QFile::decodeName(root + '/' + kNames[0].second);
    const RichSnapshot list {{{QString(pasteboard_type::kFileURL), stored}}};
    BoundedFileProbe probe;
    const QList<FilePathBytes::LocalFile> files = FileGiveBack::filesOf(entry, list);
    ASSERT_EQ(files.size(), std::size(kNames));

    const FileGiveBack giveBack = FileGiveBack::of(files, FileGiveBack::Form::files, probe);
    EXPECT_EQ(giveBack.uriList, onDiskUris);
    EXPECT_EQ(giveBack.text, onDiskPaths);
    EXPECT_EQ(giveBack.item(),
        (PasteboardItemData {
            {QString(pasteboard_type::kFileURL), onDiskUris}, {QString(pasteboard_type::kString), onDiskPaths}}));

    const FileGiveBack asText = FileGiveBack::of(files, FileGiveBack::Form::pathsAsText, probe);
    EXPECT_EQ(asText.item(), (PasteboardItemData {{QString(pasteboard_type::kString), allPaths}}));

    for (const QByteArray& path : std::as_const(created)) {
        ASSERT_EQ(::unlink(path.constData()), 0);
    }
    const FileGiveBack gone = FileGiveBack::of(files, FileGiveBack::Form::files, probe);
    EXPECT_EQ(gone.item(), (PasteboardItemData {{QString(pasteboard_type::kString), allPaths}}));
}

// Without a list, the item is its one path, trimmed; a path that is not absolute goes as its text only; no path,
// nothing at all.
TEST(FileGiveBack, AnItemOfOneFileIsItsTrimmedPath)
{
    const BoundedFileProbe everything([](const QByteArray&) { return true; });
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::File;
    entry.text = QStringLiteral(" /home/u/a b.txt\n");
    EXPECT_EQ(FileGiveBack::of(FileGiveBack::filesOf(entry, {}), FileGiveBack::Form::files, everything).item(),
        (PasteboardItemData {{QString(pasteboard_type::kFileURL), "file:///home/u/a%20b.txt\r\n"},
            {QString(pasteboard_type::kString), "/home/u/a b.txt"}}));
    entry.text = QStringLiteral("relative.txt");
    EXPECT_EQ(FileGiveBack::of(FileGiveBack::filesOf(entry, {}), FileGiveBack::Form::files, everything).item(),
        (PasteboardItemData {{QString(pasteboard_type::kString), "relative.txt"}}));
    entry.text = QStringLiteral("  ");
    EXPECT_TRUE(
        FileGiveBack::of(FileGiveBack::filesOf(entry, {}), FileGiveBack::Form::files, everything).item().isEmpty());
}
