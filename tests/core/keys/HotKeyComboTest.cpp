/*
 * Checks how a global hot key is recorded from a key press, shown as glyphs, turned into a menu
 * key equivalent and converted to a popup chord. The plain tests run with no keyboard layout
 * installed. Those on LayoutFixture install a small fake one through KeyIdentity's shared
 * provider, which matters when the typed character is wide or not ASCII.
 */
#include "core/keys/HotKeyCombo.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The flags come in as command, option, control, shift, the order the facts are filled in. The
// same text serves as the characters with and without modifiers.
KeyIdentity::KeyEventFacts keyPress(
    quint32 keyCode, QString characters, bool command, bool option, bool control, bool shift)
{
    return {keyCode, characters, characters, command, option, control, shift};
}

// Installs a fake ASCII-capable layout for one test: key code 40 types "k", 8 types "c".
class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provider is shared state, so TearDown() must put back an empty one, or later tests
        // would see this layout. Keys other than 40, 8 and 9 have no layout character.
        KeyIdentity::setLayoutCharacterProvider([](quint32 keyCode, bool shift) -> std::optional<QChar> {
            if (keyCode == 40)
                return shift ? QChar(u'K') : QChar(u'k');
            if (keyCode == 8)
                return QChar(u'c');
            if (keyCode == 9)
                return QChar(u'ü'); // not ASCII: never a layout character
            return std::nullopt;
        });
    }
    void TearDown() override { KeyIdentity::setLayoutCharacterProvider({}); }
};

using HotKeyComboLayout = LayoutFixture;

} // namespace

TEST(HotKeyCombo, RecordingFromKeyPresses)
{
    const auto cmdShiftK = HotKeyCombo::fromKeyPress(keyPress(40, "k", true, false, false, true));
    ASSERT_TRUE(cmdShiftK);
    // 0x0300 is command 0x0100 plus shift 0x0200. The typed "k" becomes the label "K".
    EXPECT_EQ(cmdShiftK->carbonModifiers, 0x0300u);
    EXPECT_EQ(cmdShiftK->keyLabel, "K");
    EXPECT_EQ(cmdShiftK->displayGlyphs(), (QStringList {"⇧", "⌘", "K"}));

    EXPECT_FALSE(HotKeyCombo::fromKeyPress(keyPress(40, "K", false, false, false, true))); // shift alone
    EXPECT_FALSE(HotKeyCombo::fromKeyPress(keyPress(55, "", true, false, false, false))); // a modifier key alone
    EXPECT_FALSE(HotKeyCombo::fromKeyPress(keyPress(63, "", false, true, false, false)));

    // Space and F5 get their names from the key, even when no text was typed. Key 10 with no text,
    // or with only a control character such as a tab, falls back to its number.
    EXPECT_EQ(HotKeyCombo::fromKeyPress(keyPress(49, " ", false, false, true, false))->keyLabel, "Space");
    EXPECT_EQ(HotKeyCombo::fromKeyPress(keyPress(96, "", false, true, false, false))->keyLabel, "F5");
    EXPECT_EQ(HotKeyCombo::fromKeyPress(keyPress(10, "", true, false, false, false))->keyLabel, "Key 10");
    EXPECT_EQ(HotKeyCombo::fromKeyPress(keyPress(10, "\t", true, false, false, false))->keyLabel, "Key 10");
}

TEST(HotKeyCombo, GlyphsAndMenuEquivalents)
{
    // Without a key label nothing is shown, even though the option bit 2048 is set.
    EXPECT_TRUE((HotKeyCombo {49, 2048, ""}).displayGlyphs().isEmpty());
    EXPECT_EQ((HotKeyCombo {49, 0x1000 | 0x0800 | 0x0200 | 0x0100, "Space"}).displayGlyphs(),
        (QStringList {"⌃", "⌥", "⇧", "⌘", "Space"}));

    // Space and F5 have no menu equivalent. Return (36) and keypad Enter (76) share U+000D, and a
    // letter label is lowercased.
    EXPECT_FALSE(HotKeyCombo::menuKeyEquivalent(49, "Space"));
    EXPECT_EQ(HotKeyCombo::menuKeyEquivalent(36, "↵"), QString(QChar(0x0D)));
    EXPECT_EQ(HotKeyCombo::menuKeyEquivalent(76, "⌅"), QString(QChar(0x0D)));
    EXPECT_EQ(HotKeyCombo::menuKeyEquivalent(126, "↑"), QString(QChar(0xF700)));
    EXPECT_EQ(HotKeyCombo::menuKeyEquivalent(40, "K"), QString("k"));
    EXPECT_FALSE(HotKeyCombo::menuKeyEquivalent(96, "F5"));
}

TEST(HotKeyCombo, LegacyChordConversion)
{
    // 2304 is 2048 + 256, option and command, so the chord is ⌥⌘ with a lowercase "o". Space and
    // an empty label can't be converted.
    EXPECT_EQ(popupChordFromLegacyHotKey({31, 2304, "O"}), (PopupChord {"o", true, true, false, false}));
    EXPECT_EQ(popupChordFromLegacyHotKey({31, 0x1000 | 0x0200, "é"}), (PopupChord {"é", false, false, true, true}));
    EXPECT_FALSE(popupChordFromLegacyHotKey({49, 2048, "Space"}));
    EXPECT_FALSE(popupChordFromLegacyHotKey({49, 2048, ""}));
}

TEST_F(HotKeyComboLayout, WideLabelsShowTheirLatinKey)
{
    // The wide label の gives way to what key 40 types in the fake layout, k, shown in capitals.
    EXPECT_EQ((HotKeyCombo {40, 0x0100, "の"}).displayKeyLabel(), "K");
    EXPECT_EQ((HotKeyCombo {40, 0x0100, "Ｋ"}).displayKeyLabel(), "K");
    EXPECT_EQ((HotKeyCombo {41, 0x0100, "の"}).displayKeyLabel(), "の"); // no layout character: unchanged
    EXPECT_EQ((HotKeyCombo {40, 0x0100, "Ж"}).displayKeyLabel(), "Ж"); // Cyrillic is not replaced
}

TEST_F(HotKeyComboLayout, EventCharacterUsesLayoutOnlyUnderShortcutModifiers)
{
    // Key 8 types a Cyrillic letter here. Under command the layout's Latin c replaces it, and
    // without command the typed letter stays.
    EXPECT_EQ(KeyIdentity::eventCharacter(keyPress(8, "с", true, false, false, false)), QString("c"));
    EXPECT_EQ(KeyIdentity::eventCharacter(keyPress(8, "с", false, false, false, false)), QString("с"));
    EXPECT_EQ(KeyIdentity::eventCharacter(keyPress(9, "ü", true, false, false, false)), QString("ü"));
    // With no typed text there is no character at all, although the layout knows key 8.
    EXPECT_FALSE(KeyIdentity::eventCharacter(keyPress(8, "", true, false, false, false)));
    // A result comes only when the layout has to replace a non-ASCII letter under a shortcut
    // modifier. Shift is not such a modifier, and a typed Latin c needs no replacement.
    EXPECT_TRUE(KeyIdentity::shortcutASCII(keyPress(8, "с", true, false, false, false)));
    EXPECT_FALSE(KeyIdentity::shortcutASCII(keyPress(8, "с", false, false, false, true)));
    EXPECT_FALSE(KeyIdentity::shortcutASCII(keyPress(8, "c", true, false, false, false)));

    // A Cyrillic ⌘ press records the Latin key.
    EXPECT_EQ(HotKeyCombo::fromKeyPress(keyPress(8, "с", true, false, false, false))->keyLabel, "C");
}
