/*
 * Exercises the picture cache for stored blobs together with the widget that displays its
 * pictures. A request goes from a blob name and a pixel bound, through an optional provider of
 * stored thumbnails, to a decode on the pool, and the result returns on the main thread and lands
 * in one of two caches by its size; fallback bytes have a third. The fixture points the
 * process-wide blob store at a temporary folder with two sealed pictures and restores it
 * afterwards. Pictures of distinct sizes serve as labels that tell which source an answer came
 * from.
 */
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "storage/BlobStore.h"
#include "ui/images/BlobImage.h"
#include "ui/images/ImageCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Used both to seal the blobs in SetUp and to open them through the shared store; the two must
// agree for a decode to succeed.
const QByteArray kKey(32, '\x5a');

// The same arguments give the same bytes, which lets a test compare a blob read back with a fresh
// encoding.
QByteArray encoded(int width, int height, const char* format, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Waits for background work and the results it queued to the main thread.
void settle()
{
    // One round carries work from the pool to the main thread; the others cover results that start
    // further pool work there.
    for (int i = 0; i < 3; ++i) {
        ConcurrentPool::shared().drain();
        drainMainThread();
    }
}

// A provider whose answers the test gives when it wants.
struct HeldProvider final : StoredThumbnailProvider {
    // Keeps the callback instead of calling it, so a test can answer late, out of order or after a
    // cancellation.
    void thumbnailData(const QUuid& id, std::function<void(std::optional<QByteArray>)> done) override
    {
        asked.append(id);
        pending.append(std::move(done));
    }
    QList<QUuid> asked;
    QList<std::function<void(std::optional<QByteArray>)>> pending;
};

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Static state shared by the whole process, which is why TearDown has to set it back for
        // the tests that follow.
        BlobStore::setStageRootForTesting(folder.filePath("stage"));
        BlobStore::configureShared(kKey, folder.filePath("blobs"));
        // Stored sealed with the at-rest key, as the history writes them.
        ASSERT_TRUE(BlobStore(folder.filePath("blobs"), kKey).write(encoded(400, 300, "png"), "photo.png").ok());
        ASSERT_TRUE(BlobStore(folder.filePath("blobs"), kKey).write(encoded(1200, 600, "jpg"), "wide.jpg").ok());
        // The observer is called on whichever thread decodes, so the counter is atomic. It
        // captures the fixture and has to be removed before the fixture goes away.
        ImageCache::setDecodeObserverForTesting([this](bool onMain) { decodesOnMain += onMain ? 1 : 0; });
    }
    void TearDown() override
    {
        ImageCache::setDecodeObserverForTesting(nullptr);
        BlobStore::configureShared(std::nullopt, BlobStore::defaultDirectory());
        BlobStore::setStageRootForTesting({});
    }

    // Makes one request and waits for it. An empty result means either that the answer was empty
    // or that none came; the two are not told apart.
    std::optional<QImage> thumbnail(ImageCache& cache, const QString& name, int maxPixel)
    {
        std::optional<QImage> result;
        cache.thumbnail(name, maxPixel, [&](std::optional<QImage> image) { result = std::move(image); });
        settle();
        return result;
    }

    QTemporaryDir folder;
    std::atomic<int> decodesOnMain {0};
};

} // namespace

TEST(ImageCacheKeys, KeysFingerprintsAndCosts)
{
    EXPECT_EQ(ImageCache::thumbnailKey("a.png", 160), "a.png@160");
    EXPECT_EQ(ImageCache::fallbackKey(QByteArray()), "0#14695981039346656037");
    // Below 16 bytes every byte counts; above, only every n/16-th.
    EXPECT_NE(ImageCache::dataFingerprint("abc"), ImageCache::dataFingerprint("abd"));
    // With 1600 bytes every 1600 / 16 = 100th one is sampled: a change at index 1 goes unnoticed,
    // one at index 100 does not. The length is part of the fallback key beside this fingerprint.
    QByteArray large(1600, 'x');
    const quint64 base = ImageCache::dataFingerprint(large);
    QByteArray unsampled = large;
    unsampled[1] = 'y';
    EXPECT_EQ(ImageCache::dataFingerprint(unsampled), base);
    QByteArray sampled = large;
    sampled[100] = 'y';
    EXPECT_NE(ImageCache::dataFingerprint(sampled), base);
    // 10 × 20 pixels of 4 bytes each.
    EXPECT_EQ(ImageCache::imageCost(QImage(10, 20, QImage::Format_ARGB32)), 800);
}

TEST(CostLimitedCache, EvictsTheLeastRecentlyUsedPastEitherLimit)
{
    // The cost limit comes first, then the count limit; a count limit of 0 means none, as in the
    // second cache below.
    CostLimitedCache<int> byCount(1000, 2);
    byCount.insert("a", 1, 1);
    byCount.insert("b", 2, 1);
    ASSERT_TRUE(byCount.object("a")); // a is now the most recent
    byCount.insert("c", 3, 1);
    EXPECT_TRUE(byCount.contains("a"));
    EXPECT_FALSE(byCount.contains("b"));

    CostLimitedCache<int> byCost(100, 0);
    byCost.insert("a", 1, 60);
    byCost.insert("b", 2, 30);
    // 60 + 30 + 30 = 120 is over 100, so the oldest entry goes and 60 remains.
    byCost.insert("c", 3, 30);
    EXPECT_FALSE(byCost.contains("a"));
    EXPECT_EQ(byCost.totalCost(), 60);
    // An entry that is over the limit by itself is not stored, and it pushes nothing else out: the
    // two others are still there.
    byCost.insert("huge", 4, 101);
    EXPECT_FALSE(byCost.contains("huge"));
    EXPECT_EQ(byCost.count(), 2);

    ImageCache cache;
    // The limits are 256 MiB for full images, 64 MiB for thumbnails and 16 MiB for fallbacks.
    EXPECT_EQ(cache.fullCache().totalCostLimit(), 268435456);
    EXPECT_EQ(cache.fullCache().countLimit(), 32);
    EXPECT_EQ(cache.thumbsCache().totalCostLimit(), 67108864);
    EXPECT_EQ(cache.thumbsCache().countLimit(), 0);
    EXPECT_EQ(cache.fallbacksCache().totalCostLimit(), 16777216);
    EXPECT_EQ(cache.fallbacksCache().countLimit(), 128);
}

TEST_F(ImageCacheTest, ThumbnailsStayWithinTheirBoundAndGoToTheCacheTheirSizeSelects)
{
    ImageCache cache;
    const auto small = thumbnail(cache, "wide.jpg", 160);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->size(), QSize(160, 80));
    const auto png = thumbnail(cache, "photo.png", 100);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->size(), QSize(100, 75));
    EXPECT_TRUE(cache.thumbsCache().contains("wide.jpg@160"));

    ASSERT_TRUE(thumbnail(cache, "wide.jpg", 960).has_value());
    EXPECT_TRUE(cache.thumbsCache().contains("wide.jpg@960"));
    // 960 is the largest bound kept among the thumbnails; from 961 on a picture shares the cache
    // of the full images and competes for its 32 places.
    ASSERT_TRUE(thumbnail(cache, "wide.jpg", 961).has_value());
    EXPECT_TRUE(cache.fullCache().contains("wide.jpg@961"));
    EXPECT_FALSE(cache.thumbsCache().contains("wide.jpg@961"));
    // Never enlarged beyond the image itself.
    EXPECT_EQ(thumbnail(cache, "photo.png", 2048)->size(), QSize(400, 300));

    std::optional<QImage> full;
    cache.fullImage("wide.jpg", [&](std::optional<QImage> image) { full = std::move(image); });
    settle();
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->size(), QSize(1200, 600));
    EXPECT_TRUE(cache.fullCache().contains("wide.jpg")) << "the full image and the sized ones are separate entries";
    // The height is 961 × 600 / 1200 = 480.5, cut to 480. The size also shows that the sized entry
    // was returned and not the full image.
    EXPECT_EQ(cache.cachedImage("wide.jpg", 961)->size(), QSize(961, 480));
    EXPECT_EQ(decodesOnMain, 0) << "blob decodes run off the GUI thread";

    EXPECT_FALSE(thumbnail(cache, "missing.png", 160).has_value());
    EXPECT_FALSE(cache.thumbsCache().contains("missing.png@160")) << "failures are not remembered";
}

TEST_F(ImageCacheTest, SealedBlobsOpenOnlyWithTheAtRestKey)
{
    EXPECT_EQ(ImageCache::blobData("photo.png"), std::optional<QByteArray>(encoded(400, 300, "png")));
    // Same folder, another key of the same length: the file is there but does not open.
    BlobStore::configureShared(QByteArray(32, '\x01'), folder.filePath("blobs"));
    EXPECT_FALSE(ImageCache::blobData("photo.png").has_value());
    // A new cache holds no earlier picture, so the thumbnail has to come from the blob.
    ImageCache cache;
    EXPECT_FALSE(thumbnail(cache, "photo.png", 160).has_value());
}

TEST_F(ImageCacheTest, SmallEntryThumbnailsTryTheStoredThumbnailFirst)
{
    ImageCache cache;
    auto provider = std::make_shared<HeldProvider>();
    cache.setThumbnailDataProvider(provider);
    const QUuid item = QUuid::createUuid();

    std::optional<QImage> result;
    cache.entryThumbnail("photo.png", item, 256, [&](std::optional<QImage> image) { result = std::move(image); });
    ASSERT_EQ(provider->asked.size(), 1);
    // The stored thumbnail is 64 × 32 while the blob is 400 × 300, so the size of the result names
    // its source. It is not enlarged to the 256 asked for.
    provider->pending.takeFirst()(encoded(64, 32, "png", Qt::blue));
    settle();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->size(), QSize(64, 32)) << "made from the stored thumbnail";
    EXPECT_TRUE(cache.thumbsCache().contains("photo.png@256"));

    cache.entryThumbnail("photo.png", item, 257, [&](std::optional<QImage> image) { result = std::move(image); });
    settle();
    EXPECT_EQ(provider->asked.size(), 1) << "257 goes straight to the blob";
    // From the blob: 257 × 300 / 400 = 192.75, cut to 192.
    EXPECT_EQ(result->size(), QSize(257, 192));

    // Stored data that does not decode, or none: made from the blob.
    cache.entryThumbnail("photo.png", item, 100, [&](std::optional<QImage> image) { result = std::move(image); });
    // Undecodable bytes lead on to the blob, which gives 100 × 75; the empty answer below takes
    // the same way and gives 50 × 37, from 37.5.
    provider->pending.takeFirst()(QByteArray("not an image"));
    settle();
    EXPECT_EQ(result->size(), QSize(100, 75));
    cache.entryThumbnail("photo.png", item, 50, [&](std::optional<QImage> image) { result = std::move(image); });
    provider->pending.takeFirst()(std::nullopt);
    settle();
    EXPECT_EQ(result->size(), QSize(50, 37));

    // Cancelled before the decode: nothing.
    CancellationToken cancel;
    // The result still holds the 50 × 37 picture, so it can end up empty only if the callback is
    // called with nothing: a cancelled request is answered too.
    cache.entryThumbnail(
        "photo.png", item, 40, [&](std::optional<QImage> image) { result = std::move(image); }, cancel);
    cancel.cancel();
    // The data would decode, so the empty result comes from the cancellation alone.
    provider->pending.takeFirst()(encoded(8, 8, "png"));
    settle();
    EXPECT_FALSE(result.has_value());
}

TEST_F(ImageCacheTest, FallbackImagesDecodeOnceAndEmptyDataShowsThePlaceholder)
{
    ImageCache cache;
    const QByteArray data = encoded(12, 12, "png");
    // Fallback data is decoded within the call and returned directly, so nothing has to settle
    // here.
    ASSERT_TRUE(cache.fallbackImage(data).has_value());
    EXPECT_TRUE(cache.fallbacksCache().contains(ImageCache::fallbackKey(data)));
    // Empty data gives no picture and leaves no entry under its key.
    EXPECT_FALSE(cache.fallbackImage(QByteArray()).has_value());
    EXPECT_FALSE(cache.fallbacksCache().contains("0#14695981039346656037"));

    BlobImage view(nullptr, &cache);
    view.resize(40, 40);
    view.show();
    EXPECT_FALSE(view.displayImage().has_value()) << "neither name nor fallback: the placeholder";
    view.setFallbackData(QByteArray());
    EXPECT_FALSE(view.displayImage().has_value());
    view.setFallbackData(data);
    EXPECT_TRUE(view.displayImage().has_value());
}

TEST_F(ImageCacheTest, ALateLoadIsNeverShownUnderANewerKey)
{
    ImageCache cache;
    auto provider = std::make_shared<HeldProvider>();
    cache.setThumbnailDataProvider(provider);
    BlobImage view(nullptr, &cache);
    view.resize(100, 100);
    view.setName(QStringLiteral("photo.png"));
    view.setThumbnailMaxPixel(100);
    view.setEntryID(QUuid::createUuid());
    // Name, bound and item are set before the view is shown, and together they lead to a single
    // question to the provider.
    view.show();
    ASSERT_EQ(provider->pending.size(), 1);
    view.setEntryID(QUuid::createUuid()); // the row now shows another item
    view.setEntryID(view.loadKey().entryID); // an equal value starts nothing
    ASSERT_EQ(provider->pending.size(), 2);

    // The two answers differ in size, 30 for the current item and 20 for the old one, so the size
    // shown at the end tells which one won. Answering the old one last is the case that would
    // overwrite the right picture if a load were not checked against the current key.
    provider->pending[1](encoded(30, 30, "png", Qt::green)); // the current key's load first
    settle();
    provider->pending[0](encoded(20, 20, "png", Qt::blue)); // then the old one, late
    settle();
    ASSERT_TRUE(view.displayImage().has_value());
    EXPECT_EQ(view.displayImage()->size(), QSize(30, 30));
}

TEST_F(ImageCacheTest, ALargerThumbnailShowsTheCached160WhileItLoads)
{
    ImageCache cache;
    // Puts the 160-pixel entry into the cache that both views below draw on.
    ASSERT_TRUE(thumbnail(cache, "wide.jpg", 160).has_value());
    BlobImage exact(nullptr, &cache);
    exact.setName(QStringLiteral("wide.jpg"));
    exact.setThumbnailMaxPixel(160);
    // An exact match is available at once, without showing the view or waiting.
    EXPECT_EQ(exact.displayImage()->width(), 160);

    BlobImage larger(nullptr, &cache);
    larger.resize(100, 100);
    larger.setName(QStringLiteral("wide.jpg"));
    larger.setThumbnailMaxPixel(400);
    EXPECT_FALSE(larger.displayImage().has_value()) << "without an item the interim thumbnail does not apply";
    larger.setEntryID(QUuid::createUuid());
    // With an item set, the cached 160-pixel picture stands in for the missing 400-pixel one until
    // the load started by showing the view has finished.
    EXPECT_EQ(larger.displayImage()->width(), 160);
    larger.show();
    settle();
    EXPECT_EQ(larger.displayImage()->width(), 400);
}

TEST(BlobImageDrawing, NearestNeighbourUpToItsSideAndFitOrFill)
{
    ImageCache cache;
    BlobImage view(nullptr, &cache);
    view.resize(100, 50);
    view.setNearestNeighborMaxSide(16);
    // The longer side is compared and the limit itself still counts: 16 is drawn unsmoothed, 17 is
    // smoothed.
    EXPECT_TRUE(view.drawsWithoutSmoothing(QImage(16, 10, QImage::Format_RGB32)));
    EXPECT_FALSE(view.drawsWithoutSmoothing(QImage(17, 10, QImage::Format_RGB32)));
    const QImage square(10, 10, QImage::Format_RGB32);
    // Fitting takes the smaller scale, min(100 / 10, 50 / 10) = 5, so the square is 50 wide and
    // starts at (100 - 50) / 2 = 25.
    EXPECT_EQ(view.imageRect(square), QRectF(25, 0, 50, 50));
    view.setContentMode(BlobImage::ContentMode::fill);
    // Filling takes the larger scale, 10, so the square is 100 high and is centred at (50 - 100) /
    // 2 = -25, running over the top and bottom edges alike.
    EXPECT_EQ(view.imageRect(square), QRectF(0, -25, 100, 100));
}
