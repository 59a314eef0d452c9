/*
 * Paints the disc first and the symbol over it, between a save and a restore that hand the
 * caller's pen, brush and antialiasing hint back unchanged; at diameter 100 the symbol's square
 * moves right by 4.
 */
#include "ui/images/VideoPlayBadge.h"

#include "ui/SystemSymbols.h"

#include <QPainter>

namespace tovanel::VideoPlayBadge {

void paint(QPainter& painter, const QPointF& centre, double diameter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.45));
    painter.drawEllipse(circle);
    drawSymbol(painter, circle.translated(0.04 * diameter, 0), u"play.fill", 0.42 * diameter, Qt::white);
    painter.restore();
}

} // namespace tovanel::VideoPlayBadge
