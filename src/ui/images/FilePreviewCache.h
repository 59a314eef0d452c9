#pragma once

#include "clipboard/FileContentPreviewPolicy.h"
#include "platform/Cancellation.h"
#include "ui/images/CostLimitedCache.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// A file's content preview: its picture and whether it is a picture of the file or a movie's poster frame.
struct FilePreview {
    QImage image;
    FileContentPreviewKind kind = FileContentPreviewKind::image;
};

// The decoded content previews of files, shared by the whole popup (rows at 160 pixels, tiles at 480, the hover card,
// the detail card and the preview window at their own sizes), keyed by path and size. An entry carries the file's
// fingerprint from just before it was made, and `resolve` hands it out again only while the file's current
// fingerprint is the same, so a file edited, replaced or deleted while the popup was hidden shows its new state at
// the next look. Bounded by 256 entries and 128 MiB of pixels (width × height × 4 each).
//
// Main thread only. Every blocking step (the stat, reading and decoding) runs on the pool's user-initiated lane, and
// results come back to the main thread as QImage values before any cache write.
class FilePreviewCache final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kCostLimit = 134217728;
    static constexpr int kCountLimit = 256;

    struct Entry {
        QImage image;
        FileContentPreviewKind kind = FileContentPreviewKind::image;
        std::optional<QString> fingerprint;
    };

    // The blocking steps, each run on the pool. Tests give stand-ins that count or hold their calls.
    struct Makers {
        std::function<std::optional<QString>(const QString& path)> fingerprint;
        std::function<std::optional<QImage>(const QString& path, int maxPixel)> imageThumbnail;
        std::function<std::optional<QByteArray>(const QString& path)> svgData;
        std::function<std::optional<QImage>(const QByteArray& data, int maxPixel)> rasterizeSVG;
        std::function<std::optional<QImage>(const QString& path, int maxPixel, const CancellationToken& cancel)>
            posterFrame;
        // The real ones.
        static Makers platform();
    };

    using Done = std::function<void(std::optional<FilePreview>)>;

    static FilePreviewCache& shared();
    explicit FilePreviewCache(Makers makers = Makers::platform(), QObject* parent = nullptr);

    // "path@maxPixel".
    static QString key(const QString& path, int maxPixel);
    // The entry under the key as it is, without looking at the file: the last known preview, shown at once while
    // `resolve` checks the file.
    std::optional<FilePreview> cached(const QString& path, int maxPixel);
    // The preview validated against the file: the cached one while the fingerprint is unchanged, else freshly made
    // and stored; nothing (and the key removed) when the file gets no preview. `done` runs on the main thread, always
    // after the call returns. A cancelled request answers nothing; the caller drops what arrives after it cancelled.
    void resolve(const QString& path, int maxPixel, CancellationToken cancel, Done done);

    CostLimitedCache<Entry>& storage() { return m_cache; }

private:
    void fingerprinted(const QString& path, int maxPixel, const CancellationToken& cancel,
        const std::optional<QString>& fingerprint, const Done& done);
    void store(const QString& key, const QImage& image, FileContentPreviewKind kind, const QString& fingerprint);

    Makers m_makers;
    CostLimitedCache<Entry> m_cache {kCostLimit, kCountLimit};
};

} // namespace tovanel
