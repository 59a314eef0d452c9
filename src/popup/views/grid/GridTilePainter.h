#pragma once

#include "popup/views/grid/GridTileLayout.h"
#include "popup/views/grid/GridTileRender.h"
#include "popup/views/rows/ClipRowRender.h"
#include "popup/views/rows/CopiedFlash.h"
#include "ui/ViewEnvironment.h"

#include <QDateTime>
#include <QPainter>

#include <optional>

namespace tovanel {

class RowThumbnailSource;

// What one paint of a tile needs beyond its render value and text.
struct GridTilePaintContext {
    ViewEnvironment environment;
    QDateTime now; // for the age
    bool copiedShowing = false;
    std::optional<CopiedBadgeLook> copiedBadge;
    // The strip button under the pointer and the one pressed, for their scale.
    std::optional<RowHoverAction> hoveredButton;
    std::optional<RowHoverAction> pressedButton;
    // How far the hover look and the mark look are shown, 0 to 1: their eased values while they animate, else
    // nothing, and the tile's own state decides.
    std::optional<double> hoverAmount;
    std::optional<double> markAmount;
    // The Details button of the strip is offered (only while an item's page can open).
    bool offersDetails = true;
    // Pictures at the wells' size (480 pixels); null uses the shared row source.
    RowThumbnailSource* previews = nullptr;
};

// The colours of a tile that depend on its state and scheme.
namespace GridTileColors {
QColor primaryText(bool filledSelection, ColorScheme scheme);
QColor secondaryText(bool filledSelection, ColorScheme scheme);
QColor subtleFill(ColorScheme scheme); // light: the ink at 0.04; dark: white at 0.05
QColor hoverFill(ColorScheme scheme);
QColor wellBorder(ColorScheme scheme); // black at 0.22 in dark, 0.08 in light
} // namespace GridTileColors

// Paints grid tiles: one call per tile, no widget per tile. The tile is laid out for its rectangle and drawn back to
// front: background, the well's preview, its border and ring, the corner ornaments, the caption.
class GridTilePainter {
public:
    static GridTileLayout layout(const GridTileRender& tile, const QRectF& rect, const GridTilePaintContext& context);
    static void paint(QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile,
        const ClipRowText& text, const GridTilePaintContext& context);
    // An image's caption ("320 × 200 · PNG · 7 KB") at a width: the pieces between " · " that fit whole, from the
    // first, rather than a piece cut; the first alone (the line cuts it) when not even it fits.
    static QString wholePiecesThatFit(const QString& caption, const QFont& font, double width);
    // The well's preview by the item's kind, clipped by the caller.
    static void paintPreview(
        QPainter& painter, const QRectF& well, const ClipboardEntry& entry, const GridTilePaintContext& context);
};

} // namespace tovanel
