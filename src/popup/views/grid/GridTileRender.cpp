/*
 * Compares tile values, derives the quick key label and the row form from them, and picks the
 * background for a selection style. The functions read only their inputs and keep no state, so the
 * painter can call them with an altered copy of a tile, as it does during fades.
 */
#include "popup/views/grid/GridTileRender.h"

#include <variant>

namespace tovanel {

bool GridTileRender::operator==(const GridTileRender& other) const
{
    // A new member that affects the drawing must be added here, or the grid will skip the repaint
    // when only that member changes.
    return entry == other.entry && index == other.index && selected == other.selected && query == other.query
        && maskSensitive == other.maskSensitive && maskLinks == other.maskLinks && hoverInactive == other.hoverInactive
        && hovered == other.hovered && membershipColorIDs == other.membershipColorIDs && marked == other.marked
        && bulkCount == other.bulkCount && pinAllTarget == other.pinAllTarget && canCopyPlain == other.canCopyPlain
        && canShare == other.canShare;
}

std::optional<QString> GridTileRender::quickKeyLabel() const
{
    // Index 0 gives "1" and index 8 gives "9"; a negative index or 9 and above has no key.
    if (index < 0 || index > 8)
        return std::nullopt;
    return (entry.isPinned ? QStringLiteral("⌃") : QStringLiteral("⌘")) + QString::number(index + 1);
}

ClipRowRender GridTileRender::asRow() const
{
    ClipRowRender row;
    row.entry = entry;
    row.index = static_cast<int>(index);
    row.selected = selected;
    row.query = query;
    row.maskSensitive = maskSensitive;
    row.maskLinks = maskLinks;
    row.titleWeight = titleWeight;
    row.canReorder = false; // tiles offer no move items
    row.hoverInactive = hoverInactive;
    row.hovered = hovered;
    row.membershipColorIDs = membershipColorIDs;
    row.marked = marked;
    row.bulkCount = bulkCount;
    row.pinAllTarget = pinAllTarget;
    row.canCopyPlain = canCopyPlain;
    row.canShare = canShare;
    return row;
}

bool tileFilledSelection(bool selected, const SelectionStyle& style)
{
    // Must name the same styles as the two fill cases below, or white text could end up on an
    // unfilled tile.
    return selected
        && (std::holds_alternative<SelectionStyle::Solid>(style.value)
            || std::holds_alternative<SelectionStyle::Gradient>(style.value));
}

GridTileBackground gridTileBackground(const GridTileRender& tile, const SelectionStyle& style)
{
    if (tile.selected) {
        if (std::holds_alternative<SelectionStyle::Solid>(style.value))
            return GridTileBackground::selectionFill;
        if (std::holds_alternative<SelectionStyle::Gradient>(style.value))
            return GridTileBackground::selectionGradient;
        if (std::holds_alternative<SelectionStyle::RaisedCard>(style.value))
            return GridTileBackground::selectionRaisedCard;
        // Reached by any selection style not tested above.
        return GridTileBackground::selectionTint;
    }
    if (tile.marked)
        return GridTileBackground::marked;
    if (tile.showsHover())
        return GridTileBackground::hover;
    return GridTileBackground::none;
}

} // namespace tovanel
