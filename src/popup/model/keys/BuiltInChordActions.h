#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <optional>

namespace tovanel {

// The popup's fixed chords, by their exact modifier set, for a chord that no overlay and no bound shortcut took:
// ⌘⌥N adds a note; ⌘ with the arrows jumps (ten rows, the grid's or the page's ends) and ⌘1 to ⌘9 paste an unpinned
// row; ⌘⇧ with up and down moves a pinned item to an end; ⌃↩ pastes an image for a terminal and ⌃1 to ⌃9 a pinned
// row; ⌥⇧ and ⌥ with up and down move by five (⌥ scrolls a detail page by a page) and ⌥↩ pastes verbatim; ⇧↩ pastes
// plain text or finds the previous match and ⇧ with up and down extends the marks; every other key follows the
// navigation keys (plain or ⇧) or is swallowed on a detail page.
std::optional<PopupKeyAction> builtInChordAction(const KeyChord& chord, const PopupKeyState& state);

} // namespace tovanel
