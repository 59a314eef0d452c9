/*
 * Maps a shortcut and the popup state to an action, or to nothing where the shortcut does not
 * apply. It is a pure function of its two arguments: which chord was pressed, and which shortcut
 * wins when several share it, is settled by the caller. Most cases are one condition passed to
 * when(); returning nothing matters, because it lets resolution try the next shortcut on the same
 * chord.
 */
#include "popup/model/keys/PopupShortcutAction.h"

#include "popup/model/keys/BuiltInKeyActions.h"
#include "popup/model/keys/KeyStateConditions.h"
#include "popup/model/keys/MoveChordRewrite.h"

namespace tovanel {

namespace {

using Action = PopupKeyAction;

// The action is built before the condition is tested, so its arguments must be valid even where
// the shortcut does not apply.
std::optional<Action> when(bool condition, Action action)
{
    if (condition)
        return action;
    return std::nullopt;
}

// The list edits the selected item, the detail page the active entry. While the detail text has
// the focus, the shortcut gives no action.
std::optional<Action> editContentAction(const PopupKeyState& state)
{
    if (state.isList)
        return when(state.hasSelection && state.selectedEditableViaCommandE, Action::Kind::editSelectedContent);
    return when(
        state.hasActiveEntry && state.activeEditable && !state.detailTextFocused, Action::Kind::editContentInDetail);
}

} // namespace

std::optional<PopupKeyAction> popupShortcutAction(PopupShortcut shortcut, const PopupKeyState& state)
{
    const bool free = isFree(state);
    const bool onList = state.isList;
    const bool listSelection = state.isList && state.hasSelection;
    switch (shortcut) {
    case PopupShortcut::copySelected:
        return when(free, state.activeIsImage ? Action::Kind::copyImage : Action::Kind::copy);
    case PopupShortcut::undoDelete:
        return when(onList && state.hasUndo, Action::Kind::undoDelete);
    case PopupShortcut::togglePin:
        return when(free, Action::Kind::togglePin);
    case PopupShortcut::addNote:
        return when(free, Action::Kind::addNote);
    case PopupShortcut::editContent:
        return editContentAction(state);
    case PopupShortcut::collectionsMenu:
        return when(onList, Action::Kind::toggleCollectionsMenu);
    case PopupShortcut::webSearch:
        return when(free, Action::Kind::webSearch);
    case PopupShortcut::filterAll:
    case PopupShortcut::filterText:
    case PopupShortcut::filterImage:
    case PopupShortcut::filterLink:
    case PopupShortcut::filterFile:
    case PopupShortcut::filterColor:
    case PopupShortcut::filterCode:
        // The filter is computed on the detail page as well, where when() then drops it. The
        // fallback keeps value_or from failing should a shortcut have no filter.
        return when(onList, Action::setTypeFilter(popupShortcutFilter(shortcut).value_or(ClipboardFilter::all())));
    case PopupShortcut::toggleGridView:
        return when(onList && state.gridEligible, Action::Kind::toggleGridView);
    case PopupShortcut::openDetails:
        return when(listSelection, Action::Kind::openDetail);
    case PopupShortcut::deleteItem:
        return when(free, Action::Kind::deleteItem);
    case PopupShortcut::addToCollection:
        return when(listSelection, Action::Kind::openAddPicker);
    case PopupShortcut::saveToFile:
        return when(free, Action::Kind::saveToFile);
    case PopupShortcut::share:
        return when(free, Action::Kind::share);
    case PopupShortcut::newCollection:
        return when(onList, Action::Kind::newCollection);
    case PopupShortcut::showRowActions:
        return when(listSelection, Action::Kind::showRowActions);
    case PopupShortcut::dismissPopup:
        // Needs no condition. The resolver tests the dismiss chord before it gets here, and there
        // an open lightbox is closed first.
        return Action::Kind::dismiss;
    case PopupShortcut::findNext:
        // Steps forward; the resolver gives the shifted chord the same condition with -1.
        return when(canStepFind(state), Action::findStep(1));
    case PopupShortcut::findInDetail:
        // Find does not open while the lightbox is up.
        return when(isDetailPage(state) && state.activeFindable && !state.lightboxOpen, Action::Kind::openFind);
    case PopupShortcut::previousCollection:
        return when(onList, Action::cycleCollection(-1));
    case PopupShortcut::nextCollection:
        return when(onList, Action::cycleCollection(1));
    case PopupShortcut::scopePreviousApp:
        return when(onList, Action::Kind::toggleAppScope);
    case PopupShortcut::moveSelectionUp:
    case PopupShortcut::moveSelectionDown:
    case PopupShortcut::moveSelectionLeft:
    case PopupShortcut::moveSelectionRight:
        // The bare dereference requires moveShortcutArrow to return an arrow for each of these
        // four shortcuts. The result is then whatever that arrow key does in this state.
        return popupNavKeyAction(KeyChord::Key::named(*moveShortcutArrow(shortcut)), state);
    case PopupShortcut::keepOnTop:
        return Action::Kind::toggleKeepOnTop;
    case PopupShortcut::selectAll:
        return when(listSelection, Action::Kind::markAll);
    }
    // The switch has no default, so compilers can warn when a new shortcut has no case; a value
    // without one gives no action.
    return std::nullopt;
}

} // namespace tovanel
