#pragma once

#include "popup/views/list/ListInputs.h"
#include "popup/views/rows/ClipRowActions.h"

#include <QPointer>

namespace tovanel {

class AppSettings;
class PopupModel;

// What a row of the list or a tile of the grid does with its item: the root view's actions for the item, and the
// model's commands aimed at it (or at the marked items it belongs to). One wiring for both, so a row and a tile act
// alike. Tiles offer no pin moves: a grid has no order to move through.
ClipRowCallbacks rowActionCallbacks(
    const ClipboardEntry& entry, const QPointer<PopupModel>& model, const ListCallbacks& list, bool withPinMoves);

// The settings a row's menu and actions read, and which commands the popup's installed views allow.
ClipRowSettings rowActionSettings(const AppSettings* settings, const PopupModel* model);

} // namespace tovanel
