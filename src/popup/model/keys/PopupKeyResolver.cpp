#include "popup/model/keys/PopupKeyResolver.h"

#include "core/keys/KeyCharacter.h"
#include "popup/model/keys/BuiltInChordActions.h"
#include "popup/model/keys/BuiltInKeyActions.h"
#include "popup/model/keys/ChordPredicates.h"
#include "popup/model/keys/ChordShape.h"
#include "popup/model/keys/KeyStateConditions.h"
#include "popup/model/keys/MoveChordRewrite.h"
#include "popup/model/keys/PopupShortcutAction.h"

namespace tovanel {

namespace {

using Action = PopupKeyAction;
using Resolution = std::optional<PopupKeyAction>;
using Kind = KeyChord::Key::Kind;
using Mods = KeyChord::Modifiers;

// What one rule says: it decides (an action, or none, which ends resolution as well), or it passes to the next rule.
struct Step {
    bool decides = false;
    Resolution action;

    static Step pass() { return {}; }
    static Step decide(Resolution action) { return {true, action}; }
};

bool isPlainNamed(const KeyChord& chord, Kind kind)
{
    return isPlain(chord) && isNamed(chord, kind);
}

// The first shortcut the chord triggers, among those the filter lets through, that acts in the state.
template<typename Filter>
Resolution firstActingShortcut(
    const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings, Filter consider)
{
    for (PopupShortcut shortcut : bindings.shortcutsMatching(chord)) {
        if (!consider(shortcut))
            continue;
        if (Resolution action = popupShortcutAction(shortcut, state))
            return action;
    }
    return std::nullopt;
}

Resolution cheatSheetKey(const KeyChord& chord)
{
    // Every other key closes the sheet and is swallowed.
    return isCheatSheetChord(chord) ? Action::Kind::cycleCheatSheet : Action::Kind::closeCheatSheet;
}

Resolution editorKey(const KeyChord& chord)
{
    if (isPlainNamed(chord, Kind::Escape))
        return Action::Kind::closeEditor;
    return std::nullopt;
}

Resolution inlineNoteKey(const KeyChord& chord)
{
    if (isPlainNamed(chord, Kind::Up))
        return Action::Kind::commitNoteMoveUp;
    if (isPlainNamed(chord, Kind::Down))
        return Action::Kind::commitNoteMoveDown;
    if (isPlainNamed(chord, Kind::Escape) || isTabOrShiftTab(chord))
        return Action::Kind::commitNote;
    return std::nullopt;
}

Resolution filterMenuKey(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings)
{
    const auto matches = [&](PopupShortcut shortcut) { return bindings.chord(shortcut).matches(chord); };
    if (isPlainNamed(chord, Kind::Escape))
        return Action::Kind::closeMenu;
    if (matches(PopupShortcut::collectionsMenu))
        return Action::Kind::toggleCollectionsMenu;
    if (matches(PopupShortcut::newCollection))
        return Action::Kind::newCollection;
    if (hasExactly(chord, Mods::Command) && chord.key.isCharacter()) {
        if (const std::optional<int> position = positionDigit(chord.key.character))
            return Action::pickMenuEntry(*position);
    }
    const Resolution filter = firstActingShortcut(
        chord, state, bindings, [](PopupShortcut shortcut) { return popupShortcutFilter(shortcut).has_value(); });
    if (filter)
        return filter;
    if (matches(PopupShortcut::scopePreviousApp) && state.isList)
        return Action::Kind::toggleAppScope;
    if (chord.key.isCharacter() && matchesShiftedChord(chord, PopupShortcut::scopePreviousApp, bindings)
        && !chordIsMenuReserved(chord, bindings)) {
        if (state.isList)
            return Action::Kind::editAppContext;
        return std::nullopt;
    }
    if (matches(PopupShortcut::previousCollection))
        return Action::cycleMenuCollection(-1);
    if (matches(PopupShortcut::nextCollection))
        return Action::cycleMenuCollection(1);
    if (isPlain(chord)) {
        switch (chord.key.kind) {
        case Kind::Up:
            return Action::moveMenuHighlight(-1);
        case Kind::Down:
            return Action::moveMenuHighlight(1);
        case Kind::Return:
            return Action::Kind::chooseMenuEntry;
        default:
            break;
        }
    }
    // Tab and ⇧Tab must not move focus out of the open menu. Every other shortcut is inert while it is open.
    if (isTabOrShiftTab(chord))
        return Action::Kind::consume;
    return std::nullopt;
}

Resolution addPickerKey(const KeyChord& chord)
{
    if (isPlainNamed(chord, Kind::Escape))
        return Action::Kind::closeAddPicker;
    if (isPlainNamed(chord, Kind::Up))
        return Action::stepAddPickerHighlight(-1);
    if (isPlainNamed(chord, Kind::Down))
        return Action::stepAddPickerHighlight(1);
    if (isPlainNamed(chord, Kind::Return))
        return Action::Kind::commitAddPicker;
    if (isTabOrShiftTab(chord))
        return Action::Kind::consume;
    // Everything else, typed characters included, goes to the picker's own field.
    return std::nullopt;
}

// Character keys: the built-in shifted chords unless a bound shortcut acts on them, then the bound shortcuts.
Step boundCharacterKey(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings)
{
    const auto shiftedBuiltIn = [&](PopupShortcut shortcut) {
        return matchesShiftedChord(chord, shortcut, bindings) && !chordActsInState(chord, state, bindings);
    };
    if (shiftedBuiltIn(PopupShortcut::copySelected))
        return Step::decide(isFree(state) ? Resolution(Action::Kind::copyPlainText) : std::nullopt);
    if (shiftedBuiltIn(PopupShortcut::findNext))
        return Step::decide(canStepFind(state) ? Resolution(Action::findStep(-1)) : std::nullopt);
    if (shiftedBuiltIn(PopupShortcut::scopePreviousApp))
        return Step::decide(state.isList ? Resolution(Action::Kind::editAppContext) : std::nullopt);
    if (Resolution action = firstActingShortcut(chord, state, bindings, [](PopupShortcut) { return true; }))
        return Step::decide(action);
    return Step::pass();
}

// ⌘ with left or right steps along the grid's row, so it does not change the collection there.
bool leavesArrowToGrid(const KeyChord& chord, const PopupKeyState& state)
{
    return hasExactly(chord, Mods::Command) && state.isGrid && state.isList && state.hasSelection;
}

Step boundDeleteKey(const KeyChord& chord, const PopupKeyState& state)
{
    // Delete edits the search text while it holds text.
    if (isPlain(chord) && state.isList && !state.queryIsEmpty)
        return Step::decide(std::nullopt);
    if (Resolution action = popupShortcutAction(PopupShortcut::deleteItem, state))
        return Step::decide(action);
    const Resolution consumed = detailConsumeAction(chord, state);
    if (consumed || !isPlain(chord))
        return Step::decide(consumed);
    if (state.isList || state.detailTextFocused || state.detailFindFocused)
        return Step::decide(std::nullopt);
    return Step::decide(Action::Kind::consume);
}

// Named keys consult only the four shortcuts that can sit on them, each for its own key.
Step boundNamedKey(const KeyChord& chord, const PopupKeyState& state, const PopupBindings& bindings)
{
    const auto matches = [&](PopupShortcut shortcut) { return bindings.chord(shortcut).matches(chord); };
    switch (chord.key.kind) {
    case Kind::Left:
        if (matches(PopupShortcut::previousCollection) && !leavesArrowToGrid(chord, state))
            return Step::decide(popupShortcutAction(PopupShortcut::previousCollection, state));
        break;
    case Kind::Right:
        if (matches(PopupShortcut::nextCollection) && !leavesArrowToGrid(chord, state))
            return Step::decide(popupShortcutAction(PopupShortcut::nextCollection, state));
        break;
    case Kind::Return:
        if (matches(PopupShortcut::showRowActions))
            return Step::decide(popupShortcutAction(PopupShortcut::showRowActions, state));
        break;
    case Kind::Delete:
        if (matches(PopupShortcut::deleteItem))
            return boundDeleteKey(chord, state);
        break;
    default:
        break;
    }
    return Step::pass();
}

} // namespace

std::optional<PopupKeyAction> resolvePopupKeyAction(
    const KeyChord& pressed, const PopupKeyState& state, const PopupBindings& bindings)
{
    // ⌘Q quits even while an input method composes.
    if (isQuitChord(pressed))
        return Action::Kind::dismiss;
    // The input method owns the arrows, Return, Escape and digits for its candidate list.
    if (state.isComposing)
        return std::nullopt;

    const KeyChord chord = rewriteMoveChord(pressed, bindings);
    const auto matches = [&](PopupShortcut shortcut) { return bindings.chord(shortcut).matches(chord); };

    if (matches(PopupShortcut::dismissPopup))
        return state.lightboxOpen ? Action::Kind::closeLightbox : Action::Kind::dismiss;
    if (matches(PopupShortcut::keepOnTop))
        return Action::Kind::toggleKeepOnTop;
    if (state.cheatSheetOpen)
        return cheatSheetKey(chord);
    // An open editor, note field, menu or picker receives every key it does not turn into an action.
    if (state.isEditing)
        return editorKey(chord);
    if (state.editingNote)
        return inlineNoteKey(chord);
    if (state.menuOpen)
        return filterMenuKey(chord, state, bindings);
    if (state.addPickerOpen)
        return addPickerKey(chord);
    if (isCheatSheetChord(chord))
        return Action::Kind::openCheatSheet;

    const Step bound
        = chord.key.isCharacter() ? boundCharacterKey(chord, state, bindings) : boundNamedKey(chord, state, bindings);
    if (bound.decides)
        return bound.action;
    return builtInChordAction(chord, state);
}

} // namespace tovanel
