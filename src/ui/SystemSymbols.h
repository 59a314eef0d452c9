#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

namespace tovanel {

// The named symbols of the views ("magnifyingglass", "pin.fill", "xmark.circle.fill", ...) drawn from one freely
// licensed icon font (Material Icons, fonts-material-design-icons-iconfont). One table maps each name the views use
// to a glyph; a name without an entry has no glyph and draws nothing.
std::optional<char32_t> symbolGlyph(QStringView name);

// The icon font at `size` points (logical pixels), for callers that lay the glyph out themselves.
QFont symbolFont(double size);

// Draws the symbol centred in `rect` at `size` points in `color`; false (and nothing drawn) for a name without an
// entry.
bool drawSymbol(QPainter& painter, const QRectF& rect, QStringView name, double size, const QColor& color);

// The family the table's code points belong to.
QString symbolFontFamily();

} // namespace tovanel
