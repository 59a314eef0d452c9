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
    QDateTime now; // for the compact age; in UTC, so that the age of a UTC time is plain arithmetic
    // The copied flash at this moment (the list keeps it per item id, CopiedFlash): whether the badge replaces the
    // actions or markers, and its look while it shows or fades out.
    bool copiedShowing = false;
    std::optional<CopiedBadgeLook> copiedBadge;
    // The hover action under the pointer and the one pressed, for their scale.
    std::optional<RowHoverAction> hoveredAction;
    std::optional<RowHoverAction> pressedAction;
    // Images, file icons and application icons; null uses the shared one.
    RowThumbnailSource* thumbnails = nullptr;
    // The Details hover action is offered (only while an item's page can open).
    bool offersDetails = true;
};

// The inks of a row's content. On a filled selection (solid or gradient) content turns white; on a raised card or a
// tint it keeps its usual inks.
struct ClipRowInks {
    bool onFill = false;
    QColor line; // white (0.88 for images and files) on a fill; else primary ink (muted ink for images and files)
    QColor glyph; // the kind glyph: white at 0.85 on a fill, else secondary ink
    QColor secondaryText; // white at 0.78 on a fill, else secondary ink
    QColor time; // the age and "+k": the secondary text colour when selected, else tertiary ink
    bool operator==(const ClipRowInks&) const = default;

    static ClipRowInks of(const ClipRowRender& row, const ViewEnvironment& environment);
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
