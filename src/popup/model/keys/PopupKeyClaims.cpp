/*
 * Decides whether a key press is kept from the focused control, through checks that stop at the
 * first match. popupKeyIsHandled turns move chords into arrows, lets an open layer answer first
 * and passes character keys to characterTaken, which ends in the rules of the list or of the
 * detail page. Where a key counts only if it does something, the rules ask resolvePopupKeyAction,
 * so a change in resolution changes what is taken here too. popupClaimsKeyEquivalent stands apart:
 * it takes no state and judges the chord by the bindings and built-in chords alone.
 */
#include "popup/model/keys/PopupKeyClaims.h"

#include "core/keys/KeyCharacter.h"
#include "popup/model/keys/ChordPredicates.h"
#include "popup/model/keys/ChordShape.h"
#include "popup/model/keys/MoveChordRewrite.h"
#include "popup/model/keys/PopupKeyResolver.h"

namespace tovanel {

namespace {

using Kind = KeyChord::Key::Kind;
using Mods = KeyChord::Modifiers;

// Carries the arguments of one query to the helpers. It holds only references, so it must not
// outlive the call that built it, and its chord has already been through rewriteMoveChord.
struct ClaimContext {
    const KeyChord& chord;
    const PopupKeyState& state;
    const PopupBindings& bindings;

    // Compares chords only; whether the shortcut acts in this state is not asked. Rules that need
    // that either test the state themselves or add resolves().
    bool matches(PopupShortcut shortcut) const { return bindings.chord(shortcut).matches(chord); }
    bool anyShortcutMatches() const { return !bindings.shortcutsMatching(chord).isEmpty(); }
    bool resolves() const { return resolvePopupKeyAction(chord, state, bindings).has_value(); }
    bool shiftedMatches(PopupShortcut shortcut) const { return matchesShiftedChord(chord, shortcut, bindings); }
};

// For named keys the kind alone decides, whatever the modifiers. Left, Right, Return and Delete
// stay with the note because they move through and edit its text.
bool inlineNoteTakes(const KeyChord& chord)
{
    switch (chord.key.kind) {
    case Kind::Up:
    case Kind::Down:
    case Kind::Escape:
        return true;
    case Kind::Left:
    case Kind::Right:
    case Kind::Return:
    case Kind::Delete:
        return false;
    case Kind::Character:
        return isTabOrShiftTab(chord);
    }
    return false;
}

// The list page keeps text editing with the search field: ⌘ chords are taken only where they act on items.
bool listPageTakes(const ClaimContext& c)
{
    const KeyChord& chord = c.chord;
    const PopupKeyState& state = c.state;
    if (holdsCommandWithoutControl(chord)) {
        if (state.hasUndo && c.matches(PopupShortcut::undoDelete))
            return true;
        if (state.hasActiveEntry && c.matches(PopupShortcut::addNote))
            return true;
        // With no text in the field, copy and delete can only mean the selected item.
        if (state.queryIsEmpty && state.hasSelection
            && (c.matches(PopupShortcut::copySelected) || c.matches(PopupShortcut::deleteItem)))
            return true;
        // With text typed but none selected the field's own copy would copy nothing: users search, then copy the
        // item they found. Selected search text is copied by the field.
        if (state.hasSelection && !state.searchTextSelected && c.matches(PopupShortcut::copySelected))
            return true;
        if (state.hasSelection && state.selectedEditableViaCommandE && c.matches(PopupShortcut::editContent))
            return true;
        if (c.matches(PopupShortcut::filterFile))
            return true;
        if (isCharacter(chord, u",") && c.resolves())
            return true;
        if (state.gridEligible && c.matches(PopupShortcut::toggleGridView))
            return true;
        const QString lower = chord.key.character.toLower();
        // These letters have no editing meaning that must be kept for the field, so an action in
        // the current state is enough.
        if ((lower == u"e" || lower == u"f" || lower == u"g") && c.resolves())
            return true;
        // ⌘A, ⌘C (with text selected there), ⌘X and ⌘Z select, copy, cut and undo in a search field that holds
        // text; with ⇧ they are the popup's own.
        const bool textEditingLetter = lower == u"a" || lower == u"c" || lower == u"x" || lower == u"z";
        // With "abc" typed, ⌘A fails this test and is left to the field by the ⌘ rule below; with
        // an empty query, or as ⇧⌘A, it is taken if it resolves.
        if (textEditingLetter && (chord.modifiers.contains(Mods::Shift) || state.queryIsEmpty) && c.resolves())
            return true;
    }
    // Ends the matter for each ⌘ chord not taken above, including those that also hold ⌃, which
    // skipped the whole block.
    if (chord.modifiers.contains(Mods::Command))
        return isCharacter(chord, u"?");
    // Plain and shifted characters type into the search field; ⌥ chords are taken only when bound.
    if (chord.modifiers.contains(Mods::Option) && !chord.modifiers.intersects(Mods::Control))
        return c.anyShortcutMatches();
    return false;
}

// The detail page is read-only: every ⌘ chord is taken, even where nothing acts on it.
bool detailPageTakes(const ClaimContext& c)
{
    const KeyChord& chord = c.chord;
    const PopupKeyState& state = c.state;
    if (chord.modifiers.contains(Mods::Command))
        return true;
    // A bound ⌃ chord is taken even if its shortcut does nothing here; an unbound one goes on to
    // the rules below.
    if (chord.modifiers.contains(Mods::Control) && c.anyShortcutMatches())
        return true;
    if (c.shiftedMatches(PopupShortcut::copySelected) || c.shiftedMatches(PopupShortcut::findNext))
        return true;
    // Tab is left alone only while the content text has the focus and the find field does not.
    if (isTab(chord))
        return !(state.detailTextFocused && !state.detailFindFocused);
    if (c.resolves())
        return true;
    // Reached only when nothing resolved: a bound ⌥ chord is still taken, so it does not reach the
    // focused control.
    if (chord.modifiers.contains(Mods::Option) && !chord.modifiers.intersects(Mods::Control))
        return c.anyShortcutMatches();
    return false;
}

bool characterTaken(const ClaimContext& c)
{
    const PopupKeyState& state = c.state;
    // Tested before the page rules, which would leave Tab on the list to the search field.
    if (isTabOrShiftTab(c.chord) && (state.isList || state.menuOpen || state.addPickerOpen))
        return true;
    // The built-in shifted chords give way to a bound shortcut that acts on the same chord, the
    // same precedence as in boundCharacterKey.
    if (!chordActsInState(c.chord, state, c.bindings)) {
        const bool shifted = c.shiftedMatches(PopupShortcut::copySelected) || c.shiftedMatches(PopupShortcut::findNext)
            || c.shiftedMatches(PopupShortcut::scopePreviousApp);
        if (shifted && c.resolves())
            return true;
    }
    return state.isList ? listPageTakes(c) : detailPageTakes(c);
}

} // namespace

// The order of the checks follows resolvePopupKeyAction and should change together with it. True
// means only that the control does not see the key; the key may still resolve to no action.
bool popupKeyIsHandled(const KeyChord& pressed, const PopupKeyState& state, const PopupBindings& bindings)
{
    if (isQuitChord(pressed))
        return true;
    if (state.isComposing)
        return false;
    const KeyChord chord = rewriteMoveChord(pressed, bindings);
    const ClaimContext c {chord, state, bindings};
    if (c.matches(PopupShortcut::dismissPopup) || c.matches(PopupShortcut::keepOnTop))
        return true;
    // Every key goes to the cheat sheet.
    if (state.cheatSheetOpen)
        return true;
    if (state.isEditing)
        return chord.key.kind == Kind::Escape;
    if (state.editingNote)
        return inlineNoteTakes(chord);
    // Unlike the editor and the note, an open menu does not settle the answer: keys that match
    // neither test go on to the rules below.
    if (state.menuOpen) {
        if (c.matches(PopupShortcut::newCollection))
            return true;
        // A chord may trigger several shortcuts, so it is enough that one of them is a filter.
        bool filterMatches = false;
        for (PopupShortcut shortcut : bindings.shortcutsMatching(chord))
            filterMatches = filterMatches || popupShortcutFilter(shortcut).has_value();
        if (filterMatches && c.resolves())
            return true;
    }
    // Only character keys get past this line, so characterTaken and the page rules need no cases
    // for arrows, Return, Escape or Delete.
    if (!chord.key.isCharacter())
        return true;
    return characterTaken(c);
}

// Each test can only add a claim, so their order does not affect the result. With no state to
// consult, a bound chord is claimed even where its shortcut would not act.
bool popupClaimsKeyEquivalent(const KeyChord& chord, const PopupBindings& bindings)
{
    if (isQuitChord(chord))
        return true;
    if (!bindings.shortcutsMatching(chord).isEmpty())
        return true;
    // A chord that the rewrite changes is a move-selection chord; there is no separate test for
    // it.
    if (rewriteMoveChord(chord, bindings) != chord)
        return true;
    for (PopupShortcut shortcut :
        {PopupShortcut::copySelected, PopupShortcut::findNext, PopupShortcut::scopePreviousApp}) {
        if (matchesShiftedChord(chord, shortcut, bindings))
            return true;
    }
    if (!chord.key.isCharacter())
        return true;
    if (chord.modifiers.contains(Mods::Command) && isCharacter(chord, u"?"))
        return true;
    // The modifiers must match exactly, so a digit with ⌘ and ⌥ together is not claimed by this
    // rule.
    const bool commandOrControl = hasExactly(chord, Mods::Command) || hasExactly(chord, Mods::Control);
    if (commandOrControl && positionDigit(chord.key.character))
        return true;
    if (hasExactly(chord, Mods::Command | Mods::Option) && isCharacterIgnoringCase(chord, u"n"))
        return true;
    return isTabOrShiftTab(chord);
}

} // namespace tovanel
