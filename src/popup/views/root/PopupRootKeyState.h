#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/keys/PopupKeyState.h"
#include "detail/model/DetailFind.h"

namespace tovanel {

class PopupModel;

// What the key state needs from the widgets at the moment of a key press: the filter menu, the focus states and what
// the focused widget and the input method say.
struct KeyStateFocusFacts {
    bool menuOpen = false; // a filter dropdown is open
    bool detailFindFocused = false; // the root view's focus state of the detail find field
    bool showsGrid = false; // the grid setting is on and the model allows the grid
    bool textEditorHasFocus = false; // a multi-line editor (note, content) has the keyboard on the detail page
    bool readOnlyTextHasSelection = false; // a read-only text view with selected text has the keyboard
    bool keyWindowComposing = false; // the focused field holds an input method's preedit text
    bool inputMethodPanelVisible = false; // the input method shows its candidate window
    bool searchTextSelected = false; // the search field shows selected text
    bool fileListHasFocus = false; // the detail page's list of files has the keyboard
};

// The 33 facts the key resolver reads, taken afresh for one key press. Reads only.
PopupKeyState popupRootKeyState(PopupModel& model, const KeyStateFocusFacts& facts);

} // namespace tovanel
