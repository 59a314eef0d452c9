#pragma once

#include "settings/SchemeColor.h"
#include "settings/ThemeTokens.h"

#include <QRectF>

class QPainter;

namespace tovanel {

// The background of a selected row or tile, by the theme's selection style, in a rounded rectangle of the row's
// corner radius: solid (and raised card, drawn the same) with a hairline and a top highlight; gradient (leading to
// trailing) with the highlight only; tint with its ring and, when it has one, a leading bar.
void paintSelectionBackground(
    QPainter& painter, const QRectF& rect, const SelectionStyle& style, ColorScheme scheme, double cornerRadius);

// Whether content on this selection turns white (solid and gradient fills).
bool selectionIsFilled(const SelectionStyle& style);

} // namespace tovanel
