/*
 * Answers paint code at once with the picture at hand and starts background work for what is
 * missing. image and filePreview return nothing or the last known picture while a load runs, and
 * imageReady then prompts a repaint that asks again. The sets and the hash remember what was
 * already asked, so repaints do not repeat requests. A cache passed to the constructor takes the
 * place of the shared one.
 */
#include "popup/views/rows/RowThumbnailSource.h"

#include "clipboard/FileContentPreviewPolicy.h"
#include "ui/images/AppIconCache.h"
#include "ui/images/FileIconCache.h"
#include "ui/images/ImageCache.h"

#include <QPointer>

namespace tovanel {

RowThumbnailSource& RowThumbnailSource::shared()
{
    // Created at the first call and never deleted, so its destructor does not run at exit.
    static RowThumbnailSource* source = new RowThumbnailSource();
    return *source;
}

RowThumbnailSource::RowThumbnailSource(ImageCache* images, FileIconCache* fileIcons, AppIconCache* appIcons,
    QObject* parent, FilePreviewCache* filePreviews)
    : QObject(parent)
    , m_images(images)
    , m_fileIcons(fileIcons)
    , m_appIcons(appIcons)
    , m_filePreviews(filePreviews)
{
    // A path found to be a folder draws the folder's icon: the rows and tiles paint again.
    connect(m_fileIcons != nullptr ? m_fileIcons : &FileIconCache::shared(), &FileIconCache::iconChanged, this,
        [this] { Q_EMIT imageReady(QUuid()); });
}

std::optional<QImage> RowThumbnailSource::image(const ClipboardEntry& entry)
{
    ImageCache& images = m_images != nullptr ? *m_images : ImageCache::shared();
    // An entry without a blob has only its inline thumbnail data to draw from, and no load is
    // started for it.
    if (!entry.blobFilename) {
        if (entry.thumbnailData) {
            return images.fallbackImage(*entry.thumbnailData);
        }
        return std::nullopt;
    }
    const QString name = *entry.blobFilename;
    // The cache is asked before the two sets, so a picture that has reached it is drawn even if
    // its name is pending or marked as failed.
    if (auto hit = images.cachedImage(name, m_maxPixel)) {
        return hit;
    }
    if (m_pending.contains(name) || m_failed.contains(name)) {
        return std::nullopt;
    }
    // Noted before the request, so that the callback finds the name to remove however soon it
    // runs.
    m_pending.insert(name);
    QPointer<RowThumbnailSource> self(this);
    const QUuid id = entry.id;
    images.entryThumbnail(name, id, m_maxPixel, [self, name, id](std::optional<QImage> image) {
        if (!self) {
            return;
        }
        // The name leaves the pending set on both outcomes. A failure emits no signal, since the
        // row already shows its placeholder.
        self->m_pending.remove(name);
        if (!image) {
            self->m_failed.insert(name);
            return;
        }
        Q_EMIT self->imageReady(id);
    });
    return std::nullopt;
}

std::optional<FilePreview> RowThumbnailSource::filePreview(const ClipboardEntry& entry, qint64 revalidationToken)
{
    const QString& path = entry.text;
    if (path.isEmpty() || !FileContentPreviewPolicy::isImageOrMovie(path)) {
        return std::nullopt;
    }
    FilePreviewCache& cache = m_filePreviews != nullptr ? *m_filePreviews : FilePreviewCache::shared();
    const auto looked = m_fileLooks.constFind(path);
    if (looked == m_fileLooks.cend() || *looked != revalidationToken) {
        // The paths of rows seen since the last show are few; a long scroll through thousands starts afresh.
        if (m_fileLooks.size() >= FilePreviewCache::kCountLimit * 4) {
            // This forgets only which paths were looked at: rows still in view look once more, and
            // the previews stay in their own cache.
            m_fileLooks.clear();
        }
        // The token is stored before the look starts. The repaint that imageReady causes comes
        // back here with the same token and finds it; without it each finished look would start
        // another.
        m_fileLooks.insert(path, revalidationToken);
        QPointer<RowThumbnailSource> self(this);
        const QUuid id = entry.id;
        // The result itself is ignored: the signal goes out even when there is no preview, so that
        // a row whose file went away repaints with the icon.
        cache.resolve(path, m_maxPixel, CancellationToken(), [self, id](const std::optional<FilePreview>&) {
            if (self) {
                Q_EMIT self->imageReady(id);
            }
        });
    }
    return cache.cached(path, m_maxPixel);
}

QIcon RowThumbnailSource::fileIcon(const QString& path)
{
    return (m_fileIcons != nullptr ? *m_fileIcons : FileIconCache::shared()).icon(path);
}

std::optional<QIcon> RowThumbnailSource::appIcon(const std::optional<QString>& bundleID)
{
    if (!bundleID || bundleID->isEmpty()) {
        return std::nullopt;
    }
    return (m_appIcons != nullptr ? *m_appIcons : AppIconCache::shared()).icon(*bundleID);
}

} // namespace tovanel
