/*
 * Runs PosterFrameReader over movies that writeMovie encodes on the spot, and checks which moment
 * becomes the poster, how its size is bounded, and what comes back for cancelled, damaged or
 * absent input. Each test keeps its files in its own temporary directory, which is removed when
 * the test ends.
 */
#include "MovieFixture.h"
#include "ui/images/PosterFrameReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Ten seconds at five frames a second: the candidates are at 1 s, 2.5 s and 5 s.
constexpr int kFps = 5;
constexpr int kFrames = 50;
const QSize kSize(64, 48);

// One pixel can stand for the whole picture because every frame is a single flat colour.
QRgb middle(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(PosterFrameReader, TheFirstCandidateThatIsNotNearlyBlackIsThePoster)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fade-in.mp4");
    // Black until 2 s (the first candidate), red until 4 s (the second), then green.
    ASSERT_TRUE(testing::writeMovie(path, kSize, kFps, kFrames, [](double t) {
        return t < 2 ? QColor(Qt::black) : t < 4 ? QColor(Qt::red) : QColor(Qt::green);
    }));
    const std::optional<QImage> poster = PosterFrameReader::posterFrame(path, 960);
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->size(), kSize); // never enlarged
    // Loose bounds, since lossy encoding and the YUV round trip shift the colours. A black or
    // green poster would still fail here.
    EXPECT_GT(qRed(middle(*poster)), 180);
    EXPECT_LT(qGreen(middle(*poster)), 80);

    const std::optional<QImage> small = PosterFrameReader::posterFrame(path, 32);
    ASSERT_TRUE(small);
    // The bound applies to the longer side and the ratio is kept: 64 by 48 at 32 becomes 32 by 24.
    EXPECT_EQ(small->size(), QSize(32, 24));
}

TEST(PosterFrameReader, AMovieBlackThroughoutGivesItsLastCandidate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("night.mp4");
    // Nearly black everywhere, a shade darker at the last candidate (5 s).
    ASSERT_TRUE(testing::writeMovie(
        path, kSize, kFps, kFrames, [](double t) { return t >= 4.5 ? QColor(2, 2, 2) : QColor(10, 10, 10); }));
    // The darker shade starts at the frame for 4.6 s, the first one past 4.5 s, which leaves some
    // room if the reader lands slightly before 5 s.
    const std::optional<QImage> poster = PosterFrameReader::posterFrame(path, 160);
    ASSERT_TRUE(poster);
    // The limit of 8 lies between the two shades, so a poster from an earlier candidate, at about
    // 10, would fail.
    EXPECT_LT(qGreen(middle(*poster)), 8);
}

TEST(PosterFrameReader, CancelledOrHostileInputGivesNothing)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.mp4");
    ASSERT_TRUE(testing::writeMovie(good, kSize, kFps, kFrames, [](double) { return QColor(Qt::blue); }));
    CancellationToken cancelled;
    cancelled.cancel();
    // The movie itself is valid, so only the cancelled token can explain an empty result.
    EXPECT_FALSE(PosterFrameReader::posterFrame(good, 160, cancelled));

    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray movie = file.readAll();
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"truncated.mp4", movie.left(movie.size() / 2)},
        {"header-only.mp4", movie.left(64)},
        {"garbage.mov", QByteArray(65536, char(0x47))},
        {"empty.webm", QByteArray()},
        {"text.mp4", "#EXTM3U\n#EXTINF:1,\nhttp://example.invalid/a.ts\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.data);
        // Closing flushes the buffered bytes before the reader opens the same path.
        out.close();
        const std::optional<QImage> poster = PosterFrameReader::posterFrame(path, 160);
        if (poster) { // what a truncated file still holds, within the bound
            EXPECT_LE(std::max(poster->width(), poster->height()), 160);
        }
    }
    EXPECT_FALSE(PosterFrameReader::posterFrame(dir.filePath("empty.webm"), 160));
    // Neither this file nor photo.png was ever written, so both paths lead nowhere.
    EXPECT_FALSE(PosterFrameReader::posterFrame(dir.filePath("missing.mp4"), 160));
    EXPECT_FALSE(PosterFrameReader::posterFrame(dir.filePath("photo.png"), 160));
}

} // namespace
} // namespace tovanel
