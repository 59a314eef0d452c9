/*
 * Paints one image centred within the widget's margins, with an optional badge on its middle and
 * an optional caption below. The setter only stores the values and asks for a repaint; the fitting
 * is done anew at each paint, so it follows the widget's size.
 */
#include "app/windows/FilePreviewPictureView.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/VideoPlayBadge.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kMargin = 24;
constexpr double kBadgeDiameter = 56;

} // namespace

FilePreviewPictureView::FilePreviewPictureView(QWidget* parent)
    : QWidget(parent)
{ }

void FilePreviewPictureView::setPicture(const QImage& image, bool movie, QString caption)
{
    m_image = image;
    m_movie = movie;
    m_caption = std::move(caption);
    update();
}

void FilePreviewPictureView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ViewEnvironment env = ViewEnvironment::of(this);
    QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QFont captionFont = uiFont(12);
    if (!m_caption.isEmpty())
        area.setBottom(area.bottom() - QFontMetricsF(captionFont).height() - 8);
    // A widget too small for the margins and caption has no room left, and nothing is drawn.
    if (area.isEmpty())
        return;
    // In logical units, while the test for a tiny width counts pixels. At ratio 1 in an area of
    // 752 by 552, 1600 by 1200 shrinks to 736 by 552, 100 by 100 stays and 32 by 32 grows to 552
    // by 552.
    QSizeF drawn = m_image.deviceIndependentSize();
    // Never drawn larger than its pixels, except a picture too small to see.
    if (drawn.width() > area.width() || drawn.height() > area.height() || m_image.width() < 64)
        drawn.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(
        area.center().x() - drawn.width() / 2, area.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
    painter.drawImage(target, m_image);
    if (m_movie)
        VideoPlayBadge::paint(painter, target.center(), kBadgeDiameter);
    if (!m_caption.isEmpty()) {
        painter.setFont(captionFont);
        painter.setPen(env.resolve(Palette::textSecondary()));
        painter.drawText(QRectF(0, area.bottom() + 8, width(), QFontMetricsF(captionFont).height()),
            Qt::AlignHCenter | Qt::AlignTop, m_caption);
    }
}

} // namespace tovanel
