#pragma once

#include "clipboard/ClipboardEntry.h"
#include "ui/images/FilePreviewCache.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

class AppIconCache;
class FileIconCache;
class ImageCache;

// The pictures painted rows need, without a widget per row: an image item's 160-pixel thumbnail from the shared
// image cache (loaded in the background on first need; `imageReady` names the item when it arrives, so the host
// repaints), a file item's 160-pixel content preview from the shared file preview cache, file icons and source
// application icons. A blob that could not be loaded is not asked again, so its row keeps the placeholder. Main
// thread.
class RowThumbnailSource final : public QObject {
    Q_OBJECT
public:
    static constexpr int kThumbnailMaxPixel = 160;

    static RowThumbnailSource& shared();
    explicit RowThumbnailSource(ImageCache* images = nullptr, FileIconCache* fileIcons = nullptr,
        AppIconCache* appIcons = nullptr, QObject* parent = nullptr, FilePreviewCache* filePreviews = nullptr);

    // The pixel size pictures are asked at: 160 for rows; the grid's own source asks at 480 for its wells.
    void setMaxPixel(int maxPixel) { m_maxPixel = maxPixel; }
    int maxPixel() const { return m_maxPixel; }

    // The image to draw now; nothing draws the placeholder (a load may be on its way).
    std::optional<QImage> image(const ClipboardEntry& entry);
    // A file item's content preview to draw now; nothing draws the file's icon. The file is looked at once for each
    // revalidation token (the popup raises it at every show): meanwhile the last known preview stays, so a row never
    // flashes back to the icon, and a file that changed or went away shows its new state when the look ends.
    std::optional<FilePreview> filePreview(const ClipboardEntry& entry, qint64 revalidationToken);
    QIcon fileIcon(const QString& path);
    std::optional<QIcon> appIcon(const std::optional<QString>& bundleID);

Q_SIGNALS:
    void imageReady(const QUuid& itemID);

private:
    ImageCache* m_images;
    FileIconCache* m_fileIcons;
    AppIconCache* m_appIcons;
    FilePreviewCache* m_filePreviews;
    int m_maxPixel = kThumbnailMaxPixel;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
    // The token each file path was last looked at for, while its look runs or after it ended.
    QHash<QString, qint64> m_fileLooks;
};

} // namespace tovanel
