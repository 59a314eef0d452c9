#pragma once

#include <QFont>
#include <QString>

namespace tovanel {

// The advance of a text in a font, as QFontMetricsF::horizontalAdvance gives it, kept for the next time it is asked.
//
// Rows measure the same short labels (ages, keycaps, counts, the line of a row) at every repaint, and each measure
// shapes the text again; a list repaint asked for a few hundred of them. The widths are kept per thread, a bounded
// number of them, keyed by the font's family, size, weight, style and hinting.
double textWidth(const QFont& font, const QString& text);

// The font's line height, as QFontMetricsF::height gives it, kept the same way.
double fontHeight(const QFont& font);

} // namespace tovanel
