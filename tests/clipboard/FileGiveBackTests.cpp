// File URIs as bytes and what a file item gives back: every name, UTF-8 or not, comes back as the bytes it has on disk.

#include "clipboard/BoundedFileProbe.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/FileGiveBack.h"
#include "clipboard/FileUris.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"

#include <QTemporaryDir>
#include <QUrl>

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

// Every name survives the URI and back, by itself and through QUrl (the road of a marked set), and a URI list of them
// gives each path back in order.
TEST(FileUris, EveryNameRoundTripsByteForByte)
{
    QByteArray list;
    QList<QByteArray> paths;
    for (const auto& [what, name] : kNames) {
        const QByteArray path = "/home/u/" + name;
        const QByteArray uri = file_uris::uriOf(path);
        EXPECT_TRUE(uri.startsWith("file:///home/u/")) << what;
        for (const char byte : uri) {
            EXPECT_TRUE(byte > 0x20 && byte < 0x7f) << what << ": " << uri.toStdString();
        }
        EXPECT_EQ(file_uris::localPath(uri), path) << what;
        EXPECT_EQ(file_uris::localPath(QUrl::fromEncoded(uri).toEncoded()), path) << what;
        list += uri + "\r\n";
        paths.append(path);
    }
    QList<QByteArray> decoded;
    for (const file_uris::LocalFile& file : file_uris::localFiles(list)) {
        decoded.append(file.path);
    }
    EXPECT_EQ(decoded, paths);
    // For a name that is UTF-8 the URI is QUrl's own.
    const QString utf8 = QStringLiteral("/home/u/Q3 report #1 \u00e9t\u00e9 (final).txt");
    EXPECT_EQ(file_uris::uriOf(utf8.toUtf8()), QUrl::fromLocalFile(utf8).toEncoded());
}

TEST(FileUris, WhatAUriNames)
{
    const std::pair<QByteArray, std::optional<QByteArray>> cases[] = {
        {"file:///tmp/a%20b", "/tmp/a b"},
        {"FILE:///tmp/x", "/tmp/x"},
        {"file://localhost/tmp/x", "/tmp/x"},
        {"file://LocalHost/tmp/x", "/tmp/x"},
        {"file:/tmp/x", "/tmp/x"},
        {"  file:///tmp/x \r", "/tmp/x"},
        {"file:///tmp/a?query#fragment", "/tmp/a"},
        {"file:///tmp/raw \xe9", "/tmp/raw \xe9"},
        {"file:///tmp/dir/", "/tmp/dir/"},
        {"file://server/share/x", std::nullopt},
        {"file:relative", std::nullopt},
        {"file://", std::nullopt},
        {"file:///tmp/a%00b", std::nullopt},
        {"https://example.com/a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [uri, path] : cases) {
        EXPECT_EQ(file_uris::localPath(uri), path) << uri.toStdString();
    }
}

// A URI list: comments, blank lines and other schemes left out, LF or CR LF, each path once in first order, each URI
// kept as it was written.
TEST(FileUris, AListKeepsEachFileOnceAsWritten)
{
    const QByteArray list
        = "# a comment\r\nfile:///a\r\n\r\nhttps://x.io/b\nfile://localhost/a\nfile:///c%41\r\nfile:///b";
    const QList<file_uris::LocalFile> files = file_uris::localFiles(list);
    EXPECT_EQ(files, (QList<file_uris::LocalFile> {{"file:///a", "/a"}, {"file:///c%41", "/cA"}, {"file:///b", "/b"}}));
    EXPECT_EQ(file_uris::uriList(files), "file:///a\r\nfile:///c%41\r\nfile:///b\r\n");
    EXPECT_EQ(file_uris::pathLines(files), "/a\n/cA\n/b");
    EXPECT_TRUE(file_uris::localFiles(QByteArray()).isEmpty());
}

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
        const QByteArray uri = file_uris::uriOf(path);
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
    const QList<file_uris::LocalFile> files = FileGiveBack::filesOf(entry, list);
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
