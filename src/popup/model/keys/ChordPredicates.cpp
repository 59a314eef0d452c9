/*
 * Answers yes-or-no questions about a pressed chord for the key rules. Two of them ask the
 * bindings which shortcuts the chord matches and stop at the first that qualifies, one by the
 * shortcut's identity and the other by whether it acts in the given state. The other two compare
 * the chord directly, with a fixed shape or with a binding that has ⇧ added.
 */
#include "popup/model/keys/ChordPredicates.h"

#include "popup/model/keys/ChordShape.h"
#include "popup/model/keys/PopupShortcutAction.h"

#include <QSet>

namespace tovanel {

namespace {

// Beside the seven filters, the shortcuts whose chords keep working while a filter menu is open. A function-local
// static, so its first use is safe from any thread.
const QSet<PopupShortcut>& menuReservedShortcuts()
{
    static const QSet<PopupShortcut> reserved {
        PopupShortcut::dismissPopup,
        PopupShortcut::keepOnTop,
        PopupShortcut::collectionsMenu,
        PopupShortcut::newCollection,
        PopupShortcut::scopePreviousApp,
        PopupShortcut::previousCollection,
        PopupShortcut::nextCollection,
    };
    return reserved;
}

} // namespace

bool isCheatSheetChord(const KeyChord& chord)
{
    return isCharacter(chord, u"?") && chord.modifiers.contains(KeyChord::Modifiers::Command)
        && !chord.modifiers.intersects(KeyChord::Modifiers::Option | KeyChord::Modifiers::Control);
}

bool matchesShiftedChord(const KeyChord& chord, PopupShortcut shortcut, const PopupBindings& bindings)
{
    return bindings.chord(shortcut).withShift().matches(chord);
}

bool chordIsMenuReserved(const KeyChord& chord, const PopupBindings& bindings)
{
    for (PopupShortcut shortcut : bindings.shortcutsMatching(chord)) {
        // No key state is consulted, so a chord can count as reserved even when its shortcut would
        // do nothing at the moment.
        if (popupShortcutFilter(shortcut) || menuReservedShortcuts().contains(shortcut))
            return true;
    }
    return false;
}

bool chordActsInState(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings)
{
    for (PopupShortcut shortcut : bindings.shortcutsMatching(chord)) {
        if (popupShortcutAction(shortcut, state))
            return true;
    }
    return false;
}

} // namespace tovanel
