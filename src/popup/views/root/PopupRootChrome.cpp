/*
 * Computes the card's colours from theme, scheme and opacity, and paints its background. paint()
 * lays down the tint first and then, unless the card is opaque, the sheen; it does not draw the
 * rim.
 */
#include "popup/views/root/PopupRootChrome.h"

#include "settings/ThemeTokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tovanel {

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QPainterPath roundedCard(const QRectF& rect, double inset)
{
    QPainterPath path;
    // The radius shrinks with the inset, so an inset outline stays concentric with the card: an
    // inset of 1 gives 12 - 1 = 11.
    const double radius = PopupRootChrome::cornerRadius - inset;
    path.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    return path;
}

} // namespace

QColor PopupRootChrome::panelColor() const
{
    return ThemeTokens::resolve(theme, scheme).panelBackground;
}

QColor PopupRootChrome::tint() const
{
    const QColor panel = panelColor();
    if (opaque)
        return panel;
    // The factor scales the theme's own opacity instead of replacing it: a panel at 0.9 in the
    // dark scheme ends at 0.9 * 0.70 = 0.63.
    return withAlpha(panel, panel.alphaF() * (scheme == ColorScheme::dark ? 0.70 : 0.62));
}

QColor PopupRootChrome::sheenTop() const
{
    if (opaque)
        return Qt::transparent;
    return withAlpha(Qt::white, scheme == ColorScheme::dark ? 0.08 : 0.20);
}

QColor PopupRootChrome::rimTop() const
{
    return withAlpha(Qt::white, scheme == ColorScheme::dark ? 0.10 : 0.55);
}

QColor PopupRootChrome::rimBottom() const
{
    return scheme == ColorScheme::dark ? withAlpha(Qt::white, 0.10) : withAlpha(Qt::black, 0.10);
}

void PopupRootChrome::paint(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = roundedCard(rect, 0);
    painter.setClipPath(card);
    // Drawn over a cleared window: a translucent window shows what lies behind through the tint.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(card, tint());
    // Source mode replaced the pixels under the card; the sheen has to blend, or it would wipe out
    // the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!opaque) {
        // Both ends share the same x, so the gradient runs straight down: on a card 420 high it is
        // clear from 210 onwards.
        QLinearGradient sheen(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
        sheen.setColorAt(0, sheenTop());
        sheen.setColorAt(1, withAlpha(Qt::white, 0));
        painter.fillPath(card, sheen);
    }
    painter.restore();
}

} // namespace tovanel
