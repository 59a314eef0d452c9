/*
 * Draws chords, popup snapshots and bindings at random and checks rules that must hold for
 * whatever comes up. A Generator seeded in each test supplies the rounds; where a rule concerns
 * certain flags, the test forces them before it compares popupKeyIsHandled and
 * resolvePopupKeyAction with what the rule demands. The first mismatch ends the test and prints
 * the chord with the flags that were set. Draws share one random sequence, so adding, removing or
 * reordering them changes the inputs of later rounds.
 */
#include "KeyTestSupport.h"
#include "popup/model/keys/PopupKeyClaims.h"
#include "popup/model/keys/PopupKeyResolver.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

using namespace tovanel;
using namespace keytest;

// Properties over generated chords, snapshots and bindings. The generator has a fixed seed, so a failure repeats.

namespace {

constexpr int kRounds = 20000;

// Letters of both cases, digits of several scripts, punctuation, space, Tab, the characters a layout gives under
// modifiers (U+0000) and the characters stored for named keys.
const std::array<const char*, 24> kCharacters {"a", "A", "c", "g", "n", "N", "p", "q", "Q", "z", "0", "1", "9", "٣",
    "?", "/", " ", "\t", "é", "ß", "\r", "\x7f", "\xef\x9c\x82", ""};

// The order matters twice: state() draws the flags in it, and describe() prints positions counted
// from 1, so 5 in a failure message is cheatSheetOpen. The size is written out, and too short a
// list would leave null member pointers at its end.
constexpr std::array<bool PopupKeyState::*, 32> kFlags {&S::isList, &S::queryIsEmpty, &S::isEditing, &S::editingNote,
    &S::cheatSheetOpen, &S::hasSelection, &S::hasActiveEntry, &S::activeIsImage, &S::activeEditable,
    &S::selectedEditableViaCommandE, &S::selectionIsPinned, &S::canReorderPins, &S::menuOpen, &S::addPickerOpen,
    &S::hasUndo, &S::hasMarks, &S::isGrid, &S::gridEligible, &S::detailTextFocused, &S::typeFilterActive,
    &S::collectionActive, &S::contextActive, &S::activeFindable, &S::isComposing, &S::previewSelectionActive,
    &S::lightboxOpen, &S::activeImageZoomable, &S::activeIsFile, &S::detailFindOpen, &S::detailFindFocused,
    &S::detailFindQueryIsEmpty, &S::detailFileListFocused};

class Generator {
public:
    explicit Generator(unsigned seed)
        : m_random(seed)
    { }

    // Gives 0 to bound - 1, as both ends of the distribution are inclusive; bound must be at least
    // 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    bool coin() { return below(2) == 1; }

    // An explicit 0 means no modifiers, whereas leaving the argument out means a random mask. A
    // named key takes Kind 1 to 7, so 0 is left out.
    KeyChord chord(std::optional<int> modifiers = std::nullopt)
    {
        // The argument of value_or is evaluated first, so a mask is drawn even when the caller
        // supplies one.
        const int mods = modifiers.value_or(below(16));
        // One chord in three is a named key.
        if (below(3) == 0)
            return key(static_cast<KeyChord::Key::Kind>(1 + below(7)), mods);
        return ch(kCharacters.at(below(static_cast<int>(kCharacters.size()))), mods);
    }

    PopupKeyState state()
    {
        PopupKeyState state;
        for (bool PopupKeyState::*flag : kFlags)
            state.*flag = below(4) == 0; // mostly quiet snapshots, so the later rules are reached too
        // Replaces the one-in-four draw from the loop with an even one, so that list and page come
        // up about equally often.
        state.isList = coin();
        state.queryIsEmpty = coin();
        return state;
    }

    // The built-in bindings with a few shortcuts moved to generated chords or unbound.
    PopupBindings bindings()
    {
        PopupBindings bindings;
        // Zero to three changes, so about one round in four keeps the built-in bindings.
        const int changes = below(4);
        for (int i = 0; i < changes; ++i) {
            const PopupShortcut shortcut = allPopupShortcuts().at(below(allPopupShortcuts().size()));
            if (coin()) {
                bindings.unbind(shortcut);
                continue;
            }
            const char* key = kCharacters.at(below(static_cast<int>(kCharacters.size())));
            bindings.setOverride(
                PopupChord {QString::fromUtf8(key).toLower(), coin(), coin(), coin(), coin()}, shortcut);
        }
        return bindings;
    }

private:
    std::mt19937 m_random;
};

std::string describe(const KeyChord& chord, const PopupKeyState& state)
{
    std::string text = testing::PrintToString(chord) + " in {";
    for (size_t i = 0; i < kFlags.size(); ++i)
        text += state.*kFlags.at(i) ? std::to_string(i + 1) + " " : "";
    return text + "}";
}

// Compares with a fixed chord and ignores the bindings, because ⌘Q must quit however the shortcuts
// were moved.
bool isExactQuitChord(const KeyChord& chord)
{
    return chord == ch("q", Cmd);
}

} // namespace

TEST(PopupKeyProperties, ResolutionIsDeterministic)
{
    Generator generate(18001);
    for (int round = 0; round < kRounds; ++round) {
        const KeyChord chord = generate.chord();
        const PopupKeyState state = generate.state();
        const PopupBindings bindings = generate.bindings();
        const Resolution first = resolvePopupKeyAction(chord, state, bindings);
        // Another chord resolved in between must not change the answer.
        resolvePopupKeyAction(generate.chord(), generate.state(), generate.bindings());
        // A copy of the bindings must give the same answer: the result may depend on their content
        // but not on which object holds them.
        ASSERT_EQ(resolvePopupKeyAction(chord, state, PopupBindings(bindings)), first) << describe(chord, state);
        ASSERT_EQ(popupKeyIsHandled(chord, state, bindings), popupKeyIsHandled(chord, state, bindings))
            << describe(chord, state);
    }
}

TEST(PopupKeyProperties, WhileComposingOnlyQuitActs)
{
    Generator generate(18002);
    for (int round = 0; round < kRounds; ++round) {
        // Every fourth chord is ⌘ with a character, so ⌘Q and its near misses (⌘⇧Q, ⌘Q capital) come up often.
        const KeyChord chord = round % 4 == 0 ? generate.chord(Cmd) : generate.chord();
        PopupKeyState state = generate.state();
        state.isComposing = true;
        const PopupBindings bindings = generate.bindings();
        const bool quit = isExactQuitChord(chord);
        const Resolution action = resolvePopupKeyAction(chord, state, bindings);
        ASSERT_EQ(action.has_value(), quit) << describe(chord, state);
        if (quit) {
            ASSERT_EQ(*action, AK::dismiss);
        }
        ASSERT_EQ(popupKeyIsHandled(chord, state, bindings), quit) << describe(chord, state);
    }
}

TEST(PopupKeyProperties, AnOpenCheatSheetTakesEveryChord)
{
    Generator generate(18003);
    for (int round = 0; round < kRounds; ++round) {
        const KeyChord chord = generate.chord();
        PopupKeyState state = generate.state();
        // Set after the draw, which may have left it off. Composition has to be off as well,
        // because it is decided earlier and would let chords other than ⌘Q through.
        state.cheatSheetOpen = true;
        state.isComposing = false;
        const PopupBindings bindings = generate.bindings();
        ASSERT_TRUE(resolvePopupKeyAction(chord, state, bindings).has_value()) << describe(chord, state);
        ASSERT_TRUE(popupKeyIsHandled(chord, state, bindings)) << describe(chord, state);
    }
}

TEST(PopupKeyProperties, PlainCharactersTypeIntoTheSearchOnTheList)
{
    Generator generate(18004);
    // Fixed, since a generated override could bind a plain letter and make it act.
    const PopupBindings builtIn;
    for (int round = 0; round < kRounds; ++round) {
        // Plain or shifted; named keys are not characters.
        const KeyChord chord = generate.chord(generate.coin() ? 0 : Shift);
        // Tab is stored as a character but is swallowed on the list, so it is skipped along with
        // the named keys.
        if (!chord.key.isCharacter() || chord.key.character == u"\t")
            continue;
        PopupKeyState state = generate.state();
        state.isList = true;
        // Clears the states in which a character means something else or goes elsewhere. The rest,
        // such as selection, marks and grid, stay random because they must make no difference.
        for (bool PopupKeyState::*open :
            {&S::isComposing, &S::cheatSheetOpen, &S::isEditing, &S::editingNote, &S::menuOpen, &S::addPickerOpen,
                &S::lightboxOpen, &S::detailTextFocused, &S::detailFindOpen, &S::detailFindFocused})
            state.*open = false;
        ASSERT_EQ(resolvePopupKeyAction(chord, state, builtIn), std::nullopt) << describe(chord, state);
        ASSERT_FALSE(popupKeyIsHandled(chord, state, builtIn)) << describe(chord, state);
    }
}
