/*
 * Draws an SVG as a mask filled with one colour, at the device's resolution. Setting a resource
 * keeps its path and natural size; the SVG is parsed and rasterised again for each paint, with the
 * size from fittedRect and the colour from foreground, so a change of colour or scheme needs just
 * a repaint.
 */
#include "ui/BrandArtwork.h"

#include "ui/BrandColors.h"
#include "ui/ViewEnvironment.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tovanel {

BrandArtwork::BrandArtwork(const QString& resource, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    //: Spoken name of the logo
    setAccessibleName(tr("Tovanel"));
    setResource(resource);
}

void BrandArtwork::setResource(const QString& resource)
{
    m_resource = resource;
    QSvgRenderer renderer(resource);
    // An unreadable resource counts as a 1 by 1 square, so the ratio in heightForWidth stays
    // defined.
    m_natural = renderer.isValid() ? renderer.viewBoxF().size() : QSizeF(1, 1);
    updateGeometry();
    update();
}

void BrandArtwork::setForeground(const std::optional<QColor>& color)
{
    m_foreground = color;
    update();
}

QColor BrandArtwork::foreground() const
{
    return m_foreground.value_or(Brand::forScheme(ViewEnvironment::of(this).colorScheme));
}

QRectF BrandArtwork::fittedRect(const QRectF& bounds) const
{
    if (bounds.isEmpty() || m_natural.isEmpty())
        return {};
    // A 200 by 100 artwork in a 100 by 100 rectangle becomes 100 by 50, starting 25 down.
    const QSizeF size = m_natural.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QImage BrandArtwork::render(const QSize& pixels, const QColor& color) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and leftovers would count as coverage once the
    // colour is filled in.
    image.fill(Qt::transparent);
    if (pixels.isEmpty())
        return image;
    QSvgRenderer renderer(m_resource);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // The artwork's own colour is ignored: only its coverage counts, filled with the foreground.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QSize BrandArtwork::sizeHint() const
{
    return m_natural.toSize();
}

int BrandArtwork::heightForWidth(int width) const
{
    return m_natural.width() > 0 ? qRound(width * m_natural.height() / m_natural.width()) : width;
}

bool BrandArtwork::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        update();
    return QWidget::event(event);
}

void BrandArtwork::paintEvent(QPaintEvent*)
{
    const QRectF target = fittedRect(QRectF(rect()));
    if (target.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    QImage image = render((target.size() * ratio).toSize(), foreground());
    // Tells the painter that the image is already in device pixels, so it covers the target's size
    // and not ratio times that.
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(target.topLeft(), image);
}

} // namespace tovanel
