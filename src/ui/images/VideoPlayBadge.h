#pragma once

#include <QPointF>

class QPainter;

namespace tovanel {

// The round play badge over a movie's poster frame: a black circle at opacity 0.45 with a white "play.fill" symbol
// of 0.42 × the diameter, moved right by 0.04 × the diameter so the triangle looks centred. Decoration only: it has
// no accessible element.
namespace VideoPlayBadge {

void paint(QPainter& painter, const QPointF& centre, double diameter);

} // namespace VideoPlayBadge

} // namespace tovanel
