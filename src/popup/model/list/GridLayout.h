#pragma once

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <utility>

namespace tovanel {

// Where the grid puts its tiles, from its width alone: as many equal columns as whole units of 135 × scale fit the
// width less the side padding (never fewer than two), the gaps shared out of the columns' own widths, every tile of
// one fixed height. Nothing is measured, so a hundred thousand results cost one division.
namespace GridLayout {

inline constexpr double gap = 8; // between columns and between rows of tiles
inline constexpr double sidePadding = 12; // at the left and right edges
inline constexpr double verticalInset = 10; // above the first row and below the last
inline constexpr double columnUnit = 135; // × scale
inline constexpr int minimumColumns = 2;
inline constexpr double markerHeight = 1; // the end-of-window marker under the last row

// The column count for the width the grid is offered.
int columnCount(double offeredWidth, double uiScale);

// The number a tile shows (its quick-paste position): a pinned item counts among the pinned items, any other among
// the items after the leading pinned ones (`leadingPinnedCount` of the results, ListRows.h).
qsizetype tileNumber(qsizetype position, bool pinned, qsizetype leadingPinned);

} // namespace GridLayout

// The geometry of the tiles that exist, in content coordinates (the top of the scrolled content at 0).
struct GridGeometry {
    double width = 0; // the width the grid is offered
    double tileHeight = 0;
    int columns = GridLayout::minimumColumns;
    qsizetype tileCount = 0;
    bool marker = false; // the window ends before the results: the marker follows the last row

    static GridGeometry make(double width, double uiScale, double tileHeight, qsizetype tileCount, bool marker);

    double columnWidth() const;
    qsizetype rowCount() const;
    QRectF tileRect(qsizetype position) const;
    QRectF markerRect() const;
    // The scroll range covers the tiles, the insets and the marker only.
    double contentHeight() const;
    // The tiles that meet the band [top, bottom) as [first, end).
    std::pair<qsizetype, qsizetype> tilesIn(double top, double bottom) const;
    // The tile whose rectangle holds the point; -1 in the gaps, the padding or past the last tile.
    qsizetype tileAt(const QPointF& point) const;
};

} // namespace tovanel
