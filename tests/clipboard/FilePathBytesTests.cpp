/*
 * Checks that a file's path is handled as bytes from end to end: into a file URL and back, into an
 * escaped text and back, and out of the URI lists that a clipboard carries. The first test takes
 * each path through every form and compares it with the bytes it began with. The others cover
 * reading: which URIs name a local path, how a list is reduced to distinct files, and how a path
 * splits into name and folder.
 */
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"

#include <gtest/gtest.h>

using namespace tovanel;

// Every byte of a path survives the file URL and the text form, UTF-8 or not; only the shown text is lossy.
TEST(FilePathBytes, APathsBytesSurviveItsUrlAndItsTextForm)
{
    const struct Case {
        const char* name;
        QByteArray path;
        // True where the whole path is valid UTF-8. C0 AF is a slash spelled in two bytes and ED
        // A0 80 is the surrogate U+D800, both forbidden there, and E2 82 lacks its third byte. The
        // overlong literal is written in two pieces because a hex escape would take the following
        // b as one more digit.
        bool utf8;
    } cases[] = {
        {"plain", "/home/dana/report.txt", true},
        {"characters a URL escapes", "/tmp/50% off #1 & [draft]?.txt", true},
        {"UTF-8 beyond the BMP", "/tmp/caf\xC3\xA9 \xF0\x9F\x93\x84.txt", true},
        {"Latin-1", "/tmp/caf\xE9.txt", false},
        {"stray bytes", "/tmp/\xFF\xFE\x80.bin", false},
        {"an overlong slash",
            "/tmp/a\xC0\xAF"
            "b",
            false},
        {"an encoded surrogate", "/tmp/\xED\xA0\x80.txt", false},
        {"a cut sequence at the end", "/tmp/name\xE2\x82", false},
        {"blanks, a tab and line breaks", "/tmp/  two\nlines\r\tx ", true},
        {"escapes of its own", "/tmp/100% %41 %zz", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = FilePathBytes::toFileUrl(c.path);
        ASSERT_TRUE(url.isLocalFile());
        // Strict mode repairs nothing, so the encoded form has to be a valid URL as it stands.
        const QUrl reread = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
        EXPECT_EQ(FilePathBytes::fromFileUrl(reread), c.path);
        // Read from the URI's bytes (a list of thousands), the same path.
        EXPECT_EQ(FilePathBytes::localPath(url.toEncoded()), c.path);
        // For "/tmp/100% %41 %zz" the escaped text is the path itself, as checked below, so
        // unescaped must leave that %41 alone and not turn it into an A.
        EXPECT_EQ(FilePathBytes::unescaped(FilePathBytes::escaped(c.path)), c.path);
        // The replacement character appears exactly when the path is not UTF-8; a path shown that
        // way cannot be rebuilt from its display text.
        EXPECT_EQ(FilePathBytes::displayText(c.path).contains(QChar::ReplacementCharacter), !c.utf8);
        if (c.utf8) {
            EXPECT_EQ(FilePathBytes::escaped(c.path), QString::fromUtf8(c.path));
            EXPECT_EQ(url, QUrl::fromLocalFile(QString::fromUtf8(c.path)));
        }
    }
    // Two names that differ in a byte that is not UTF-8 stay apart in the text form, as they do on disk.
    EXPECT_NE(FilePathBytes::escaped("caf\xE9"), FilePathBytes::escaped("caf\xE8"));
    EXPECT_EQ(FilePathBytes::fromFileUrl(QUrl::fromEncoded("file://localhost/tmp/x")), "/tmp/x");
    // Another host stays in the path behind two slashes, while localhost is dropped as this
    // machine.
    EXPECT_EQ(FilePathBytes::fromFileUrl(QUrl::fromEncoded("file://server/share/x")), "//server/share/x");
    EXPECT_TRUE(FilePathBytes::fromFileUrl(QUrl::fromEncoded("https://example.org/x")).isEmpty());
}

TEST(FilePathBytes, ASnapshotsFilesInOrderOnceAndTheirNamesAndFolders)
{
    const QByteArray list
        = "file:///a/one.txt\r\nfile:///b/two%E9.txt\r\nhttps://example.org/x\r\nfile:///a/one.txt\r\n";
    const RichSnapshot snapshot {{{QString(pasteboard_type::kFileURL), list}}};
    // The web address is left out and the repeated /a/one.txt counts once, so four lines give two
    // paths; %E9 comes back as the single byte E9.
    EXPECT_EQ(FilePathBytes::filePaths(snapshot), (QList<QByteArray> {"/a/one.txt", "/b/two\xE9.txt"}));

    // A slash at the end is not part of the name. The root is its own name and has no folder, and
    // neither has a bare name.
    const struct Case {
        QByteArray path, name, folder;
    } cases[] = {
        {"/a/b/c.txt", "c.txt", "/a/b"},
        {"/c.txt", "c.txt", "/"},
        {"/a/folder/", "folder", "/a"},
        {"/", "/", ""},
        {"bare", "bare", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilePathBytes::fileName(c.path), c.name) << c.path.constData();
        EXPECT_EQ(FilePathBytes::folder(c.path), c.folder) << c.path.constData();
    }
}

TEST(FilePathBytes, WhatAUriNames)
{
    // Scheme and host match in either case, blanks around the URI are dropped, and a query or
    // fragment is not part of the path, whereas a raw byte and a closing slash are kept. There is
    // no path for a relative URI, an empty one, another scheme or an encoded NUL, which would end
    // the name early in a C call: /tmp/a%00b would open /tmp/a.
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
        {"file://server/share/x", "//server/share/x"},
        {"file:relative", std::nullopt},
        {"file://", std::nullopt},
        {"file:///tmp/a%00b", std::nullopt},
        {"https://example.com/a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [uri, path] : cases) {
        EXPECT_EQ(FilePathBytes::localPath(uri), path) << uri.toStdString();
    }
}

// A URI list: comments, blank lines and other schemes left out, LF or CR LF, each path once in first order, each URI
// kept as it was written.
TEST(FilePathBytes, AListKeepsEachFileOnceAsWritten)
{
    const QByteArray list
        = "# a comment\r\nfile:///a\r\n\r\nhttps://x.io/b\nfile://localhost/a\nfile:///c%41\r\nfile:///b";
    const QList<FilePathBytes::LocalFile> files = FilePathBytes::localFiles(list);
    EXPECT_EQ(
        files, (QList<FilePathBytes::LocalFile> {{"file:///a", "/a"}, {"file:///c%41", "/cA"}, {"file:///b", "/b"}}));
    // Each URI ends in CR LF, even the last, whatever ended it in the input; the path lines below
    // are only separated, with no break at the end.
    EXPECT_EQ(FilePathBytes::uriList(files), "file:///a\r\nfile:///c%41\r\nfile:///b\r\n");
    EXPECT_EQ(FilePathBytes::pathLines(files), "/a\n/cA\n/b");
    EXPECT_TRUE(FilePathBytes::localFiles(QByteArray()).isEmpty());
}
