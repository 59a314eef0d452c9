#include "ui/images/FileIconCache.h"

#include <QPixmap>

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

} // namespace
} // namespace tovanel
