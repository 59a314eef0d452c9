// HEIC and HEIF pictures read through Qt's image reader, as every reader of the program reads them: by their bytes
// or their file name, at the size they are shown, turned and mirrored as the file says.

#include "platform/linux/HeifImagePlugin.h"
#include "storage/ImageArtefacts.h"
#include "support/HeifFixture.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::encodedHeic;
using testing::withMajorBrand;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// 48 × 32 in four quarters: red, green above; blue, white below.
QImage quarters(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(48, 32, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool left = x < image.width() / 2;
            image.setPixelColor(x, y, y < image.height() / 2 ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
        }
    }
    return image;
}

struct Read {
    QByteArray format;
    QSize sizeBeforeReading;
    QImage image;
};

// Read from memory with the format judged from the bytes, turned as the reader's users ask (thumbnails and previews
// apply a picture's orientation).
Read readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    Read result;
    result.format = reader.format();
    result.sizeBeforeReading = reader.size();
    result.image = reader.read();
    return result;
}

// Whether each channel is within `tolerance` of the expected colour: the encoding is lossy.
::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 40)
{
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near "
                                         << expected.name().toStdString();
}

TEST(HeifImagePlugin, ReadsThePictureAsShownWithTheFilesRotationAndMirroring)
{
    struct Case {
        const char* name;
        int orientation; // as EXIF numbers them
        QSize shown;
        QColor topLeft, topRight, bottomLeft, bottomRight;
    };
    const QList<Case> cases {
        {"as it is", 1, {48, 32}, kRed, kGreen, kBlue, kWhite},
        {"mirrored", 2, {48, 32}, kGreen, kRed, kWhite, kBlue},
        {"half a turn", 3, {48, 32}, kWhite, kBlue, kGreen, kRed},
        {"a quarter turn clockwise", 6, {32, 48}, kBlue, kRed, kWhite, kGreen},
        {"a quarter turn anticlockwise", 8, {32, 48}, kGreen, kWhite, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray heic = encodedHeic(quarters(), 90, c.orientation);
        ASSERT_FALSE(heic.isEmpty());
        const Read read = readBytes(heic);
        EXPECT_EQ(read.format, "heic");
        EXPECT_EQ(read.sizeBeforeReading, c.shown);
        // The measure a copied picture is classified by reads the same size.
        EXPECT_EQ(imagePixelSize(heic), (PixelSize {c.shown.width(), c.shown.height()}));
        ASSERT_EQ(read.image.size(), c.shown);
        const int w = c.shown.width();
        const int h = c.shown.height();
        EXPECT_TRUE(near(read.image.pixelColor(w / 4, h / 4), c.topLeft));
        EXPECT_TRUE(near(read.image.pixelColor(3 * w / 4, h / 4), c.topRight));
        EXPECT_TRUE(near(read.image.pixelColor(w / 4, 3 * h / 4), c.bottomLeft));
        EXPECT_TRUE(near(read.image.pixelColor(3 * w / 4, 3 * h / 4), c.bottomRight));
    }
}

TEST(HeifImagePlugin, KeepsTransparency)
{
    QImage picture = quarters(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width() / 2; ++x) {
            picture.setPixelColor(x, y, Qt::transparent);
        }
    }
    const Read read = readBytes(encodedHeic(picture));
    ASSERT_EQ(read.image.size(), QSize(48, 32));
    EXPECT_TRUE(read.image.hasAlphaChannel());
    EXPECT_LE(read.image.pixelColor(12, 8).alpha(), 8);
    EXPECT_GE(read.image.pixelColor(36, 8).alpha(), 247);
    EXPECT_TRUE(near(read.image.pixelColor(36, 8), kGreen));
}

// A generic HEIF file (major brand "mif1") of HEVC pictures is read too; files that are not HEIF of HEVC pictures
// are left to the readers they are for, and damaged ones read as nothing.
TEST(HeifImagePlugin, ReadsHeifOfHevcPicturesOnly)
{
    const QByteArray heic = encodedHeic(quarters());
    ASSERT_FALSE(heic.isEmpty());
    QByteArray avif = withMajorBrand(heic, "avif");
    avif.replace("heic", "avis"); // every brand of HEVC gone
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    quarters().save(&pngBuffer, "png");
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray format; // empty when no reader claims the bytes
        bool reads;
    };
    const QList<Case> cases {
        {"generic HEIF brand", withMajorBrand(heic, "mif1"), "heic", true},
        {"AV1 brands only", avif, "", false},
        {"a PNG", png, "png", true},
        {"cut in half", heic.left(heic.size() / 2), "heic", false},
        {"its first bytes alone", heic.left(64), "heic", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = readBytes(c.bytes);
        EXPECT_EQ(read.format, c.format);
        EXPECT_EQ(!read.image.isNull(), c.reads);
        if (c.reads) {
            EXPECT_EQ(read.image.size(), QSize(48, 32));
        }
    }
}

// A device that claims 300 MiB and holds a HEIC file's first bytes, then zeros; it counts what is read from it.
class ClaimedSizeDevice final : public QIODevice {
public:
    explicit ClaimedSizeDevice(QByteArray head)
        : m_head(std::move(head))
    { }
    qint64 size() const override { return qint64(300) << 20; }
    qint64 bytesRead() const { return m_read; }

protected:
    qint64 readData(char* data, qint64 length) override
    {
        const qint64 count = std::min(length, size() - pos());
        for (qint64 index = 0; index < count; ++index) {
            const qint64 at = pos() + index;
            data[index] = at < m_head.size() ? m_head[at] : '\0';
        }
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_read = 0;
};

// libheif reads from memory, so a file is read whole: one larger than any photograph is refused before it is read.
TEST(HeifImagePlugin, RefusesAFileLargerThanAnyPhotographUnread)
{
    ClaimedSizeDevice device(encodedHeic(quarters()).left(64));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    QImageReader reader(&device);
    EXPECT_EQ(reader.format(), "heic");
    EXPECT_TRUE(reader.read().isNull());
    EXPECT_LT(device.bytesRead(), qint64(1) << 20);
}

// File previews read a copied file by its path: a .heic file by its name, and a file named .heic that is not one by
// its bytes.
TEST(HeifImagePlugin, ReadsFilesByNameAndMisnamedOnesByTheirBytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("IMG_0001.HEIC"));
    const QString misnamed = folder.filePath(QStringLiteral("drawing.heic"));
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodedHeic(quarters(), 90, 6));
    }
    ASSERT_TRUE(quarters().save(misnamed, "png"));
    for (const auto& [path, format, size] : {std::tuple(photo, QByteArray("heic"), QSize(32, 48)),
             std::tuple(misnamed, QByteArray("png"), QSize(48, 32))}) {
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        reader.setAutoTransform(true);
        EXPECT_EQ(reader.format(), format);
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), size) << reader.errorString().toStdString();
    }
}

} // namespace
} // namespace tovanel
