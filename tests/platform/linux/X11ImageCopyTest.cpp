// Pictures copied by programs that offer one image encoding alone, as `xclip -t image/jpeg` does: the X11 clipboard
// reads them in full (a large one comes incrementally) and the classifier makes an image of that encoding.

// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "clipboard/CaptureJob.h"
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/PasteboardCopy.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Pasteboard.h"
#include "storage/ImageArtefacts.h"
#include "support/HeifFixture.h"
#include "support/NoiseImage.h"

#include <QRandomGenerator>

// Xlib last: its macros (None, KeyPress) would break Qt's headers.
#include "ScriptedClipboardOwner.h"
#include "platform/linux/X11Connection.h"
// clang-format on

namespace tovanel {
namespace {

using testing::encodedHeic;
using testing::encodedNoise;
using testing::hasDisplay;
using testing::noiseImage;
using testing::pumpFor;
using testing::ScriptedOwner;
using testing::waitUntil;
using testing::withMajorBrand;
using testing::XclipOwner;
namespace type = pasteboard_type;

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

// Qt reads GIF but does not write it: a GIF of 128 grey levels whose codes never grow past 8 bits (a clear code
// after every 100 pixels), so each pixel is one byte of its picture data.
QByteArray noiseGif(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    word(width);
    word(height);
    gif.append(char(0xF6)); // a global table of 128 colours
    gif.append(char(0));
    gif.append(char(0));
    for (int level = 0; level < 128; ++level) {
        gif.append(QByteArray(3, char(level * 2)));
    }
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(7)); // the smallest code size: 128 colours, clear code 128, codes 8 bits wide
    QByteArray codes;
    QRandomGenerator random(height);
    const qint64 pixels = qint64(width) * height;
    for (qint64 pixel = 0; pixel < pixels; ++pixel) {
        if (pixel % 100 == 0) {
            codes.append(char(0x80));
        }
        codes.append(char(random.bounded(128)));
    }
    codes.append(char(0x81)); // end of information
    for (qsizetype offset = 0; offset < codes.size(); offset += 255) {
        const QByteArray block = codes.mid(offset, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(';');
    return gif;
}

ClipboardClassifier realClassifier()
{
    // How the application measures a copied picture: from its header, with the storage layer's limits.
    return ClipboardClassifier([](const QByteArray& data) -> std::optional<std::pair<qint64, qint64>> {
        const std::optional<PixelSize> size = imagePixelSize(data);
        return size ? std::optional(std::pair(size->width, size->height)) : std::nullopt;
    });
}

struct Offer {
    QString type;
    QString target;
    QString format;
    QByteArray small; // about 10 KiB: one answer
    QByteArray large; // about 8 MiB: an incremental transfer, past what one request carries
};

// Every encoding the classifier takes, at both sizes. The HEIF ones are files of the generic brand "mif1", as many
// cameras write them.
QList<Offer> offers()
{
    return {
        {QString(type::kPNG), QStringLiteral("image/png"), QStringLiteral("PNG"), encodedNoise("png", 58, 58),
            encodedNoise("png", 1700, 1700)},
        {QString(type::kTIFF), QStringLiteral("image/tiff"), QStringLiteral("TIFF"), encodedNoise("tiff", 58, 58),
            encodedNoise("tiff", 1700, 1700)},
        {QString(type::kJPEG), QStringLiteral("image/jpeg"), QStringLiteral("JPEG"), encodedNoise("jpeg", 82, 82),
            encodedNoise("jpeg", 2700, 2700)},
        {QString(type::kGIF), QStringLiteral("image/gif"), QStringLiteral("GIF"), noiseGif(100, 100),
            noiseGif(2850, 2900)},
        {QString(type::kHEIC), QStringLiteral("image/heic"), QStringLiteral("HEIC"), encodedHeic(noiseImage(70, 70)),
            encodedHeic(noiseImage(2200, 2200))},
        {QString(type::kHEIF), QStringLiteral("image/heif"), QStringLiteral("HEIF"),
            withMajorBrand(encodedHeic(noiseImage(72, 70)), "mif1"),
            withMajorBrand(encodedHeic(noiseImage(2200, 2220)), "mif1")},
    };
}

TEST(X11ImageCopyTest, EachImageEncodingOfferedAloneBecomesAnImageOfItsOwnBytes)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
    }
    X11Pasteboard pasteboard;
    // Announcements of a copy offering the wanted type: one when its types are known, one when it is read in full.
    QStringList wanted;
    int announced = 0;
    QObject::connect(&pasteboard, &Pasteboard::changed, [&] { announced += pasteboard.types() == wanted ? 1 : 0; });
    pumpFor(50);
    const ClipboardClassifier classifier = realClassifier();
    for (const Offer& offer : offers()) {
        for (const QByteArray* sized : {&offer.small, &offer.large}) {
            const QByteArray& bytes = *sized;
            SCOPED_TRACE(QStringLiteral("%1, %2 bytes").arg(offer.target).arg(bytes.size()).toStdString());
            ASSERT_TRUE(sized == &offer.small ? bytes.size() < 16 * kKiB : bytes.size() > 7 * kMiB);
            wanted = QStringList {offer.type};
            announced = 0;
            XclipOwner xclip(offer.target, bytes);
            // Read in full: the poll that follows reads it once, as capture does.
            ASSERT_TRUE(waitUntil([&] { return announced >= 2; }, 30000));
            CaptureJob job {PasteboardCopy::read(pasteboard, true), classifier, true};
            const std::optional<ClassifiedContent> result = job.runReading(pasteboard).content;
            ASSERT_TRUE(result);
            EXPECT_EQ(result->kind, ClipboardContentType::Image);
            EXPECT_EQ(result->imageFormat, offer.format);
            EXPECT_TRUE(result->imageData == bytes);
            EXPECT_GT(result->pixelWidth.value_or(0), 0);
        }
    }
}

// The one image encoding a copy offers is read with the rest of the copy, before anyone asks, whichever it is: the
// poll never waits for it on the GUI thread.
TEST(X11ImageCopyTest, TheOnlyImageEncodingOfferedIsReadAhead)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
    }
    X11Pasteboard pasteboard;
    pumpFor(50);
    for (const char* target : {"image/jpeg", "image/gif", "image/heic"}) {
        SCOPED_TRACE(target);
        const qint64 before = pasteboard.changeCount();
        ScriptedOwner owner({{target, "picture-bytes"}, {"text/html", "<img>"}});
        X11Connection connection(QByteArray(), QStringLiteral("images"));
        connection.start(&owner);
        ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > before && owner.requested().size() >= 4; }))
            << owner.requested().join(' ').toStdString() << " " << pasteboard.types().join(' ').toStdString();
        EXPECT_EQ(owner.requested(), (QList<QByteArray> {"TARGETS", "UTF8_STRING", target, "text/html"}));
        connection.stop();
    }
}

} // namespace
} // namespace tovanel
