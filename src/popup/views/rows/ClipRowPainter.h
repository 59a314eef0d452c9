#pragma once

#include "popup/views/rows/ClipRowLayout.h"
#include "popup/views/rows/ClipRowRender.h"
#include "popup/views/rows/CopiedFlash.h"
#include "ui/ViewEnvironment.h"

#include <QDateTime>
#include <QPainter>

#include <optional>

namespace tovanel {

class RowThumbnailSource;

// What one paint of a row needs beyond its render value and text.
struct ClipRowPaintContext {
    ViewEnvironment environment;
    QDateTime now; // for the compact age
    // The copied flash at this moment (the list keeps it per item id, CopiedFlash): whether the badge replaces the
    // actions or markers, and its look while it shows or fades out.
    bool copiedShowing = false;
    std::optional<CopiedBadgeLook> copiedBadge;
    // The hover action under the pointer and the one pressed, for their scale.
    std::optional<RowHoverAction> hoveredAction;
    std::optional<RowHoverAction> pressedAction;
    // Images, file icons and application icons; null uses the shared one.
    RowThumbnailSource* thumbnails = nullptr;
};

// Paints clip rows: one call per row, no widget per row. The list's delegate (and later the grid) calls it with the
// row's rectangle; the painter lays the row out and draws every element in the order the row stacks them:
// background, leading visual, line, note line, trailing zone, wedge, divider.
class ClipRowPainter {
public:
    // The layout the paint uses, for hit tests and hover probes.
    static ClipRowLayout layout(
        const ClipRowRender& row, const ClipRowText& text, const QRectF& rect, const ClipRowPaintContext& context);

    static void paint(QPainter& painter, const QRectF& rect, const ClipRowRender& row, const ClipRowText& text,
        const ClipRowPaintContext& context);

    // The same, with a layout computed before (the list keeps it for hit testing).
    static void paint(QPainter& painter, const ClipRowLayout& layout, const ClipRowRender& row, const ClipRowText& text,
        const ClipRowPaintContext& context);
};

} // namespace tovanel
