#pragma once

#include "core/keys/PopupKeyState.h"
#include "core/keys/PopupShortcut.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <optional>

namespace tovanel {

// What a bound shortcut does in a state, or nothing where it does not apply. Resolution walks the shortcuts a chord
// triggers and takes the first that applies, so two shortcuts may share a chord when they act in different places
// (⌘G toggles the grid on the list and finds the next match on a detail page).
std::optional<PopupKeyAction> popupShortcutAction(PopupShortcut shortcut, const PopupKeyState& state);

} // namespace tovanel
