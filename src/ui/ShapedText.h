#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace tovanel {

// Short labels drawn at every repaint (a row's age, key caps, counts) shaped once and kept: QPainter::drawText
// shapes its text again on every call, and a list repaint drew a few dozen of them. The kept glyphs are drawn at the
// same positions drawText gives them, so the pixels are the same. Kept per thread, a bounded number of them, keyed by
// the text, the painter's font, its layout direction and the device's resolution.
namespace ShapedText {

// As painter.drawText(baseline, text) with the painter's font and pen.
void draw(QPainter& painter, const QPointF& baseline, const QString& text);

} // namespace ShapedText

} // namespace tovanel
