#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <optional>

namespace tovanel {

// The popup's own keys, which no binding changes. A key that gives nothing goes on to the focused control: on the
// list that is normally the search field, so letters, Delete, space, left in row mode and right without a selection
// edit the search text.

// What a navigation key does without modifiers: arrows, Return, Delete, Escape (the Escape ladder on the list), space,
// Tab and any other character, on the list page (rows or grid) or on a detail page.
std::optional<PopupKeyAction> popupNavKeyAction(const KeyChord::Key& key, const PopupKeyState& state);

// ⇧ with up (direction −1) or down (+1): extends the marks, or moves a selected pinned item on the unnarrowed list.
std::optional<PopupKeyAction> shiftArrowAction(int direction, const PopupKeyState& state);

// Keeps stray typing and the text-editing commands (⌘V, ⌘Z, ⌘X) away from the read-only detail page by swallowing
// them; nothing on the list or while an editor or the find field owns the keyboard.
std::optional<PopupKeyAction> detailConsumeAction(const KeyChord& chord, const PopupKeyState& state);

} // namespace tovanel
