#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupBindings.h"
#include "core/keys/PopupKeyState.h"
#include "core/keys/PopupShortcut.h"

namespace tovanel {

// ⌘? (with or without ⇧, never with ⌥ or ⌃): opens the keyboard cheat sheet. The bindings refuse to take it.
bool isCheatSheetChord(const KeyChord& chord);

// Whether the chord triggers the shortcut's effective chord with ⇧ added (key lowercased, ⌘ ⌥ ⌃ kept): ⇧⌘C copies as
// plain text, ⇧⌘G finds the previous match, ⇧⌘B edits the target application's context. An unbound shortcut has no
// shifted chord.
bool matchesShiftedChord(const KeyChord& chord, PopupShortcut shortcut, const PopupBindings& bindings);

// Whether a shortcut the chord triggers keeps working while a filter menu is open: the seven filters and dismiss,
// keep on top, the collections menu, new collection, scope to the previous app and previous and next collection.
bool chordIsMenuReserved(const KeyChord& chord, const PopupBindings& bindings);

// Whether some shortcut the chord triggers acts in the state. A bound shortcut that acts wins over the built-in
// shifted chords.
bool chordActsInState(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings);

} // namespace tovanel
