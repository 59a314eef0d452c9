/*
 * Checks the display rule that turns Mac key glyphs into the words Linux users know.
 * displayKeyText() takes a single token or a whole sentence, finds the chords in it and joins
 * their parts with plus signs. capsInDesktopOrder() only reorders separate key caps and leaves
 * their glyphs as they are.
 */
#include "core/keys/KeyDisplay.h"

#include <gtest/gtest.h>

using namespace tovanel;

// Single tokens: only the four modifier glyphs become words. Other key glyphs, letters and an
// empty string come back unchanged.
TEST(KeyDisplay, ModifierTokensBecomeLinuxWordsOthersStay)
{
    const std::vector<std::pair<QString, QString>> cases {
        {QStringLiteral("⌘"), QStringLiteral("Ctrl")},
        {QStringLiteral("⌥"), QStringLiteral("Alt")},
        {QStringLiteral("⌃"), QStringLiteral("Super")},
        {QStringLiteral("⇧"), QStringLiteral("Shift")},
        {QStringLiteral("↩"), QStringLiteral("↩")},
        {QStringLiteral("⌫"), QStringLiteral("⌫")},
        {QStringLiteral("⎋"), QStringLiteral("⎋")},
        {QStringLiteral("←"), QStringLiteral("←")},
        {QStringLiteral("K"), QStringLiteral("K")},
        {QString(), QString()},
    };
    for (const auto& [token, shown] : cases) {
        EXPECT_EQ(displayKeyText(token), shown) << token.toStdString();
    }
}

TEST(KeyDisplay, TextJoinsAChordsTokensWithPlus)
{
    // A chord is a run of glyphs with no space between them, so "⇧⌘ or ⌥⌘" holds two, each put in
    // order on its own. For example, ⌃⌘N starts with Super in glyph order but is shown as
    // Ctrl+Super+N.
    const std::vector<std::pair<QString, QString>> cases {
        {QStringLiteral("⌘↵ or click away to save"), QStringLiteral("Ctrl+↵ or click away to save")},
        {QStringLiteral("⌘↵"), QStringLiteral("Ctrl+↵")},
        // The modifiers of a chord in the desktop's order, Ctrl, Alt, Shift, Super, however the glyphs are ordered.
        {QStringLiteral("⌃⌥⇧⌘K"), QStringLiteral("Ctrl+Alt+Shift+Super+K")},
        {QStringLiteral("⇧⌘C"), QStringLiteral("Ctrl+Shift+C")},
        {QStringLiteral("⌥⇧⌘K"), QStringLiteral("Ctrl+Alt+Shift+K")},
        {QStringLiteral("⌃⌘N"), QStringLiteral("Ctrl+Super+N")},
        {QStringLiteral("⇧⌥"), QStringLiteral("Alt+Shift")},
        {QStringLiteral("Keep on Top (⇧⌘P)"), QStringLiteral("Keep on Top (Ctrl+Shift+P)")},
        {QStringLiteral("⇧⌘ or ⌥⌘"), QStringLiteral("Ctrl+Shift or Ctrl+Alt")},
        {QStringLiteral("press ⌘ then"), QStringLiteral("press Ctrl then")},
        {QStringLiteral("⇧"), QStringLiteral("Shift")},
        {QStringLiteral("↩ ⌫ ⎋"), QStringLiteral("↩ ⌫ ⎋")},
        // Sentence punctuation after a modifier closes its word; a comma that is the chord's key does not.
        {QStringLiteral("Add ⌘, ⌃, or ⌥"), QStringLiteral("Add Ctrl, Super, or Alt")},
        {QStringLiteral("another ⌘/⌃/⌥ chord."), QStringLiteral("another Ctrl/Super/Alt chord.")},
        {QStringLiteral("Settings (⌘,)"), QStringLiteral("Settings (Ctrl+,)")},
        {QStringLiteral("⌘,"), QStringLiteral("Ctrl+,")},
        {QStringLiteral("the Copy shortcut plus ⇧."), QStringLiteral("the Copy shortcut plus Shift.")},
    };
    // The punctuation rows turn on what follows. In "⌘, ⌃" a space comes after the comma, so it
    // ends a word, while in "(⌘,)" and in "⌘," alone the comma is the key and gets a plus.
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(displayKeyText(text), shown) << text.toStdString();
    }
}

// Separate caps of one chord follow the desktop's order too; caps that are not one modifier stay in place.
TEST(KeyDisplay, CapsInDesktopOrder)
{
    // ⌃ moves from the front to the last place among the modifiers, still before K. A cap such as
    // "⌥⇧" holds two modifiers, so it is not taken for one and stays where it is.
    EXPECT_EQ(capsInDesktopOrder({"⌃", "⌥", "⇧", "⌘", "K"}), (QStringList {"⌘", "⌥", "⇧", "⌃", "K"}));
    EXPECT_EQ(capsInDesktopOrder({"⇧", "⌘", "C"}), (QStringList {"⌘", "⇧", "C"}));
    EXPECT_EQ(capsInDesktopOrder({"⌥⇧", "↑↓"}), (QStringList {"⌥⇧", "↑↓"}));
    EXPECT_EQ(capsInDesktopOrder({}), QStringList());
}
