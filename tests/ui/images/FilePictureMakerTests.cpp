/*
 * Feeds real files to the functions that turn pictures and SVG drawings into bounded images. Each
 * test writes its input into a temporary folder, calls the maker directly and checks the size and
 * a few pixels of the result. The helpers build inputs whose outcome can be predicted: a
 * two-coloured picture that shows its orientation, an SVG of an exact byte length, and a checksum
 * for a forged PNG header. Damaged input has to end in an empty result or in a picture within the
 * bound.
 */
#include "clipboard/FileContentPreviewPolicy.h"
#include "ui/images/FilePictureMaker.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Red on the left and blue from half the width on, so a turned or mirrored copy shows in the
// colours at known points.
QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

void writeBytes(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The CRC-32 that PNG stores after each chunk, computed bit by bit. Subtracting the low bit from
// zero gives a mask of all ones or all zeros, so the polynomial is mixed in exactly when that bit
// is set.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Pads a small green drawing with an XML comment to exactly the given length. The length must be
// at least that of head and tail together, or the result comes out longer than asked.
QByteArray svgOfSize(qint64 bytes)
{
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='20'>"
                            "<rect width='50' height='20' fill='#00ff00'/><!--";
    const QByteArray tail = "--></svg>";
    return head + QByteArray(bytes - head.size() - tail.size(), 'a') + tail;
}

TEST(FilePictureMaker, PicturesAreScaledAndTurnedUpright)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("wide.png");
    ASSERT_TRUE(halves(QSize(640, 320)).save(png));
    const std::optional<QImage> thumbnail = FilePictureMaker::imageThumbnail(png, 160);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->size(), QSize(160, 80));
    EXPECT_EQ(FilePictureMaker::imageThumbnail(png, 960)->size(), QSize(640, 320)); // never enlarged

    // A JPEG stored lying on its side with an orientation tag: the thumbnail stands upright.
    const QString jpeg = dir.filePath("rotated.jpg");
    QImageWriter writer(jpeg, "jpeg");
    // Writes the pixels as 400 × 200 and records the turn in the file, so the upright picture is
    // 200 × 400, and bounded to 100 it becomes 50 × 100.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(halves(QSize(400, 200))));
    const std::optional<QImage> upright = FilePictureMaker::imageThumbnail(jpeg, 100);
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->size(), QSize(50, 100));
    // Turned a quarter clockwise: the red left half is now the top.
    EXPECT_GT(qRed(upright->pixel(25, 10)), 200);
    EXPECT_GT(qBlue(upright->pixel(25, 90)), 200);
}

TEST(FilePictureMaker, SvgDrawingsUpToTheLimitAreDrawnAtTheirLongestSide)
{
    QTemporaryDir dir;
    const QString atLimit = dir.filePath("limit.svg");
    // The limit itself is still accepted; one byte more gives nothing.
    writeBytes(atLimit, svgOfSize(FileContentPreviewPolicy::svgByteLimit));
    const QString over = dir.filePath("over.svg");
    writeBytes(over, svgOfSize(FileContentPreviewPolicy::svgByteLimit + 1));

    const std::optional<QByteArray> data = FilePictureMaker::svgData(atLimit);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), FileContentPreviewPolicy::svgByteLimit);
    EXPECT_FALSE(FilePictureMaker::svgData(over));

    const std::optional<QImage> drawn = FilePictureMaker::rasterizeSVG(*data, 960);
    ASSERT_TRUE(drawn);
    // The longer side sets the scale: 960 / 50 = 19.2, and 20 × 19.2 = 384.
    EXPECT_EQ(drawn->size(), QSize(960, 384)); // 50 × 20 enlarged
    EXPECT_EQ(qGreen(drawn->pixel(480, 192)), 255);
    EXPECT_FALSE(FilePictureMaker::svgData(dir.filePath("photo.png")));
}

TEST(FilePictureMaker, DamagedAndLyingFilesGiveNothing)
{
    QTemporaryDir dir;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        halves(QSize(300, 300)).save(&buffer, "PNG");
    }
    // A PNG whose header (with a correct checksum) claims 100,000 × 100,000 pixels, then nothing.
    QByteArray giant = png.left(33);
    // Width and height as big-endian 32-bit numbers: 0x000186A0 is 65536 + 34304 + 160 = 100,000.
    // They are the first 8 bytes of the header data, at offset 16.
    const char dimensions[] = {0, 1, char(0x86), char(0xA0), 0, 1, char(0x86), char(0xA0)};
    giant.replace(16, 8, QByteArray(dimensions, 8));
    // The checksum covers the type and the data, 4 + 13 = 17 bytes from offset 12, and is stored
    // big-endian at offsets 29 to 32. Without the new value a decoder could reject the file for
    // its checksum and never get to the dimensions.
    const quint32 crc = crc32(giant.mid(12, 17));
    giant[29] = char(crc >> 24);
    giant[30] = char(crc >> 16);
    giant[31] = char(crc >> 8);
    giant[32] = char(crc);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"truncated.png", png.left(png.size() / 3)},
        {"text.png", "just some text, not a picture"},
        {"empty.jpg", QByteArray()},
        {"giant.png", giant},
        {"garbage.gif", QByteArray(4096, char(0xFF))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.data);
        const std::optional<QImage> image = FilePictureMaker::imageThumbnail(path, 160);
        if (image) { // a decoder may show what it could read of a truncated file, within the bound
            EXPECT_LE(std::max(image->width(), image->height()), 160);
        }
    }
    // For these inputs a partial picture is not accepted either, which the loop above would let
    // pass.
    EXPECT_FALSE(FilePictureMaker::imageThumbnail(dir.filePath("giant.png"), 160));
    EXPECT_FALSE(FilePictureMaker::imageThumbnail(dir.filePath("text.png"), 160));
    EXPECT_FALSE(FilePictureMaker::rasterizeSVG("<svg", 160));
    EXPECT_FALSE(FilePictureMaker::rasterizeSVG("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'/>", 160));
    EXPECT_FALSE(FilePictureMaker::imageThumbnail(dir.filePath("missing.png"), 160));
}

} // namespace
} // namespace tovanel
