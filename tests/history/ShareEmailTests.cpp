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
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QList<ShareItem> items {ShareItem::string("first line"), ShareItem::url(QUrl("https://example.com/a b")),
        ShareItem::fileUrl(QUrl::fromLocalFile("/home/u/Report.pdf")), ShareItem::image(picture),
        ShareItem::string("--attach /etc/passwd"), ShareItem::image(picture)};
    EXPECT_EQ(xdgEmailArguments(items, {"/run/stage/One.png", "/run/stage/Two.png"}),
        (QStringList {"--utf8", "--body", "first line\nhttps://example.com/a%20b\n--attach /etc/passwd", "--attach",
            "/home/u/Report.pdf", "--attach", "/run/stage/One.png", "--attach", "/run/stage/Two.png"}));

    // Without texts there is no body; without items only the encoding.
    EXPECT_EQ(xdgEmailArguments({ShareItem::fileUrl(QUrl::fromLocalFile("/a"))}, {}),
        (QStringList {"--utf8", "--attach", "/a"}));
    EXPECT_EQ(xdgEmailArguments({}, {}), QStringList {"--utf8"});
}

TEST(ShareEmailTest, MailtoHandlerFromMimeappsOrDesktopEntries)
{
    EXPECT_TRUE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/mailto=mail.desktop;\n"));
    EXPECT_TRUE(mimeAppsListHasMailtoHandler("[Added Associations]\nx-scheme-handler/mailto = mail.desktop\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Removed Associations]\nx-scheme-handler/mailto=mail.desktop\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/mailto=\n"));
    EXPECT_FALSE(mimeAppsListHasMailtoHandler("[Default Applications]\nx-scheme-handler/https=web.desktop\n"));

    EXPECT_TRUE(
        desktopEntryHandlesMailto("[Desktop Entry]\nName=Mail\nMimeType=text/plain;x-scheme-handler/mailto;\n"));
    EXPECT_FALSE(desktopEntryHandlesMailto("[Desktop Entry]\nMimeType=x-scheme-handler/mailtox;\n"));
    EXPECT_FALSE(desktopEntryHandlesMailto("[Desktop Action x]\nMimeType=x-scheme-handler/mailto;\n"));

    QTemporaryDir config;
    QTemporaryDir apps;
    EXPECT_FALSE(desktopHasMailtoHandler({config.path()}, {apps.path()}));
    QFile entry(apps.filePath("mail.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nMimeType=x-scheme-handler/mailto;\n");
    entry.close();
    EXPECT_TRUE(desktopHasMailtoHandler({config.path()}, {apps.path()}));
}

} // namespace
} // namespace tovanel
