#pragma once

#include "platform/Cancellation.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class ImageCache;

// One stored image on screen: a blob's full image, its thumbnail bounded by a pixel size, or an image from fallback
// data, with a placeholder the caller paints while there is none. Any change of what it shows starts a new load; a
// load that finishes late is kept under its own key and never drawn for a newer one. While a larger thumbnail of a
// history item loads, the cached 160-pixel one of the same blob stands in.
class BlobImage final : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { fit, fill };

    // What one load is for; equal keys mean the same image.
    struct LoadKey {
        std::optional<QString> name;
        std::optional<int> maxPixel;
        std::optional<QUuid> entryID;
        std::optional<QByteArray> fallback;
        bool operator==(const LoadKey&) const = default;
    };

    using Placeholder = std::function<void(QPainter&, const QRectF&)>;

    explicit BlobImage(QWidget* parent = nullptr, ImageCache* cache = nullptr);
    ~BlobImage() override;

    void setName(const std::optional<QString>& name);
    void setThumbnailMaxPixel(const std::optional<int>& maxPixel);
    void setEntryID(const std::optional<QUuid>& entryID);
    void setFallbackData(const std::optional<QByteArray>& data);
    void setContentMode(ContentMode mode);
    void setImageAlignment(Qt::Alignment alignment);
    void setNearestNeighborMaxSide(double side);
    void setPlaceholder(Placeholder placeholder);
    // A rounded rectangle, in this widget's coordinates, outside which the image is not drawn (an image that reaches
    // the corners of a rounded card takes the card's corners); none draws the whole widget.
    void setRoundedClip(const std::optional<QRectF>& rect, double radius);

    LoadKey loadKey() const;
    // What is drawn now; nothing means the placeholder.
    std::optional<QImage> displayImage() const;
    // Whether the image is drawn without smoothing (its longer side is at most the nearest-neighbour size).
    bool drawsWithoutSmoothing(const QImage& image) const;
    // The rectangle the image takes in the widget.
    QRectF imageRect(const QImage& image) const;

Q_SIGNALS:
    // A load ran to its end (whatever it found).
    void loadFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void keyChanged(const LoadKey& before);
    void load();
    void finish(const LoadKey& key, std::optional<QImage> image);
    std::optional<QImage> cachedImageForKey() const;

    ImageCache* m_cache;
    std::optional<QString> m_name;
    std::optional<int> m_maxPixel;
    std::optional<QUuid> m_entryID;
    std::optional<QByteArray> m_fallback;
    ContentMode m_contentMode = ContentMode::fit;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    double m_nearestNeighborMaxSide = 0;
    Placeholder m_placeholder;
    std::optional<QRectF> m_clipRect;
    double m_clipRadius = 0;

    std::optional<QImage> m_image;
    std::optional<LoadKey> m_imageKey;
    CancellationToken m_running;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tovanel
