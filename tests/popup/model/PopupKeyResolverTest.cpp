/*
 * Fixes which action a chord leads to for a given popup state and set of bindings. An empty result
 * means that the popup does nothing with the key, while AK::consume is a result of its own that
 * swallows it. The tables run through expectResolutions, and their groups follow the precedence of
 * the rules: quit and composition, then overlays and menus, then bound shortcuts, then fixed
 * modifier chords. The Escape ladder works differently, applying each returned action to the state
 * before the next press.
 */
#include "popup/model/keys/PopupKeyResolver.h"

#include "KeyTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

namespace {

struct ResolveCase {
    const char* what;
    PopupKeyState state;
    KeyChord chord;
    // Written {} for an empty optional, meaning no action. It is not interchangeable with
    // AK::consume, which has a value: in an open menu tab gives consume, ⌥tab gives {}.
    Resolution expected;
};

// Without a second argument the bindings are default-constructed, that is, the built-in ones.
// EXPECT_EQ does not return on a mismatch, so the remaining rows still run and one run lists each
// broken rule.
void expectResolutions(std::initializer_list<ResolveCase> cases, const PopupBindings& bindings = {})
{
    for (const ResolveCase& c : cases)
        EXPECT_EQ(resolvePopupKeyAction(c.chord, c.state, bindings), c.expected)
            << c.what << " (" << testing::PrintToString(c.chord) << ")";
}

ClipboardFilter kind(ClipboardContentType type)
{
    return ClipboardFilter::ofKind(type);
}

} // namespace

// The decisions run from quit through composition and the rewrite of ⌃P and ⌃N to dismissing and
// keep on top, ahead of the overlays. For ⌃⌥P the rewrite turns ⌃P into up and leaves ⌥ in place,
// so the result is that of ⌥↑, moveSelectionBy(-5). ⌃⇧N likewise becomes ⇧↓ and gives
// extendMarks(1), or movePinned(1) when both canReorderPins and selectionIsPinned are set.
TEST(ResolvePopupKeyAction, QuitCompositionRewriteDismissAndKeepOnTopComeFirst)
{
    // A row is selected so that down would otherwise give selectNext; an empty result is then owed
    // to the composition alone.
    const S composing = selected({&S::isComposing});
    // ⌘W shows the order within dismissing: with both the lightbox and the cheat sheet open it
    // gives closeLightbox, with the cheat sheet alone it gives dismiss. ⇧⌘Q is not the quit chord,
    // so an open cheat sheet closes on it like on a letter.
    expectResolutions({
        {"⌘Q while composing", composing, ch("q", Cmd), AK::dismiss},
        {"⌘Q with the cheat sheet open", list({&S::cheatSheetOpen}), ch("q", Cmd), AK::dismiss},
        {"⌘Q in an editor", list({&S::isEditing}), ch("q", Cmd), AK::dismiss},
        {"⇧⌘Q is no quit chord", list({&S::cheatSheetOpen}), ch("Q", Cmd | Shift), AK::closeCheatSheet},
        {"⇧⌘Q on the list", selected(), ch("Q", Cmd | Shift), {}},
        {"⌘A while composing", composing, ch("a", Cmd), {}},
        {"down while composing", composing, down(), {}},
        {"escape while composing", composing, esc(), {}},
        {"return while composing", composing, ret(), {}},
        {"⌘W while composing", composing, ch("w", Cmd), {}},
        {"⌃P is up", selected(), ch("p", Ctrl), AK::selectPrevious},
        {"⌃⌥P is ⌥ with up", selected(), ch("p", Ctrl | Opt), A::moveSelectionBy(-5)},
        {"⌃⇧N extends the marks", selected(), ch("N", Ctrl | Shift), A::extendMarks(1)},
        {"⌃⇧N moves a pinned row on the unnarrowed list", selected({&S::canReorderPins, &S::selectionIsPinned}),
            ch("N", Ctrl | Shift), A::movePinned(1)},
        {"⌃N in an inline note commits and moves", list({&S::editingNote}), ch("n", Ctrl), AK::commitNoteMoveDown},
        {"⌘W dismisses", list(), ch("w", Cmd), AK::dismiss},
        {"⌘W closes the lightbox first", detail({&S::lightboxOpen, &S::cheatSheetOpen}), ch("w", Cmd),
            AK::closeLightbox},
        {"⌘W with the cheat sheet open", list({&S::cheatSheetOpen}), ch("w", Cmd), AK::dismiss},
        {"⌘W in an editor", list({&S::isEditing}), ch("w", Cmd), AK::dismiss},
        {"⌘W in the add picker", selected({&S::addPickerOpen}), ch("w", Cmd), AK::dismiss},
        {"⌃⌘K in the add picker", selected({&S::addPickerOpen}), ch("k", Cmd | Ctrl), AK::toggleKeepOnTop},
        {"⌃⌘K with the cheat sheet open", detail({&S::cheatSheetOpen}), ch("k", Cmd | Ctrl), AK::toggleKeepOnTop},
    });
}

// Each overlay keeps its own set of keys, and their order shows where two are open. With isEditing
// and editingNote both set, up gives {}, the editor's answer, and not commitNoteMoveUp. Testing
// the note first would commit a note while an editor is in use.
TEST(ResolvePopupKeyAction, OverlaysTakeTheirKeys)
{
    // A row is selected, so ⌘C would copy if the sheet let it through. In the rows below, ⌘? with
    // or without ⇧ cycles the sheet and the other chords close it.
    const S sheet = selected({&S::cheatSheetOpen});
    const S editor = list({&S::isEditing});
    const S note = selected({&S::editingNote});
    // The picker has a text field of its own, so typed characters, ⇧escape and ⌥↑ give {} and can
    // reach it. Tab is consumed with and without ⇧, which keeps the keyboard in the picker. ⌘C
    // gives {} too, so the row selected behind it is not copied.
    const S picker = selected({&S::addPickerOpen});
    expectResolutions({
        {"the cheat sheet closes on escape", sheet, esc(), AK::closeCheatSheet},
        {"and on a letter", sheet, ch("a"), AK::closeCheatSheet},
        {"and on ⌘C", sheet, ch("c", Cmd), AK::closeCheatSheet},
        {"and on down", detail({&S::cheatSheetOpen}), down(), AK::closeCheatSheet},
        {"⌘? cycles it", sheet, ch("?", Cmd), AK::cycleCheatSheet},
        {"⇧⌘? cycles it", sheet, ch("?", Cmd | Shift), AK::cycleCheatSheet},

        {"escape closes an editor", editor, esc(), AK::closeEditor},
        {"⇧escape goes to the editor", editor, esc(Shift), {}},
        {"down goes to the editor", editor, down(), {}},
        {"⌘C goes to the editor", editor, ch("c", Cmd), {}},
        {"an editor comes before an inline note", with(editor, {&S::editingNote}, {}), up(), {}},

        {"up commits the note and moves up", note, up(), AK::commitNoteMoveUp},
        {"down commits the note and moves down", note, down(), AK::commitNoteMoveDown},
        {"escape commits the note", note, esc(), AK::commitNote},
        {"tab commits the note", note, tab(), AK::commitNote},
        {"⇧tab commits the note", note, tab(Shift), AK::commitNote},
        {"⌥tab goes to the note", note, tab(Opt), {}},
        {"⇧up goes to the note", note, up(Shift), {}},
        {"return goes to the note", note, ret(), {}},
        {"a letter goes to the note", note, ch("a"), {}},
        {"⌘C goes to the note", note, ch("c", Cmd), {}},

        {"escape closes the picker", picker, esc(), AK::closeAddPicker},
        {"⇧escape goes to the picker's field", picker, esc(Shift), {}},
        {"up steps the picker", picker, up(), A::stepAddPickerHighlight(-1)},
        {"down steps the picker", picker, down(), A::stepAddPickerHighlight(1)},
        {"return commits the picker", picker, ret(), AK::commitAddPicker},
        {"tab stays in the picker", picker, tab(), AK::consume},
        {"⇧tab stays in the picker", picker, tab(Shift), AK::consume},
        {"typed characters reach the picker's field", picker, ch("a"), {}},
        {"shortcuts are inert in the picker", picker, ch("c", Cmd), {}},
        {"⌘? waits for the picker to close", picker, ch("?", Cmd), {}},
        {"⌥↑ goes to the picker's field", picker, up(Opt), {}},
    });
}

// An open menu changes what a chord means. ⌘1 gives activateUnpinnedAt(1) on the list but
// pickMenuEntry(1) here, down gives moveMenuHighlight(1) in place of selectNext, and ⌘C, which
// copies on the list, gives {}. ⌘W is decided earlier and still dismisses.
TEST(ResolvePopupKeyAction, OpenFilterMenuKeepsOnlyItsOwnAndReservedChords)
{
    const S menu = selected({&S::menuOpen});
    const S detailMenu = detail({&S::menuOpen});
    // Digits count from 1 and are read by their numeric value, so ٣ gives pickMenuEntry(3). Zero
    // is no entry: ⌘0 gives the filter ClipboardFilter::all(). Steps are signed, -1 for up and
    // left, 1 for down and right, so ⌃P, rewritten to up, gives moveMenuHighlight(-1).
    expectResolutions({
        {"escape closes it", menu, esc(), AK::closeMenu},
        {"⇧escape", menu, esc(Shift), {}},
        {"⌘O toggles the collections menu", menu, ch("o", Cmd), AK::toggleCollectionsMenu},
        {"⌘O on a detail page too", detailMenu, ch("o", Cmd), AK::toggleCollectionsMenu},
        {"⇧⌘N makes a collection", menu, ch("N", Cmd | Shift), AK::newCollection},
        {"⌘1 picks the first entry", menu, ch("1", Cmd), A::pickMenuEntry(1)},
        {"⌘9 picks the ninth", menu, ch("9", Cmd), A::pickMenuEntry(9)},
        {"an Arabic-Indic ⌘٣ picks the third", menu, ch("٣", Cmd), A::pickMenuEntry(3)},
        {"⌃1 does not pick", menu, ch("1", Ctrl), {}},
        {"⌘0 is the all-kinds filter", menu, ch("0", Cmd), A::setTypeFilter(ClipboardFilter::all())},
        {"⌘I filters images", menu, ch("i", Cmd), A::setTypeFilter(kind(ClipboardContentType::Image))},
        {"⌘F filters files", menu, ch("f", Cmd), A::setTypeFilter(kind(ClipboardContentType::File))},
        {"filters do not act on a detail page", detailMenu, ch("i", Cmd), {}},
        {"⌘B scopes to the app", menu, ch("b", Cmd), AK::toggleAppScope},
        {"⌘B on a detail page", detailMenu, ch("b", Cmd), {}},
        {"⇧⌘B edits the app's context", menu, ch("B", Cmd | Shift), AK::editAppContext},
        {"⇧⌘B on a detail page", detailMenu, ch("B", Cmd | Shift), {}},
        {"⌥← steps the menu's collection back", menu, left(Opt), A::cycleMenuCollection(-1)},
        {"⌥→ steps it on", menu, right(Opt), A::cycleMenuCollection(1)},
        {"up moves the highlight", menu, up(), A::moveMenuHighlight(-1)},
        {"down moves the highlight", menu, down(), A::moveMenuHighlight(1)},
        {"⌃P is up", menu, ch("p", Ctrl), A::moveMenuHighlight(-1)},
        {"return chooses", menu, ret(), AK::chooseMenuEntry},
        {"tab is swallowed", menu, tab(), AK::consume},
        {"⇧tab is swallowed", menu, tab(Shift), AK::consume},
        {"⌥tab", menu, tab(Opt), {}},
        {"a letter", menu, ch("a"), {}},
        {"⌘C is inert", menu, ch("c", Cmd), {}},
        {"⌘? waits for the menu", menu, ch("?", Cmd), {}},
        {"⇧↑", menu, up(Shift), {}},
        {"⌘W still dismisses", menu, ch("w", Cmd), AK::dismiss},
    });
}

// ⌘? is accepted with and without ⇧, because typing ? takes ⇧ on many keyboard layouts; ⌥ makes it
// another chord, which gives {}.
TEST(ResolvePopupKeyAction, CheatSheetChordAndBuiltInShiftedChords)
{
    // ⇧⌘G needs all of this: activeFindable on a page without a query gives {}, and so does a
    // query on the list. Together they give findStep(-1).
    const S findable = detail({&S::activeFindable}, typed);
    expectResolutions({
        {"⌘? opens the cheat sheet", list(), ch("?", Cmd), AK::openCheatSheet},
        {"⇧⌘? too", detail(), ch("?", Cmd | Shift), AK::openCheatSheet},
        {"⌥⌘? does not", list(), ch("?", Cmd | Opt), {}},
        {"⌘, opens the settings", list(), ch(",", Cmd), AK::openSettings},
        {"⌘, on a page too", detail(), ch(",", Cmd), AK::openSettings},
        {"⌘, in a page's editor stays there", detail({&S::isEditing}), ch(",", Cmd), {}},
        {"⌥⌘, does not", list(), ch(",", Cmd | Opt), {}},
        {"⇧⌘C copies as plain text", selected(), ch("C", Cmd | Shift), AK::copyPlainText},
        {"⇧⌘C on a page", detail(), ch("C", Cmd | Shift), AK::copyPlainText},
        {"⇧⌘C with nothing active", list(), ch("C", Cmd | Shift), {}},
        {"⇧⌘C in a page's editor", detail({&S::detailTextFocused}), ch("C", Cmd | Shift), {}},
        {"⇧⌘G finds the previous match", findable, ch("G", Cmd | Shift), A::findStep(-1)},
        {"⇧⌘G without a query", detail({&S::activeFindable}), ch("G", Cmd | Shift), {}},
        {"⇧⌘G on the list", selected({}, typed), ch("G", Cmd | Shift), {}},
        {"⇧⌘B edits the app's context", list(), ch("B", Cmd | Shift), AK::editAppContext},
        {"⇧⌘B on a page", detail(), ch("B", Cmd | Shift), {}},
    });
}

// The bound chord alone does not decide the action; the state picks one of several, or none. ⌘C
// gives copyImage instead of copy when activeIsImage is set, and ⌘E gives editSelectedContent for
// an editable row but editContentInDetail on a page.
TEST(ResolvePopupKeyAction, BoundShortcutsWithTheBuiltInChords)
{
    const S row = selected();
    // On this page ⌘G gives findStep(1). On the list the same chord gives toggleGridView if
    // gridEligible is set and {} otherwise, so two shortcuts can share it.
    const S findable = detail({&S::activeFindable}, typed);
    // ⌘F is split by page and not by item: on the list it filters files even with activeFindable
    // set, on a page it gives openFind. ⌘Z on a page gives consume even with hasUndo set, so a
    // deletion is not undone from there. ⌘T on a page gives {}, unlike ⌘Z.
    expectResolutions({
        {"⌘C copies", row, ch("c", Cmd), AK::copy},
        {"⌘C copies an image as an image", selected({&S::activeIsImage}), ch("c", Cmd), AK::copyImage},
        {"⌘C on a page", detail(), ch("c", Cmd), AK::copy},
        {"⌘Z undoes a deletion", list({&S::hasUndo}), ch("z", Cmd), AK::undoDelete},
        {"⌘Z on a page is swallowed", detail({&S::hasUndo}), ch("z", Cmd), AK::consume},
        {"⌘Z without an undo", list(), ch("z", Cmd), {}},
        {"⌘P pins", row, ch("p", Cmd), AK::togglePin},
        {"⌘N adds a note", row, ch("n", Cmd), AK::addNote},
        {"⌘E edits the selected row", selected({&S::selectedEditableViaCommandE}), ch("e", Cmd),
            AK::editSelectedContent},
        {"⌘E edits in place on a page", detail({&S::activeEditable}), ch("e", Cmd), AK::editContentInDetail},
        {"⌘O opens the collections menu", list(), ch("o", Cmd), AK::toggleCollectionsMenu},
        {"⌘L searches the web", row, ch("l", Cmd), AK::webSearch},
        {"⌘0 shows every kind", list(), ch("0", Cmd), A::setTypeFilter(ClipboardFilter::all())},
        {"⌘T filters text", list(), ch("t", Cmd), A::setTypeFilter(kind(ClipboardContentType::Text))},
        {"⌘U filters links", list(), ch("u", Cmd), A::setTypeFilter(kind(ClipboardContentType::Link))},
        {"⌘R filters colours", list(), ch("r", Cmd), A::setTypeFilter(kind(ClipboardContentType::Color))},
        {"⌘K filters code", list(), ch("k", Cmd), A::setTypeFilter(kind(ClipboardContentType::Code))},
        {"⌘T on a page", detail(), ch("t", Cmd), {}},
        {"⌘G toggles the grid", list({&S::gridEligible}), ch("g", Cmd), AK::toggleGridView},
        {"⌘G where the grid is not offered", list(), ch("g", Cmd), {}},
        {"⌘G finds the next match on a page", findable, ch("g", Cmd), A::findStep(1)},
        {"⌘F filters files on the list", list({&S::activeFindable}), ch("f", Cmd),
            A::setTypeFilter(kind(ClipboardContentType::File))},
        {"⌘F opens find on a page", detail({&S::activeFindable}), ch("f", Cmd), AK::openFind},
        {"⌘D opens the details", row, ch("d", Cmd), AK::openDetail},
        {"⌘X deletes", row, ch("x", Cmd), AK::deleteItem},
        {"⌥⌘A opens the add picker", row, ch("a", Cmd | Opt), AK::openAddPicker},
        {"⌘S saves", row, ch("s", Cmd), AK::saveToFile},
        {"⇧⌘S shares", row, ch("S", Cmd | Shift), AK::share},
        {"⇧⌘N makes a collection", list(), ch("N", Cmd | Shift), AK::newCollection},
        {"⌘B scopes to the app", list(), ch("b", Cmd), AK::toggleAppScope},
        {"⇧⌘A marks everything", row, ch("A", Cmd | Shift), AK::markAll},
        {"⌘A is not select all", row, ch("a", Cmd), {}},
        {"⌥← steps to the previous collection", list(), left(Opt), A::cycleCollection(-1)},
        {"⌥→ steps to the next", list(), right(Opt), A::cycleCollection(1)},
        {"⌥← on a page", detail(), left(Opt), {}},
        {"⌘↩ shows the row's actions", row, ret(Cmd), AK::showRowActions},
        {"⌘↩ on a page", detail(), ret(Cmd), {}},
    });
}

// In rows ⌥ with up or down moves five, ⇧ one and ⌘ ten; in the grid ⌘ goes to the first or last
// tile. Up is negative, so ⌥↑ gives moveSelectionBy(-5). On a page the same keys scroll: ⌥↓ gives
// scrollDetailPages(1) and ⇧↓ scrollDetailLines(1).
TEST(ResolvePopupKeyAction, FixedModifierChords)
{
    const S row = selected();
    const S grid = selected({&S::isGrid});
    // Moving a pin takes both flags. With canReorderPins alone the row is not pinned, with
    // selectionIsPinned alone the list is narrowed, and ⇧⌘↑ gives {} in either case.
    const S pinned = selected({&S::canReorderPins, &S::selectionIsPinned});
    // No text is focused here, so characters without a meaning are swallowed: ⌘V, ⌥K and ⌃⌘space
    // give consume. Not every chord is: ⌘J, ⌘⎋ and ⌃⇧↑ give {}. Setting detailTextFocused or
    // detailFindFocused turns chords such as ⌘↓ or ⌥↑ off, so that the text gets them.
    const S page = detail();
    // For ⌃↩ an image alone is not enough. On the list a row must be selected, so list with
    // activeIsImage gives {}; on a page no selection is needed, but focused text takes the key.
    const S image = selected({&S::activeIsImage});
    // ⇧↩ has two meanings, and open find comes first. With find open and detailFindQueryIsEmpty
    // cleared it gives findStep(-1); with find open and an empty query it gives {} and does not
    // fall back to pastePlainText. ⌘1 and ⌃1 also differ: the first gives activateUnpinnedAt(1),
    // the second activateRowAt(1).
    expectResolutions({
        {"⌘⌥N adds a note", row, ch("n", Cmd | Opt), AK::addNote},
        {"⌘⌥N, capital", page, ch("N", Cmd | Opt), AK::addNote},
        {"⌘⌥N with nothing active", list(), ch("n", Cmd | Opt), {}},
        {"⌘⌥N in a page's editor", detail({&S::detailTextFocused}), ch("n", Cmd | Opt), {}},
        {"⌘⌥X", page, ch("x", Cmd | Opt), {}},

        {"⌘↑ jumps ten up", row, up(Cmd), AK::jumpUpTen},
        {"⌘↓ jumps ten down", row, down(Cmd), AK::jumpDownTen},
        {"⌘↑ in the grid", grid, up(Cmd), AK::selectFirstTile},
        {"⌘↓ in the grid", grid, down(Cmd), AK::selectLastTile},
        {"⌘↑ on a page", page, up(Cmd), A::scrollDetailToEdge(true)},
        {"⌘↓ on a page", page, down(Cmd), A::scrollDetailToEdge(false)},
        {"⌘↑ in the find field", detail({&S::detailFindFocused}), up(Cmd), {}},
        {"⌘↓ in an editor", detail({&S::detailTextFocused}), down(Cmd), {}},
        {"⌘↓ in the lightbox", detail({&S::lightboxOpen}), down(Cmd), {}},
        {"⌘← in the grid", grid, left(Cmd), A::gridRowEdge(true)},
        {"⌘→ in the grid", grid, right(Cmd), A::gridRowEdge(false)},
        {"⌘← in rows", row, left(Cmd), {}},
        {"⌘→ in the grid without a selection", list({&S::isGrid}), right(Cmd), {}},
        {"⌘1 pastes the first unpinned row", row, ch("1", Cmd), A::activateUnpinnedAt(1)},
        {"⌘9", list(), ch("9", Cmd), A::activateUnpinnedAt(9)},
        {"⌘ with a Devanagari seven", list(), ch("७", Cmd), A::activateUnpinnedAt(7)},
        {"⌘1 on a page", page, ch("1", Cmd), {}},
        {"⌘V on a page is swallowed", page, ch("v", Cmd), AK::consume},
        {"⌘⌫ on a page is swallowed", page, del(Cmd), AK::consume},
        {"⌘J on a page", page, ch("j", Cmd), {}},
        {"⌘⎋ on a page", page, esc(Cmd), {}},
        {"⌘V on the list", row, ch("v", Cmd), {}},

        {"⇧⌘↑ moves a pin to the top", pinned, up(Cmd | Shift), A::movePinnedToEdge(true)},
        {"⇧⌘↓ moves it to the bottom", pinned, down(Cmd | Shift), A::movePinnedToEdge(false)},
        {"⇧⌘↑ on an unpinned row", selected({&S::canReorderPins}), up(Cmd | Shift), {}},
        {"⇧⌘↑ on a narrowed list", selected({&S::selectionIsPinned}), up(Cmd | Shift), {}},
        {"⇧⌘V on a page", page, ch("V", Cmd | Shift), AK::consume},

        {"⌃↩ pastes an image for a terminal", image, ret(Ctrl), AK::pasteImageForTerminal},
        {"⌃↩ with a text row", row, ret(Ctrl), {}},
        {"⌃↩ with no row selected", list({&S::activeIsImage}), ret(Ctrl), {}},
        {"⌃↩ on an image's page", detail({&S::activeIsImage}), ret(Ctrl), AK::pasteImageForTerminal},
        {"⌃↩ in an image page's editor", detail({&S::activeIsImage, &S::detailTextFocused}), ret(Ctrl), {}},
        {"⌃1 pastes the first pinned row", row, ch("1", Ctrl), A::activateRowAt(1)},
        {"⌃0", row, ch("0", Ctrl), {}},
        {"⌃1 on a page", page, ch("1", Ctrl), {}},
        {"⌃K on a page", page, ch("k", Ctrl), AK::consume},
        {"⌃⎋ on a page", page, esc(Ctrl), {}},

        {"⌥⇧↑ moves a pin five up", pinned, up(Opt | Shift), A::movePinned(-5)},
        {"⌥⇧↓ moves a pin five down", pinned, down(Opt | Shift), A::movePinned(5)},
        {"⌥⇧↑ in rows", row, up(Opt | Shift), A::moveSelectionBy(-5)},
        {"⌥⇧↓ in the grid", grid, down(Opt | Shift), A::moveGridRows(5)},
        {"⌥⇧↑ on a page", page, up(Opt | Shift), {}},
        {"⌥⇧K on a page", page, ch("K", Opt | Shift), AK::consume},

        {"⌥↩ pastes verbatim", row, ret(Opt), AK::pasteVerbatim},
        {"⌥↩ without a selection", list(), ret(Opt), {}},
        {"⌥↩ on a page", page, ret(Opt), AK::pasteVerbatim},
        {"⌥↩ in a page's editor", detail({&S::detailTextFocused}), ret(Opt), {}},
        {"⌥↑ in rows", row, up(Opt), A::moveSelectionBy(-5)},
        {"⌥↓ in the grid", grid, down(Opt), A::moveGridRows(5)},
        {"⌥↑ on a page", page, up(Opt), A::scrollDetailPages(-1)},
        {"⌥↓ on a page", page, down(Opt), A::scrollDetailPages(1)},
        {"⌥↑ in the find field", detail({&S::detailFindOpen, &S::detailFindFocused}), up(Opt), {}},
        {"⌥↓ in the lightbox", detail({&S::lightboxOpen}), down(Opt), {}},
        {"⌥K on a page", page, ch("k", Opt), AK::consume},
        {"⌥⌫ on a page", page, del(Opt), AK::consume},
        {"⌥K on the list", row, ch("k", Opt), {}},

        {"⇧↩ pastes plain text", row, ret(Shift), AK::pastePlainText},
        {"⇧↩ without a selection", list(), ret(Shift), {}},
        {"⇧↩ in a page's editor", detail({&S::detailTextFocused}), ret(Shift), {}},
        {"⇧↩ finds the previous match", detail({&S::activeFindable, &S::detailFindOpen}, {&S::detailFindQueryIsEmpty}),
            ret(Shift), A::findStep(-1)},
        {"⇧↩ with find open and no query", detail({&S::activeFindable, &S::detailFindOpen}), ret(Shift), {}},
        {"⇧↑ extends the marks", row, up(Shift), A::extendMarks(-1)},
        {"⇧↓ moves a pin", pinned, down(Shift), A::movePinned(1)},
        {"⇧↑ in the grid acts as up", grid, up(Shift), A::moveGridRows(-1)},
        {"⇧↓ on a page scrolls", page, down(Shift), A::scrollDetailLines(1)},
        {"⇧↓ extends a read-only selection", detail({&S::previewSelectionActive}), down(Shift), {}},
        {"⇧tab acts as tab", row, tab(Shift), AK::consume},
        {"⇧⎋ acts as escape", list({&S::hasMarks}), esc(Shift), AK::clearMarks},
        {"⇧→ acts as right", row, right(Shift), AK::openDetail},
        {"⇧A types", row, ch("A", Shift), {}},
        {"⇧A on a page is swallowed", page, ch("A", Shift), AK::consume},

        {"⌃⌥K on a page", page, ch("k", Ctrl | Opt), AK::consume},
        {"⌃⌘V on a page", page, ch("v", Cmd | Ctrl), AK::consume},
        {"⌃⌘J on a page", page, ch("j", Cmd | Ctrl), {}},
        {"⌃⌘space on a page", page, space(Cmd | Ctrl), AK::consume},
        {"⌃⇧↑ on a page", page, up(Ctrl | Shift), {}},
        {"⌃⌥K on the list", row, ch("k", Ctrl | Opt), {}},

        {"down moves the selection", row, down(), AK::selectNext},
        {"a letter types into the search", row, ch("a"), {}},
        {"tab is swallowed on the list", row, tab(), AK::consume},
    });
}

// The examples the key rules give, each in its own words.
TEST(ResolvePopupKeyAction, WorkedExamples)
{
    const S findable = detail({&S::activeFindable}, typed);
    // Several keys appear in two places to mark where their meaning turns. Tab gives consume on
    // the list and toggleDetailColumn on a page; space gives {} on the list, so that it can be
    // typed, and openLightbox on a zoomable image's page. Plain Delete gives {} with and without a
    // search text.
    expectResolutions({
        {"⌘Z with an undoable deletion", list({&S::hasUndo}), ch("z", Cmd), AK::undoDelete},
        {"⌘Z on a page with no text focused", detail(), ch("z", Cmd), AK::consume},
        {"escape on a page with the lightbox open", detail({&S::lightboxOpen}), esc(), AK::closeLightbox},
        {"right on the list with a selection", selected(), right(), AK::openDetail},
        {"left on a page", detail(), left(), AK::backToList},
        {"space on the list", selected(), space(), {}},
        {"space on a zoomable image's page", detail({&S::activeIsImage, &S::activeImageZoomable}), space(),
            AK::openLightbox},
        {"tab on the list", selected(), tab(), AK::consume},
        {"tab on a page with no text focused", detail(), tab(), AK::toggleDetailColumn},
        {"⌘1 on the list", selected(), ch("1", Cmd), A::activateUnpinnedAt(1)},
        {"⌘1 in an open menu", selected({&S::menuOpen}), ch("1", Cmd), A::pickMenuEntry(1)},
        {"⌘0", list(), ch("0", Cmd), A::setTypeFilter(ClipboardFilter::all())},
        {"⌃↩ with an image selected", selected({&S::activeIsImage}), ret(Ctrl), AK::pasteImageForTerminal},
        {"⌃↩ with a text item", selected(), ret(Ctrl), {}},
        {"⌥↑ in a page's find field", detail({&S::detailFindOpen, &S::detailFindFocused}), up(Opt), {}},
        {"⌘G on the list toggles the grid", list({&S::gridEligible}), ch("g", Cmd), AK::toggleGridView},
        {"⌘G on a page goes to the next match", findable, ch("g", Cmd), A::findStep(1)},
        {"⇧⌘G to the previous", findable, ch("G", Cmd | Shift), A::findStep(-1)},
        {"⇧⌘C copies as plain text", selected(), ch("C", Cmd | Shift), AK::copyPlainText},
        {"the add picker lets ⌘-chords of shortcuts do nothing", selected({&S::addPickerOpen}), ch("p", Cmd), {}},
        {"a plain Delete on the list edits the search", selected({}, typed), del(), {}},
        {"Delete on the list with the built-in bindings", selected(), del(), {}},
    });
}

// The list of a several-file item's files, while it has the keyboard, takes the keys that move through it (they reach
// the list itself); every other key is the page's, as wherever the keyboard is on the page.
TEST(ResolvePopupKeyAction, TheListOfFilesTakesItsMovesAndLeavesThePageItsKeys)
{
    // Both flags matter. With activeIsFile alone down gives scrollDetailLines(1); once
    // detailFileListFocused is set it gives {}, so that the list of files can move its own choice.
    const S files = detail({&S::activeIsFile, &S::detailFileListFocused});
    // This is a string of one U+0000 character, not an empty one. It must be told apart from
    // printable characters, which the page swallows: k gives consume, while this gives {} and
    // reaches the list.
    const KeyChord home {KeyChord::Key::ofCharacter(QString(QChar(0))), {}}; // Home, End: no character
    // Modifiers decide who moves: ⌥↓ is left to the list of files, but ⌘↓ still belongs to the
    // page and gives scrollDetailToEdge(false), where false stands for the end.
    expectResolutions({
        {"↑ chooses the file above", files, up(), {}},
        {"↓ the file below", files, down(), {}},
        {"⌥↓ (Page Down) pages the list", files, down(Opt), {}},
        {"Home and End", files, home, {}},
        {"→ does nothing", files, right(), AK::consume},
        {"a letter is swallowed as on the page", files, ch("k"), AK::consume},
        {"space previews the chosen file", files, space(), AK::quickLookFile},
        {"tab goes on to the next part", files, tab(), AK::toggleDetailColumn},
        {"← goes back to the list", files, left(), AK::backToList},
        {"escape too", files, esc(), AK::backToList},
        {"⌘↓ scrolls the page to its end", files, down(Cmd), A::scrollDetailToEdge(false)},
        {"return pastes the item", files, ret(), AK::paste},
        {"↓ scrolls a page whose list is without the keyboard", detail({&S::activeIsFile}), down(),
            A::scrollDetailLines(1)},
    });
}

// Performing the Escape ladder: each press undoes one layer of narrowing, then the popup closes.
TEST(ResolvePopupKeyAction, EscapeLadderOnTheList)
{
    // Starts with marks, search text, a type filter, a collection and a scope together, so that
    // the order of the steps is tested and not just each step alone.
    S state = list({&S::hasMarks, &S::typeFilterActive, &S::collectionActive, &S::contextActive}, typed);
    const Resolution expected[] = {AK::clearMarks, AK::clearQuery, A::setTypeFilter(ClipboardFilter::all()),
        AK::clearCollection, AK::clearScope, AK::dismiss};
    for (const Resolution& step : expected) {
        const Resolution action = resolvePopupKeyAction(esc(), state, {});
        // Has to stop the test on a mismatch: the next press depends on this one's effect, and the
        // switch below reads through action, which would be empty if nothing was resolved.
        ASSERT_EQ(action, step);
        // Plays the popup's part by making the change the action calls for. Without it the second
        // press would meet the same state and give clearMarks again.
        switch (action->kind()) {
        case AK::clearMarks:
            state.hasMarks = false;
            break;
        case AK::clearQuery:
            // This flag is inverted: true is the cleared state.
            state.queryIsEmpty = true;
            break;
        // Matches by kind alone; the filter that the action carries was already compared above.
        case AK::setTypeFilter:
            state.typeFilterActive = false;
            break;
        case AK::clearCollection:
            state.collectionActive = false;
            break;
        case AK::clearScope:
            state.contextActive = false;
            break;
        // The final dismiss lands here; it is the last expected step, so no flag needs clearing
        // for another press.
        default:
            break;
        }
    }
}

// Keeps swallowing a key apart from ignoring it. If consume came back as an empty result, tab on
// the list would count as unhandled.
TEST(ResolvePopupKeyAction, ConsumeIsAnAction)
{
    const Resolution action = resolvePopupKeyAction(tab(), list(), {});
    ASSERT_TRUE(action.has_value()) << "the key press counts as handled";
    EXPECT_EQ(*action, AK::consume);
}
