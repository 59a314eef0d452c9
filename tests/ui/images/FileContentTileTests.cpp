#include "platform/ConcurrentPool.h"
#include "ui/images/FileContentTile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// A poster frame whose left half is red and right half blue, far larger than the tile, so that a picture drawn
// cropped or stretched wrongly shows in the colours at known points.
FilePreview posterFrame()
{
    QImage image(960, 540, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 480, 540, Qt::red);
    painter.fillRect(480, 0, 480, 540, Qt::blue);
    return {image, FileContentPreviewKind::video};
}

// Runs the pool and the main loop until the tile holds its copy for its size (or five seconds pass).
bool waitForFitted(const FileContentTile& tile)
{
    QElapsedTimer clock;
    clock.start();
    while (!tile.hasFittedPicture() && clock.elapsed() < 5000) {
        ConcurrentPool::shared().drain();
        QCoreApplication::processEvents();
    }
    return tile.hasFittedPicture();
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

TEST(FileContentTile, DrawsItsPoolScaledCopyAsTheSmoothPaintWouldAndRemakesItForANewSize)
{
    QWidget host;
    FileContentTile::Style style {0, Qt::AlignTop | Qt::AlignHCenter, 44};
    auto* tile = new FileContentTile(posterFrame(), style, &host);
    tile->setGeometry(0, 0, 200, 80);
    host.resize(300, 200);
    host.show();

    // The first paint asks for the copy and draws the picture unsmoothed meanwhile: never an empty well.
    EXPECT_FALSE(tile->hasFittedPicture());
    const QImage first = tile->grab().toImage();
    EXPECT_TRUE(near(first.pixelColor(20, 40), Qt::red));
    ASSERT_TRUE(waitForFitted(*tile));

    // The copy draws what the smooth paint draws, pixel for pixel at the points that tell a crop from a stretch.
    const auto expected = [&](QSize size) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        FileContentTile::paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), tile->preview(), style);
        return picture;
    };
    const QImage drawn = tile->grab().toImage();
    const QImage reference = expected(QSize(200, 80));
    for (const QPoint at : {QPoint(5, 5), QPoint(195, 75), QPoint(60, 40), QPoint(140, 40)})
        EXPECT_TRUE(near(drawn.pixelColor(at), reference.pixelColor(at))) << at.x() << "," << at.y();

    // Resized twice before the pool ran: only the copy for the last size is kept.
    tile->resize(120, 120);
    tile->grab();
    tile->resize(90, 160);
    tile->grab();
    EXPECT_FALSE(tile->hasFittedPicture());
    ASSERT_TRUE(waitForFitted(*tile));
    const QImage narrow = tile->grab().toImage();
    const QImage narrowReference = expected(QSize(90, 160));
    for (const QPoint at : {QPoint(2, 80), QPoint(88, 80), QPoint(10, 150)})
        EXPECT_TRUE(near(narrow.pixelColor(at), narrowReference.pixelColor(at))) << at.x() << "," << at.y();
}

} // namespace
} // namespace tovanel
