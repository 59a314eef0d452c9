#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupBindings.h"
#include "core/keys/PopupShortcut.h"

#include <optional>

namespace tovanel {

// The arrow key a move-selection shortcut stands for (moveSelectionUp → up, and so on); nothing for other shortcuts.
std::optional<KeyChord::Key::Kind> moveShortcutArrow(PopupShortcut shortcut);

// Lets the move-selection shortcuts, bound to character chords such as ⌃P and ⌃N, act exactly like the arrow keys:
// a character chord that holds all of a move shortcut's modifiers (and maybe more) on its key becomes that arrow with
// the extra modifiers, so ⌃P is up, ⌃⇧N is ⇧ with down and ⌃⌘P is ⌘ with up. A chord that another shortcut is bound to
// exactly keeps its meaning, and named keys are never rewritten.
KeyChord rewriteMoveChord(const KeyChord& chord, const PopupBindings& bindings);

} // namespace tovanel
