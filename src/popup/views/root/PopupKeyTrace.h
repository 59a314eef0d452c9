#pragma once

#include "popup/model/PopupKeyAction.h"

#include <QString>

namespace tovanel {

class PopupModel;

// The diagnostic line written after the popup performed a key's action: the action and what the popup shows then
// (page, list or grid, rows, selection, marks, narrowing, open layers, Keep on Top), in counts and flags, never the
// text the user typed or copied. What the desktop tests read to see that a key reached the popup and changed it.
QString popupKeyTraceLine(const PopupKeyAction& action, PopupModel& model, bool showsGrid, bool filterMenuOpen);

} // namespace tovanel
