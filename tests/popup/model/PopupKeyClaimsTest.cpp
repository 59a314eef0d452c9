/*
 * Pins down two yes-or-no answers about key presses: whether the popup takes a chord in a given
 * state, and whether a chord belongs to its vocabulary at all, for which no state is passed. Both
 * tests run tables of chords and expected answers against default-constructed bindings. Being
 * handled is not the same as resolving to an action: ⌘P on a selected row is false here though the
 * resolver tests expect togglePin, and ⇧down in an inline note is true though ⇧up there resolves
 * to nothing. A change to one set of rules therefore needs a look at the other.
 */
#include "popup/model/keys/PopupKeyClaims.h"

#include "KeyTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

namespace {

// One row of the table: the snapshot and chord go in, handled is the answer expected. Rows fill
// the fields by position, so the order here must match theirs.
struct HandledCase {
    const char* what;
    PopupKeyState state;
    KeyChord chord;
    // False means that the key goes on to whatever else would take it, such as a text field or the
    // view's own handler.
    bool handled;
};

} // namespace

// The groups run roughly in order of precedence, and many rows come in pairs that show the
// deciding condition. ⌘W is false while composing but true in an editor, so composition is decided
// before dismissing. ⌃P in an inline note is true because it has become up by the time the note's
// rule sees it.
TEST(PopupKeyIsHandled, EachRuleWithTheBuiltInBindings)
{
    const PopupBindings builtIn;
    const S composing = selected({&S::isComposing});
    const S note = selected({&S::editingNote});
    // A different flag from the inline note's, with different results: plain down is left to an
    // editor, while ⇧down is taken from a note.
    const S editor = list({&S::isEditing});
    const S menu = selected({&S::menuOpen});
    const S row = selected();
    // The same row with text in the search. It separates the chords that also edit text: ⌘X is
    // handled for row but not for rowTyped, where the field gets it.
    const S rowTyped = selected({}, typed);
    const S page = detail();
    // The page with its text focused, where typing must get through: a letter is handled on page
    // but not here, yet ⌘J is handled on both.
    const S pageEditor = detail({&S::detailTextFocused});
    // ⌘C shows how finely the state decides. With a row and an empty search it is handled, and
    // still is with search text of which none is selected. With searchTextSelected set it is not,
    // so the field can copy its own text, and with search text but no row it is not either.
    const HandledCase cases[] = {
        // Quit and composition.
        {"⌘Q while composing", composing, ch("q", Cmd), true},
        {"⌘A while composing", composing, ch("a", Cmd), false},
        {"down while composing", composing, down(), false},
        {"⌘W while composing", composing, ch("w", Cmd), false},
        // Dismiss and keep on top, after the move rewrite.
        {"⌘W in an editor", editor, ch("w", Cmd), true},
        {"⌃⌘K in an inline note", note, ch("k", Cmd | Ctrl), true},
        {"⌃P in an inline note is up", note, ch("p", Ctrl), true},
        // The cheat sheet takes everything.
        {"a letter with the cheat sheet open", list({&S::cheatSheetOpen}), ch("a"), true},
        // Editors: Escape only, with any modifiers.
        {"escape in an editor", editor, esc(), true},
        {"⇧escape in an editor", editor, esc(Shift), true},
        {"down in an editor", editor, down(), false},
        {"⌘C in an editor", editor, ch("c", Cmd), false},
        // Inline notes.
        {"⌥up in a note", note, up(Opt), true},
        {"⇧down in a note", note, down(Shift), true},
        {"⌘escape in a note", note, esc(Cmd), true},
        {"left in a note", note, left(), false},
        {"return in a note", note, ret(), false},
        {"delete in a note", note, del(), false},
        {"tab in a note", note, tab(), true},
        {"⇧tab in a note", note, tab(Shift), true},
        {"⌥tab in a note", note, tab(Opt), false},
        {"a letter in a note", note, ch("a"), false},
        {"⌘C in a note", note, ch("c", Cmd), false},
        // Filter menus.
        {"⇧⌘N in a menu", menu, ch("N", Cmd | Shift), true},
        {"⌘T in a menu", menu, ch("t", Cmd), true},
        {"⌘T on the list without a menu", row, ch("t", Cmd), false},
        {"⌘I in a menu on a page", detail({&S::menuOpen}), ch("i", Cmd), true}, // every ⌘ chord on a page
        {"a letter in a menu", menu, ch("a"), false},
        {"tab in a menu", detail({&S::menuOpen}), tab(), true},
        // Named keys, on either page, with any modifiers.
        {"down on the list", row, down(), true},
        {"left in rows", row, left(), true},
        {"right on a page", page, right(), true},
        {"⌘escape on the list", row, esc(Cmd), true},
        {"delete with a search text", rowTyped, del(), true},
        {"⌥↑ in a page's find field", detail({&S::detailFindOpen, &S::detailFindFocused}), up(Opt), true},
        {"⌃P on the list is up", row, ch("p", Ctrl), true},
        // Tab.
        {"tab on the list", row, tab(), true},
        {"⇧tab in the add picker on a page", detail({&S::addPickerOpen}), tab(Shift), true},
        {"tab on a page", page, tab(), true},
        {"tab in a page's editor", pageEditor, tab(), false},
        {"tab in the find field over an editor", detail({&S::detailTextFocused, &S::detailFindFocused}), tab(), true},
        // Built-in shifted chords where they act.
        {"⇧⌘C with a search text", rowTyped, ch("C", Cmd | Shift), true},
        {"⇧⌘C with nothing selected", list(), ch("C", Cmd | Shift), false},
        {"⇧⌘B on the list", list({}, typed), ch("B", Cmd | Shift), true},
        // The list page.
        {"⌘Z with an undo", list({&S::hasUndo}, typed), ch("z", Cmd), true},
        {"⌘Z without an undo", row, ch("z", Cmd), false},
        {"⌘N with an active item", row, ch("n", Cmd), true},
        {"⌘N with nothing active", list(), ch("n", Cmd), false},
        {"⌘C with an empty search", row, ch("c", Cmd), true},
        {"⌘C with a search text, none of it selected", rowTyped, ch("c", Cmd), true},
        {"⌘C with search text selected", selected({&S::searchTextSelected}, typed), ch("c", Cmd), false},
        {"⌘C with a search text and no row", list({}, typed), ch("c", Cmd), false},
        {"⌘X with an empty search", row, ch("x", Cmd), true},
        {"⌘X with a search text", rowTyped, ch("x", Cmd), false},
        {"⌘E on an editable row", selected({&S::selectedEditableViaCommandE}, typed), ch("e", Cmd), true},
        {"⌘E on a row that is not", rowTyped, ch("e", Cmd), false},
        {"⌘F filters files", rowTyped, ch("f", Cmd), true},
        {"⌘G where the grid is offered", list({&S::gridEligible}, typed), ch("g", Cmd), true},
        {"⌘G where it is not", row, ch("g", Cmd), false},
        {"⇧⌘A with a search text", rowTyped, ch("A", Cmd | Shift), true},
        {"⇧⌘A with nothing selected", list(), ch("A", Cmd | Shift), false},
        {"⌘A selects the search text", rowTyped, ch("a", Cmd), false},
        {"⌘A with an empty search", row, ch("a", Cmd), false},
        {"⌘? opens the cheat sheet", rowTyped, ch("?", Cmd), true},
        {"⌘P is left to the view's handler", row, ch("p", Cmd), false},
        {"⌘L is left to the view's handler", row, ch("l", Cmd), false},
        {"⌘O is left to the view's handler", row, ch("o", Cmd), false},
        {"⌘J", row, ch("j", Cmd), false},
        {"⌘1 is left to the view's handler", row, ch("1", Cmd), false},
        {"a plain letter types", row, ch("a"), false},
        {"a shifted letter types", row, ch("A", Shift), false},
        {"space types", row, space(), false},
        {"⌥A without a binding", row, ch("a", Opt), false},
        // A detail page.
        {"⌘J on a page", page, ch("j", Cmd), true},
        {"⌘J in a page's editor", pageEditor, ch("j", Cmd), true},
        {"⌃K on a page is swallowed", page, ch("k", Ctrl), true},
        {"⌃K in a page's editor", pageEditor, ch("k", Ctrl), false},
        {"a letter on a page", page, ch("k"), true},
        {"a letter in a page's editor", pageEditor, ch("k"), false},
        {"space on a page", page, space(), true},
        {"⌥K in a page's editor", pageEditor, ch("k", Opt), false},
    };
    for (const HandledCase& c : cases)
        EXPECT_EQ(popupKeyIsHandled(c.chord, c.state, builtIn), c.handled)
            << c.what << " (" << testing::PrintToString(c.chord) << ")";
}

// No snapshot goes in, so the answer is whether the chord can mean something to the popup in some
// state. ⇧⌘G is claimed although it does nothing on the list, while ⌘J is not claimed although a
// page handles it.
TEST(PopupClaimsKeyEquivalent, ThePopupsOwnVocabulary)
{
    const PopupBindings builtIn;
    // Digits depend on the modifiers: ⌘5 and ⌃5 are claimed, ⌥⌘5 and ⇧⌘5 are not. ⌃0 is refused,
    // and ⌘0 is claimed through the filterAll binding, not as a row number. The Arabic-Indic ٣
    // counts as a digit like 3.
    const struct {
        KeyChord chord;
        bool claimed;
    } cases[] = {
        {ch("q", Cmd), true},
        {ch("Q", Cmd | Shift), false},
        {ch("c", Cmd), true}, // a bound chord
        {ch("p", Ctrl), true}, // moveSelectionUp's own chord
        {ch("P", Ctrl | Shift), true}, // rewritten to ⇧ with up
        {ch("p", Ctrl | Opt), true},
        {ch("C", Cmd | Shift), true}, // shifted copySelected
        {ch("G", Cmd | Shift), true},
        {ch("B", Cmd | Shift), true},
        {down(), true},
        {esc(Opt), true},
        {del(Cmd | Ctrl | Opt | Shift), true},
        {ch("?", Cmd), true},
        {ch("?", Cmd | Shift), true},
        {ch("?", Cmd | Opt), true},
        {ch("?", Ctrl), false},
        {ch("5", Cmd), true},
        {ch("5", Ctrl), true},
        {ch("5", Cmd | Opt), false},
        {ch("5", Cmd | Shift), false},
        {ch("٣", Cmd), true},
        {ch("0", Ctrl), false},
        {ch("0", Cmd), true}, // filterAll
        {ch("n", Cmd | Opt), true},
        {ch("N", Cmd | Opt), true},
        {ch("m", Cmd | Opt), false},
        {tab(), true},
        {tab(Shift), true},
        {tab(Opt), false},
        {tab(Cmd), false},
        {ch("j", Cmd), false},
        {ch("a"), false},
        {ch("a", Cmd), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(popupClaimsKeyEquivalent(c.chord, builtIn), c.claimed) << testing::PrintToString(c.chord);
}
