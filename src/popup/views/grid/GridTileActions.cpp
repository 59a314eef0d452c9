/*
 * Turns a tile's value into what its clicks, strip, menu and accessible element offer. Apart from
 * the click rule and the identifier, each function converts the tile with `asRow` and hands it to
 * the clip row's rules, so a change there reaches the tiles too.
 */
#include "popup/views/grid/GridTileActions.h"

namespace tovanel::GridTileActions {

ClickIntent clickIntent(Qt::KeyboardModifiers modifiers)
{
    // Ctrl is tested first, so Ctrl+Shift toggles one mark instead of extending a range.
    if (modifiers & Qt::ControlModifier)
        return ClickIntent::toggleMark;
    if (modifiers & Qt::ShiftModifier)
        return ClickIntent::markRange;
    return ClickIntent::plainClick;
}

QString stripSymbol(RowHoverAction action, const GridTileRender& tile)
{
    return ClipRowActions::hoverActionSymbol(action, tile.asRow());
}

QString stripHelp(RowHoverAction action, const GridTileRender& tile)
{
    return ClipRowActions::hoverActionHelp(action, tile.asRow());
}

RowMenuConfiguration menuConfiguration(const GridTileRender& tile, const ClipRowSettings& settings,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash)
{
    // Works on a copy, so the caller's callbacks keep their moves. The replacements are empty
    // lambdas rather than null functions, because calling a null `std::function` throws.
    ClipRowCallbacks withoutMoves = callbacks;
    withoutMoves.onMovePinTop = [] {};
    withoutMoves.onMovePinUp = [] {};
    withoutMoves.onMovePinDown = [] {};
    withoutMoves.onMovePinBottom = [] {};
    return ClipRowActions::menuConfiguration(tile.asRow(), settings, withoutMoves, std::move(copyWithFlash));
}

QList<ClipRowActions::SpokenAction> spokenActions(
    const GridTileRender& tile, const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash)
{
    // A tile names no web action of its own.
    return ClipRowActions::spokenActions(tile.asRow(), std::nullopt, callbacks, std::move(copyWithFlash));
}

QString accessibilityIdentifier(const QUuid& id)
{
    return QStringLiteral("popup.grid.cell.") + id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace tovanel::GridTileActions
