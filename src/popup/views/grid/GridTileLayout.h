#pragma once

#include "popup/views/rows/ClipRowLayout.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

namespace tovanel {

struct GridTileRender;

// The facts of one tile's layout that do not come from its render value: the scale, the age as shown, whether the
// source application has an icon and whether the "Copied" flash replaces the collection dots.
struct GridTileFrame {
    QRectF rect;
    double uiScale = 1;
    QString ageText;
    bool hasSourceIcon = false;
    bool copiedShowing = false;
    // The Details button is offered (only while an item's page can open); without it the strip holds Copy and Pin.
    bool offersDetails = true;
};

// Where every element of a tile goes: the preview well (96 × scale high) with its corner ornaments, and under it the
// caption, its line and the footer row. The tile's height is fixed for a scale (`tileHeight`), so the grid never
// measures a tile.
struct GridTileLayout {
    static constexpr double padding = 6;
    static constexpr double stackSpacing = 6;
    static constexpr double wellHeight = 96; // × scale
    static constexpr double cornerRadius = 8; // the tile
    static constexpr double wellCornerRadius = 6;
    static constexpr double footerSpacing = 4;

    QRectF box; // the whole tile
    QRectF well;
    QRectF line;
    QFont lineFont;
    QRectF footer;
    std::optional<QRectF> sourceIcon;
    QRectF age;
    std::optional<QRectF> noteMark;
    QList<QRectF> dots; // at most three
    std::optional<QRectF> dotsPlus;
    QString dotsPlusText;
    std::optional<QRectF> dotsGroup;
    std::optional<QRectF> copiedFlash;
    std::optional<QRectF> pinnedBadge;
    std::optional<QRectF> markedBadge;
    std::optional<QRectF> keycap;
    QString keycapLabel; // as stored ("⌘1"); drawn in the desktop's words
    // The hover strip and its three buttons (Details, Copy, Pin), laid out whether or not the strip shows; an empty
    // rectangle for Details while it is not offered.
    QRectF strip;
    std::array<QRectF, 3> stripButtons;

    static GridTileLayout compute(const GridTileRender& tile, const GridTileFrame& frame);
    // The fixed height of a tile at a scale.
    static double tileHeight(double uiScale);
    // The fonts of the caption.
    static QFont captionFont(QFont::Weight weight, double uiScale); // 11.5 × scale
    static QFont ageFont(double uiScale); // 10 × scale, medium, tabular digits
    static QFont copiedFont(double uiScale); // 9 × scale, semibold
    static QFont dotsPlusFont(double uiScale); // 8 × scale, semibold

    // The strip button under a point while the strip shows.
    std::optional<RowHoverAction> stripButtonAt(const QPointF& point) const;
};

} // namespace tovanel
