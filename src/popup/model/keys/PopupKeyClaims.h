#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/PopupBindings.h"
#include "core/keys/PopupKeyState.h"

namespace tovanel {

// Whether the panel takes a key-down event before the focused control (search field, find field, note or content
// editor, menu) sees it. Narrower than resolution where text editing belongs to a field (⌘A, ⌘X and ⌘Z stay with a
// search field that holds text, ⌘C while text is selected there; plain and shifted characters type into it), wider
// elsewhere (every named key, and every ⌘ chord on a detail page, is taken). While an input method composes only ⌘Q
// is taken.
bool popupKeyIsHandled(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings);

// Whether a chord that resolved to nothing still belongs to the popup's own keys, so that the alternate chord read
// from the typed characters must not be tried in its place: ⌘Q, any bound chord or move-selection chord, the built-in
// shifted chords, named keys, ⌘?, ⌘ or ⌃ with a position digit, ⌘⌥N, Tab and ⇧Tab.
bool popupClaimsKeyEquivalent(const KeyChord& chord, const PopupBindings& bindings);

} // namespace tovanel
