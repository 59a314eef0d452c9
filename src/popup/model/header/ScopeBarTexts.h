#pragma once

#include "core/keys/PopupBindings.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/header/ScopeBarState.h"

#include <QString>

namespace tovanel {

// The scope bar's hints and spoken labels, from the bindings and a snapshot of the popup. They keep the chord glyphs
// ("Switch to All Clips (⌘B)"); the views show them through displayKeyText.
namespace ScopeBarTexts {

// What the edit hint needs to know of the popup now, to tell whether another shortcut takes the shifted chord.
struct Probe {
    bool queryIsEmpty = true;
    bool hasSelection = false;
    bool selectionEditable = false; // the selected item is editable (text, link, code, colour, image with text)
    bool hasUndo = false;
    bool gridEligible = false;
    bool operator==(const Probe&) const = default;
};

// The history list as the probe describes it, every other flag off.
PopupKeyState probeKeyState(const Probe& probe);

// "Switch to All Clips (⌘B)" with the scope command's live chord, without it while the command is unbound.
QString clearScopeHint(const PopupBindings& bindings);
// The ✕ button's spoken label: always without the chord.
QString clearScopeLabel();
// "Edit Context" for a saved context, "Set Up Context…" for a new one.
QString editLabel(bool editsExistingContext);
// "Edit Context (⇧⌘B)" with the scope chord plus Shift, or the edit label when that chord has no key or another
// shortcut acts on it in the probe (it would take the key first).
QString editHint(const PopupBindings& bindings, const Probe& probe, bool editsExistingContext);
// "Remove Work" for a collection or kind chip; the clear-scope hint for a scope chip.
QString chipHint(const ScopeBarChip& chip, const PopupBindings& bindings);
// The summary chip's spoken label: the pill labels, or the chip texts when there are no pills, joined with ", ".
QString summaryLabel(const ScopeBarState& state);
// "3 sources".
QString summaryText(int count);

} // namespace ScopeBarTexts

} // namespace tovanel
