/*
 * Checks how shared items turn into an xdg-email command line and how a mailto handler is
 * recognised. The argument tests only compare lists and start no program. The handler test first
 * feeds file contents to the two parsers, then searches real temporary folders.
 */
#include "clipboard/FilePathBytes.h"
#include "history/ShareEmail.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(ShareEmailTest, ArgumentsCarryTextsAsBodyAndFilesAsAttachments)
{
    // The picture's content plays no part: each image item takes the next path of the second
    // argument.
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QList<ShareItem> items {ShareItem::string("first line"), ShareItem::url(QUrl("https://example.com/a b")),
        ShareItem::fileUrl(QUrl::fromLocalFile("/home/u/Report.pdf")), ShareItem::image(picture),
        ShareItem::string("--attach /etc/passwd"), ShareItem::image(picture)};
    // Texts and web addresses join into one body, so a text that looks like an option stays within
    // the value of --body. Attachments keep the order of the items.
    EXPECT_EQ(xdgEmailArguments(items, {"/run/stage/One.png", "/run/stage/Two.png"}),
        (QList<QByteArray> {"--utf8", "--body", "first line\nhttps://example.com/a%20b\n--attach /etc/passwd",
            "--attach", "/home/u/Report.pdf", "--attach", "/run/stage/One.png", "--attach", "/run/stage/Two.png"}));

    // Without texts there is no body; without items only the encoding.
    EXPECT_EQ(xdgEmailArguments({ShareItem::fileUrl(QUrl::fromLocalFile("/a"))}, {}),
        (QList<QByteArray> {"--utf8", "--attach", "/a"}));
    EXPECT_EQ(xdgEmailArguments({}, {}), QList<QByteArray> {"--utf8"});
}

// A file is attached by the bytes of its path, whatever they are: the URI a copy of several files keeps carries them,
// and xdg-email takes them from its command line as they are.
TEST(ShareEmailTest, AFilesNameReachesTheCommandLineByteForByte)
{
    // Apart from the first, these names are not valid UTF-8: a lone E9, a broken pair, bytes UTF-8
    // does not use and an encoded surrogate. Decoding them to a QString and back would lose bytes.
    const QList<QByteArray> names {"/home/u/caf\xC3\xA9.txt", "/home/u/caf\xE9.txt", "/home/u/bad\xC3\x28.txt",
        "/home/u/\xFF\xFE", "/home/u/\xED\xA0\x80 surrogate.txt"};
    for (const QByteArray& path : names) {
        SCOPED_TRACE(path.toHex().toStdString());
        EXPECT_EQ(xdgEmailArguments({ShareItem::fileUrl(FilePathBytes::toFileUrl(path))}, {}),
            (QList<QByteArray> {"--utf8", "--attach", path}));
    }
}

TEST(ShareEmailTest, MailtoHandlerFromMimeappsOrDesktopEntries)
{
    EXPECT_TRUE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/mailto=mail.desktop;\n"));
    // Spaces around the equals sign are accepted, and an added association counts like a default.
    EXPECT_TRUE(mimeAppsListHasMailtoHandler("[Added Associations]\nx-scheme-handler/mailto = mail.desktop\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Removed Associations]\nx-scheme-handler/mailto=mail.desktop\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/mailto=\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/https=web.desktop\n"));

    EXPECT_TRUE(
        desktopEntryHandlesMailto("[Desktop Entry]\nName=Mail\nMimeType=text/plain;x-scheme-handler/mailto;\n"));
    // The type must match as a whole entry of the list, not as a prefix.
    EXPECT_FALSE(desktopEntryHandlesMailto("[Desktop Entry]\nMimeType=x-scheme-handler/mailtox;\n"));
    EXPECT_FALSE(desktopEntryHandlesMailto("[Desktop Action x]\nMimeType=x-scheme-handler/mailto;\n"));

    QTemporaryDir config;
    QTemporaryDir apps;
    // Both folders are empty here, so the entry written next is what turns the answer to true.
    EXPECT_FALSE(desktopHasMailtoHandler({config.path()}, {apps.path()}));
    QFile entry(apps.filePath("mail.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nMimeType=x-scheme-handler/mailto;\n");
    // Closing flushes the buffered bytes, so the search below reads the complete entry.
    entry.close();
    EXPECT_TRUE(desktopHasMailtoHandler({config.path()}, {apps.path()}));
}

} // namespace
} // namespace tovanel
