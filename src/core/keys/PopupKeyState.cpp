/*
 * Builds made-up snapshots for asking whether a chord would do anything on a page. Each probe sets
 * the facts that matter, leaves the rest at false and returns two copies that differ only in
 * whether the search text is empty.
 */
#include "core/keys/PopupKeyState.h"

namespace tovanel {

namespace {

QList<PopupKeyState> withAndWithoutQuery(PopupKeyState state)
{
    PopupKeyState empty = state;
    empty.queryIsEmpty = true;
    PopupKeyState typed = state;
    typed.queryIsEmpty = false;
    return {empty, typed};
}

} // namespace

QList<PopupKeyState> PopupKeyState::detailProbes(bool activeIsImage, bool activeEditable, bool activeFindable)
{
    PopupKeyState state;
    state.isList = false;
    state.hasActiveEntry = true;
    state.activeIsImage = activeIsImage;
    state.activeEditable = activeEditable;
    state.activeFindable = activeFindable;
    // Needed even though the find bar is closed here, because a closed bar counts as an empty find
    // query.
    state.detailFindQueryIsEmpty = true;
    return withAndWithoutQuery(state);
}

QList<PopupKeyState> PopupKeyState::representativeProbes(bool isList)
{
    PopupKeyState state;
    state.isList = isList;
    state.hasSelection = true;
    state.hasActiveEntry = true;
    state.activeEditable = true;
    state.selectedEditableViaCommandE = true;
    state.canReorderPins = true;
    state.hasUndo = true;
    state.gridEligible = true;
    state.activeFindable = true;
    state.detailFindQueryIsEmpty = true;
    return withAndWithoutQuery(state);
}

} // namespace tovanel
