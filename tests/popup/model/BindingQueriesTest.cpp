/*
 * Checks the questions asked about a pressed chord in the light of the current bindings: whether
 * it moves the selection like an arrow, whether it is the shifted form of a shortcut, whether the
 * menu reserves it, and whether a shortcut on it acts in a given state. The pressed chord is a
 * KeyChord, the stored one a PopupChord, and the bindings are an argument of nearly all these
 * calls. Each test builds its own bindings, so none depends on another.
 */
#include "KeyTestSupport.h"
#include "popup/model/keys/ChordPredicates.h"
#include "popup/model/keys/MoveChordRewrite.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

namespace {

using PS = PopupShortcut;

// Only this shortcut's chord changes and the others keep their built-in ones, so the result may
// hold two shortcuts on one chord, such as togglePin on ⌃P beside moveSelectionUp.
PopupBindings rebound(PS shortcut, PopupChord chord)
{
    PopupBindings bindings;
    bindings.setOverride(chord, shortcut);
    return bindings;
}

} // namespace

TEST(RewriteMoveChord, MoveChordsBecomeArrowsWithTheirExtraModifiers)
{
    const PopupBindings builtIn;
    // A stored chord's flags run command, option, control, shift, so {"p", false, false, true,
    // false} is ⌃P. The move chord's own modifiers are taken off the pressed ones and the rest go
    // to the arrow: ⌃⌘P less ⌃ leaves ⌘ with up. With togglePin on ⌃P, ⌃P itself stays as pressed,
    // but ⇧⌃P is no exact match and still becomes ⇧ with up. A chord that is not rewritten comes
    // back unchanged.
    const struct {
        const char* what;
        PopupBindings bindings;
        KeyChord chord;
        KeyChord expected;
    } cases[] = {
        {"⌃P is up", builtIn, ch("p", Ctrl), up()},
        {"⌃N is down", builtIn, ch("n", Ctrl), down()},
        {"a capital letter still moves", builtIn, ch("N", Ctrl | Shift), down(Shift)},
        {"⌃⌘P is ⌘ with up", builtIn, ch("p", Ctrl | Cmd), up(Cmd)},
        {"⌃⌥P is ⌥ with up", builtIn, ch("p", Ctrl | Opt), up(Opt)},
        {"plain p types", builtIn, ch("p"), ch("p")},
        {"⌘P is togglePin's", builtIn, ch("p", Cmd), ch("p", Cmd)},
        {"named keys stay", builtIn, up(Ctrl), up(Ctrl)},
        {"an exact binding of another shortcut wins", rebound(PS::togglePin, {"p", false, false, true, false}),
            ch("p", Ctrl), ch("p", Ctrl)},
        {"but only an exact one", rebound(PS::togglePin, {"p", false, false, true, false}), ch("p", Ctrl | Shift),
            up(Shift)},
        {"a rebound move shortcut moves with its chord",
            rebound(PS::moveSelectionLeft, {"h", false, false, true, false}), ch("h", Ctrl), left()},
        {"a move shortcut without modifiers is never a rewrite",
            rebound(PS::moveSelectionUp, {"k", false, false, false, false}), ch("k"), ch("k")},
        {"nor one on a stored named key",
            rebound(PS::moveSelectionRight, {QString(QChar(PopupChord::kReturnKey)), false, false, true, false}),
            ch("\r", Ctrl), ch("\r", Ctrl)},
        {"an unbound move shortcut is skipped",
            [] {
                PopupBindings b;
                // Without this binding nothing claims ⌃P, so the chord has to come back as it went
                // in.
                b.unbind(PS::moveSelectionUp);
                return b;
            }(),
            ch("p", Ctrl), ch("p", Ctrl)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rewriteMoveChord(c.chord, c.bindings), c.expected) << c.what;
}

TEST(RewriteMoveChord, TheTableWalksInOrderAndTheFirstHitWins)
{
    // Both up and down on ⌃J: up comes first in the table.
    PopupBindings bindings;
    bindings.setOverride(PopupChord {"j", false, false, true, false}, PS::moveSelectionUp);
    // The second override does not push out the first. Nor does another move shortcut on the same
    // chord count as the exact binding that would stop the rewrite.
    bindings.setOverride(PopupChord {"j", false, false, true, false}, PS::moveSelectionDown);
    EXPECT_EQ(rewriteMoveChord(ch("j", Ctrl), bindings), up());
    EXPECT_EQ(moveShortcutArrow(PS::moveSelectionRight), KeyChord::Key::Kind::Right);
    // A shortcut that is not a move has no arrow, so callers must check before they use the
    // result.
    EXPECT_EQ(moveShortcutArrow(PS::copySelected), std::nullopt);
}

TEST(ChordPredicates, CheatSheetChordIgnoresShiftOnly)
{
    EXPECT_TRUE(isCheatSheetChord(ch("?", Cmd)));
    // Many layouts need ⇧ to type a question mark, so it may be held or not; ⌘ is required and
    // further modifiers spoil the match.
    EXPECT_TRUE(isCheatSheetChord(ch("?", Cmd | Shift)));
    EXPECT_FALSE(isCheatSheetChord(ch("?", Cmd | Opt)));
    EXPECT_FALSE(isCheatSheetChord(ch("?", Cmd | Ctrl)));
    EXPECT_FALSE(isCheatSheetChord(ch("?", Shift)));
    EXPECT_FALSE(isCheatSheetChord(ch("/", Cmd)));
}

TEST(ChordPredicates, ShiftedChordsFollowTheBindings)
{
    const PopupBindings builtIn;
    // The shortcut's bound chord plus ⇧ is what must be pressed: copySelected on ⌘C gives ⇧⌘C. The
    // case of the letter does not matter, as "C" and "g" both match.
    EXPECT_TRUE(matchesShiftedChord(ch("C", Cmd | Shift), PS::copySelected, builtIn));
    EXPECT_FALSE(matchesShiftedChord(ch("c", Cmd), PS::copySelected, builtIn));
    EXPECT_TRUE(matchesShiftedChord(ch("g", Cmd | Shift), PS::findNext, builtIn));
    EXPECT_TRUE(matchesShiftedChord(ch("b", Cmd | Shift), PS::scopePreviousApp, builtIn));

    // The flags make this ⌥Y, so the shifted form moves to ⇧⌥Y and the old ⇧⌘C no longer counts.
    const PopupBindings moved = rebound(PS::copySelected, {"y", false, true, false, false});
    EXPECT_TRUE(matchesShiftedChord(ch("Y", Opt | Shift), PS::copySelected, moved));
    EXPECT_FALSE(matchesShiftedChord(ch("C", Cmd | Shift), PS::copySelected, moved));

    PopupBindings unbound;
    unbound.unbind(PS::copySelected);
    EXPECT_FALSE(matchesShiftedChord(ch("C", Cmd | Shift), PS::copySelected, unbound));
}

TEST(ChordPredicates, MenuReservedChords)
{
    const PopupBindings builtIn;
    // The chord is looked up in the bindings, and one reserved shortcut on it is enough. ⌘F is
    // reserved through filterFile even though findInDetail shares it.
    const struct {
        KeyChord chord;
        bool reserved;
    } cases[] = {
        {ch("0", Cmd), true}, // filterAll
        {ch("i", Cmd), true}, // filterImage
        {ch("f", Cmd), true}, // filterFile, beside findInDetail
        {ch("w", Cmd), true}, // dismissPopup
        {ch("k", Cmd | Ctrl), true}, // keepOnTop
        {ch("o", Cmd), true}, // collectionsMenu
        {ch("n", Cmd | Shift), true}, // newCollection
        {ch("b", Cmd), true}, // scopePreviousApp
        {left(Opt), true}, // previousCollection
        {right(Opt), true}, // nextCollection
        {ch("c", Cmd), false},
        {ch("g", Cmd), false},
        {ch("b", Cmd | Shift), false}, // the shifted scope chord is no binding
        {ch("p", Ctrl), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chordIsMenuReserved(c.chord, builtIn), c.reserved) << testing::PrintToString(c.chord);
}

TEST(ChordPredicates, ChordActsInStateWhenAnyMatchingShortcutActs)
{
    const PopupBindings builtIn;
    // ⌘G belongs to two shortcuts and the state decides: toggleGridView needs a list that can be a
    // grid, findNext a detail page with findable content. If neither acts, the answer is false
    // although the chord is bound.
    EXPECT_TRUE(chordActsInState(ch("g", Cmd), list({&S::gridEligible}), builtIn)); // toggleGridView
    EXPECT_FALSE(chordActsInState(ch("g", Cmd), list(), builtIn));
    EXPECT_TRUE(chordActsInState(ch("g", Cmd), detail({&S::activeFindable}, typed), builtIn)); // findNext
    EXPECT_FALSE(chordActsInState(ch("C", Cmd | Shift), selected(), builtIn)); // no binding on ⇧⌘C
    EXPECT_TRUE(
        chordActsInState(ch("C", Cmd | Shift), selected(), rebound(PS::share, {"c", true, false, false, true})));
}
