#include "storage/ContentHash.h"
#include "storage/ImageArtefacts.h"
#include "support/HeifFixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

QImage flatImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

QImage noisyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, random.generate() | 0xff000000u);
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// Adds an EXIF block with the given orientation right after the JPEG start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff = QByteArray("II*\0", 4);
    tiff += QByteArray::fromHex("08000000"); // first IFD at offset 8
    tiff += QByteArray::fromHex("0100"); // one entry
    tiff += QByteArray::fromHex("1201"
                                "0300"
                                "01000000"); // Orientation, SHORT, count 1
    QByteArray value(4, '\0');
    qToLittleEndian<quint16>(orientation, value.data());
    tiff += value;
    tiff += QByteArray::fromHex("00000000"); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("FFE1");
    QByteArray length(2, '\0');
    qToBigEndian<quint16>(static_cast<quint16>(payload.size() + 2), length.data());
    segment += length + payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A BMP header that announces the given size, with almost no pixel data: readable as a size, never as an image.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54 + 16, bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes + QByteArray(16, '\x7f');
}

QSize decodedSize(const QByteArray& png)
{
    QImage image;
    image.loadFromData(png);
    return image.size();
}

} // namespace

TEST(ImageArtefacts, PixelSizeHonoursQuarterTurns)
{
    const QByteArray jpeg = encoded(noisyImage(40, 30), "jpeg", 90);
    EXPECT_EQ(imagePixelSize(jpeg), (PixelSize {40, 30}));
    EXPECT_EQ(imagePixelSize(withOrientation(jpeg, 6)), (PixelSize {30, 40}));
    EXPECT_EQ(imagePixelSize(withOrientation(jpeg, 8)), (PixelSize {30, 40}));
    EXPECT_EQ(imagePixelSize(withOrientation(jpeg, 3)), (PixelSize {40, 30}));
    EXPECT_EQ(imagePixelSize(QByteArray("not an image")), std::nullopt);
    EXPECT_EQ(imagePixelSize(QByteArray()), std::nullopt);
}

TEST(ImageArtefacts, ThumbnailIsBoundedAndOriented)
{
    const QByteArray jpeg = withOrientation(encoded(noisyImage(600, 300), "jpeg", 80), 6);
    const auto thumbnail = makeImageThumbnail(jpeg, 256);
    ASSERT_TRUE(thumbnail);
    EXPECT_TRUE(thumbnail->startsWith(QByteArray::fromHex("89504E47")));
    EXPECT_EQ(decodedSize(*thumbnail), QSize(128, 256));

    const auto small = makeImageThumbnail(encoded(flatImage(20, 10), "png"), 256);
    ASSERT_TRUE(small);
    EXPECT_EQ(decodedSize(*small), QSize(20, 10)); // never enlarged
    EXPECT_EQ(makeImageThumbnail(QByteArray("junk"), 256), std::nullopt);
}

TEST(ImageArtefacts, CanonicalPNGKeepsTheStoredOrientation)
{
    const QByteArray jpeg = withOrientation(encoded(noisyImage(40, 30), "jpeg", 90), 6);
    const auto png = canonicalPNG(jpeg);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 40);
    EXPECT_EQ(png->height, 30);
    EXPECT_EQ(decodedSize(png->data), QSize(40, 30));
}

TEST(ImageArtefacts, StoresTheSmallerEncodingAndHashesThePNG)
{
    // A flat BMP re-encodes to a far smaller PNG: the PNG is stored.
    const QByteArray bmp = encoded(flatImage(64, 48), "bmp");
    const ImageArtifacts fromBmp = makeImageArtifacts(bmp, kImageBlobCap);
    ASSERT_TRUE(fromBmp.canonicalData);
    EXPECT_TRUE(fromBmp.storedIsCanonicalPNG);
    EXPECT_FALSE(fromBmp.isPreviewOnly);
    EXPECT_EQ(fromBmp.contentHash, sha256Hex(*fromBmp.canonicalData));
    EXPECT_EQ(fromBmp.byteSize, bmp.size());
    EXPECT_EQ(fromBmp.width, 64);
    EXPECT_TRUE(fromBmp.thumbnail);

    // The same picture copied as PNG meets the same row: the hash is of the PNG rendering.
    const ImageArtifacts fromPng = makeImageArtifacts(encoded(flatImage(64, 48), "png"), kImageBlobCap);
    EXPECT_EQ(fromPng.contentHash, fromBmp.contentHash);

    // A lossy JPEG of noise is smaller than its PNG: the copied bytes are kept (under the PNG's hash), with the
    // orientation-corrected size.
    const QByteArray jpeg = withOrientation(encoded(noisyImage(80, 60), "jpeg", 50), 6);
    const ImageArtifacts fromJpeg = makeImageArtifacts(jpeg, kImageBlobCap);
    EXPECT_EQ(fromJpeg.canonicalData, jpeg);
    EXPECT_FALSE(fromJpeg.storedIsCanonicalPNG);
    EXPECT_EQ(fromJpeg.contentHash, sha256Hex(canonicalPNG(jpeg)->data));
    EXPECT_EQ(fromJpeg.width, 60);
    EXPECT_EQ(fromJpeg.height, 80);
}

// A HEIC photograph is far smaller than its PNG: it is kept as copied, at the size it is shown (a HEIF file's
// rotation is part of its picture), with a thumbnail turned the same way and the hash of its PNG rendering.
TEST(ImageArtefacts, KeepsAHeicAsCopiedAtItsShownSize)
{
    const QByteArray heic = tovanel::testing::encodedHeic(noisyImage(80, 60), 50, 6);
    ASSERT_FALSE(heic.isEmpty());
    const ImageArtifacts fromHeic = makeImageArtifacts(heic, kImageBlobCap);
    EXPECT_EQ(fromHeic.canonicalData, heic);
    EXPECT_FALSE(fromHeic.storedIsCanonicalPNG);
    const std::optional<CanonicalPNG> png = canonicalPNG(heic);
    ASSERT_TRUE(png);
    EXPECT_GT(png->data.size(), heic.size());
    EXPECT_EQ(fromHeic.contentHash, sha256Hex(png->data));
    EXPECT_EQ(fromHeic.width, 60);
    EXPECT_EQ(fromHeic.height, 80);
    ASSERT_TRUE(fromHeic.thumbnail);
    EXPECT_EQ(decodedSize(*fromHeic.thumbnail), QSize(60, 80));
}

TEST(ImageArtefacts, FollowsTheCapRules)
{
    const QByteArray jpeg = encoded(noisyImage(80, 60), "jpeg", 50);
    const QByteArray png = canonicalPNG(jpeg)->data;
    ASSERT_LT(jpeg.size(), png.size());

    // Neither fits: preview only, hashed over the PNG.
    const ImageArtifacts neither = makeImageArtifacts(jpeg, jpeg.size() - 1);
    EXPECT_EQ(neither.canonicalData, std::nullopt);
    EXPECT_TRUE(neither.isPreviewOnly);
    EXPECT_EQ(neither.contentHash, sha256Hex(png));
    EXPECT_EQ(neither.byteSize, jpeg.size());
    EXPECT_TRUE(neither.thumbnail);

    // The cap test is strict: a blob exactly at the cap is stored.
    const ImageArtifacts atCap = makeImageArtifacts(jpeg, jpeg.size());
    EXPECT_EQ(atCap.canonicalData, jpeg);

    // A BMP over the cap whose PNG is within it stores the PNG.
    const QByteArray bmp = encoded(flatImage(64, 48), "bmp");
    const ImageArtifacts bmpOverCap = makeImageArtifacts(bmp, bmp.size() - 1);
    EXPECT_TRUE(bmpOverCap.storedIsCanonicalPNG);
    EXPECT_FALSE(bmpOverCap.isPreviewOnly);
}

TEST(ImageArtefacts, UnreadableBytesAreKeptOrPreviewOnly)
{
    const QByteArray junk("these bytes are no image at all");
    const ImageArtifacts kept = makeImageArtifacts(junk, 1000);
    EXPECT_EQ(kept.canonicalData, junk);
    EXPECT_EQ(kept.contentHash, sha256Hex(junk));
    EXPECT_EQ(kept.width, 0);
    EXPECT_EQ(kept.height, 0);
    EXPECT_FALSE(kept.thumbnail);

    const ImageArtifacts over = makeImageArtifacts(junk, 10);
    EXPECT_EQ(over.canonicalData, std::nullopt);
    EXPECT_TRUE(over.isPreviewOnly);
    EXPECT_EQ(over.contentHash, sha256Hex(junk));
}

TEST(ImageArtefacts, NeverDecodesBeyondTheBound)
{
    // 12,000 × 9,000 = 108 million pixels: stored as copied (hash of the copied bytes), never decoded.
    const QByteArray huge = bmpHeader(12000, 9000);
    const ImageArtifacts stored = makeImageArtifacts(huge, kImageBlobCap);
    EXPECT_EQ(stored.canonicalData, huge);
    EXPECT_FALSE(stored.storedIsCanonicalPNG);
    EXPECT_EQ(stored.contentHash, sha256Hex(huge));
    EXPECT_EQ(stored.width, 12000);
    EXPECT_EQ(stored.height, 9000);
    EXPECT_FALSE(stored.thumbnail);
    EXPECT_EQ(canonicalPNG(huge), std::nullopt);

    const ImageArtifacts previewOnly = makeImageArtifacts(huge, 10);
    EXPECT_TRUE(previewOnly.isPreviewOnly);
    EXPECT_EQ(previewOnly.canonicalData, std::nullopt);
}
