/*
 * Checks PopupBindings, which layers the user's overrides on the built-in popup chords. validate()
 * judges a chord without storing it, assign() stores only an accepted one, and unbind() takes a
 * chord away. Lookups, the collection step hint and the JSON form are then read from the same set
 * of overrides. Several tests build on earlier steps, because a chord given up by one shortcut
 * becomes free for another.
 */
#include "core/keys/PopupBindings.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

using Kind = PopupBindings::Validation::Kind;

// Builds a chord with command as its only modifier.
PopupChord cmd(const char* key)
{
    return PopupChord {QString::fromUtf8(key), true, false, false, false};
}

} // namespace

TEST(PopupBindings, DefaultsGiveBuiltInChordsAndStepHint)
{
    const PopupBindings& bindings = PopupBindings::defaultBindings();
    for (PopupShortcut shortcut : allPopupShortcuts())
        EXPECT_EQ(bindings.chord(shortcut), popupShortcutDefaultChord(shortcut));
    // Both collection shortcuts use ⌥, so the hint shows the modifier once and then both arrows.
    EXPECT_EQ(bindings.collectionStepHint(), (QStringList {"⌥", "←→"}));

    const KeyChord cmdG {KeyChord::Key::ofCharacter("g"), KeyChord::Modifiers(KeyChord::Modifiers::Command)};
    // Two shortcuts share ⌘G by default, so a lookup returns a list, with the grid view first.
    EXPECT_EQ(bindings.shortcutsMatching(cmdG), (QList {PopupShortcut::toggleGridView, PopupShortcut::findNext}));
}

TEST(PopupBindings, ValidationRules)
{
    const PopupBindings bindings;
    // Shift does not count as a modifier, so ⇧X is refused just like X, while the delete key alone
    // is fine for deleteItem. "?" is reserved under ⌘, with or without ⇧, but free under ⌃ or ⌥⌘.
    // Digits 1 to 9 are reserved under ⌘ or ⌃ and free under ⌥.
    const struct {
        PopupChord chord;
        PopupShortcut shortcut;
        Kind expected;
        std::optional<PopupShortcut> conflict;
    } cases[] = {
        {{QString(QChar(0x7F)), false, false, false, false}, PopupShortcut::deleteItem, Kind::accepted, {}},
        {{"x", false, false, false, false}, PopupShortcut::deleteItem, Kind::needsModifier, {}},
        {{"x", false, false, false, true}, PopupShortcut::deleteItem, Kind::needsModifier, {}},
        {{"?", true, false, false, true}, PopupShortcut::addNote, Kind::reservedCheatSheet, {}},
        {cmd("?"), PopupShortcut::addNote, Kind::reservedCheatSheet, {}},
        {{"?", false, false, true, false}, PopupShortcut::addNote, Kind::accepted, {}},
        {{"?", true, true, false, false}, PopupShortcut::addNote, Kind::accepted, {}},
        {cmd("1"), PopupShortcut::addNote, Kind::reservedDigit, {}},
        {{"9", false, false, true, false}, PopupShortcut::addNote, Kind::reservedDigit, {}},
        {{"1", false, true, false, false}, PopupShortcut::addNote, Kind::accepted, {}},
        {cmd("0"), PopupShortcut::addNote, Kind::conflict, PopupShortcut::filterAll}, // not reserved, only taken
        // Digits of every script stand for positions, as they do for the numbered paste keys.
        {cmd("٣"), PopupShortcut::addNote, Kind::reservedDigit, {}},
        {{"७", false, false, true, false}, PopupShortcut::addNote, Kind::reservedDigit, {}},
        {cmd("٠"), PopupShortcut::addNote, Kind::accepted, {}},
        {cmd("g"), PopupShortcut::findInDetail, Kind::conflict, PopupShortcut::findNext},
        {cmd("g"), PopupShortcut::filterText, Kind::conflict, PopupShortcut::toggleGridView},
        {cmd("c"), PopupShortcut::findNext, Kind::conflict, PopupShortcut::copySelected},
        {cmd("c"), PopupShortcut::copySelected, Kind::accepted, {}},
    };
    // Validation asks on behalf of a shortcut: ⌘C is accepted for copySelected, which already
    // holds it, but is a conflict for findNext. Of the two holders of ⌘G, the one reported depends
    // on the shortcut asking. Outside a conflict no other shortcut is named.
    for (const auto& c : cases) {
        const auto result = bindings.validate(c.chord, c.shortcut);
        EXPECT_EQ(result.kind, c.expected)
            << c.chord.key.toStdString() << " for " << popupShortcutRawValue(c.shortcut).toStdString();
        EXPECT_EQ(result.conflictingShortcut, c.conflict);
    }
}

TEST(PopupBindings, AssignStoresOnlyRealOverridesAndFreesTheOldChord)
{
    PopupBindings bindings;
    EXPECT_TRUE(
        bindings.assign(popupShortcutDefaultChord(PopupShortcut::selectAll), PopupShortcut::selectAll).isAccepted());
    // Assigning the built-in chord is accepted but leaves no override behind, so the stored set
    // holds only differences from the defaults.
    EXPECT_TRUE(bindings.overrides().isEmpty());

    EXPECT_TRUE(bindings.assign(cmd("a"), PopupShortcut::selectAll).isAccepted());
    EXPECT_EQ(bindings.chord(PopupShortcut::selectAll), cmd("a"));

    // Refused: nothing changes.
    const PopupBindings before = bindings;
    // ⌘C still belongs to copySelected here. The copy taken before lets the check cover the whole
    // state, not just addNote.
    EXPECT_EQ(bindings.assign(cmd("c"), PopupShortcut::addNote).kind, Kind::conflict);
    EXPECT_EQ(bindings, before);

    // Once copySelected moved to ⌥C, ⌘C is free.
    EXPECT_TRUE(bindings.assign({"c", false, true, false, false}, PopupShortcut::copySelected).isAccepted());
    EXPECT_TRUE(bindings.assign(cmd("c"), PopupShortcut::addNote).isAccepted());
}

TEST(PopupBindings, Unbind)
{
    PopupBindings bindings;
    // moveSelectionLeft has no built-in chord, so unbinding it only has to drop the override.
    bindings.setOverride(PopupChord {"h", true, false, false, false}, PopupShortcut::moveSelectionLeft);
    bindings.unbind(PopupShortcut::moveSelectionLeft);
    EXPECT_FALSE(bindings.overrides().contains(PopupShortcut::moveSelectionLeft));

    bindings.unbind(PopupShortcut::copySelected);
    // copySelected has a built-in chord that would come back if the override were merely dropped.
    // An explicit unbound chord is stored to hide it, and ⌘C then matches nothing.
    EXPECT_EQ(bindings.overrides().value(PopupShortcut::copySelected), PopupChord::unbound());
    const KeyChord cmdC {KeyChord::Key::ofCharacter("c"), KeyChord::Modifiers(KeyChord::Modifiers::Command)};
    EXPECT_TRUE(bindings.shortcutsMatching(cmdC).isEmpty());

    // deleteItem can't be left without a key: after unbind() its built-in chord still applies.
    bindings.unbind(PopupShortcut::deleteItem);
    EXPECT_EQ(bindings.chord(PopupShortcut::deleteItem), popupShortcutDefaultChord(PopupShortcut::deleteItem));
}

TEST(PopupBindings, StepHintWithDifferentModifiers)
{
    PopupBindings bindings;
    // U+F702 is the left arrow. With ⌃ on one side and ⌥ on the other no modifier is shared, so
    // each arrow carries its own.
    bindings.setOverride(
        PopupChord {QString(QChar(0xF702)), false, false, true, false}, PopupShortcut::previousCollection);
    EXPECT_EQ(bindings.collectionStepHint(), (QStringList {"⌃←", "⌥→"}));
    bindings.unbind(PopupShortcut::nextCollection);
    // An unbound side leaves an empty string, so the hint keeps two entries and the first still
    // means the previous collection.
    EXPECT_EQ(bindings.collectionStepHint(), (QStringList {"⌃←", ""}));
}

TEST(PopupBindings, JsonRoundTripAndWholeValueRefusal)
{
    PopupBindings bindings;
    ASSERT_TRUE(bindings.assign(cmd("a"), PopupShortcut::selectAll).isAccepted());
    bindings.unbind(PopupShortcut::copySelected);
    // The round trip covers both kinds of override, a changed chord and a stored unbound one.
    EXPECT_EQ(PopupBindings::fromJsonData(bindings.toJsonData()), bindings);
    EXPECT_EQ(PopupBindings::defaultBindings().toJsonData(), QByteArray(R"({"overrides":{}})"));

    // An unknown member beside "overrides" is ignored.
    const auto extra = PopupBindings::fromJsonData(R"({"overrides":{},"version":3})");
    EXPECT_EQ(extra, PopupBindings());

    // One bad part refuses the whole value instead of loading the rest: no "overrides", an unknown
    // shortcut name, a chord without "shift", an array in place of the object, or text that isn't
    // JSON.
    const QByteArray refused[] = {
        R"({})",
        R"({"overrides":{"notAShortcut":{"key":"a","command":true,"option":false,"control":false,"shift":false}}})",
        R"({"overrides":{"selectAll":{"key":"a","command":true,"option":false,"control":false}}})",
        R"({"overrides":[]})",
        "not json",
    };
    for (const QByteArray& data : refused)
        EXPECT_FALSE(PopupBindings::fromJsonData(data)) << data.constData();
}
