#include "core/keys/KeyCharacter.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(KeyCharacter, PositionDigitIsTheFirstCharactersWholeNumberValueFromOneToNine)
{
    const struct {
        const char* text;
        std::optional<int> position;
    } cases[] = {
        {"1", 1}, {"9", 9}, {"0", {}}, // 0 never stands for a position
        {"٣", 3}, // Arabic-Indic three
        {"७", 7}, // Devanagari seven
        {"５", 5}, // fullwidth five
        {"①", 1}, // a numeral, not a decimal digit, still has a whole-number value
        {"𝟖", 8}, // mathematical bold eight: two UTF-16 units, one character
        {"½", {}}, // not a whole number
        {"Ⅻ", {}}, // twelve: out of range
        {"a", {}}, {"", {}}, {"12", 1}, // the first character counts
        {"a1", {}}, {"1\u0301", {}}, // a digit with a combining mark is one character of two code points
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionDigit(QString::fromUtf8(c.text)), c.position) << c.text;
}

TEST(KeyCharacter, SingleCharacterCountsGraphemes)
{
    EXPECT_TRUE(isSingleCharacter("a"));
    EXPECT_TRUE(isSingleCharacter(QString::fromUtf8("𝟖")));
    EXPECT_TRUE(isSingleCharacter(QString::fromUtf8("e\u0301")));
    EXPECT_FALSE(isSingleCharacter(""));
    EXPECT_FALSE(isSingleCharacter("ab"));
    EXPECT_EQ(firstCharacter(QString::fromUtf8("e\u0301x")), QString::fromUtf8("e\u0301"));
}
