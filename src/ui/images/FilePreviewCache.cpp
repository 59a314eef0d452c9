/*
 * Answers requests for a file's preview at one pixel size from memory, or makes the picture when
 * the file has changed. resolve() has the fingerprint taken on the pool, fingerprinted() compares
 * it with the stored entry, and on a mismatch the maker for the file's kind runs on the pool
 * before store() and the asker's callback. The pool work gets copies of the makers and the path
 * and does not touch the cache object, so m_cache needs no lock.
 */
#include "ui/images/FilePreviewCache.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/images/FilePictureMaker.h"
#include "ui/images/PosterFrameReader.h"

#include <QPointer>

namespace tovanel {

namespace {

// Runs `work` on the pool's user-initiated lane and hands its value to `then` on the main thread, unless the cache
// is gone by then.
template<typename Work, typename Then> void offMain(FilePreviewCache* cache, Work work, Then then)
{
    QPointer<FilePreviewCache> guard(cache);
    ConcurrentPool::shared().post(Priority::UserInitiated, [guard, work = std::move(work), then = std::move(then)] {
        auto value = work();
        postToMain([guard, value = std::move(value), then] {
            // `then` holds a plain pointer to the cache, so it must not run once the cache is
            // gone; the asker then gets no answer.
            if (guard) {
                then(value);
            }
        });
    });
}

// Sends an early answer through postToMain, as offMain does with its values. It uses nothing of
// the cache and so needs no guard.
void answer(const FilePreviewCache::Done& done, std::optional<FilePreview> preview)
{
    postToMain([done, preview = std::move(preview)] { done(preview); });
}

} // namespace

FilePreviewCache::Makers FilePreviewCache::Makers::platform()
{
    Makers makers;
    makers.fingerprint = FileContentPreviewPolicy::fingerprint;
    makers.imageThumbnail = FilePictureMaker::imageThumbnail;
    makers.svgData = FilePictureMaker::svgData;
    makers.rasterizeSVG = FilePictureMaker::rasterizeSVG;
    makers.posterFrame = PosterFrameReader::posterFrame;
    return makers;
}

FilePreviewCache& FilePreviewCache::shared()
{
    // Allocated and not deleted, so it is not torn down among the other statics at exit.
    static FilePreviewCache* cache = new FilePreviewCache();
    return *cache;
}

FilePreviewCache::FilePreviewCache(Makers makers, QObject* parent)
    : QObject(parent)
    , m_makers(std::move(makers))
{ }

QString FilePreviewCache::key(const QString& path, int maxPixel)
{
    // Each size has its own entry: "/a.png" at 160 becomes "/a.png@160". A path containing @
    // cannot collide with another, as the size follows the last one.
    return path + u'@' + QString::number(maxPixel);
}

std::optional<FilePreview> FilePreviewCache::cached(const QString& path, int maxPixel)
{
    // The fingerprint is not compared here, so the picture may be of an older state of the file;
    // resolve() settles that. The look-up also marks the entry as recently used.
    const std::optional<Entry> entry = m_cache.object(key(path, maxPixel));
    if (!entry) {
        return std::nullopt;
    }
    return FilePreview {entry->image, entry->kind};
}

void FilePreviewCache::resolve(const QString& path, int maxPixel, CancellationToken cancel, Done done)
{
    const QString cacheKey = key(path, maxPixel);
    if (!FileContentPreviewPolicy::isImageOrMovie(path)) {
        m_cache.remove(cacheKey);
        answer(done, std::nullopt);
        return;
    }
    if (cancel.isCancelled()) {
        answer(done, std::nullopt);
        return;
    }
    offMain(
        this, [fingerprint = m_makers.fingerprint, path] { return fingerprint(path); },
        [this, path, maxPixel, cancel, done](
            const std::optional<QString>& fingerprint) { fingerprinted(path, maxPixel, cancel, fingerprint, done); });
}

void FilePreviewCache::fingerprinted(const QString& path, int maxPixel, const CancellationToken& cancel,
    const std::optional<QString>& fingerprint, const Done& done)
{
    const QString cacheKey = key(path, maxPixel);
    // Without a fingerprint there is nothing to compare an entry with, so it is dropped and
    // cached() stops offering it.
    if (!fingerprint) {
        m_cache.remove(cacheKey);
        done(std::nullopt);
        return;
    }
    // An unchanged file is answered from memory even when the asker has cancelled, since no work
    // is left to save.
    if (const std::optional<Entry> entry = m_cache.object(cacheKey); entry && entry->fingerprint == fingerprint) {
        done(FilePreview {entry->image, entry->kind});
        return;
    }
    if (cancel.isCancelled()) {
        done(std::nullopt); // the stale entry stays until a look that runs to its end
        return;
    }
    const FileContentPreviewKind kind
        = FileContentPreviewPolicy::previewKind(path).value_or(FileContentPreviewKind::image);
    // Taken before the decode: if the file's fingerprint changes meanwhile, the picture is stored
    // under the earlier one and the next resolve() makes it again.
    const QString stamp = *fingerprint;
    if (FileContentPreviewPolicy::isSvg(path)) {
        // Drawn on the pool like every other decode: a drawing made to render slowly must not hold the popup.
        offMain(
            this,
            [makers = m_makers, path, maxPixel]() -> std::optional<QImage> {
                const std::optional<QByteArray> data = makers.svgData(path);
                return data ? makers.rasterizeSVG(*data, maxPixel) : std::nullopt;
            },
            [this, cacheKey, cancel, stamp, done](const std::optional<QImage>& image) {
                if (!image || cancel.isCancelled()) {
                    m_cache.remove(cacheKey);
                    done(std::nullopt);
                    return;
                }
                store(cacheKey, *image, FileContentPreviewKind::image, stamp);
                done(FilePreview {*image, FileContentPreviewKind::image});
            });
        return;
    }
    const auto made = [this, cacheKey, kind, stamp, done](const std::optional<QImage>& image) {
        // A failed decode also removes the picture of the file's earlier content, which would
        // otherwise still be offered by cached().
        if (!image) {
            m_cache.remove(cacheKey);
            done(std::nullopt);
            return;
        }
        // Kept even when the asker has gone meanwhile: the work is done and the next look finds it.
        store(cacheKey, *image, kind, stamp);
        // Answers with the image in hand rather than reading it back, because the cache does not
        // keep an entry dearer than its whole limit.
        done(FilePreview {*image, kind});
    };
    if (kind == FileContentPreviewKind::video) {
        // The poster reader takes the token and can be told to stop; the thumbnail maker below has
        // none.
        offMain(
            this, [poster = m_makers.posterFrame, path, maxPixel, cancel] { return poster(path, maxPixel, cancel); },
            made);
    } else {
        offMain(
            this, [thumbnail = m_makers.imageThumbnail, path, maxPixel] { return thumbnail(path, maxPixel); }, made);
    }
}

void FilePreviewCache::store(
    const QString& cacheKey, const QImage& image, FileContentPreviewKind kind, const QString& fingerprint)
{
    // Counted as four bytes a pixel, so 160 by 160 costs 102,400. The width is widened first to
    // keep the product from overflowing an int.
    const qint64 cost = static_cast<qint64>(image.width()) * image.height() * 4;
    m_cache.insert(cacheKey, Entry {image, kind, fingerprint}, cost);
}

} // namespace tovanel
