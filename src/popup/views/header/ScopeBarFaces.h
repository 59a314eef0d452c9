#pragma once

#include "popup/model/header/ScopeBarState.h"
#include "ui/ViewEnvironment.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tovanel {

// The faces the scope bar paints: the capsule with its row (an icon slot, 4 points, the text) inside insets of 10 × s
// and 3 × s, the chips' and pills' icons, in the bar's inks: labels in the label ink, the capsule in the quiet fill
// (at 0.55 for pills), the separator in the tertiary ink. s = max(1, uiScale).
namespace ScopeBarFaces {

double scale(const ViewEnvironment& environment);
QFont labelFont(double s);
// The row inside the capsule: an icon slot of `iconWidth` (0: none) and the text (empty: none).
QSizeF faceSize(double iconWidth, const QString& text, double s);
// Paints the capsule over the whole rectangle and returns the row's rectangle inside the insets.
QRectF paintCapsule(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment, double fillOpacity);
// Paints the text at the end of the row (after the icon slot and its 4 points).
void paintText(
    QPainter& painter, const QRectF& row, double iconWidth, const QString& text, const ViewEnvironment& environment);

// A chip's icon box is 12 × s square; its kind icon: the application's icon at 11 × s, else a symbol at 10 × s.
double chipIconBox(double s);
void paintChipIcon(
    QPainter& painter, const QRectF& box, const ScopeBarChip& chip, const ViewEnvironment& environment, double opacity);
// The ✕ that replaces a chip's icon on hover: "xmark" at 8 × s in the label ink.
void paintChipCross(QPainter& painter, const QRectF& box, const ViewEnvironment& environment, double opacity);

// A pill's icon width: 11 × s for an application, 10 × s for a symbol, 0 for rule and overflow pills.
double pillIconWidth(const ContextStripPill& pill, double s);
void paintPillIcon(
    QPainter& painter, const QRectF& slot, const ContextStripPill& pill, const ViewEnvironment& environment);

} // namespace ScopeBarFaces

} // namespace tovanel
