/*
 * Turns stored blobs and raw bytes into pictures and keeps the decoded results for reuse. An
 * asynchronous load first looks in its cache, then goes through offMain: the worker reads and
 * decodes using static functions only, and the callback on the main thread inserts the picture
 * before answering. The caches therefore need no lock, while the decode observer, which is called
 * from workers too, has one. entryThumbnail puts a provider's stored thumbnail ahead of this path
 * and falls back to thumbnail when that yields no picture. Every decode passes through readImage,
 * which applies the size bound and the orientation choice.
 */
#include "ui/images/ImageCache.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "storage/BlobStore.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

#include <mutex>

namespace tovanel {

namespace {

constexpr quint64 kFnvOffsetBasis = 14695981039346656037ULL;
constexpr quint64 kFnvPrime = 1099511628211ULL;
// Decodes that cannot scale while decoding (PNG and most others) allocate the whole image first; this bounds them.
constexpr int kDecodeAllocationLimitMegabytes = 512;

std::mutex g_observerMutex;
std::function<void(bool)> g_decodeObserver;

// The observer runs while the mutex is held, so it must not itself decode through this cache or
// replace the observer. In return, once setDecodeObserverForTesting has returned, the previous
// observer is no longer running.
void noteDecode()
{
    std::lock_guard lock(g_observerMutex);
    if (g_decodeObserver) {
        g_decodeObserver(isMainThread());
    }
}

// A maxPixel of 0 means no bound. Otherwise the bound is applied twice: before decoding, when the
// header gives a size, and after it for whatever is still too large.
std::optional<QImage> readImage(const QByteArray& data, bool autoTransform, int maxPixel)
{
    noteDecode();
    // QBuffer wants a pointer to a non-const array; the copy shares its bytes with data through
    // Qt's implicit sharing.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kDecodeAllocationLimitMegabytes);
    reader.setAutoTransform(autoTransform);
    if (maxPixel > 0) {
        const QSize size = reader.size();
        // Only shrinks: 4000×3000 with maxPixel 960 is decoded to 960×720, while 300×200 keeps its
        // size. The size is the one before orientation, but a quarter turn only swaps the sides,
        // so the bound on the longer one still holds.
        if (size.isValid() && std::max(size.width(), size.height()) > maxPixel) {
            reader.setScaledSize(size.scaled(maxPixel, maxPixel, Qt::KeepAspectRatio));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    // Catches formats whose size could not be told before decoding.
    if (maxPixel > 0 && std::max(image.width(), image.height()) > maxPixel) {
        image = image.scaled(maxPixel, maxPixel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// Runs work on the user-initiated lane and hands its result to the main thread.
void offMain(std::function<std::optional<QImage>()> work, std::function<void(std::optional<QImage>)> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        postToMain([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
    });
}

} // namespace

ImageCache& ImageCache::shared()
{
    // Allocated once and never deleted, so the caches are not torn down during static destruction
    // at exit.
    static auto* cache = new ImageCache;
    return *cache;
}

ImageCache::ImageCache() = default;

void ImageCache::setDecodeObserverForTesting(std::function<void(bool)> observer)
{
    std::lock_guard lock(g_observerMutex);
    g_decodeObserver = std::move(observer);
}

// For example "a.png" at 160 gives "a.png@160". Thumbnails above 960 share m_full with full
// images, which are stored under the bare name, and the suffix tells them apart.
QString ImageCache::thumbnailKey(const QString& name, int maxPixel)
{
    return name + QLatin1Char('@') + QString::number(maxPixel);
}

quint64 ImageCache::dataFingerprint(const QByteArray& data)
{
    quint64 hash = kFnvOffsetBasis;
    const qsizetype n = data.size();
    if (n == 0) {
        return hash;
    }
    // 10 bytes give stride 1 and all are hashed; 100 bytes give stride 6 and 17 samples, at 0, 6,
    // up to 96. The result identifies data only loosely, since bytes between samples do not count.
    const qsizetype stride = n >= 16 ? n / 16 : 1;
    for (qsizetype i = 0; i < n; i += stride) {
        hash ^= static_cast<quint8>(data[i]);
        hash *= kFnvPrime;
    }
    return hash;
}

QString ImageCache::fallbackKey(const QByteArray& data)
{
    // The length goes into the key because data of different lengths can give the same samples.
    return QString::number(data.size()) + QLatin1Char('#') + QString::number(dataFingerprint(data));
}

qint64 ImageCache::imageCost(const QImage& image)
{
    // Widened before multiplying so that large sizes do not overflow int. A 1920×1080 image costs
    // 8,294,400, whatever its real pixel format.
    return static_cast<qint64>(image.width()) * image.height() * 4;
}

std::optional<QImage> ImageCache::downsample(const QByteArray& data, int maxPixel)
{
    // Raised to at least 1, because readImage would take 0 as "no bound" and return the full size.
    return readImage(data, true, std::max(maxPixel, 1));
}

std::optional<QImage> ImageCache::decodeFull(const QByteArray& data)
{
    return readImage(data, false, 0);
}

std::optional<QByteArray> ImageCache::blobData(const QString& name)
{
    return BlobStore(BlobStore::sharedDirectory(), BlobStore::sharedKey()).read(name);
}

void ImageCache::setThumbnailDataProvider(std::shared_ptr<StoredThumbnailProvider> provider)
{
    m_provider = std::move(provider);
}

CostLimitedCache<QImage>& ImageCache::cacheFor(int maxPixel)
{
    // 960 goes to m_thumbs, 961 to m_full. Lookups and inserts must both choose by this rule, or a
    // stored thumbnail would not be found again.
    return maxPixel <= kLargestSmallThumbnail ? m_thumbs : m_full;
}

std::optional<QImage> ImageCache::cachedImage(const QString& name, int maxPixel)
{
    return cacheFor(maxPixel).object(thumbnailKey(name, maxPixel));
}

std::optional<QImage> ImageCache::cachedFullImage(const QString& name)
{
    return m_full.object(name);
}

void ImageCache::fullImage(const QString& name, ImageResult done)
{
    loadFull(name, false, std::move(done));
}

void ImageCache::fullImageUrgent(const QString& name, ImageResult done)
{
    loadFull(name, true, std::move(done));
}

void ImageCache::loadFull(const QString& name, bool urgent, ImageResult done)
{
    if (auto hit = m_full.object(name)) {
        postToMain([done = std::move(done), hit]() { done(hit); });
        return;
    }
    // The cache may be destroyed while the worker runs. The pointer is tested only back on the
    // main thread, and done is answered either way.
    QPointer<ImageCache> self(this);
    offMain(
        [name, urgent]() -> std::optional<QImage> {
            const auto data = blobData(name);
            if (!data) {
                return std::nullopt;
            }
            // The urgent load decodes without orientation, as the image was stored; the other decodes as an image
            // viewer shows it.
            return urgent ? decodeFull(*data) : readImage(*data, true, 0);
        },
        [self, name, done = std::move(done)](std::optional<QImage> image) {
            if (image && self != nullptr) {
                self->m_full.insert(name, *image, imageCost(*image));
            }
            done(std::move(image));
        });
}

void ImageCache::thumbnail(const QString& name, int maxPixel, ImageResult done, CancellationToken cancel)
{
    const QString key = thumbnailKey(name, maxPixel);
    if (auto hit = cacheFor(maxPixel).object(key)) {
        postToMain([done = std::move(done), hit]() { done(hit); });
        return;
    }
    // Tested after the cache lookup, so a hit is delivered even to a cancelled request. Past this
    // point the token is not looked at again: the load finishes and its result is cached.
    if (cancel.isCancelled()) {
        postToMain([done = std::move(done)]() { done(std::nullopt); });
        return;
    }
    QPointer<ImageCache> self(this);
    offMain(
        [name, maxPixel]() -> std::optional<QImage> {
            const auto data = blobData(name);
            return data ? downsample(*data, maxPixel) : std::nullopt;
        },
        [self, key, maxPixel, done = std::move(done)](std::optional<QImage> image) {
            if (image && self != nullptr) {
                self->cacheFor(maxPixel).insert(key, *image, imageCost(*image));
            }
            done(std::move(image));
        });
}

void ImageCache::entryThumbnail(
    const QString& name, const QUuid& entryID, int maxPixel, ImageResult done, CancellationToken cancel)
{
    const QString key = thumbnailKey(name, maxPixel);
    if (auto hit = cacheFor(maxPixel).object(key)) {
        postToMain([done = std::move(done), hit]() { done(hit); });
        return;
    }
    if (cancel.isCancelled()) {
        postToMain([done = std::move(done)]() { done(std::nullopt); });
        return;
    }
    if (maxPixel > kStoredThumbnailLimit || m_provider == nullptr) {
        thumbnail(name, maxPixel, std::move(done), cancel);
        return;
    }
    QPointer<ImageCache> self(this);
    // Takes copies of done and cancel, because either of two later steps may need it: no stored
    // bytes, or stored bytes that do not decode.
    auto fallBack = [self, name, maxPixel, done, cancel]() {
        if (self != nullptr) {
            self->thumbnail(name, maxPixel, done, cancel);
        } else {
            done(std::nullopt);
        }
    };
    m_provider->thumbnailData(entryID, [self, key, maxPixel, done, cancel, fallBack](std::optional<QByteArray> data) {
        if (!data) {
            fallBack();
            return;
        }
        // Cancelled while the provider was reading: answer nothing and skip the decode.
        if (cancel.isCancelled()) {
            done(std::nullopt);
            return;
        }
        offMain([data = *data, maxPixel]() { return downsample(data, maxPixel); },
            [self, key, done, fallBack](std::optional<QImage> image) {
                if (!image) {
                    fallBack();
                    return;
                }
                if (self != nullptr) {
                    // Sizes here are at most 256, so this is the cache that cacheFor would choose.
                    // A stored picture smaller than maxPixel keeps its own size under this key.
                    self->m_thumbs.insert(key, *image, imageCost(*image));
                }
                done(std::move(image));
            });
    });
}

std::optional<QImage> ImageCache::fallbackImage(const QByteArray& data)
{
    const QString key = fallbackKey(data);
    if (auto hit = m_fallbacks.object(key)) {
        return hit;
    }
    auto image = readImage(data, true, 0);
    if (image) {
        m_fallbacks.insert(key, *image, imageCost(*image));
    }
    return image;
}

} // namespace tovanel
