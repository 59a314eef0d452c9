/*
 * Checks how an image format is told from the first bytes of the data, without decoding a picture.
 * A table pairs signatures with the expected name and sets near misses beside them, such as a RIFF
 * file of another kind or a signature cut one byte short. Two further tests fix how far into the
 * data the search goes and when a pattern fits at an offset.
 */
#include "storage/ImageFormat.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Builds a size field in bytes 0 to 3, "ftyp" in 4 to 7 and the brand in 8 to 11, then pads with
// zeros or cuts to totalSize. With 11 the brand "heic" is left as "hei". The size field stays the
// same whatever the length.
QByteArray ftyp(const char* brand, int totalSize = 16)
{
    QByteArray bytes = QByteArray::fromHex("00000018") + QByteArray("ftyp") + QByteArray(brand);
    bytes.resize(totalSize, '\0');
    return bytes;
}

} // namespace

TEST(ImageFormat, RecognisesEachSignature)
{
    struct Case {
        QByteArray data;
        std::optional<QString> format;
    };
    // The RIFF entries pass their length because the zero bytes inside would otherwise end the
    // array early.
    const QList<Case> cases {
        {QByteArray::fromHex("89504E470D0A1A0A0000000D49484452"), QStringLiteral("png")},
        {QByteArray::fromHex("FFD8FF"), QStringLiteral("jpg")}, // whatever follows, even nothing
        {QByteArray::fromHex("FFD8FFE000104A464946"), QStringLiteral("jpg")},
        {QByteArray("GIF89a...."), QStringLiteral("gif")},
        {QByteArray("BM\x36\x00"), QStringLiteral("bmp")},
        {QByteArray::fromHex("49492A0008000000"), QStringLiteral("tiff")},
        {QByteArray::fromHex("4D4D002A00000008"), QStringLiteral("tiff")},
        {QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16), QStringLiteral("webp")},
        {QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16), std::nullopt}, // RIFF without WEBP goes on and fails
        {ftyp("avif"), QStringLiteral("avif")},
        {ftyp("avis"), QStringLiteral("avif")},
        {ftyp("heic"), QStringLiteral("heic")},
        {ftyp("mif1"), QStringLiteral("heic")},
        {ftyp("msf1"), QStringLiteral("heic")},
        {ftyp("isom"), std::nullopt},
        {ftyp("heic", 11), std::nullopt}, // 11 bytes: the brand is incomplete
        {QByteArray::fromHex("89504E470D0A1A"), std::nullopt}, // 7 bytes are never png
        {QByteArray(), std::nullopt},
        {QByteArray("plain text"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imageFormatFromMagic(c.data), c.format) << c.data.toHex().constData();
    }
}

TEST(ImageFormat, LooksOnlyAtTheFirstSixteenBytes)
{
    // The PNG signature starts at offset 16, just past the part that is examined.
    QByteArray data(16, 'x');
    data += QByteArray::fromHex("89504E470D0A1A0A");
    EXPECT_EQ(imageFormatFromMagic(data), std::nullopt);
}

TEST(ImageFormat, BytesMatchAtNeedsRoomForThePattern)
{
    // The arguments are pattern, offset and data. "BC" at 1 ends exactly at the third byte, "BCD"
    // would need a fourth, and an empty pattern still fits at the very end.
    EXPECT_TRUE(bytesMatchAt("BC", 1, "ABC"));
    EXPECT_FALSE(bytesMatchAt("BCD", 1, "ABC"));
    EXPECT_FALSE(bytesMatchAt("A", -1, "ABC"));
    EXPECT_TRUE(bytesMatchAt("", 3, "ABC"));
}
