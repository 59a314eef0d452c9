/*
 * Works out where a menu hangs beside the selected row or tile, as plain arithmetic with no state
 * kept between calls. The snapshot's rectangle is first matched against the acting clip, the
 * result becomes an anchor on the screen, the anchor picks a visible frame, and anchor and frame
 * together give the menu's top-left corner. Snapshot positions grow downwards from the panel's top
 * while screen positions grow upwards, so each conversion subtracts from the panel's maxY.
 */
#include "paste/ActionsMenuPlacement.h"

#include <algorithm>
#include <limits>

namespace tovanel {

namespace {

QString number(double value)
{
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 prints as 0.3.
    return QString::number(value, 'g', 15);
}

double squaredDistance(QPointF point, const UpRect& frame)
{
    // The gap to the nearer edge, or 0 between the edges: for a frame from 0 to 100, x = 130 gives
    // max(-130, 30, 0) = 30.
    const double dx = std::max({frame.minX() - point.x(), point.x() - frame.maxX(), 0.0});
    const double dy = std::max({frame.minY() - point.y(), point.y() - frame.maxY(), 0.0});
    return dx * dx + dy * dy;
}

} // namespace

QString describeRect(double x, double y, double width, double height)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(number(x), number(y), number(width), number(height));
}

QString ActionsMenuAnchorResolution::description() const
{
    switch (kind) {
    case Kind::Use:
        return QStringLiteral("use(%1)").arg(describeRect(rect));
    case Kind::DeferOneTurn:
        return QStringLiteral("deferOneTurn");
    case Kind::Fallback:
        break;
    }
    return QStringLiteral("fallback");
}

ActionsMenuAnchorResolution resolveActionsMenuAnchor(
    const QUuid& acting, const std::optional<QUuid>& storeID, const std::optional<QRectF>& storeRect, bool deferred)
{
    // An empty storeID never equals the acting clip, so a rectangle without its id is not used.
    if (storeRect && storeID == acting)
        return ActionsMenuAnchorResolution::use(*storeRect);
    return deferred ? ActionsMenuAnchorResolution::fallback() : ActionsMenuAnchorResolution::deferOneTurn();
}

double shareAnchorOffset(std::optional<double> primary, std::optional<double> row, double height)
{
    if (primary)
        return *primary;
    if (row)
        return *row;
    return height / 2;
}

UpRect actionsMenuAnchorRect(const ActionsMenuAnchorResolution& resolution, const UpRect& panelFrame,
    const RowAnchorSnapshot& store, bool showsGrid)
{
    const std::optional<QRectF> rect
        = resolution.kind == ActionsMenuAnchorResolution::Kind::Use ? resolution.rect : store.rect(showsGrid);
    if (rect) {
        const double x = showsGrid ? panelFrame.minX() + rect->left() : panelFrame.minX() + kActionsMenuListInset;
        // The rectangle's bottom in the content becomes the anchor's y: with the panel's maxY at
        // 800, a row at 100 with height 40 gives 800 - 140 = 660.
        return UpRect {x, panelFrame.maxY() - rect->bottom(), rect->width(), rect->height()};
    }
    const double offset = shareAnchorOffset(std::nullopt, store.y, panelFrame.height);
    return UpRect {panelFrame.minX() + kActionsMenuListInset, panelFrame.maxY() - offset, 0, 0};
}

QPointF shareAnchorPoint(const UpRect& panelFrame, const RowAnchorSnapshot& store, bool showsGrid)
{
    // A grid without a reported tile falls through to the list's rules.
    if (showsGrid && store.gridRect)
        return {panelFrame.minX() + store.gridRect->left(), panelFrame.maxY() - store.gridRect->center().y()};
    const std::optional<double> middle
        = store.selectedRect ? std::optional<double>(store.selectedRect->center().y()) : std::nullopt;
    const double offset = shareAnchorOffset(middle, store.y, panelFrame.height);
    return {panelFrame.minX() + kActionsMenuListInset, panelFrame.maxY() - offset};
}

UpRect actionsMenuVisibleFrame(const QList<ScreenFrames>& screens, const UpRect& anchor, const UpRect& fallback)
{
    if (screens.isEmpty())
        return fallback;
    const QPointF probe(anchor.minX(), anchor.y + anchor.height / 2);
    for (const ScreenFrames& screen : screens) {
        if (screen.frame.contains(probe))
            return screen.visibleFrame;
    }
    const ScreenFrames* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const ScreenFrames& screen : screens) {
        const double distance = squaredDistance(probe, screen.frame);
        // Testing best first guarantees a screen whatever the distances are, so the dereference
        // below is valid; the strict comparison keeps the earlier screen on a tie.
        if (!best || distance < bestDistance) {
            best = &screen;
            bestDistance = distance;
        }
    }
    return best->visibleFrame;
}

QPointF actionsMenuPopUpPoint(const UpRect& anchor, double menuHeight, const UpRect& visibleFrame)
{
    const double below = anchor.minY() - visibleFrame.minY();
    const double above = visibleFrame.maxY() - anchor.maxY();
    // With a visible frame from 0 to 900, an anchor from 150 to 190 and a menu of 200, 150 - 200
    // falls below 0, so the corner goes to 190 + 200 = 390 and the menu's lower edge rests on the
    // anchor.
    if (anchor.minY() - menuHeight >= visibleFrame.minY())
        return {anchor.minX(), anchor.minY()};
    if (visibleFrame.maxY() >= anchor.maxY() + menuHeight)
        return {anchor.minX(), anchor.maxY() + menuHeight};
    return {anchor.minX(), below >= above ? anchor.minY() : anchor.maxY() + menuHeight};
}

} // namespace tovanel
