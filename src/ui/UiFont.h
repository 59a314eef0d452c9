#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tovanel {

// Fonts of the views. Sizes are in points, which are logical pixels here, and keep their fractions (18.4 stays
// 18.4): the family is the desktop's interface font (monospaced: its fixed font) unless pinned, with the colour emoji
// font (fonts-noto-color-emoji) behind it for the emoji in clips.
QFont uiFont(double size, QFont::Weight weight = QFont::Normal);
QFont monospacedFont(double size, QFont::Weight weight = QFont::Normal);

// Pins the families, so tests and screenshots draw the same glyphs everywhere (Inter and DejaVu Sans Mono). Empty
// text returns to the desktop's font.
void pinFontFamilies(const QString& uiFamily, const QString& monospacedFamily);

// The families the desktop's fonts are drawn with in this interface, in order (InterfaceFontFamilies: the Latin
// family first, a CJK interface's own after it); empty keeps the desktop fonts' own. Pinned families win.
void setInterfaceFamilies(const QStringList& uiFamilies, const QStringList& monospacedFamilies);

// The point size Qt needs for a font whose em is `size` logical pixels on the primary screen.
double qtPointSizeForLogicalPixels(double size);

} // namespace tovanel
