/*
 * Tests the cache that resolves a file path and a pixel size to a preview, asynchronously and with
 * cancellation. A request takes a fingerprint of the file, returns to the main thread, and on a
 * miss has a maker produce the picture on the pool. The fixture replaces the two makers with
 * counting ones, so a test sees whether a request was a hit or a decode, and a gate can stop a
 * maker halfway to place a cancellation exactly there. The requests and the main loop run on the
 * test's own thread, which therefore has to keep pumping for an answer to arrive.
 */
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/images/FilePreviewCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <utime.h>

namespace tovanel {
namespace {

// The cache over stand-in makers that count their calls; the fingerprint is the real one, so files on disk decide.
class FilePreviewCacheTest : public ::testing::Test {
protected:
    FilePreviewCacheTest()
    {
        FilePreviewCache::Makers makers = FilePreviewCache::Makers::platform();
        makers.imageThumbnail = [this](const QString&, int maxPixel) -> std::optional<QImage> {
            // Counted before the gate, so waitUntilStarted can see that the maker has been entered
            // while it is still held there.
            ++thumbnails;
            hold();
            if (failDecoding)
                return std::nullopt;
            QImage image(maxPixel, maxPixel / 2, QImage::Format_RGB32);
            image.fill(color.load());
            return image;
        };
        makers.posterFrame
            = [this](const QString&, int maxPixel, const CancellationToken& cancel) -> std::optional<QImage> {
            ++posters;
            hold();
            // Checked after the gate, so a cancellation made while the maker is held takes effect.
            // The thumbnail maker gets no token and runs to its end.
            if (cancel.isCancelled())
                return std::nullopt;
            QImage image(maxPixel, maxPixel, QImage::Format_RGB32);
            image.fill(Qt::green);
            return image;
        };
        cache = std::make_unique<FilePreviewCache>(makers);
    }

    // Blocks the calling pool thread while the gate is closed and returns at once when it is open.
    // The condition is checked again after each wake-up, so a spurious one does no harm.
    void hold()
    {
        std::unique_lock lock(gateMutex);
        gateOpen.wait(lock, [this] { return !gateClosed; });
    }
    void closeGate() { gateClosed = true; }
    void openGate()
    {
        {
            // The flag changes under the mutex, so a maker that has just seen the gate closed
            // cannot miss the notification before it goes to sleep.
            const std::lock_guard lock(gateMutex);
            gateClosed = false;
        }
        gateOpen.notify_all();
    }

    // The main loop runs meanwhile: the decode is posted once the fingerprint is back on the main thread.
    static void waitUntilStarted(const std::atomic<int>& calls, int count)
    {
        // Counts run from the start of the test, not from this call: after one earlier decode the
        // caller waits for 2. There is no time limit.
        while (calls < count) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }

    // One byte is enough, since the makers are replaced and do not read the file; the extension in
    // the name decides which maker is called.
    QString write(const QString& name, const QByteArray& data = "x")
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    struct Answer {
        bool arrived = false;
        std::optional<FilePreview> preview;
    };
    // Starts a request and pumps until its callback has run. The extra function runs on the main
    // thread after the request is made and before the pumping, which is where a test cancels or
    // opens the gate. An empty preview is an answer too and ends the wait, hence the separate
    // flag.
    Answer resolve(const QString& path, int maxPixel, CancellationToken cancel = {},
        const std::function<void()>& whileWaiting = {})
    {
        Answer answer;
        cache->resolve(path, maxPixel, cancel, [&answer](std::optional<FilePreview> preview) {
            answer.arrived = true;
            answer.preview = std::move(preview);
        });
        if (whileWaiting)
            whileWaiting();
        for (int i = 0; i < 500 && !answer.arrived; ++i) {
            ConcurrentPool::shared().drain();
            drainMainThread(50);
        }
        return answer;
    }

    QTemporaryDir dir;
    std::unique_ptr<FilePreviewCache> cache;
    // Atomic because the makers change the counters on pool threads while the test reads them on
    // the main thread; the colour and the failure flag travel the other way.
    std::atomic<int> thumbnails = 0;
    std::atomic<int> posters = 0;
    std::atomic<QRgb> color = qRgb(255, 0, 0);
    std::atomic<bool> failDecoding = false;
    std::mutex gateMutex;
    std::condition_variable gateOpen;
    bool gateClosed = false;
};

TEST_F(FilePreviewCacheTest, KeysAreThePathAndTheSize)
{
    EXPECT_EQ(FilePreviewCache::key("/a/b.png", 160), "/a/b.png@160");
    EXPECT_EQ(FilePreviewCache::key("/Volumes/Photos/cat.png", 960), "/Volumes/Photos/cat.png@960");
    const QString path = write("b.png");
    ASSERT_TRUE(resolve(path, 160).preview);
    EXPECT_TRUE(cache->cached(path, 160));
    EXPECT_FALSE(cache->cached(path, 480)); // another size is another entry
}

TEST_F(FilePreviewCacheTest, AnUnchangedFileIsServedAgainAndAChangedOneIsDecodedAgain)
{
    const QString path = write("photo.jpg");
    const Answer first = resolve(path, 160);
    ASSERT_TRUE(first.preview);
    EXPECT_EQ(first.preview->kind, FileContentPreviewKind::image);
    EXPECT_EQ(first.preview->image.size(), QSize(160, 80));
    EXPECT_EQ(thumbnails, 1);

    EXPECT_TRUE(resolve(path, 160).preview);
    EXPECT_EQ(thumbnails, 1); // a hit: one stat, no decode

    color = qRgb(0, 0, 255);
    // Sets the file's times back without touching its content or length, which is enough to change
    // the fingerprint. The new colour then proves that the picture was made again.
    struct utimbuf times {
        5000, 5000
    };
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
    const Answer touched = resolve(path, 160);
    EXPECT_EQ(thumbnails, 2);
    ASSERT_TRUE(touched.preview);
    EXPECT_EQ(touched.preview->image.pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(FilePreviewCacheTest, AGoneOrUnpreviewableFileLeavesNoEntry)
{
    const QString path = write("photo.png");
    ASSERT_TRUE(resolve(path, 160).preview);
    QFile::remove(path);
    // Asking for the cached entry does not look at the disk; resolving does, and drops the entry.
    EXPECT_TRUE(cache->cached(path, 160)); // the last known picture, until the file is looked at
    EXPECT_FALSE(resolve(path, 160).preview);
    EXPECT_FALSE(cache->cached(path, 160));

    const QString text = write("notes.txt");
    EXPECT_FALSE(resolve(text, 160).preview);
    // Still the one decode of the photo: the text file is turned away before a maker is called.
    EXPECT_EQ(thumbnails, 1);

    const QString damaged = write("damaged.png");
    failDecoding = true;
    EXPECT_FALSE(resolve(damaged, 160).preview);
    EXPECT_FALSE(cache->cached(damaged, 160));

    // A folder with a picture's name is not previewed.
    ASSERT_TRUE(QDir(dir.path()).mkdir("holiday.png"));
    EXPECT_FALSE(resolve(dir.filePath("holiday.png"), 160).preview);
}

TEST_F(FilePreviewCacheTest, MoviesAreVideoKind)
{
    const QString path = write("clip.mp4");
    const Answer answer = resolve(path, 480);
    ASSERT_TRUE(answer.preview);
    EXPECT_EQ(answer.preview->kind, FileContentPreviewKind::video);
    EXPECT_EQ(posters, 1);
    EXPECT_EQ(thumbnails, 0);
}

TEST_F(FilePreviewCacheTest, CancellationAnswersNothingAndKeepsOrDropsAsEachStepSays)
{
    const QString photo = write("photo.png");
    ASSERT_TRUE(resolve(photo, 160).preview);
    struct utimbuf times {
        7000, 7000
    };
    ASSERT_EQ(utime(QFile::encodeName(photo).constData(), &times), 0);

    // Before the fingerprint: nothing, the cache keeps what it had.
    CancellationToken before;
    before.cancel();
    EXPECT_FALSE(resolve(photo, 160, before).preview);
    EXPECT_TRUE(cache->cached(photo, 160));

    // After the fingerprint, on a miss: nothing, the stale entry stays, nothing decoded.
    CancellationToken afterStat;
    cache->resolve(photo, 160, afterStat, [](std::optional<FilePreview>) {});
    // Cancelled before the main loop runs again, so the step there that would post the decode
    // already finds the token cancelled. The count of 1 below confirms that no decode followed.
    afterStat.cancel();
    ConcurrentPool::shared().drain();
    drainMainThread(200);
    EXPECT_TRUE(cache->cached(photo, 160));
    EXPECT_EQ(thumbnails, 1);

    // While a thumbnail is made: it is still stored and returned.
    CancellationToken whileDecoding;
    // Closed before the request, so the maker cannot finish before the token is cancelled.
    closeGate();
    const Answer decoded = resolve(photo, 160, whileDecoding, [&] {
        // The second call of the maker: the first came from the opening request, and the changed
        // file time makes this one a miss.
        waitUntilStarted(thumbnails, 2);
        whileDecoding.cancel();
        openGate();
    });
    EXPECT_TRUE(decoded.preview);
    EXPECT_EQ(thumbnails, 2);

    // While a poster frame is made: nothing, and the key is removed.
    const QString movie = write("clip.mov");
    ASSERT_TRUE(resolve(movie, 160).preview);
    // The movie needs a changed time as well, or the request would be a hit and the wait for a
    // second poster would never end.
    ASSERT_EQ(utime(QFile::encodeName(movie).constData(), &times), 0);
    CancellationToken whilePoster;
    closeGate();
    const Answer poster = resolve(movie, 160, whilePoster, [&] {
        waitUntilStarted(posters, 2);
        whilePoster.cancel();
        openGate();
    });
    EXPECT_FALSE(poster.preview);
    EXPECT_FALSE(cache->cached(movie, 160));
}

TEST_F(FilePreviewCacheTest, ThreeHundredLargePreviewsStayWithinTheLimits)
{
    // Each picture costs 960 × 480 × 4 = 1,843,200 bytes. 72 of them take 132,710,400 of the
    // 134,217,728 allowed, and a 73rd would make 134,553,600, so from then on each new one pushes
    // an old one out.
    for (int i = 0; i < 300; ++i) {
        const QString path = write(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(resolve(path, 960).preview);
        EXPECT_LE(cache->storage().totalCost(), FilePreviewCache::kCostLimit);
        EXPECT_LE(cache->storage().count(), FilePreviewCache::kCountLimit);
    }
    // 960 × 480 × 4 bytes each: 72 fit under 128 MiB.
    EXPECT_EQ(cache->storage().count(), 72);
    // These cost 16 × 8 × 4 = 512 bytes each, 153,600 together, which fits beside the 72 large
    // ones. The cost limit is not reached, so here the count limit does the evicting.
    for (int i = 0; i < 300; ++i) {
        const QString path = dir.filePath(QStringLiteral("s%1.png").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        ASSERT_TRUE(resolve(path, 16).preview);
    }
    EXPECT_EQ(cache->storage().count(), FilePreviewCache::kCountLimit);
}

} // namespace
} // namespace tovanel
