#pragma once

#include <QList>

namespace tovanel {

// What the popup looks like at the moment of a key press: 33 yes/no facts, rebuilt for every key press and compared as
// a whole. Key resolution is a pure function of the chord, this snapshot and the bindings, so views can also ask
// "would this chord do anything here?" by handing in made-up snapshots.
struct PopupKeyState {
    bool isList = false; // the list page, not an item's detail page
    bool queryIsEmpty = false; // the search text is empty
    bool searchTextSelected = false; // part of the search text is selected in the field
    bool isEditing = false; // the collection or context editor is open
    bool editingNote = false; // a note is being edited inline in a list row
    bool cheatSheetOpen = false;
    bool hasSelection = false; // a row is selected
    bool hasActiveEntry = false; // the detail page's item, or the selected row's item on the list
    bool activeIsImage = false;
    bool activeEditable = false; // text, link, code, colour; images with recognised text; never files
    bool selectedEditableViaCommandE = false; // the selected row's item is editable by the same rule
    bool selectionIsPinned = false;
    bool canReorderPins = false; // unnarrowed list: no search text, all kinds, no collection, no source scope
    bool menuOpen = false; // a filter dropdown (collections or types) is open
    bool addPickerOpen = false; // the add-to-collection picker is open
    bool hasUndo = false; // the toast offers an undo the history can still perform
    bool hasMarks = false; // at least one item is marked
    bool isGrid = false; // the grid of tiles is shown on the list page
    bool gridEligible = false; // the grid may be offered
    bool detailTextFocused = false; // a multi-line text editor owns the keyboard
    bool typeFilterActive = false;
    bool collectionActive = false;
    bool contextActive = false; // an application or saved context scopes the list
    bool activeFindable = false; // the find bar can search the active item
    bool isComposing = false; // an input method is composing text
    bool previewSelectionActive = false; // a non-editable text selection on the detail page
    bool lightboxOpen = false;
    bool activeImageZoomable = false; // an image with a stored file, so the lightbox can open it
    bool activeIsFile = false;
    bool detailFindOpen = false;
    bool detailFindFocused = false;
    bool detailFindQueryIsEmpty = false; // the find query is empty, or the find bar is closed
    bool detailFileListFocused = false; // the list of a several-file item's files has the keyboard

    bool operator==(const PopupKeyState&) const = default;

    // Two snapshots of a detail page, the first with an empty search text and the second with one; a chord counts as
    // live when it acts in either.
    static QList<PopupKeyState> detailProbes(bool activeIsImage, bool activeEditable, bool activeFindable);

    // Two snapshots of the list page (or of a detail page when `isList` is false) with a selected, editable, findable
    // item and an undo on offer; again with and without search text.
    static QList<PopupKeyState> representativeProbes(bool isList);
};

} // namespace tovanel
