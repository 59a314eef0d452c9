#pragma once

#include "platform/Cancellation.h"
#include "ui/images/CostLimitedCache.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// Where stored thumbnails of history items come from: the history database's small preview of an item, read off
// the GUI thread. The store side implements it and installs it; `done` runs on the main thread with nothing when
// there is no database, no thumbnail, or a read error.
class StoredThumbnailProvider {
public:
    virtual ~StoredThumbnailProvider() = default;
    virtual void thumbnailData(const QUuid& itemID, std::function<void(std::optional<QByteArray>)> done) = 0;
};

using ImageResult = std::function<void(std::optional<QImage>)>;

// Images of the history on screen: three caches on the main thread (full images and thumbnails of 961 pixels or
// more; thumbnails of 960 or less; images from small fallback data), filled by reading, opening and decoding blobs
// on the background pool's user-initiated lane and handing the results back to the main thread. A thumbnail is
// never produced, cached or handed over larger than its bound. Failed loads are not remembered. Loads are not
// de-duplicated: the later store of the same key replaces the earlier.
class ImageCache final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFullCostLimit = 256LL * 1024 * 1024;
    static constexpr int kFullCountLimit = 32;
    static constexpr qint64 kThumbsCostLimit = 64LL * 1024 * 1024;
    static constexpr qint64 kFallbacksCostLimit = 16LL * 1024 * 1024;
    static constexpr int kFallbacksCountLimit = 128;
    // Sizes up to this go to the thumbnail cache.
    static constexpr int kLargestSmallThumbnail = 960;
    // Sizes up to this try the stored thumbnail first.
    static constexpr int kStoredThumbnailLimit = 256;

    static ImageCache& shared();
    ImageCache();

    // The cached thumbnail of that size; never loads.
    std::optional<QImage> cachedImage(const QString& name, int maxPixel);
    // The cached full image; never loads.
    std::optional<QImage> cachedFullImage(const QString& name);

    // Results arrive on the main thread, always later than the call (a cache hit too).
    void fullImage(const QString& name, ImageResult done);
    void fullImageUrgent(const QString& name, ImageResult done);
    void thumbnail(const QString& name, int maxPixel, ImageResult done, CancellationToken cancel = {});
    void entryThumbnail(
        const QString& name, const QUuid& entryID, int maxPixel, ImageResult done, CancellationToken cancel = {});
    // Decoded on the calling (main) thread, as small fallback data is; nothing when it is not an image.
    std::optional<QImage> fallbackImage(const QByteArray& data);

    // The plain bytes of a blob from the shared blob folder, opened with the at-rest key when sealed. Any thread.
    static std::optional<QByteArray> blobData(const QString& name);

    void setThumbnailDataProvider(std::shared_ptr<StoredThumbnailProvider> provider);

    // --- Pure parts ---
    static QString thumbnailKey(const QString& name, int maxPixel);
    static QString fallbackKey(const QByteArray& data);
    // FNV-1a over at most 31 sampled bytes (every n/16-th byte of large data).
    static quint64 dataFingerprint(const QByteArray& data);
    static qint64 imageCost(const QImage& image);
    // A thumbnail whose longer side is at most maxPixel, decoded scaled where the format can (JPEG) and oriented;
    // nothing when the data is not an image. Runs on any thread.
    static std::optional<QImage> downsample(const QByteArray& data, int maxPixel);
    // The whole image without orientation or bound.
    static std::optional<QImage> decodeFull(const QByteArray& data);

    // For tests: the caches, and a hook told on which thread every decode runs.
    CostLimitedCache<QImage>& fullCache() { return m_full; }
    CostLimitedCache<QImage>& thumbsCache() { return m_thumbs; }
    CostLimitedCache<QImage>& fallbacksCache() { return m_fallbacks; }
    static void setDecodeObserverForTesting(std::function<void(bool onMainThread)> observer);

private:
    CostLimitedCache<QImage>& cacheFor(int maxPixel);
    void loadFull(const QString& name, bool urgent, ImageResult done);

    CostLimitedCache<QImage> m_full {kFullCostLimit, kFullCountLimit};
    CostLimitedCache<QImage> m_thumbs {kThumbsCostLimit, 0};
    CostLimitedCache<QImage> m_fallbacks {kFallbacksCostLimit, kFallbacksCountLimit};
    std::shared_ptr<StoredThumbnailProvider> m_provider;
};

} // namespace tovanel
