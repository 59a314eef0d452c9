/*
 * Checks which byte headers isHeifHeader claims. A helper builds file-type boxes from brand codes,
 * and a table pairs each header with the answer expected: HEVC brands and the generic mif1 count,
 * an avif brand beside mif1 rules it out, and brands count only within the box's stated length.
 */
#include "platform/HeifHeader.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// A file-type box: its length, "ftyp", the major brand, a minor version and the compatible brands.
QByteArray fileTypeBox(const char* major, const QList<const char*>& compatible = {})
{
    QByteArray box(4, '\0');
    // 16 bytes are fixed: length, type, major brand and minor version, 4 each. Two compatible
    // brands make it 24.
    qToBigEndian<quint32>(quint32(16 + 4 * compatible.size()), box.data());
    box += QByteArray("ftyp") + major + QByteArray(4, '\0');
    for (const char* brand : compatible) {
        box += brand;
    }
    return box;
}

TEST(HeifHeader, ClaimsHeifOfHevcPicturesByItsBrands)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool heif;
    };
    // The stated length is 20, so the brand appended below sits at bytes 20 to 23 and must not
    // count.
    QByteArray longerThanItsBox = fileTypeBox("isom", {"miaf"});
    longerThanItsBox += "heic"; // past the box's end: another box's bytes
    const QList<Case> cases {
        {"HEIC of a phone", fileTypeBox("heic", {"mif1", "heic"}), true},
        {"a camera's 10-bit HEIF", fileTypeBox("heix", {"mif1", "heix"}), true},
        {"an image sequence", fileTypeBox("hevc", {"msf1", "hevc"}), true},
        {"generic brand, HEVC among the compatible", fileTypeBox("mif1", {"mif1", "heic", "miaf"}), true},
        {"generic brand alone", fileTypeBox("mif1"), true},
        {"AVIF", fileTypeBox("avif", {"mif1", "avif", "miaf"}), false},
        {"generic brand with AV1 beside it", fileTypeBox("mif1", {"avif", "miaf"}), false},
        {"an MP4 movie", fileTypeBox("isom", {"isom", "mp41"}), false},
        {"a brand past the box's end", longerThanItsBox, false},
        {"cut inside the major brand", fileTypeBox("heic").left(11), false},
        {"no file-type box", QByteArray("\x00\x00\x00\x18moovheic", 12), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isHeifHeader(c.bytes), c.heif) << c.name;
    }
}

} // namespace
} // namespace tovanel
