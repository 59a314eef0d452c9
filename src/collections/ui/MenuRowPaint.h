#pragma once

#include "popup/model/collections/CollectionMenuRules.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace tovanel {

struct ViewEnvironment;

// The drawing the collections menu's own rows share with each other: their fill, their trailing count and the colour
// dot of a collection.
namespace MenuRowPaint {

constexpr double kHeight = 30; // × scale
constexpr double kPadding = 8;
constexpr double kSpacing = 7;
constexpr double kLeadColumn = 15; // not scaled
constexpr double kMinGap = 6;

void paintFill(QPainter& painter, const QRectF& rect, CollectionMenuRules::RowFill fill, const ViewEnvironment& env);
// The count at 11 points in digits of equal width, right-aligned against `right`; returns its width (0 without one).
double paintCount(
    QPainter& painter, double right, const QRectF& row, const std::optional<qint64>& count, const ViewEnvironment& env);
double countWidth(const std::optional<qint64>& count);
// A 9-point disc of the palette colour, or a 1-point ring in the ring ink for no or an unknown colour.
void paintColourDot(
    QPainter& painter, const QPointF& centre, const std::optional<QString>& colorID, const ViewEnvironment& env);
QFont titleFont(double uiScale, bool selected);

} // namespace MenuRowPaint

} // namespace tovanel
