#include "ui/images/FileContentTile.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "ui/images/VideoPlayBadge.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

namespace tovanel {

FileContentTile::FileContentTile(FilePreview preview, Style style, QWidget* parent)
    : QWidget(parent)
    , m_preview(std::move(preview))
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FileContentTile::paintPicture(
    QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style, bool smooth)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    QSizeF drawn = QSizeF(preview.image.size());
    if (preview.kind == FileContentPreviewKind::image) {
        const QRectF inner
            = frame.adjusted(style.imagePadding, style.imagePadding, -style.imagePadding, -style.imagePadding);
        if (!inner.isEmpty()) {
            drawn.scale(inner.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(inner.center().x() - drawn.width() / 2, inner.center().y() - drawn.height() / 2,
                                  drawn.width(), drawn.height()),
                preview.image);
        }
        painter.restore();
        return;
    }
    drawn.scale(frame.size(), Qt::KeepAspectRatioByExpanding);
    double x = frame.center().x() - drawn.width() / 2;
    double y = frame.center().y() - drawn.height() / 2;
    if (style.videoAlignment & Qt::AlignLeft)
        x = frame.left();
    else if (style.videoAlignment & Qt::AlignRight)
        x = frame.right() - drawn.width();
    if (style.videoAlignment & Qt::AlignTop)
        y = frame.top();
    else if (style.videoAlignment & Qt::AlignBottom)
        y = frame.bottom() - drawn.height();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.drawImage(QRectF(x, y, drawn.width(), drawn.height()), preview.image);
    painter.restore();
}

void FileContentTile::paint(QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style)
{
    if (preview.image.isNull() || frame.isEmpty()) {
        return;
    }
    paintPicture(painter, frame, preview, style, true);
    if (preview.kind != FileContentPreviewKind::image)
        VideoPlayBadge::paint(painter, frame.center(), style.videoBadgeDiameter);
}

QSize FileContentTile::pixelSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

bool FileContentTile::hasFittedPicture() const
{
    return !m_fitted.isNull() && m_fittedFor == pixelSize();
}

void FileContentTile::requestFitted()
{
    const QSize pixels = pixelSize();
    if (pixels.isEmpty() || pixels == m_requestedFor)
        return;
    m_requestedFor = pixels;
    QPointer<FileContentTile> self(this);
    ConcurrentPool::shared().post(
        Priority::UserInitiated, [self, pixels, ratio = devicePixelRatioF(), preview = m_preview, style = m_style] {
            QImage fitted(pixels, QImage::Format_ARGB32_Premultiplied);
            fitted.setDevicePixelRatio(ratio);
            fitted.fill(Qt::transparent);
            {
                QPainter painter(&fitted);
                paintPicture(painter, QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), preview, style, true);
            }
            postToMain([self, pixels, fitted = std::move(fitted)] {
                // A copy for a size the tile has left since is dropped; the newer request is on its way.
                if (!self || pixels != self->m_requestedFor)
                    return;
                self->m_fitted = fitted;
                self->m_fittedFor = pixels;
                self->update();
            });
        });
}

void FileContentTile::paintEvent(QPaintEvent*)
{
    if (m_preview.image.isNull() || rect().isEmpty())
        return;
    QPainter painter(this);
    if (hasFittedPicture()) {
        painter.drawImage(QPointF(0, 0), m_fitted);
    } else {
        paintPicture(painter, QRectF(rect()), m_preview, m_style, false);
        requestFitted();
    }
    if (m_preview.kind != FileContentPreviewKind::image)
        VideoPlayBadge::paint(painter, QRectF(rect()).center(), m_style.videoBadgeDiameter);
}

} // namespace tovanel
