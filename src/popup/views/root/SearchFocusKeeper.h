#pragma once

#include <QObject>

namespace tovanel {

class PopupPointerHandler;
class SearchComposition;
struct PopupRootContext;

// Keeps the keyboard in the search field whenever the user expects it there. It gives the field the keyboard or
// takes it away (the root state's `searchFocused` follows); hands it back after a detail page closes, once the
// route's transition has played and only for the newest return (the request lives in the root state, where the key
// routing may take it over first); heals it on the model's request; and lets an editor, the add picker or an inline
// note hold the keyboard while it is open. It also ends inline text editing. Whether each editor was open is its
// own: the field changes hands only when that changes.
class SearchFocusKeeper final : public QObject {
public:
    SearchFocusKeeper(
        const PopupRootContext& context, const SearchComposition& composition, PopupPointerHandler& pointer);

    void setSearchFocused(bool focused);
    // Leaves inline text editing: the detail note loses its focus state, an editable text view its keyboard.
    void endTextEditing();

    // A change of route: back on the list the field gets the keyboard after the delay; a page drops a pending
    // return and ends a composition in the field.
    void routeChanged(bool toList);
    // The back-refocus delay in milliseconds: 300 while the route animates, else 0.
    int backRefocusDelayMs() const;
    // The delayed return of the keyboard; a newer route change than `generation` makes it do nothing.
    void completeBackRefocus(int generation);
    // The model asks for the field's focus again: off now and on at the next turn, on the list only.
    void healSearchFocus();

    void collectionEditorChanged(bool open);
    void contextEditorChanged(bool open);
    void addPickerChanged(bool open);
    // An inline note started (`editing`) or ended; after it ends the arrow comes back over the panel.
    void inlineNoteChanged(bool editing);

private:
    const PopupRootContext& m_context;
    const SearchComposition& m_composition;
    PopupPointerHandler& m_pointer;
    bool m_collectionEditorOpen = false;
    bool m_contextEditorOpen = false;
};

} // namespace tovanel
