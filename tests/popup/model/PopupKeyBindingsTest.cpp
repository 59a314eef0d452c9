/*
 * Checks that key handling follows the user's bindings. A test builds a PopupBindings, by
 * assigning or unbinding shortcuts on top of the built-in ones, and puts the same chords to four
 * questions: which action a chord resolves to in a popup state, whether the popup claims it as a
 * key equivalent, whether the panel takes it from the focused field, and whether it is live in a
 * set of probe states. The answers have to agree, so a rebound chord must work in all of them and
 * the old one must be free in all.
 */
#include "KeyTestSupport.h"
#include "core/keys/PopupBindings.h"
#include "popup/model/keys/ChordLiveness.h"
#include "popup/model/keys/PopupKeyClaims.h"
#include "popup/model/keys/PopupKeyResolver.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace keytest;

// Resolution, the claim tests and liveness all read the user's bindings: a shortcut's behaviour follows its chord.

namespace {

using PS = PopupShortcut;

// Starts from the built-in bindings and assigns in the order given, so a later entry meets the
// result of the earlier ones. A refused chord fails the test with the shortcut's name, but the
// remaining entries still run.
PopupBindings assigned(std::initializer_list<std::pair<PS, PopupChord>> chords)
{
    PopupBindings bindings;
    for (const auto& [shortcut, chord] : chords)
        EXPECT_TRUE(bindings.assign(chord, shortcut).isAccepted()) << popupShortcutRawValue(shortcut).toStdString();
    return bindings;
}

PopupBindings unbound(PS shortcut)
{
    PopupBindings bindings;
    bindings.unbind(shortcut);
    return bindings;
}

struct ResolveCase {
    const char* what;
    PopupKeyState state;
    KeyChord chord;
    // An empty value says that the chord gives no action in this state. That differs from
    // AK::consume, which is an action and swallows the key.
    Resolution expected;
};

void expectResolutions(const PopupBindings& bindings, std::initializer_list<ResolveCase> cases)
{
    for (const ResolveCase& c : cases)
        EXPECT_EQ(resolvePopupKeyAction(c.chord, c.state, bindings), c.expected)
            << c.what << " (" << testing::PrintToString(c.chord) << ")";
}

// The flags after the key are command, option, control and shift, in that order.
const PopupChord optionY {"y", false, true, false, false};
const PopupChord commandC {"c", true, false, false, false};

} // namespace

TEST(PopupKeyBindings, RebindingMovesAShortcutEverywhere)
{
    const PopupBindings moved = assigned({{PS::copySelected, optionY}});
    const S row = selected();
    // The plain-text copy has no assignment of its own here. Its chord is the copy chord with
    // shift added, so it moves from ⇧⌘C to ⌥⇧Y along with it.
    expectResolutions(moved,
        {
            {"the new chord copies", row, ch("y", Opt), AK::copy},
            {"the old chord is free", row, ch("c", Cmd), {}},
            {"the shifted new chord copies plain text", row, ch("Y", Opt | Shift), AK::copyPlainText},
            {"the shifted old chord does not", row, ch("C", Cmd | Shift), {}},
        });

    // The claim test gets no popup state, so its answer depends on the chord and the bindings
    // alone.
    EXPECT_TRUE(popupClaimsKeyEquivalent(ch("y", Opt), moved));
    EXPECT_FALSE(popupClaimsKeyEquivalent(ch("c", Cmd), moved));
    EXPECT_TRUE(popupClaimsKeyEquivalent(ch("Y", Opt | Shift), moved));
    EXPECT_FALSE(popupClaimsKeyEquivalent(ch("C", Cmd | Shift), moved));

    EXPECT_TRUE(popupKeyIsHandled(ch("y", Opt), row, moved)); // an ⌥ chord on the list is taken when bound
    EXPECT_FALSE(popupKeyIsHandled(ch("c", Cmd), row, moved));
    // Empty braces mean the built-in bindings, where nothing sits on ⌥Y.
    EXPECT_FALSE(popupKeyIsHandled(ch("y", Opt), row, {}));
    // A page's editor keeps its keys, except the shifted copy chord.
    EXPECT_TRUE(popupKeyIsHandled(ch("Y", Opt | Shift), detail({&S::detailTextFocused}), moved));

    const QList<S> probes = S::representativeProbes(true);
    EXPECT_TRUE(chordIsLive(optionY, probes, moved));
    EXPECT_FALSE(chordIsLive(commandC, probes, moved));
    // The control for the line above: the same chord and probes are live with the built-in
    // bindings, so the rebinding is what frees ⌘C.
    EXPECT_TRUE(chordIsLive(commandC, probes, {}));
}

TEST(PopupKeyBindings, UnbindingRemovesAShortcutEverywhere)
{
    const PopupBindings noCopy = unbound(PS::copySelected);
    const S row = selected();
    // Taking away the copy chord takes its shifted form away too, because that form is derived
    // from it.
    expectResolutions(noCopy,
        {
            {"⌘C on the list", row, ch("c", Cmd), {}},
            {"⌘C on a page is no copy either", detail(), ch("c", Cmd), {}},
            {"⇧⌘C has no plain-text copy", row, ch("C", Cmd | Shift), {}},
        });
    EXPECT_FALSE(popupClaimsKeyEquivalent(ch("c", Cmd), noCopy));
    EXPECT_FALSE(popupKeyIsHandled(ch("c", Cmd), row, noCopy));
    EXPECT_FALSE(chordIsLive(commandC, S::representativeProbes(true), noCopy));

    // An unbound move shortcut no longer turns its chord into an arrow.
    const PopupBindings noUp = unbound(PS::moveSelectionUp);
    // The built-in chord for moving up is ⌃P. Once unbound it must give nothing at all, and the
    // three checks below have to agree.
    EXPECT_EQ(resolvePopupKeyAction(ch("p", Ctrl), row, noUp), std::nullopt);
    EXPECT_FALSE(popupClaimsKeyEquivalent(ch("p", Ctrl), noUp));
    EXPECT_FALSE(popupKeyIsHandled(ch("p", Ctrl), row, noUp));
    EXPECT_FALSE(chordIsLive({"p", false, false, true, false}, S::representativeProbes(true), noUp));
}

TEST(PopupKeyBindings, ReboundMoveAndKeepOnTopChords)
{
    const PopupChord controlJ {"j", false, false, true, false};
    const PopupChord optionCommandT {"t", true, true, false, false};
    const PopupBindings bindings = assigned({{PS::moveSelectionDown, controlJ}, {PS::keepOnTop, optionCommandT}});
    const S row = selected();
    // Shift turns a bound move chord into an extension of the marks, by 1 for down. Keep on top is
    // tried with the add picker open, to show that the rebound chord reaches through it as well.
    expectResolutions(bindings,
        {
            {"⌃J moves down", row, ch("j", Ctrl), AK::selectNext},
            {"⌃⇧J extends the marks", row, ch("J", Ctrl | Shift), A::extendMarks(1)},
            {"⌃N is free", row, ch("n", Ctrl), {}},
            {"⌥⌘T keeps on top, even in the picker", selected({&S::addPickerOpen}), ch("t", Cmd | Opt),
                AK::toggleKeepOnTop},
            {"⌃⌘K is free", selected({&S::addPickerOpen}), ch("k", Cmd | Ctrl), {}},
        });
    EXPECT_TRUE(popupClaimsKeyEquivalent(ch("J", Ctrl | Shift), bindings));
    EXPECT_FALSE(popupClaimsKeyEquivalent(ch("n", Ctrl), bindings));
    // Keep on top is taken even while an editor is open, and this too goes with the new chord and
    // leaves ⌃⌘K alone.
    EXPECT_TRUE(popupKeyIsHandled(ch("t", Cmd | Opt), list({&S::isEditing}), bindings));
    EXPECT_FALSE(popupKeyIsHandled(ch("k", Cmd | Ctrl), list({&S::isEditing}), bindings));
    // With no probe states given, a move chord still counts as live, so its liveness comes from
    // the binding alone.
    EXPECT_TRUE(chordIsLive(controlJ, {}, bindings));
    EXPECT_FALSE(chordIsLive({"n", false, false, true, false}, {}, bindings));
}

// The handled test asks the bindings too: which shortcut sits on ⌘E, ⌘A or a ⌃ or ⌥ chord decides whether the panel
// takes it from the focused field.
TEST(PopupKeyBindings, TheHandledTestFollowsTheBindings)
{
    // The order matters for reading this: editContent goes to ⌥⌘E before togglePin gets ⌘E.
    const PopupBindings bindings = assigned({
        {PS::editContent, {"e", true, true, false, false}},
        {PS::togglePin, {"e", true, false, false, false}},
        {PS::selectAll, {"a", true, false, false, false}},
        {PS::addNote, {"j", false, false, true, false}},
        {PS::webSearch, {"k", false, true, false, false}},
    });
    const S rowTyped = selected({}, typed);
    const S pageEditor = detail({&S::detailTextFocused});
    // Each chord is asked twice, with these bindings and with the built-in ones. The last column
    // is false throughout, so any true beside it comes from the rebinding. For ⌘A the state
    // decides as well: the panel takes it while the search is empty and leaves it to the field
    // once text is typed.
    const struct {
        const char* what;
        PopupKeyState state;
        KeyChord chord;
        bool withBindings;
        bool builtIn;
    } cases[] = {
        {"⌘E is taken wherever it acts", rowTyped, ch("e", Cmd), true, false},
        {"⌘A is taken with an empty search", selected(), ch("a", Cmd), true, false},
        {"but left to a search text", rowTyped, ch("a", Cmd), false, false},
        {"a bound ⌃ chord in a page's editor", pageEditor, ch("j", Ctrl), true, false},
        {"a bound ⌥ chord in a page's editor", pageEditor, ch("k", Opt), true, false},
        {"a bound ⌥ chord on the list", rowTyped, ch("k", Opt), true, false},
        {"⌘P moved away", rowTyped, ch("p", Cmd), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(popupKeyIsHandled(c.chord, c.state, bindings), c.withBindings) << c.what;
        EXPECT_EQ(popupKeyIsHandled(c.chord, c.state, {}), c.builtIn) << c.what << ", built-in bindings";
    }
}

TEST(PopupKeyBindings, ShortcutsSharingAChordResolveByState)
{
    const PopupChord commandJ {"j", true, false, false, false};
    // openDetails acts on the list only, findInDetail on a page only: they may share a chord.
    const PopupBindings shared = assigned({{PS::openDetails, commandJ}, {PS::findInDetail, commandJ}});
    const S findable = detail({&S::activeFindable}, typed);
    expectResolutions(shared,
        {
            {"⌘J on the list opens the row", selected(), ch("j", Cmd), AK::openDetail},
            {"⌘J on a page opens find", findable, ch("j", Cmd), AK::openFind},
            {"neither applies", list(), ch("j", Cmd), {}},
        });
    // The built-in bindings share chords in the same way: ⌘G toggles the grid on the list and
    // finds the next match on a page, ⌘F filters files on the list and opens find on a page.
    expectResolutions({},
        {
            {"⌘G on the list", list({&S::gridEligible}), ch("g", Cmd), AK::toggleGridView},
            {"⌘G on a page", findable, ch("g", Cmd), A::findStep(1)},
            {"⌘F on the list", list({&S::activeFindable}), ch("f", Cmd),
                A::setTypeFilter(ClipboardFilter::ofKind(ClipboardContentType::File))},
            {"⌘F on a page", findable, ch("f", Cmd), AK::openFind},
        });
    EXPECT_TRUE(chordIsLive(commandJ, S::representativeProbes(true), shared));
    EXPECT_TRUE(chordIsLive(commandJ, S::detailProbes(false, false, true), shared));
    // The two page probe sets differ in their last argument only. On a page just findInDetail can
    // use ⌘J, so without something to find in the chord is dead there, although the list would
    // still use it.
    EXPECT_FALSE(chordIsLive(commandJ, S::detailProbes(false, false, false), shared));
}

TEST(PopupKeyBindings, ABoundShortcutWinsOverTheBuiltInShiftedChords)
{
    // newCollection acts on the list only: there it takes ⇧⌘C; on a page the plain-text copy still applies.
    const PopupBindings bindings = assigned({{PS::newCollection, {"c", true, false, false, true}}});
    // Here the shifted copy chord is itself bound. The binding wins where its shortcut applies,
    // and elsewhere the chord falls back to the plain-text copy.
    expectResolutions(bindings,
        {
            {"⇧⌘C on the list", selected(), ch("C", Cmd | Shift), AK::newCollection},
            {"⇧⌘C on a page", detail(), ch("C", Cmd | Shift), AK::copyPlainText},
        });

    // In an open menu, a menu-reserved binding on the shifted scope chord keeps that chord for itself.
    const PopupBindings stepping = assigned({{PS::previousCollection, {"b", true, false, false, true}}});
    // The same chord steps back by one in both places, through the menu's collections while a menu
    // is open and through the list's otherwise. On a page it has no use, so nothing is resolved.
    expectResolutions(stepping,
        {
            {"⇧⌘B in a menu", selected({&S::menuOpen}), ch("B", Cmd | Shift), A::cycleMenuCollection(-1)},
            {"⇧⌘B on the list", selected(), ch("B", Cmd | Shift), A::cycleCollection(-1)},
            {"⇧⌘B on a page", detail(), ch("B", Cmd | Shift), {}},
        });
}

TEST(PopupKeyBindings, NamedKeyBindings)
{
    // Keys without a printable character are stored as a string of one special character, so they
    // pass through the same chord type as letters.
    const PopupChord plainDelete {QString(QChar(PopupChord::kDeleteKey)), false, false, false, false};
    const PopupBindings deleting = assigned({{PS::deleteItem, plainDelete}});
    // Plain Delete must stay with a text being edited, so it resolves to nothing while a search
    // text or a page's editor could use it. On a page without an active entry it is swallowed
    // instead of passed on.
    expectResolutions(deleting,
        {
            {"Delete edits a search text", selected({}, typed), del(), {}},
            {"Delete deletes with an empty search", selected(), del(), AK::deleteItem},
            {"Delete on a page", detail(), del(), AK::deleteItem},
            {"Delete in a page's editor", detail({&S::detailTextFocused}), del(), {}},
            {"Delete on a page with nothing active", detail({}, {&S::hasActiveEntry}), del(), AK::consume},
            {"Delete on the list with nothing selected", list(), del(), {}},
        });
    const PopupBindings optionDelete
        = assigned({{PS::deleteItem, {QString(QChar(PopupChord::kDeleteKey)), false, true, false, false}}});
    // With ⌥ the chord no longer competes with the search text, so it deletes even while text is
    // typed. Plain Delete on a page without an active entry is swallowed as before, though the
    // shortcut has moved off it.
    expectResolutions(optionDelete,
        {
            {"⌥⌫ with a search text still deletes", selected({}, typed), del(Opt), AK::deleteItem},
            {"⌥⌫ with nothing selected", list(), del(Opt), {}},
            {"⌥⌫ on a page with nothing active is swallowed", detail({}, {&S::hasActiveEntry}), del(Opt), AK::consume},
            {"plain Delete on a page is the built-in key", detail({}, {&S::hasActiveEntry}), del(), AK::consume},
        });

    const PopupChord commandLeft {QString(QChar(PopupChord::kLeftArrowKey)), true, false, false, false};
    const PopupBindings arrows = assigned({{PS::previousCollection, commandLeft}});
    // In the grid ⌘← keeps its built-in meaning, the edge of the row, and that wins over the
    // binding. In rows the binding applies.
    expectResolutions(arrows,
        {
            {"⌘← steps the collection in rows", selected(), left(Cmd), A::cycleCollection(-1)},
            {"⌘← stays with the grid's row", selected({&S::isGrid}), left(Cmd), A::gridRowEdge(true)},
            {"⌘← on a page", detail(), left(Cmd), {}},
            {"⌥← is free", selected(), left(Opt), {}},
        });

    const PopupChord optionReturn {QString(QChar(PopupChord::kReturnKey)), false, true, false, false};
    const PopupBindings rowActions = assigned({{PS::showRowActions, optionReturn}});
    // On a page the rebound ⌥↩ must not fall back to its built-in paste, so it resolves to nothing
    // there.
    expectResolutions(rowActions,
        {
            {"⌥↩ shows the row's actions", selected(), ret(Opt), AK::showRowActions},
            {"⌥↩ on a page does nothing rather than paste verbatim", detail(), ret(Opt), {}},
            {"⌘↩ is free", selected(), ret(Cmd), {}},
        });
}

// One rule for "a character that stands for a position": the bindings refuse exactly the chords that resolution
// uses for the numbered paste keys, and the claim test keeps them.
TEST(PopupKeyBindings, OneRuleForPositionDigits)
{
    const PopupBindings builtIn;
    // Mixes ASCII digits with digits of other scripts, a full-width and a circled digit, a
    // fraction, a letter and a Roman numeral. The loop does not say which are reserved, it demands
    // that all parts give the same answer for each.
    for (const char* character : {"1", "5", "9", "0", "٣", "७", "５", "①", "½", "a", "Ⅻ"}) {
        const KeyChord command = ch(character, Cmd);
        const KeyChord control = ch(character, Ctrl);
        // Asks the bindings whether ⌘ with this character is refused as a position digit. The
        // shortcut passed along just fills the argument.
        const bool reserved
            = builtIn.validate({QString::fromUtf8(character), true, false, false, false}, PS::addNote).kind
            == PopupBindings::Validation::Kind::reservedDigit;
        const Resolution unpinned = resolvePopupKeyAction(command, list(), builtIn);
        const Resolution pinned = resolvePopupKeyAction(control, list(), builtIn);
        // With ⌘ the digit means an unpinned item and with ⌃ a row. The optional is tested first,
        // because a character without a position may resolve to nothing.
        EXPECT_EQ(reserved, unpinned && unpinned->kind() == AK::activateUnpinnedAt) << character;
        EXPECT_EQ(reserved, pinned && pinned->kind() == AK::activateRowAt) << character;
        EXPECT_EQ(reserved, popupClaimsKeyEquivalent(control, builtIn)) << character;
        if (reserved) {
            // Asserted for reserved characters only, since ⌘ with another character may be claimed
            // through an ordinary binding.
            EXPECT_TRUE(popupClaimsKeyEquivalent(command, builtIn)) << character;
            // An open menu takes the same digit chord for its own entries instead of pasting an
            // item.
            EXPECT_EQ(resolvePopupKeyAction(command, list({&S::menuOpen}), builtIn)->kind(), AK::pickMenuEntry)
                << character;
        }
    }
}
