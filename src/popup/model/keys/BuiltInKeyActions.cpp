/*
 * Decides what keys do when no other modifier than ⇧ is held, with separate rules for the list and
 * for a detail page, and supplies the fallback that swallows unwanted chords on a detail page.
 * popupNavKeyAction chooses the page's rules, and their Escape and character cases go to helpers
 * of their own. Each answer is an action, consume to swallow the key, or nothing to let it pass.
 * The order of the tests matters throughout, because several state flags can be set at once and
 * the first match wins.
 */
#include "popup/model/keys/BuiltInKeyActions.h"

#include "popup/model/keys/KeyStateConditions.h"

namespace tovanel {

namespace {

using Action = PopupKeyAction;
using Kind = KeyChord::Key::Kind;
using Mods = KeyChord::Modifiers;

// Leaves out the lightbox, so callers for which an open lightbox matters test it separately.
bool editorOrFindFocused(const PopupKeyState& state)
{
    return state.detailTextFocused || state.detailFindFocused;
}

std::optional<Action> listEscape(const PopupKeyState& state)
{
    // Each press undoes one level, and the order of the tests is the order of undoing. With marks,
    // a query and a context active, successive presses clear the marks, the query and then the
    // scope, and the next one dismisses the popup.
    if (state.hasMarks)
        return Action::Kind::clearMarks;
    if (!state.queryIsEmpty)
        return Action::Kind::clearQuery;
    if (state.typeFilterActive)
        return Action::setTypeFilter(ClipboardFilter::all());
    if (state.collectionActive)
        return Action::Kind::clearCollection;
    if (state.contextActive)
        return Action::Kind::clearScope;
    return Action::Kind::dismiss;
}

std::optional<Action> detailEscape(const PopupKeyState& state)
{
    if (state.lightboxOpen)
        return Action::Kind::closeLightbox;
    // Focus in the text is tested before an open find, so Escape in the editor ends editing first
    // and leaves find for the next press.
    if (state.detailTextFocused)
        return Action::Kind::endTextEditing;
    if (state.detailFindOpen)
        return Action::Kind::closeFind;
    return Action::Kind::backToList;
}

std::optional<Action> listCharacter(const QString& character)
{
    // Tab is swallowed so that it does not reach the focused control; every other character, space
    // included, passes on as typing.
    if (character == u"\t")
        return Action::Kind::consume;
    return std::nullopt;
}

std::optional<Action> detailCharacter(const QString& character, const PopupKeyState& state)
{
    if (character == u" ") {
        // The lightbox is tested before focus, so space closes it even if a text field is still
        // marked as focused.
        if (state.lightboxOpen)
            return Action::Kind::closeLightbox;
        if (editorOrFindFocused(state))
            return std::nullopt;
        // An item that is both a zoomable image and a file opens in the lightbox, not in the file
        // preview.
        if (state.activeImageZoomable)
            return Action::Kind::openLightbox;
        if (state.activeIsFile)
            return Action::Kind::quickLookFile;
        return Action::Kind::consume;
    }
    if (character == u"\t") {
        // Tab is swallowed in the find field but passes through to the text editor; only with
        // neither focused and no lightbox open does it switch columns.
        if (state.detailFindFocused || state.lightboxOpen)
            return Action::Kind::consume;
        if (state.detailTextFocused)
            return std::nullopt;
        return Action::Kind::toggleDetailColumn;
    }
    if (editorOrFindFocused(state))
        return std::nullopt;
    // Home, End and the other keys without a character move in the list of files while it has the keyboard.
    if (state.detailFileListFocused && character == QString(QChar(0)))
        return std::nullopt;
    return Action::Kind::consume;
}

std::optional<Action> listNavKey(const KeyChord::Key& key, const PopupKeyState& state)
{
    switch (key.kind) {
    case Kind::Up:
        return state.isGrid ? Action::moveGridRows(-1) : Action(Action::Kind::selectPrevious);
    case Kind::Down:
        return state.isGrid ? Action::moveGridRows(1) : Action(Action::Kind::selectNext);
    case Kind::Left:
        if (state.isGrid)
            return Action::Kind::selectPrevious;
        return std::nullopt;
    case Kind::Right:
        if (state.isGrid)
            return Action::Kind::selectNext;
        // Only in row mode does right open the details; in the grid it steps to the next tile, so
        // another key has to open them there.
        if (state.hasSelection)
            return Action::Kind::openDetail;
        return std::nullopt;
    case Kind::Return:
        if (state.detailFindOpen)
            return std::nullopt;
        return Action::Kind::paste;
    case Kind::Delete:
        return std::nullopt;
    case Kind::Escape:
        return listEscape(state);
    case Kind::Character:
        return listCharacter(key.character);
    }
    // Every kind listed above returns, so this is reached only by a value outside them.
    return std::nullopt;
}

std::optional<Action> detailNavKey(const KeyChord::Key& key, const PopupKeyState& state)
{
    switch (key.kind) {
    case Kind::Up:
    case Kind::Down:
        // The list of files, while it has the keyboard, takes them to choose the file above or below.
        if (editorOrFindFocused(state) || state.lightboxOpen || state.detailFileListFocused)
            return std::nullopt;
        return Action::scrollDetailLines(key.kind == Kind::Up ? -1 : 1);
    case Kind::Left:
        // Left closes the lightbox first, then belongs to a focused text field as a cursor key,
        // and only otherwise leaves the page.
        if (state.lightboxOpen)
            return Action::Kind::closeLightbox;
        if (editorOrFindFocused(state))
            return std::nullopt;
        return Action::Kind::backToList;
    case Kind::Right:
        // A list has no column to the right: the key does nothing there, as on the rest of the page.
        if (state.detailFileListFocused && !editorOrFindFocused(state) && !state.lightboxOpen)
            return Action::Kind::consume;
        return std::nullopt;
    case Kind::Return:
        // While find is open, Return steps forward or gives nothing; it never pastes, even when no
        // step is possible.
        if (state.detailFindOpen) {
            if (canStepFind(state))
                return Action::findStep(1);
            return std::nullopt;
        }
        if (state.detailTextFocused)
            return std::nullopt;
        return Action::Kind::paste;
    case Kind::Delete:
        if (editorOrFindFocused(state))
            return std::nullopt;
        return Action::Kind::consume;
    case Kind::Escape:
        return detailEscape(state);
    case Kind::Character:
        return detailCharacter(key.character, state);
    }
    return std::nullopt;
}

} // namespace

std::optional<PopupKeyAction> popupNavKeyAction(const KeyChord::Key& key, const PopupKeyState& state)
{
    return state.isList ? listNavKey(key, state) : detailNavKey(key, state);
}

std::optional<PopupKeyAction> shiftArrowAction(int direction, const PopupKeyState& state)
{
    // Existing marks win over moving a pin: in row mode ⇧↓ extends them even from a pinned item.
    // Without marks, a selected pin moves by one slot when reordering is allowed, and any other
    // selected row starts the marks.
    if (state.hasMarks && state.isList && !state.isGrid && state.hasSelection)
        return Action::extendMarks(direction);
    if (state.canReorderPins) {
        if (isDetailPage(state))
            return std::nullopt;
        if (state.hasSelection && state.selectionIsPinned)
            return Action::movePinned(direction);
    }
    // In the grid this leaves the arrow unanswered, and shiftChord then treats it as a plain one.
    if (isDetailPage(state) || state.isGrid)
        return std::nullopt;
    if (state.hasSelection)
        return Action::extendMarks(direction);
    return std::nullopt;
}

std::optional<PopupKeyAction> detailConsumeAction(const KeyChord& chord, const PopupKeyState& state)
{
    if (state.isList || editorOrFindFocused(state))
        return std::nullopt;
    switch (chord.key.kind) {
    // Arrows, Return and Escape are never swallowed here, whatever modifiers they carry.
    case Kind::Up:
    case Kind::Down:
    case Kind::Left:
    case Kind::Right:
    case Kind::Return:
    case Kind::Escape:
        return std::nullopt;
    case Kind::Delete:
        // Delete and ⇧Delete are left alone; with ⌘, ⌥ or ⌃ they would edit text, so they are swallowed.
        if (chord.modifiers.isSubset(Mods(Mods::Shift)))
            return std::nullopt;
        return Action::Kind::consume;
    case Kind::Character:
        break;
    }
    // Without ⌘ a character could only type or edit text, so ⌥E and ⌃A are both swallowed.
    if (!chord.modifiers.contains(Mods::Command))
        return Action::Kind::consume;
    if (chord.key.character == u" " && chord.modifiers.contains(Mods::Command | Mods::Control))
        return Action::Kind::consume;
    // Lowercasing makes the test independent of case, so ⌘⇧Z is swallowed along with ⌘Z.
    const QString lower = chord.key.character.toLower();
    if (lower == u"v" || lower == u"z" || lower == u"x")
        return Action::Kind::consume;
    // Other ⌘ characters pass, which lets ⌘C go on to the focused control.
    return std::nullopt;
}

} // namespace tovanel
