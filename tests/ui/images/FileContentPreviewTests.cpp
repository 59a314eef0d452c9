/*
 * Drives a preview widget that shows a fallback until a file's picture is known and then swaps in
 * a tile. The fixture puts a host widget, a private preview cache and a fake thumbnail maker
 * around it, and changes the environment through an override on the host. A test makes a view,
 * shows it, pumps the pool and the main loop until an answer is in, and then reads which child is
 * shown by its object name. The order matters: what is checked before pumping is the immediate
 * reaction, what is checked after it is the loaded result.
 */
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FileContentPreview.h"
#include "ui/images/FileContentTile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

class FileContentPreviewTest : public ::testing::Test {
protected:
    FileContentPreviewTest()
    {
        FilePreviewCache::Makers makers = FilePreviewCache::Makers::platform();
        // The picture is a square of exactly the requested side, so its width tells which size it
        // was made for: a request for 160 gives 160 × 160.
        makers.imageThumbnail = [](const QString&, int maxPixel) -> std::optional<QImage> {
            QImage image(maxPixel, maxPixel, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        };
        cache = std::make_unique<FilePreviewCache>(makers);
        path = dir.filePath("photo.png");
        touch(path);
        host.resize(200, 200);
        setEnvironment(0, true, false);
    }

    static void touch(const QString& file)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }

    // Each call replaces the whole override, so a test that changes one value has to repeat the
    // others as they were.
    void setEnvironment(qint64 token, bool flashes, bool reduceMotion)
    {
        ViewEnvironment::setOverride(&host, [=](ViewEnvironment& env) {
            env.previewRevalidationToken = token;
            env.previewRevalidationFlashesOnRefresh = flashes;
            env.reduceMotion = reduceMotion;
            env.animationsArmed = true;
        });
    }

    FileContentPreview* make(const QString& file, int maxPixel)
    {
        // The host is the parent and deletes the view; the two factories name their widgets so
        // that shownName can tell them apart.
        auto* view = new FileContentPreview(
            file, maxPixel,
            [](const FilePreview& preview) {
                auto* tile = new FileContentTile(preview, FileContentTile::Style {});
                tile->setObjectName("tile");
                return tile;
            },
            [] {
                auto* icon = new QWidget;
                icon->setObjectName("fallback");
                return icon;
            },
            &host, cache.get());
        view->resize(200, 200);
        return view;
    }

    // Runs the pool and the main loop until the view has had its answer (or two seconds pass), without letting
    // fades run to their end.
    static void settle(const std::function<bool()>& done = {})
    {
        QElapsedTimer clock;
        clock.start();
        int quietRounds = 0;
        while (clock.elapsed() < 2000) {
            ConcurrentPool::shared().drain();
            QCoreApplication::processEvents();
            if (done && done())
                return;
            if (!done && ++quietRounds > 20)
                return;
        }
    }

    static QString shownName(const FileContentPreview& view) { return view.content()->objectName(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<FilePreviewCache> cache;
    // Declared after the cache and therefore destroyed before it, so the views that were handed
    // the cache pointer are gone first.
    QWidget host;
};

TEST_F(FileContentPreviewTest, ShowsTheFallbackThenTheTileAndNeverAnotherSizesPicture)
{
    FileContentPreview* view = make(path, 160);
    host.show();
    EXPECT_EQ(shownName(*view), "fallback");
    settle();
    ASSERT_EQ(shownName(*view), "tile");
    EXPECT_EQ(view->shownPreview()->image.width(), 160);

    view->setMaxPixel(480);
    EXPECT_EQ(shownName(*view), "fallback"); // the 160-pixel picture is not shown for 480
    settle();
    ASSERT_TRUE(view->shownPreview());
    EXPECT_EQ(view->shownPreview()->image.width(), 480);

    // Back to 160: known, shown at once from the cache.
    view->setMaxPixel(160);
    EXPECT_EQ(shownName(*view), "tile");
    EXPECT_EQ(view->shownPreview()->image.width(), 160);

    // A text file never gets the tile.
    const QString text = dir.filePath("notes.txt");
    touch(text);
    view->setPath(text);
    settle();
    EXPECT_EQ(shownName(*view), "fallback");
}

TEST_F(FileContentPreviewTest, ATokenBumpFlashesOnlyWhereTheEnvironmentSays)
{
    FileContentPreview* view = make(path, 160);
    host.show();
    settle();
    ASSERT_TRUE(view->showsSuccess());

    // Motion is reduced here so that each switch is complete at once and the name read next is not
    // that of a widget still fading.
    setEnvironment(1, true, true);
    EXPECT_EQ(shownName(*view), "fallback");
    settle();
    EXPECT_EQ(shownName(*view), "tile"); // the same picture again, from the cache

    setEnvironment(2, false, true);
    EXPECT_EQ(shownName(*view), "tile");
    settle();
    EXPECT_EQ(shownName(*view), "tile");

    QFile::remove(path);
    setEnvironment(3, false, true);
    EXPECT_EQ(shownName(*view), "tile"); // kept while the file is looked at
    settle();
    EXPECT_EQ(shownName(*view), "fallback");
}

TEST_F(FileContentPreviewTest, ReducedMotionSwitchesAtOnce)
{
    setEnvironment(0, true, false);
    FileContentPreview* moving = make(path, 160);
    host.show();
    // Waiting on the condition stops the pumping right after the tile arrives, while the fade is
    // still running; the plain form could pump past its end.
    settle([&] { return moving->showsSuccess(); });
    ASSERT_EQ(shownName(*moving), "tile");
    EXPECT_TRUE(moving->isSwitching());

    setEnvironment(0, true, true);
    FileContentPreview* still = make(dir.filePath("other.png"), 160);
    touch(dir.filePath("other.png"));
    // A child created after its parent was shown stays hidden until it is shown itself, which
    // happens here after its file exists.
    still->show();
    settle([&] { return still->showsSuccess(); });
    ASSERT_EQ(shownName(*still), "tile");
    EXPECT_FALSE(still->isSwitching());
}

} // namespace
} // namespace tovanel
