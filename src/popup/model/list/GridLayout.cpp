/*
 * Turns a width, a scale, one tile height and a tile count into tile positions by arithmetic
 * alone. GridGeometry::make fixes the column count through GridLayout::columnCount, and the other
 * methods derive their results from the stored fields, so a new width needs a new geometry. Rows
 * and columns repeat at a pitch of tile plus gap: tileRect multiplies by it, tilesIn and tileAt
 * divide by it, so the three must change together.
 */
#include "popup/model/list/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

int GridLayout::columnCount(double offeredWidth, double uiScale)
{
    const double unit = columnUnit * uiScale;
    // At scale 1 a width of 420 gives 396 / 135 = 2.93, cut to 2 columns; 429 gives exactly 3.
    const double quotient = (offeredWidth - 2 * sidePadding) / unit;
    // A zero scale or an unbounded width never comes from the settings; they keep the minimum.
    if (!std::isfinite(quotient) || quotient < minimumColumns)
        return minimumColumns;
    // The cap keeps the value within int's range, outside which the cast would be undefined.
    return static_cast<int>(std::min(quotient, 10000.0));
}

qsizetype GridLayout::tileNumber(qsizetype position, bool pinned, qsizetype leadingPinned)
{
    return pinned ? position : position - leadingPinned;
}

GridGeometry GridGeometry::make(double width, double uiScale, double tileHeight, qsizetype tileCount, bool marker)
{
    GridGeometry geometry;
    geometry.width = width;
    geometry.tileHeight = tileHeight;
    geometry.columns = GridLayout::columnCount(width, uiScale);
    geometry.tileCount = std::max<qsizetype>(0, tileCount);
    geometry.marker = marker;
    return geometry;
}

double GridGeometry::columnWidth() const
{
    // Two columns in 420 leave 420 - 24 - 8 = 388, so 194 each. The floor of 10 keeps a very
    // narrow width from giving zero or negative tiles.
    const double inner = width - 2 * GridLayout::sidePadding - (columns - 1) * GridLayout::gap;
    return std::max(10.0, inner / columns);
}

qsizetype GridGeometry::rowCount() const
{
    // Rounds up: 7 tiles in 3 columns make (7 + 2) / 3 = 3 rows.
    return (tileCount + columns - 1) / columns;
}

QRectF GridGeometry::tileRect(qsizetype position) const
{
    if (position < 0 || position >= tileCount)
        return {};
    const qsizetype row = position / columns;
    const qsizetype column = position % columns;
    const double w = columnWidth();
    return QRectF(GridLayout::sidePadding + double(column) * (w + GridLayout::gap),
        GridLayout::verticalInset + double(row) * (tileHeight + GridLayout::gap), w, tileHeight);
}

QRectF GridGeometry::markerRect() const
{
    if (!marker)
        return {};
    const qsizetype rows = rowCount();
    // Without the check for no rows, an empty grid would come out one gap too short.
    const double tiles = rows > 0 ? double(rows) * tileHeight + double(rows - 1) * GridLayout::gap : 0;
    return QRectF(0, 2 * GridLayout::verticalInset + tiles, width, GridLayout::markerHeight);
}

double GridGeometry::contentHeight() const
{
    const qsizetype rows = rowCount();
    const double tiles = rows > 0 ? double(rows) * tileHeight + double(rows - 1) * GridLayout::gap : 0;
    return 2 * GridLayout::verticalInset + tiles + (marker ? GridLayout::markerHeight : 0);
}

std::pair<qsizetype, qsizetype> GridGeometry::tilesIn(double top, double bottom) const
{
    if (tileCount == 0 || bottom <= top || tileHeight <= 0)
        return {0, 0};
    const double pitch = tileHeight + GridLayout::gap;
    const double from = std::max(0.0, top - GridLayout::verticalInset);
    const double to = bottom - GridLayout::verticalInset;
    if (to <= 0)
        return {0, 0};
    const qsizetype firstRow = static_cast<qsizetype>(std::floor(from / pitch));
    // With tiles 92 high the pitch is 100, so a band from 0 to 250 has `to` = 240 and covers rows
    // 0 to 2. The clamp to the last row makes a band that starts below it come out empty.
    const qsizetype lastRow = std::min(rowCount() - 1, static_cast<qsizetype>(std::floor(to / pitch)));
    if (lastRow < firstRow)
        return {0, 0};
    const qsizetype first = std::min(tileCount, firstRow * columns);
    const qsizetype end = std::min(tileCount, (lastRow + 1) * columns);
    return {first, end};
}

qsizetype GridGeometry::tileAt(const QPointF& point) const
{
    if (tileCount == 0 || tileHeight <= 0)
        return -1;
    const double pitchY = tileHeight + GridLayout::gap;
    const double pitchX = columnWidth() + GridLayout::gap;
    const double y = point.y() - GridLayout::verticalInset;
    const double x = point.x() - GridLayout::sidePadding;
    if (x < 0 || y < 0)
        return -1;
    const auto row = static_cast<qsizetype>(std::floor(y / pitchY));
    const auto column = static_cast<qsizetype>(std::floor(x / pitchX));
    // Each pitch ends in a gap, so a remainder past the tile's own size is a miss: with columns
    // 194 wide, x = 198 falls in column 0's gap.
    if (column >= columns || y - double(row) * pitchY >= tileHeight || x - double(column) * pitchX >= columnWidth())
        return -1;
    const qsizetype position = row * columns + column;
    return position < tileCount ? position : -1;
}

} // namespace tovanel
