/*
 * Turns a pressed chord and a snapshot of the popup's state into at most one action.
 * builtInChordAction picks a helper by modifier set, and the helper tries its own keys before
 * handing on the rest: chords with ⌘, ⌥ or ⌃ mostly end in detailConsumeAction, while plain and
 * shifted keys end in popupNavKeyAction. An empty result means that no built-in action applies,
 * which is not the same as the consume action, which swallows the key. Nothing is stored here
 * between calls.
 */
#include "popup/model/keys/BuiltInChordActions.h"

#include "core/keys/KeyCharacter.h"
#include "popup/model/keys/BuiltInKeyActions.h"
#include "popup/model/keys/ChordShape.h"
#include "popup/model/keys/KeyStateConditions.h"

namespace tovanel {

namespace {

using Action = PopupKeyAction;
using Kind = KeyChord::Key::Kind;
using Mods = KeyChord::Modifiers;

std::optional<int> positionOf(const KeyChord& chord)
{
    if (!chord.key.isCharacter())
        return std::nullopt;
    return positionDigit(chord.key.character);
}

bool isVertical(const KeyChord& chord)
{
    return chord.key.kind == Kind::Up || chord.key.kind == Kind::Down;
}

// −1 for up, +1 for down.
int verticalDirection(const KeyChord& chord)
{
    return chord.key.kind == Kind::Up ? -1 : 1;
}

// An editor, the find field or the lightbox takes precedence over scrolling the page behind it.
// The callers rule out the list page first, so these flags are only read for a detail page.
bool detailScrollBlocked(const PopupKeyState& state)
{
    return state.detailTextFocused || state.detailFindFocused || state.lightboxOpen;
}

// The list moves five rows, or five grid rows in the grid.
std::optional<Action> listMoveByFive(int direction, const PopupKeyState& state)
{
    return state.isGrid ? Action::moveGridRows(5 * direction) : Action::moveSelectionBy(5 * direction);
}

// ⌘⌥
std::optional<Action> commandOptionChord(const KeyChord& chord, const PopupKeyState& state)
{
    // A second, fixed chord for notes beside the addNote shortcut's own.
    if (isCharacterIgnoringCase(chord, u"n") && isFree(state))
        return Action::Kind::addNote;
    // Other ⌘⌥ chords end here without passing through detailConsumeAction, so they are not
    // swallowed on a detail page.
    return std::nullopt;
}

// ⌘
std::optional<Action> commandChord(const KeyChord& chord, const PopupKeyState& state)
{
    const bool gridWithSelection = state.isGrid && state.isList && state.hasSelection;
    switch (chord.key.kind) {
    case Kind::Up:
    case Kind::Down: {
        const bool up = chord.key.kind == Kind::Up;
        if (state.isList) {
            if (state.isGrid)
                return up ? Action::Kind::selectFirstTile : Action::Kind::selectLastTile;
            return up ? Action::Kind::jumpUpTen : Action::Kind::jumpDownTen;
        }
        // With the list ruled out, ⌘↑ scrolls to the top edge and ⌘↓ to the bottom one, unless
        // something else owns the arrows.
        if (detailScrollBlocked(state))
            return std::nullopt;
        return Action::scrollDetailToEdge(up);
    }
    case Kind::Left:
    case Kind::Right:
        if (gridWithSelection)
            return Action::gridRowEdge(chord.key.kind == Kind::Left);
        return std::nullopt;
    case Kind::Character:
        if (const std::optional<int> position = positionOf(chord)) {
            if (state.isList)
                return Action::activateUnpinnedAt(*position);
            return std::nullopt;
        }
        // The settings window, from the popup's list or a page: the desktop has no application menu to carry it.
        if (isCharacter(chord, u","))
            return Action::Kind::openSettings;
        break;
    case Kind::Return:
    case Kind::Delete:
    case Kind::Escape:
        break;
    }
    // Reached by Return, Delete, Escape and the characters not handled above. On a read-only
    // detail page ⌘V and ⌘Delete are swallowed here, while ⌘C and ⌘Return still give nothing.
    return detailConsumeAction(chord, state);
}

// ⌘⇧
std::optional<Action> commandShiftChord(const KeyChord& chord, const PopupKeyState& state)
{
    if (!isVertical(chord))
        return detailConsumeAction(chord, state);
    if (canMoveSelectedPin(state))
        return Action::movePinnedToEdge(chord.key.kind == Kind::Up);
    return std::nullopt;
}

// ⌃
std::optional<Action> controlChord(const KeyChord& chord, const PopupKeyState& state)
{
    if (chord.key.kind == Kind::Return) {
        if (state.activeIsImage && canPasteVariant(state))
            return Action::Kind::pasteImageForTerminal;
        return std::nullopt;
    }
    if (const std::optional<int> position = positionOf(chord)) {
        if (state.isList)
            return Action::activateRowAt(*position);
        // Returning here keeps a digit away from detailConsumeAction, which would swallow it: on a
        // detail page ⌃3 gives nothing, but ⌃A is consumed.
        return std::nullopt;
    }
    return detailConsumeAction(chord, state);
}

// ⌥⇧
std::optional<Action> optionShiftChord(const KeyChord& chord, const PopupKeyState& state)
{
    if (!isVertical(chord))
        return detailConsumeAction(chord, state);
    const int direction = verticalDirection(chord);
    // Moving a pin wins over moving the selection. ⌥⇧↑ gives movePinned(-5) when the selected pin
    // can move, and otherwise moves the list selection by −5 rows or grid rows.
    if (canMoveSelectedPin(state))
        return Action::movePinned(5 * direction);
    if (state.isList)
        return listMoveByFive(direction, state);
    return std::nullopt;
}

// ⌥
std::optional<Action> optionChord(const KeyChord& chord, const PopupKeyState& state)
{
    if (chord.key.kind == Kind::Return) {
        if (canPasteVariant(state))
            return Action::Kind::pasteVerbatim;
        return std::nullopt;
    }
    if (!isVertical(chord))
        return detailConsumeAction(chord, state);
    const int direction = verticalDirection(chord);
    // Unlike ⌥⇧, plain ⌥ does not look at pins, so ⌥↓ moves the selection by five even from a
    // pinned item that could be moved.
    if (state.isList)
        return listMoveByFive(direction, state);
    // Page Up and Page Down (⌥↑ and ⌥↓ here) page through the list of files while it has the keyboard.
    if (detailScrollBlocked(state) || state.detailFileListFocused)
        return std::nullopt;
    return Action::scrollDetailPages(direction);
}

// ⇧
std::optional<Action> shiftChord(const KeyChord& chord, const PopupKeyState& state)
{
    if (chord.key.kind == Kind::Return) {
        // While find is open, ⇧Return belongs to it: if no step is possible the result is empty,
        // and the key never falls through to pasting plain text.
        if (state.detailFindOpen) {
            if (canStepFind(state))
                return Action::findStep(-1);
            return std::nullopt;
        }
        if (canPasteVariant(state))
            return Action::Kind::pastePlainText;
        return std::nullopt;
    }
    // When shiftArrowAction has no answer and no text selection needs the key, the arrow acts as
    // if unshifted. In the grid, ⇧↓ on an item that is not pinned thus becomes moveGridRows(1).
    if (isVertical(chord)) {
        if (std::optional<Action> action = shiftArrowAction(verticalDirection(chord), state))
            return action;
        // A selection in a read-only text extends with ⇧ and the arrows.
        if (isDetailPage(state) && state.previewSelectionActive)
            return std::nullopt;
    }
    // ⇧Tab acts as Tab, ⇧Escape as Escape, a shifted character as that character.
    return popupNavKeyAction(chord.key, state);
}

} // namespace

std::optional<PopupKeyAction> builtInChordAction(const KeyChord& chord, const PopupKeyState& state)
{
    // The whole set is compared, not single bits, so ⌘⇧↑ reaches commandShiftChord and never the ⌘
    // case.
    switch (chord.modifiers.rawValue) {
    case Mods::Command | Mods::Option:
        return commandOptionChord(chord, state);
    case Mods::Command:
        return commandChord(chord, state);
    case Mods::Command | Mods::Shift:
        return commandShiftChord(chord, state);
    case Mods::Control:
        return controlChord(chord, state);
    case Mods::Option | Mods::Shift:
        return optionShiftChord(chord, state);
    case Mods::Option:
        return optionChord(chord, state);
    case Mods::Shift:
        return shiftChord(chord, state);
    case 0:
        return popupNavKeyAction(chord.key, state);
    default:
        // Any other set with ⌘, ⌥ or ⌃ (⌃⌥, ⌃⌘, ⌃⇧ and so on).
        return detailConsumeAction(chord, state);
    }
}

} // namespace tovanel
