/*
 * Checks what the popup's fixed keys do for a given page and state, in tables that pair a state
 * and a key with the expected resolution. Keys without modifiers go through popupNavKeyAction, ⇧
 * with an arrow through shiftArrowAction, and stray typing on a detail page through
 * detailConsumeAction. The state is passed in with every call, so the order of the cases does not
 * matter. An empty resolution leaves the key alone, while AK::consume takes it and does nothing
 * more.
 */
#include "popup/model/keys/BuiltInKeyActions.h"

#include "KeyTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

namespace {

struct KeyCase {
    const char* what;
    PopupKeyState state;
    KeyChord chord;
    // Written {} where the key must be left alone, for example so that a text field can have it.
    // That is not the same as AK::consume, which swallows it.
    Resolution expected;
};

} // namespace

TEST(PopupNavKeyAction, KeysWithoutModifiersOnEachPage)
{
    const S rows = selected();
    const S grid = selected({&S::isGrid});
    const S page = detail();
    const S edited = detail({&S::detailTextFocused});
    const S finding = detail({&S::detailFindOpen, &S::detailFindFocused});
    const S lightbox = detail({&S::lightboxOpen, &S::activeImageZoomable});
    // Find is open here but its field has no focus, unlike in the state finding, so Return can
    // step through the matches. The first list of a state helper sets flags and the second clears
    // them.
    const S findOpen = detail({&S::detailFindOpen, &S::activeFindable}, {&S::detailFindQueryIsEmpty});
    // Focus in an editor or in the find field comes before the page's own keys, so that typing
    // there still works. The lightbox comes before the page as well: left closes it and does not
    // yet go back. While find is open, Return steps only with a query, findable content and no
    // editor in focus; otherwise it does nothing rather than paste. Letters, space and delete are
    // left to the search on the list but swallowed on a read-only page.
    const KeyCase cases[] = {
        {"up in rows", rows, up(), AK::selectPrevious},
        {"down in rows", rows, down(), AK::selectNext},
        {"up in the grid", grid, up(), A::moveGridRows(-1)},
        {"down in the grid", grid, down(), A::moveGridRows(1)},
        {"left in rows edits the search", rows, left(), {}},
        {"left in the grid", grid, left(), AK::selectPrevious},
        {"right in the grid", grid, right(), AK::selectNext},
        {"right in rows opens the selection", rows, right(), AK::openDetail},
        {"right in rows without a selection", list(), right(), {}},
        {"return pastes", rows, ret(), AK::paste},
        {"return on the list while find is open", list({&S::detailFindOpen}), ret(), {}},
        {"delete on the list edits the search", rows, del(), {}},
        {"space on the list types", rows, space(), {}},
        {"tab on the list", rows, tab(), AK::consume},
        {"a letter on the list types", rows, ch("a"), {}},

        {"up scrolls the page", page, up(), A::scrollDetailLines(-1)},
        {"down scrolls the page", page, down(), A::scrollDetailLines(1)},
        {"up in an editor", edited, up(), {}},
        {"up in the find field", finding, up(), {}},
        {"up in the lightbox", lightbox, up(), {}},
        {"left goes back", page, left(), AK::backToList},
        {"left closes the lightbox", lightbox, left(), AK::closeLightbox},
        {"left in an editor", edited, left(), {}},
        {"left in the find field", finding, left(), {}},
        {"right on a page", page, right(), {}},
        {"return pastes from a page", page, ret(), AK::paste},
        {"return in an editor", edited, ret(), {}},
        {"return steps to the next match", findOpen, ret(), A::findStep(1)},
        {"return with an empty find query", with(findOpen, {&S::detailFindQueryIsEmpty}, {}), ret(), {}},
        {"return with find open over an editor", with(findOpen, {&S::detailTextFocused}, {}), ret(), {}},
        {"return with find open on unfindable content", with(findOpen, {}, {&S::activeFindable}), ret(), {}},
        {"delete on a page is swallowed", page, del(), AK::consume},
        {"delete in an editor", edited, del(), {}},
        {"delete in the find field", finding, del(), {}},
        {"space closes the lightbox", lightbox, space(), AK::closeLightbox},
        {"space on a zoomable image", detail({&S::activeImageZoomable}), space(), AK::openLightbox},
        {"space on a file", detail({&S::activeIsFile}), space(), AK::quickLookFile},
        {"space on text", page, space(), AK::consume},
        {"space in an editor", edited, space(), {}},
        {"space in the find field", finding, space(), {}},
        {"tab switches the column", page, tab(), AK::toggleDetailColumn},
        {"tab in the find field", finding, tab(), AK::consume},
        {"tab in the lightbox", lightbox, tab(), AK::consume},
        {"tab in an editor", edited, tab(), {}},
        {"a letter on a page is swallowed", page, ch("k"), AK::consume},
        {"a letter in an editor", edited, ch("k"), {}},
        {"a letter in the find field", finding, ch("k"), {}},
    };
    // Only the key is passed, so the function cannot tell ⌘↑ from ↑. A caller has to deal with
    // modifiers before it asks.
    for (const KeyCase& c : cases)
        EXPECT_EQ(popupNavKeyAction(c.chord.key, c.state), c.expected) << c.what;
}

TEST(PopupNavKeyAction, EscapeLadders)
{
    // One Escape undoes one layer. The cases set flags of later rungs too, which is what proves
    // the order: with both a type filter and a collection active, the filter goes first and the
    // collection waits for the next press. On the detail page an open lightbox wins over a focused
    // editor, and that over find. The type filter is not cleared by an action of its own but set
    // back to all().
    const KeyCase cases[] = {
        {"marks first", list({&S::hasMarks, &S::typeFilterActive}, typed), esc(), AK::clearMarks},
        {"then the search text", list({&S::typeFilterActive, &S::collectionActive}, typed), esc(), AK::clearQuery},
        {"then the type filter", list({&S::typeFilterActive, &S::collectionActive}), esc(),
            A::setTypeFilter(ClipboardFilter::all())},
        {"then the collection", list({&S::collectionActive, &S::contextActive}), esc(), AK::clearCollection},
        {"then the scope", list({&S::contextActive}), esc(), AK::clearScope},
        {"then the popup", list(), esc(), AK::dismiss},
        {"lightbox first", detail({&S::lightboxOpen, &S::detailTextFocused, &S::detailFindOpen}), esc(),
            AK::closeLightbox},
        {"then the editor", detail({&S::detailTextFocused, &S::detailFindOpen}), esc(), AK::endTextEditing},
        {"then find", detail({&S::detailFindOpen}), esc(), AK::closeFind},
        {"then the page", detail(), esc(), AK::backToList},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(popupNavKeyAction(c.chord.key, c.state), c.expected) << c.what;
}

TEST(ShiftArrowAction, MarksOrPinsByState)
{
    // Existing marks are extended before anything else is considered. Without marks, a row moves
    // among the pins only if it is pinned and the pins can be reordered; with just one of the two
    // flags set, the key starts marks instead. The grid and the detail page get nothing, even when
    // marks exist.
    const struct {
        const char* what;
        PopupKeyState state;
        Resolution up;
    } cases[] = {
        {"marks extend", selected({&S::hasMarks}), A::extendMarks(-1)},
        {"marks win over a pin", selected({&S::hasMarks, &S::canReorderPins, &S::selectionIsPinned}),
            A::extendMarks(-1)},
        {"a pinned row moves on the unnarrowed list", selected({&S::canReorderPins, &S::selectionIsPinned}),
            A::movePinned(-1)},
        {"an unpinned row starts marks", selected({&S::canReorderPins}), A::extendMarks(-1)},
        {"a pinned row on a narrowed list starts marks", selected({&S::selectionIsPinned}), A::extendMarks(-1)},
        {"nothing without a selection", list(), {}},
        {"nothing in the grid", selected({&S::isGrid}), {}},
        {"nothing in the grid, even with marks", selected({&S::isGrid, &S::hasMarks}), {}},
        {"nothing on a detail page", detail({&S::hasSelection, &S::hasMarks}), {}},
        {"nothing on a detail page with pins", detail({&S::hasSelection, &S::canReorderPins}), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shiftArrowAction(-1, c.state), c.up) << c.what;
        // Down mirrors up.
        const Resolution down = shiftArrowAction(1, c.state);
        // Both must be present or both empty. The comparison below is skipped when either is
        // missing, so a one-sided answer has to be caught here.
        EXPECT_EQ(down.has_value(), c.up.has_value()) << c.what;
        if (down && c.up) {
            // The number is the step, so a −1 upwards must come back as 1 downwards.
            EXPECT_EQ(down->number(), -c.up->number()) << c.what;
        }
    }
}

TEST(DetailConsumeAction, SwallowsStrayTypingOnlyOnAReadOnlyDetailPage)
{
    const S page = detail();
    // Unlike the navigation keys, these are judged with their modifiers. Letters are swallowed
    // alone, with ⌥ or with ⌃, but of those with ⌘ the editing chords V, Z and ⇧X are taken while
    // J passes on. Delete alone or with ⇧ gets no answer here; popupNavKeyAction already swallows
    // the bare key on a page. The last two cases set one focus flag each, and either is enough to
    // leave typing alone.
    const KeyCase cases[] = {
        {"a letter", page, ch("k"), AK::consume},
        {"an option letter", page, ch("k", Opt), AK::consume},
        {"a control letter", page, ch("k", Ctrl), AK::consume},
        {"⌘V pastes into nothing", page, ch("v", Cmd), AK::consume},
        {"⌘Z", page, ch("z", Cmd), AK::consume},
        {"⇧⌘X", page, ch("X", Cmd | Shift), AK::consume},
        {"⌘J is left alone", page, ch("j", Cmd), {}},
        {"⌃⌘space", page, space(Cmd | Ctrl), AK::consume},
        {"⌘space", page, space(Cmd), {}},
        {"delete", page, del(), {}},
        {"⇧delete", page, del(Shift), {}},
        {"⌥delete", page, del(Opt), AK::consume},
        {"⌘delete", page, del(Cmd), AK::consume},
        {"arrows", page, up(Opt), {}},
        {"return", page, ret(Cmd), {}},
        {"escape", page, esc(Ctrl), {}},
        {"on the list", list(), ch("k"), {}},
        {"in an editor", detail({&S::detailTextFocused}), ch("k"), {}},
        {"in the find field", detail({&S::detailFindFocused}), ch("v", Cmd), {}},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(detailConsumeAction(c.chord, c.state), c.expected) << c.what;
}
