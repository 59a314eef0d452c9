/*
 * Holds one child widget filling the view, made by the caller's fallback builder or, once a
 * preview is there, by the success builder. m_id is what is wanted and m_loadedFor what m_image
 * was made for; the two must agree before the picture counts as shown. Showing the view, a new
 * path or size, and an environment change lead to load(), which asks the cache and brings the
 * answer to rebuildContent(), where the child is swapped and the fade started.
 */
#include "ui/images/FileContentPreview.h"

#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QVariantAnimation>

namespace tovanel {

FileContentPreview::FileContentPreview(QString path, int maxPixel, SuccessBuilder success, FallbackBuilder fallback,
    QWidget* parent, FilePreviewCache* cache)
    : QWidget(parent)
    , m_id {std::move(path), maxPixel}
    , m_success(std::move(success))
    , m_fallback(std::move(fallback))
    , m_cache(cache)
{
    rebuildContent(false);
}

FileContentPreview::~FileContentPreview()
{
    cancelLoad();
}

FilePreviewCache& FileContentPreview::cache() const
{
    return m_cache ? *m_cache : FilePreviewCache::shared();
}

void FileContentPreview::setPath(const QString& path)
{
    if (path == m_id.path)
        return;
    m_id.path = path;
    // m_image and m_loadedFor stay as they are, so the old picture merely stops matching m_id and
    // the fallback replaces it. Going from A to B and back before B is answered shows A's picture
    // again without a wait.
    rebuildContent(false);
    load();
}

void FileContentPreview::setMaxPixel(int maxPixel)
{
    if (maxPixel == m_id.maxPixel)
        return;
    m_id.maxPixel = maxPixel;
    rebuildContent(false);
    load();
}

bool FileContentPreview::showsSuccess() const
{
    return m_image.has_value() && m_loadedFor == m_id;
}

std::optional<FilePreview> FileContentPreview::shownPreview() const
{
    return showsSuccess() ? m_image : std::nullopt;
}

bool FileContentPreview::isSwitching() const
{
    return m_fadeAnimation != nullptr && m_fadeAnimation->state() == QAbstractAnimation::Running;
}

bool FileContentPreview::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType() && isVisible())
        load();
    return QWidget::event(event);
}

void FileContentPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    load();
}

void FileContentPreview::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The picture is kept, so the next show starts from it and checks the file again.
    cancelLoad();
}

void FileContentPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    if (m_fade)
        m_fade->setGeometry(rect());
}

void FileContentPreview::cancelLoad()
{
    if (!m_running)
        return;
    m_cancel.cancel();
    m_running.reset();
}

void FileContentPreview::load()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const LoadTrigger trigger {m_id, env.previewRevalidationToken};
    // Stops a duplicate of a load still under way; once that load is answered m_running is empty,
    // and the same trigger asks again.
    if (m_running == trigger)
        return;
    // Must come before m_cancel is replaced, or the old load's token could no longer be cancelled.
    cancelLoad();
    m_running = trigger;
    m_cancel = CancellationToken();
    const DisplayID id = m_id;
    if (m_loadedFor == id) {
        // The same file and size again: a revalidation.
        if (env.previewRevalidationFlashesOnRefresh) {
            m_image.reset();
            m_loadedFor.reset();
            rebuildContent(true);
        }
    } else if (std::optional<FilePreview> hit = cache().cached(id.path, id.maxPixel)) {
        // Shown in the same frame as the change: scrolling back to a file seen before needs no wait.
        m_image = std::move(hit);
        m_loadedFor = id;
        rebuildContent(true);
    }
    // The answer may come after this widget is deleted or a newer load has begun; the pointer
    // guards the first case, this load's own copy of the token the second.
    QPointer<FileContentPreview> self(this);
    const CancellationToken cancel = m_cancel;
    cache().resolve(id.path, id.maxPixel, cancel, [self, cancel, id](std::optional<FilePreview> preview) {
        if (!self || cancel.isCancelled())
            return;
        self->m_running.reset();
        // Fades when m_loadedFor goes from empty to filled or back; a revalidated picture replaces
        // the earlier one at once.
        const bool wasShown = self->m_loadedFor.has_value();
        self->m_image = std::move(preview);
        self->m_loadedFor = self->m_image ? std::optional(id) : std::nullopt;
        self->rebuildContent(wasShown != self->m_loadedFor.has_value());
    });
}

void FileContentPreview::rebuildContent(bool animate)
{
    const bool success = showsSuccess();
    if (m_content && !success && !m_contentIsSuccess)
        return; // the fallback stays as it is
    const ViewEnvironment env = ViewEnvironment::of(this);
    const bool fade = animate && m_content && isVisible() && env.animates();
    if (fade) {
        if (!m_fade)
            m_fade = new FadeSnapshot(this);
        // Taken before the old content is hidden below; this snapshot lies over the new content
        // and fades away.
        m_fade->capture(m_content);
    }
    if (m_content) {
        // Later: the old content may be the receiver of the event that brought this change.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = success ? m_success(*m_image) : m_fallback();
    // A builder may return null; an empty widget then keeps m_content valid for the calls below.
    if (!m_content)
        m_content = new QWidget;
    m_contentIsSuccess = success;
    m_content->setParent(this);
    m_content->setGeometry(rect());
    // Changing a widget's parent hides it, so it has to be shown again.
    m_content->show();
    if (!fade) {
        if (m_fade)
            m_fade->clear();
        return;
    }
    m_fade->setGeometry(rect());
    m_fade->setOpacity(1);
    // The new content became the topmost child when it was given its parent and would cover the
    // snapshot.
    m_fade->raise();
    m_fade->show();
    if (!m_fadeAnimation) {
        m_fadeAnimation = new QVariantAnimation(this);
        m_fadeAnimation->setDuration(kSwitchDurationMs);
        m_fadeAnimation->setEasingCurve(QEasingCurve::InOutQuad);
        m_fadeAnimation->setStartValue(1.0);
        m_fadeAnimation->setEndValue(0.0);
        connect(m_fadeAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_fade->setOpacity(value.toDouble()); });
        connect(m_fadeAnimation, &QVariantAnimation::finished, this, [this] { m_fade->clear(); });
    }
    // start() does nothing on a running animation, so a fade cut short is stopped first and begins
    // again from 1. Stopping midway does not emit finished, which would clear the new snapshot.
    m_fadeAnimation->stop();
    m_fadeAnimation->start();
}

} // namespace tovanel
