/*
 * Checks how a Qt key press becomes a KeyChord, made of a named key or a character plus modifier
 * flags, and when a chord has an alternate form. Which character is taken depends on the
 * modifiers, the typed text and an optional layout character passed as the last argument. The last
 * test covers the pairs of PopupKeyState probes, one with an empty query and one without.
 */
#include "core/keys/KeyChord.h"

#include "core/keys/PopupKeyState.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

using Kind = KeyChord::Key::Kind;

KeyChord chord(QString character, int modifiers)
{
    return KeyChord {KeyChord::Key::ofCharacter(std::move(character)), KeyChord::Modifiers(modifiers)};
}

} // namespace

TEST(KeyChord, NamedKeysFromQtKeys)
{
    // Keypad Enter and Return give equal chords, as Delete and Backspace give the same kind. Space
    // and Tab stay characters, so Backtab is a tab with Shift.
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Enter, {}, "\r"), KeyChord::fromKeyPress(Qt::Key_Return, {}, "\r"));
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Delete, {}, {}).key.kind, Kind::Delete);
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Backspace, {}, {}).key.kind, Kind::Delete);
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Backtab, Qt::ShiftModifier, {}), chord("\t", KeyChord::Modifiers::Shift));
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Space, {}, " "), chord(" ", 0));
    // Keypad and group switch are not part of a chord, so they are dropped and the chord equals a
    // plain "a".
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_A, Qt::KeypadModifier | Qt::GroupSwitchModifier, "a"), chord("a", 0));
}

TEST(KeyChord, ModifierMapping)
{
    const auto all
        = KeyChord::Modifiers::fromQt(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    // The four flags together give 15. Qt's Control maps to Command and Qt's Meta to Control, so
    // swapping the two would change what a shortcut reacts to.
    EXPECT_EQ(all.rawValue, 15);
    EXPECT_EQ(KeyChord::Modifiers::fromQt(Qt::MetaModifier).rawValue, KeyChord::Modifiers::Control);
    EXPECT_EQ(KeyChord::Modifiers::fromQt(Qt::ControlModifier).rawValue, KeyChord::Modifiers::Command);
}

TEST(KeyChord, CharacterChoice)
{
    // Under Ctrl the text is a control code: the key code's letter counts.
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_C, Qt::ControlModifier, "\x03"), chord("C", KeyChord::Modifiers::Command));
    // Without ⌥ the typed character wins.
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_Slash, Qt::ShiftModifier, "?"), chord("?", KeyChord::Modifiers::Shift));
    // With ⌥ the key's own character counts, not what the option layer typed.
    EXPECT_EQ(KeyChord::fromKeyPress(Qt::Key_A, Qt::AltModifier, "å"), chord("A", KeyChord::Modifiers::Option));
    // A non-ASCII character under ⌘ becomes the layout's character, or U+0000 without one.
    const int cyrillicEs = 0x0441;
    EXPECT_EQ(KeyChord::fromKeyPress(cyrillicEs, Qt::ControlModifier, "с", QChar(u'c')),
        chord("c", KeyChord::Modifiers::Command));
    // U+0000 keeps the press a valid chord that can't be mistaken for a letter.
    EXPECT_EQ(KeyChord::fromKeyPress(cyrillicEs, Qt::ControlModifier, "с"),
        chord(QString(QChar(0)), KeyChord::Modifiers::Command));
    // Without modifiers the Cyrillic letter is kept as typed.
    EXPECT_EQ(KeyChord::fromKeyPress(cyrillicEs, {}, "с"), chord("с", 0));
}

TEST(KeyChord, Alternate)
{
    // No alternate exists for a named key, for a text equal to the chord's own character, or for
    // empty texts.
    EXPECT_FALSE((KeyChord {KeyChord::Key::named(Kind::Escape), {}}).alternateFromCharacters("a", "a"));
    EXPECT_FALSE(chord("a", 1).alternateFromCharacters("a", "a"));
    EXPECT_FALSE(chord("a", 1).alternateFromCharacters("", ""));
    // The first text is empty, so the second one supplies the alternate, which keeps the chord's
    // modifiers.
    EXPECT_EQ(chord("c", 1).alternateFromCharacters("", "с"), chord("с", 1));
}

TEST(PopupKeyState, ProbesDifferOnlyInQuery)
{
    for (const auto& probes :
        {PopupKeyState::detailProbes(true, false, true), PopupKeyState::representativeProbes(true)}) {
        ASSERT_EQ(probes.size(), 2);
        EXPECT_TRUE(probes[0].queryIsEmpty);
        EXPECT_FALSE(probes[1].queryIsEmpty);
        PopupKeyState second = probes[1];
        // Once the one expected difference is levelled, comparing the whole states proves that the
        // other compared fields agree.
        second.queryIsEmpty = true;
        EXPECT_EQ(second, probes[0]);
    }
    // The list probe stands for a list without marks whose active entry is not an image. The
    // detail probe is not a list and has no selection, yet has an active entry.
    const auto list = PopupKeyState::representativeProbes(true)[0];
    EXPECT_TRUE(list.isList && list.hasUndo && list.canReorderPins && list.detailFindQueryIsEmpty);
    EXPECT_FALSE(list.activeIsImage || list.isGrid || list.hasMarks);
    const auto detail = PopupKeyState::detailProbes(true, false, true)[0];
    EXPECT_FALSE(detail.isList || detail.hasSelection || detail.activeEditable);
    EXPECT_TRUE(detail.activeIsImage && detail.activeFindable && detail.hasActiveEntry);
}
