#pragma once

#include "ui/controls/Keycap.h"

#include <QFont>
#include <QString>

namespace tovanel::RowFonts {

// The fonts of a clip row at an interface scale, made once per size and weight.
QFont line(QFont::Weight weight, double uiScale); // 13 × scale
QFont note(double uiScale); // 11.5 × scale, regular
TextRun time(const QString& text, double uiScale); // 11 × scale, medium, tabular digits
QFont dotsPlus(double uiScale); // 8 × scale, semibold
QFont copiedLabel(double uiScale); // 10 × scale, semibold
QFont codeMiniature(double uiScale); // monospaced 9 × scale, medium
QFont colorLabel(double uiScale); // monospaced 7.5 × scale, semibold
QFont letter(double uiScale); // 17 × scale, bold

// The localised badge text.
QString copiedText();

// Natural advance of a text on one line, and the height of a line, in the font (metrics cached per font).
double width(const QFont& font, const QString& text);
double height(const QFont& font);

} // namespace tovanel::RowFonts
