#pragma once

#include "popup/model/keys/PopupKeyAction.h"

#include <QString>

namespace tovanel {

class PopupModel;

// The diagnostic line written after the popup performed a key's action: the action and what the popup shows then
// (page, list or grid, rows, selection, marks, narrowing, open layers, Keep on Top, which control has the keyboard),
// in counts, flags and names, never the text the user typed or copied. What the desktop tests read to see that a key
// reached the popup and changed it.
struct PopupKeyTraceViews {
    bool showsGrid = false;
    bool filterMenuOpen = false;
    QString focus; // "search", "note", "find", "editor", "files" (the page's list of files) or "other"
};
QString popupKeyTraceLine(const PopupKeyAction& action, PopupModel& model, const PopupKeyTraceViews& views);

} // namespace tovanel
