#pragma once

#include "popup/views/grid/GridTileRender.h"
#include "popup/views/rows/ClipRowActions.h"

#include <QString>
#include <QUuid>

#include <functional>

namespace tovanel {

// What a tile's clicks, hover strip, menu and accessible element do, as pure rules over the tile's value. The
// strip's symbols and tooltips, the menu and the spoken actions are the clip row's own, for a row without move items.
namespace GridTileActions {

// How a click on a tile (or on a strip button) is taken by the modifiers held at that moment: Ctrl toggles the mark
// (with or without Shift), Shift alone extends the marks, anything else is a plain click.
enum class ClickIntent { plainClick, toggleMark, markRange };
ClickIntent clickIntent(Qt::KeyboardModifiers modifiers);

// The strip's three buttons in order, with their symbol and tooltip (single or bulk).
QString stripSymbol(RowHoverAction action, const GridTileRender& tile);
QString stripHelp(RowHoverAction action, const GridTileRender& tile);

// The tile's menu: the row menu without move items, its Copy the tile's own copy with the flash.
RowMenuConfiguration menuConfiguration(const GridTileRender& tile, const ClipRowSettings& settings,
    const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash);

// "Paste", "Show details", "Copy", "Pin" or "Unpin", "Add note" or "Edit note", "Delete".
QList<ClipRowActions::SpokenAction> spokenActions(
    const GridTileRender& tile, const ClipRowCallbacks& callbacks, std::function<void()> copyWithFlash);

// "popup.grid.cell." and the item's UUID in upper case.
QString accessibilityIdentifier(const QUuid& id);

} // namespace GridTileActions

} // namespace tovanel
