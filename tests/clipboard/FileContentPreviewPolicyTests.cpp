/*
 * Checks what is decided from a file's name (its type and kind of preview), which moments of a
 * movie are used for a poster, how large a picture is drawn, and how a file on disk is
 * fingerprinted. All but the last test work on plain values, and the paths in them need not exist.
 * The last one changes real files in a temporary folder step by step, so its order matters: each
 * fingerprint is compared with the one taken before it.
 */
#include "clipboard/FileContentPreviewPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <utime.h>

namespace tovanel {
namespace {

using namespace FileContentPreviewPolicy;

TEST(FileContentPreviewPolicy, TypesByExtension)
{
    EXPECT_FALSE(utType("/home/u/README"));
    // A leading dot does not start an extension, so this name has no type, just like README.
    EXPECT_FALSE(utType("/home/u/.bashrc"));
    EXPECT_EQ(utType("/home/u/a.png")->name(), "image/png");
    EXPECT_TRUE(utType("/home/u/a.unknownextension")); // generic data
    EXPECT_TRUE(isImageOrMovie("/x/photo.JPG"));
    EXPECT_TRUE(isImageOrMovie("/x/clip.mov"));
    EXPECT_TRUE(isImageOrMovie("/x/drawing.svg"));
    EXPECT_FALSE(isImageOrMovie("/x/notes.txt"));
    EXPECT_FALSE(isImageOrMovie("/x/archive.zip"));
    EXPECT_FALSE(isImageOrMovie("/x/noextension"));
    EXPECT_TRUE(isMovie("/x/clip.mp4"));
    EXPECT_FALSE(isMovie("/x/photo.png"));
}

TEST(FileContentPreviewPolicy, DecisionTableTestsSvgThenMovieThenImage)
{
    const struct {
        const char* path;
        std::optional<FileContentPreviewKind> kind;
        // A drawing has the same kind as a photo, so only this flag tells the two apart.
        bool svg;
    } cases[] = {
        {"/x/drawing.svg", FileContentPreviewKind::image, true},
        {"/x/clip.mov", FileContentPreviewKind::video, false},
        {"/x/clip.webm", FileContentPreviewKind::video, false},
        {"/x/photo.jpg", FileContentPreviewKind::image, false},
        {"/x/scan.tiff", FileContentPreviewKind::image, false},
        {"/x/notes.txt", std::nullopt, false},
        {"/x/paper.pdf", std::nullopt, false},
        {"/x/noextension", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(previewKind(QString::fromLatin1(c.path)), c.kind);
        EXPECT_EQ(isSvg(QString::fromLatin1(c.path)), c.svg);
    }
}

TEST(FileContentPreviewPolicy, PosterTimesClampToTheMovieAndItsEnd)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double duration;
        // One time for each entry of posterFractions, as the loop below runs to that array's size.
        // Ten seconds give 1, 2.5 and 5; the same shares of a hundred would be 10, 25 and 50, but
        // they are held to 8, 20 and 20. Half a second gives 0.45, just short of the end, and 0.03
        // gives 0, not a negative time. A duration that is zero, negative, infinite or not a
        // number falls back to 0.3.
        std::array<double, 3> times;
    } cases[] = {
        {100, {8, 20, 20}},
        {10, {1, 2.5, 5}},
        {0.5, {0.45, 0.45, 0.45}},
        {0.03, {0, 0, 0}},
        {0, {0.3, 0.3, 0.3}},
        {-4, {0.3, 0.3, 0.3}},
        {infinity, {0.3, 0.3, 0.3}},
        {std::nan(""), {0.3, 0.3, 0.3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        for (std::size_t i = 0; i < posterFractions.size(); ++i)
            EXPECT_NEAR(posterTime(posterFractions[i], c.duration), c.times[i], 1e-9);
    }
    // There are 600 ticks to a second: 2.5 × 600 = 1500.
    EXPECT_EQ(posterTicks(2.5), 1500);
    EXPECT_EQ(posterTicks(0.45), 270);
}

TEST(FileContentPreviewPolicy, ANearlyBlackFrameIsUnderSixPercentLuminance)
{
    EXPECT_TRUE(isDarkFrame(qRgb(0, 0, 0)));
    EXPECT_TRUE(isDarkFrame(qRgb(15, 15, 15))); // 0.0588
    EXPECT_FALSE(isDarkFrame(qRgb(16, 16, 16))); // 0.0627
    EXPECT_FALSE(isDarkFrame(qRgb(52, 0, 0))); // red alone: 0.299 × 52 / 255 = 0.061
    EXPECT_TRUE(isDarkFrame(qRgb(0, 0, 130))); // blue alone counts little: 0.058
    EXPECT_NEAR(luminance(qRgb(255, 255, 255)), 1.0, 1e-9);
}

TEST(FileContentPreviewPolicy, SvgDrawingsAreScaledToTheirLongestSide)
{
    // The longest side lands on the limit, enlarged or reduced: 960 / 50 = 19.2, and 20 × 19.2 =
    // 384.
    EXPECT_EQ(svgRasterSize(QSizeF(50, 20), 960), QSizeF(960, 384));
    EXPECT_EQ(svgRasterSize(QSizeF(2000, 4000), 160), QSizeF(80, 160));
    EXPECT_TRUE(svgRasterSize(QSizeF(0, 20), 960).isEmpty());
    // 4000 × 160 / 6000 = 106.67, rounded to 107.
    EXPECT_EQ(fittedSize(QSize(6000, 4000), 160), QSize(160, 107));
    EXPECT_EQ(fittedSize(QSize(100, 50), 160), QSize(100, 50)); // never enlarged
    // The short side would round to 0 (1 × 160 / 10000), which would make the size empty, so it
    // stays at one pixel.
    EXPECT_EQ(fittedSize(QSize(10000, 1), 160), QSize(160, 1));
}

TEST(FileContentPreviewPolicy, FingerprintTextIsPlainDecimal)
{
    // The part after each dot is not padded with zeros: 900 and 5 give 900.5.
    EXPECT_EQ(fingerprintText(42, 512, 900, 5, 901, 250), "42-512-900.5-901.250");
}

TEST(FileContentPreviewPolicy, FingerprintFollowsTheFileOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cat.png");
    {
        // The enclosing braces close the file, so its five bytes are on disk before the
        // fingerprint is taken.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first");
    }
    const std::optional<QString> first = fingerprint(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(fingerprint(path), first); // read without change

    // Touched: a new modification time, same content.
    struct utimbuf times {
        1000, 1000
    };
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
    const std::optional<QString> touched = fingerprint(path);
    ASSERT_TRUE(touched);
    EXPECT_NE(touched, first);
    // utime sets whole seconds, hence the 0 after the dot.
    EXPECT_TRUE(touched->contains("-1000.0-"));

    // Replaced by another file of the same size and time: another inode.
    const QString other = dir.filePath("other.png");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("other");
    }
    ASSERT_EQ(utime(QFile::encodeName(other).constData(), &times), 0);
    // Both files exist until this rename, so they cannot share an inode number.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_NE(fingerprint(path), touched);

    // A folder named like an image, a missing path, an empty path: no fingerprint.
    ASSERT_TRUE(QDir(dir.path()).mkdir("holiday.png"));
    EXPECT_FALSE(fingerprint(dir.filePath("holiday.png")));
    // The type comes from the name alone, so it is the fingerprint that turns a folder away.
    EXPECT_TRUE(isImageOrMovie(dir.filePath("holiday.png")));
    EXPECT_FALSE(fingerprint(dir.filePath("missing.png")));
    EXPECT_FALSE(fingerprint(QString()));
}

} // namespace
} // namespace tovanel
