#pragma once

#include "core/keys/PopupKeyState.h"

namespace tovanel {

// Readings of the key-state snapshot that several key rules share.

inline bool isDetailPage(const PopupKeyState& state)
{
    return !state.isList;
}

// An item is active and no multi-line editor or find field owns the keyboard: the item commands may act.
inline bool isFree(const PopupKeyState& state)
{
    return state.hasActiveEntry && !state.detailTextFocused && !state.detailFindFocused;
}

// The find query is the find bar's query while it is open, else the search text.
inline bool findQueryIsEmpty(const PopupKeyState& state)
{
    return state.detailFindOpen ? state.detailFindQueryIsEmpty : state.queryIsEmpty;
}

// Stepping through find matches on a detail page: findable content, a query, and no editor owning the keyboard.
inline bool canStepFind(const PopupKeyState& state)
{
    return isDetailPage(state) && state.activeFindable && !findQueryIsEmpty(state) && !state.detailTextFocused;
}

// A paste variant has something to act on (the selected row on the list, the page's item on a detail page) and no
// editor on the detail page owns Return.
inline bool canPasteVariant(const PopupKeyState& state)
{
    const bool targetExists = state.isList ? state.hasSelection : state.hasActiveEntry;
    return targetExists && !(isDetailPage(state) && state.detailTextFocused);
}

// Keyboard moves of pinned items need a selected pinned row on the unnarrowed list.
inline bool canMoveSelectedPin(const PopupKeyState& state)
{
    return state.isList && state.canReorderPins && state.hasSelection && state.selectionIsPinned;
}

} // namespace tovanel
