#pragma once

#include "platform/Cancellation.h"
#include "ui/images/FilePreviewCache.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

class FadeSnapshot;

// The one view through which the popup shows a copied file's content: it shows the fallback (as a rule the file's
// icon) at once, asks the shared preview cache for the file's preview while it is on screen, and switches to the
// success view when a picture arrives. A change of path or size loads again (a picture for another path or size is
// never shown); a change of the environment's revalidation token looks at the file again, first going back to the
// fallback when the environment says so. The switch fades over 0.12 s, at once with reduced motion.
//
// Main thread only; the blocking work happens inside the cache.
class FileContentPreview final : public QWidget {
    Q_OBJECT
public:
    using SuccessBuilder = std::function<QWidget*(const FilePreview& preview)>;
    using FallbackBuilder = std::function<QWidget*()>;

    struct DisplayID {
        QString path;
        int maxPixel = 0;
        bool operator==(const DisplayID&) const = default;
    };
    struct LoadTrigger {
        DisplayID id;
        qint64 token = 0;
        bool operator==(const LoadTrigger&) const = default;
    };

    static constexpr int kSwitchDurationMs = 120;

    FileContentPreview(QString path, int maxPixel, SuccessBuilder success, FallbackBuilder fallback,
        QWidget* parent = nullptr, FilePreviewCache* cache = nullptr);
    ~FileContentPreview() override;

    void setPath(const QString& path);
    void setMaxPixel(int maxPixel);
    const QString& path() const { return m_id.path; }
    int maxPixel() const { return m_id.maxPixel; }

    // What shows now: true for the success view, and its preview.
    bool showsSuccess() const;
    std::optional<FilePreview> shownPreview() const;
    QWidget* content() const { return m_content; }
    bool isSwitching() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void cancelLoad();
    void rebuildContent(bool animate);
    FilePreviewCache& cache() const;

    DisplayID m_id;
    SuccessBuilder m_success;
    FallbackBuilder m_fallback;
    QPointer<FilePreviewCache> m_cache;
    std::optional<FilePreview> m_image;
    std::optional<DisplayID> m_loadedFor;
    std::optional<LoadTrigger> m_running;
    CancellationToken m_cancel;
    QWidget* m_content = nullptr;
    bool m_contentIsSuccess = false;
    FadeSnapshot* m_fade = nullptr;
    QVariantAnimation* m_fadeAnimation = nullptr;
};

} // namespace tovanel
