#pragma once

#include "paste/ScreenGeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// Where the selected row or tile is, as the list and grid last reported it: rectangles and the row position in the
// panel's content, origin at its top-left corner, y growing downwards. The id beside a rectangle is the clip that was
// selected when it was reported, so a selection that moved a moment ago can still be described by the old row.
struct RowAnchorSnapshot {
    std::optional<double> y;
    std::optional<QRectF> selectedRect;
    std::optional<QUuid> selectedRectID;
    std::optional<QRectF> gridRect;
    std::optional<QUuid> gridRectID;

    // The pair of the shown mode: the grid's when the grid is shown, else the list's.
    std::optional<QRectF> rect(bool showsGrid) const { return showsGrid ? gridRect : selectedRect; }
    std::optional<QUuid> rectID(bool showsGrid) const { return showsGrid ? gridRectID : selectedRectID; }
};

// Whether the snapshot describes the clip a keyboard-opened menu acts on.
struct ActionsMenuAnchorResolution {
    enum class Kind { Use, DeferOneTurn, Fallback };
    Kind kind = Kind::Fallback;
    QRectF rect; // Use only: the store's rectangle

    static ActionsMenuAnchorResolution use(QRectF rect) { return {Kind::Use, rect}; }
    static ActionsMenuAnchorResolution deferOneTurn() { return {Kind::DeferOneTurn, {}}; }
    static ActionsMenuAnchorResolution fallback() { return {Kind::Fallback, {}}; }
    bool operator==(const ActionsMenuAnchorResolution& other) const
    {
        return kind == other.kind && (kind != Kind::Use || rect == other.rect);
    }
    // "use((x, y, width, height))", "deferOneTurn" or "fallback", for the anchor log line.
    QString description() const;
};

// The menu's left edge sits this far right of the panel's left edge on the list.
inline constexpr double kActionsMenuListInset = 16.0;

// A current rectangle of the acting clip is used; otherwise the first attempt waits one turn and the second falls
// back to whatever the store holds.
ActionsMenuAnchorResolution resolveActionsMenuAnchor(
    const QUuid& acting, const std::optional<QUuid>& storeID, const std::optional<QRectF>& storeRect, bool deferred);

// The primary offset when known, else the row offset, else half the height.
double shareAnchorOffset(std::optional<double> primary, std::optional<double> row, double height);

// The anchor in y-up screen coordinates: the tile's own rectangle on the grid, the row's rectangle moved to 16
// points from the panel's left edge on the list, else an empty rectangle at the row position (or halfway down).
// `resolution` must not defer; a fallback reads the store's rectangle of the shown mode.
UpRect actionsMenuAnchorRect(const ActionsMenuAnchorResolution& resolution, const UpRect& panelFrame,
    const RowAnchorSnapshot& store, bool showsGrid);

// The sharing picker's point on the list (y-up): the left edge of the selected tile halfway down on the grid, else
// 16 points in from the panel's left edge, level with the middle of the selected row, else the row position, else
// halfway down the panel.
QPointF shareAnchorPoint(const UpRect& panelFrame, const RowAnchorSnapshot& store, bool showsGrid);

// The visible frame of the screen under the anchor's left middle (min-inclusive, max-exclusive), else of the nearest
// screen (the first listed on a tie), else the fallback.
UpRect actionsMenuVisibleFrame(const QList<ScreenFrames>& screens, const UpRect& anchor, const UpRect& fallback);

// The menu's top-left corner (y-up): hanging from the anchor when it fits below, standing on it when it fits above,
// else on the side with more room (below on a tie). x is the anchor's left edge.
QPointF actionsMenuPopUpPoint(const UpRect& anchor, double menuHeight, const UpRect& visibleFrame);

// "(x, y, width, height)" with the shortest decimal forms, for the anchor log line.
QString describeRect(double x, double y, double width, double height);
inline QString describeRect(const QRectF& rect)
{
    return describeRect(rect.x(), rect.y(), rect.width(), rect.height());
}
inline QString describeRect(const UpRect& rect)
{
    return describeRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace tovanel
