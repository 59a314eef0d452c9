#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupBindings.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <optional>

namespace tovanel {

// What a key press does in the popup: at most one action, the same for the same chord, state and bindings. The order
// of precedence is fixed: ⌘Q always quits; nothing else acts while an input method composes (it needs the arrows,
// Return, Escape and digits); the move-selection chords become arrows; the dismiss and keep-on-top chords; then the
// cheat sheet, an open editor, an inline note, a filter menu and the add-to-collection picker each take the keys they
// own; then ⌘? opens the cheat sheet; bound shortcuts come before the popup's own chords, and the Escape ladder is
// last. No action means the key press goes on to the focused control.
std::optional<PopupKeyAction> resolvePopupKeyAction(
    const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings);

} // namespace tovanel
