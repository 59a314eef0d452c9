#pragma once

#include "core/keys/PopupBindings.h"
#include "core/keys/PopupChord.h"
#include "core/keys/PopupKeyState.h"

#include <QList>

namespace tovanel {

// Whether a chord does anything in at least one of the given snapshots, so that a hint for it is worth showing: a
// move-selection chord always is (it acts as an arrow); otherwise some shortcut the chord triggers must act in a
// probe. The cheat sheet, the detail toolbar and the Shortcuts tab pass PopupKeyState::representativeProbes, the
// detail footer PopupKeyState::detailProbes and the scope bar snapshots of the popup's current state. Only a chord
// whose key is one character is asked about; the chord is read as that character typed, so the keys stored for
// Return, Delete and the arrows match nothing here.
bool chordIsLive(const PopupChord& chord, const QList<PopupKeyState>& probes, const PopupBindings& bindings);

} // namespace tovanel
