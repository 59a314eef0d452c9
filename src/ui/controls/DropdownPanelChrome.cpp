/*
 * Draws a floating panel inside a widget that is larger by the room its shadow needs. The layout's
 * margins equal that room, so content lands inside the panel, and the geometry methods convert
 * between the panel's rectangle and the widget's. Painting goes from shadow to background to
 * border, with the shadow taken from a small cache of finished pictures. The width is worked out
 * again whenever the environment, the parent or the polish state changes.
 */
#include "ui/controls/DropdownPanelChrome.h"

#include "ui/ViewEnvironment.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

DropdownPanelChrome::DropdownPanelChrome(double width, QWidget* parent)
    : QWidget(parent)
    , m_width(width)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(shadowMargins());
    m_layout->setSpacing(0);
    applyWidth();
}

double DropdownPanelChrome::panelWidth() const
{
    return m_width * ViewEnvironment::of(this).uiScale;
}

// The shadow is moved down, so room shifts from the top to the bottom: a blur of 16 and an offset
// of 8 give 16 left and right, 8 above and 24 below.
QMargins DropdownPanelChrome::shadowMargins()
{
    const int blur = int(kShadowBlur);
    const int offset = int(kShadowOffsetY);
    return {blur, blur - offset, blur, blur + offset};
}

QRect DropdownPanelChrome::panelGeometry() const
{
    return geometry().marginsRemoved(shadowMargins());
}

// The inverse of panelGeometry. With a panel width of 240 and a height of 300, the widget becomes
// 272 by 332, its corner 16 left of and 8 above the given point.
void DropdownPanelChrome::setPanelGeometry(const QPoint& topLeft, int height)
{
    const QMargins m = shadowMargins();
    setGeometry(QRect(topLeft, QSize(int(std::lround(panelWidth())), height)).marginsAdded(m));
}

// The layout's hint includes its margins, so the shadow's 8 + 24 are taken off again.
int DropdownPanelChrome::panelHeightHint() const
{
    const QMargins m = shadowMargins();
    return m_layout->sizeHint().height() - m.top() - m.bottom();
}

SchemeColor DropdownPanelChrome::borderTop()
{
    return {QColor::fromRgbF(1, 1, 1, 0.55), QColor::fromRgbF(1, 1, 1, 0.10)};
}

SchemeColor DropdownPanelChrome::borderBottom()
{
    return {QColor::fromRgbF(0, 0, 0, 0.10), QColor::fromRgbF(1, 1, 1, 0.10)};
}

SchemeColor DropdownPanelChrome::shadowColor()
{
    return {QColor::fromRgbF(0, 0, 0, 0.18), QColor::fromRgbF(0, 0, 0, 0.45)};
}

// Only the panel's width follows the scale; the shadow margins are added unscaled, as everywhere
// else here.
void DropdownPanelChrome::applyWidth()
{
    const QMargins m = shadowMargins();
    setFixedWidth(int(std::lround(panelWidth())) + m.left() + m.right());
}

void DropdownPanelChrome::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).marginsRemoved(QMarginsF(shadowMargins()));

    painter.drawPixmap(0, 0, shadowPicture(env.resolve(shadowColor())));

    QPainterPath shape;
    shape.addRoundedRect(body, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, env.theme.panelBackground);

    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, env.resolve(borderTop()));
    gradient.setColorAt(1, env.resolve(borderBottom()));
    QPainterPath border;
    // The half-unit inset puts the middle of the 1-wide line half a unit inside the edge, so the
    // whole line stays within the panel; the radius shrinks by the same half to keep the corners
    // parallel.
    border.addRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
    painter.setPen(QPen(QBrush(gradient), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}

// Looks up a picture by size, colour and pixel ratio, all of which change its pixels, and paints
// one on a miss.
QPixmap DropdownPanelChrome::shadowPicture(const QColor& shadow)
{
    const qreal ratio = devicePixelRatioF();
    for (qsizetype i = 0; i < m_shadows.size(); ++i) {
        const CachedShadow& cached = m_shadows.at(i);
        if (cached.size == size() && cached.rgba == shadow.rgba() && cached.ratio == ratio) {
            // A hit moves to the front so that the least recently used picture is dropped first.
            // After the move the reference above may name another entry, so the result is read
            // from the front.
            m_shadows.move(i, 0);
            return m_shadows.first().picture;
        }
    }
    QPixmap picture(QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))));
    // Lets the painter below work in widget units while the pixmap holds device pixels.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).marginsRemoved(QMarginsF(shadowMargins()));
    // The panel's shape spread over the blur radius in rings of falling opacity (a gaussian's look without an
    // offscreen blur), moved down by the offset. Every ring covers the whole panel, so they are painted once per size
    // rather than at every repaint of the menu.
    const QRectF shadowBody = body.translated(0, kShadowOffsetY);
    const int rings = int(kShadowBlur);
    painter.setPen(Qt::NoPen);
    // Goes from the largest ring to the smallest: grow runs from 16 - 8 = 8 down to 1 - 8 = -7.
    // Inner rings lie over outer ones and weigh more, about 0.135 of the shadow's alpha against
    // 0.0025 for the outermost, so the shadow darkens inwards.
    for (int i = rings; i >= 1; --i) {
        const double t = double(i) / rings;
        const double weight = std::exp(-4.0 * t * t) * 2.2 / rings;
        QColor ring = shadow;
        ring.setAlphaF(shadow.alphaF() * weight);
        painter.setBrush(ring);
        const double grow = i - rings / 2.0;
        painter.drawRoundedRect(shadowBody.adjusted(-grow, -grow, grow, grow), kCornerRadius + std::max(0.0, grow),
            kCornerRadius + std::max(0.0, grow));
    }
    // Painting must end before the picture is copied into the cache and returned.
    painter.end();
    m_shadows.prepend({size(), shadow.rgba(), ratio, picture});
    if (m_shadows.size() > 4)
        m_shadows.removeLast();
    return picture;
}

bool DropdownPanelChrome::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        applyWidth();
    return QWidget::event(e);
}

} // namespace tovanel
