#include "platform/MainThread.h"
#include "ui/images/FileIconCache.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(FileIconCache, LooksAPathUpOnceAndKeepsTheNewest256)
{
    QStringList asked;
    FileIconCache cache([&](const QString& path) {
        asked.append(path);
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    });
    EXPECT_FALSE(cache.icon("/a.txt").isNull());
    cache.icon("/a.txt");
    EXPECT_EQ(cache.resolveCount(), 1);
    for (int i = 0; i < FileIconCache::kCountLimit; ++i) {
        cache.icon(QStringLiteral("/f%1").arg(i));
    }
    EXPECT_EQ(cache.resolveCount(), 257);
    cache.icon("/a.txt"); // pushed out by 256 newer paths
    EXPECT_EQ(cache.resolveCount(), 258);
    cache.icon("/f255");
    EXPECT_EQ(cache.resolveCount(), 258);
}

TEST(FileIconCache, TheDesktopLookUpNeedsNoFile)
{
    FileIconCache cache;
    EXPECT_FALSE(cache.icon("/no/such/folder/report.pdf").isNull());
}

// A folder, a PDF and a text file draw the icon theme's icons of their types, not one blank page for all: Qt's own
// "hicolor" has no type icons, and an installed theme stands behind it.
TEST(FileIconCache, FilesOfDifferentTypesDrawTheirTypesIcons)
{
    FileIconCache cache;
    const QIcon pdf = cache.icon(QStringLiteral("/no/such/folder/report.pdf"));
    const QIcon text = cache.icon(QStringLiteral("/no/such/folder/notes.txt"));
    const QIcon folder = cache.icon(QStringLiteral("/no/such/folder/Music/"));
    EXPECT_FALSE(pdf.name().isEmpty()) << "a theme's icon, not the provider's page";
    EXPECT_FALSE(text.name().isEmpty());
    EXPECT_FALSE(folder.name().isEmpty());
    EXPECT_NE(pdf.name(), text.name());
    EXPECT_NE(folder.name(), text.name());
    EXPECT_NE(folder.name(), pdf.name());
}

// A name without an extension may be a folder: it is looked at on the pool once, and a folder then draws the
// folder's icon, with a word to the painters.
TEST(FileIconCache, ANameWithoutATypeIsLookedAtOnceAndAFolderGetsTheFolderIcon)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    int probes = 0;
    FileIconCache cache({}, [&probes](const QString& path) {
        ++probes;
        return QFileInfo(path).isDir();
    });
    QStringList changed;
    QObject::connect(&cache, &FileIconCache::iconChanged, [&changed](const QString& path) { changed.append(path); });
    const QIcon first = cache.icon(folder);
    cache.icon(folder);
    for (int i = 0; i < 500 && changed.isEmpty(); ++i) {
        drainMainThread(10);
        QThread::msleep(2);
    }
    EXPECT_EQ(changed, QStringList {folder});
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(cache.icon(folder).name(), FileIconCache::folderIcon().name());
    EXPECT_NE(cache.icon(folder).name(), first.name());
    // A name that says its type is never looked at.
    cache.icon(home.filePath(QStringLiteral("plan.pdf")));
    EXPECT_EQ(probes, 1);
}

} // namespace
} // namespace tovanel
