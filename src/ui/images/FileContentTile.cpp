/*
 * Draws a file's preview into a frame, fitting images whole and letting video posters fill and
 * overflow it before they are clipped. The widget only passes its rectangle and stored preview to
 * the static paint(), so painters without a widget get the same picture.
 */
#include "ui/images/FileContentTile.h"

#include "ui/images/VideoPlayBadge.h"

#include <QPainter>

namespace tovanel {

FileContentTile::FileContentTile(FilePreview preview, Style style, QWidget* parent)
    : QWidget(parent)
    , m_preview(std::move(preview))
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FileContentTile::paint(QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style)
{
    if (preview.image.isNull() || frame.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF drawn = QSizeF(preview.image.size());
    if (preview.kind == FileContentPreviewKind::image) {
        const QRectF inner
            = frame.adjusted(style.imagePadding, style.imagePadding, -style.imagePadding, -style.imagePadding);
        // Padding of half the frame or more leaves no room: 20 on each side of a 40-wide frame
        // gives width 0, and nothing is drawn.
        if (!inner.isEmpty()) {
            drawn.scale(inner.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(inner.center().x() - drawn.width() / 2, inner.center().y() - drawn.height() / 2,
                                  drawn.width(), drawn.height()),
                preview.image);
        }
        painter.restore();
        return;
    }
    // A 160 by 90 poster in a 90 by 90 frame stays 160 wide: x is -35 when centred, 0 at the left
    // and -70 at the right.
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
    // The clip ends before the badge is drawn, so the frame's edge does not cut the badge.
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.drawImage(QRectF(x, y, drawn.width(), drawn.height()), preview.image);
    painter.restore();
    VideoPlayBadge::paint(painter, frame.center(), style.videoBadgeDiameter);
    painter.restore();
}

void FileContentTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_preview, m_style);
}

} // namespace tovanel
