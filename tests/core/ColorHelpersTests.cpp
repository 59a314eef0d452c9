/*
 * Checks colour helpers that start from text or RGB values: hex parsing and formatting, luminance,
 * HSL and the named colour table. Text that is not a six-digit hex colour must give an empty
 * optional, or false from the exact-name check. Table tests print the input text with a failure,
 * so the failing case can be told from the others in its loop.
 */
#include "core/ColorHelpers.h"

#include <gtest/gtest.h>

using namespace tovanel;

struct ParseCase {
    const char* text;
    std::optional<RGB> expected;
};

TEST(ParseHexRGB, Table)
{
    // One leading "#" is optional, outer white space is trimmed and case is ignored, but exactly
    // six hex digits must remain. "1A2B3C" splits into 1A, 2B and 3C, which are 26, 43 and 60.
    // "+1A2B3" is six characters long, so it catches a parser that checks the length and then lets
    // a number conversion accept the sign.
    const ParseCase cases[] = {
        {"#1a2B3c", RGB {26, 43, 60}},
        {"1A2B3C", RGB {26, 43, 60}},
        {"  #1A2B3C\n", RGB {26, 43, 60}},
        {"\t#ff8000 ", RGB {255, 128, 0}},
        {"#000000", RGB {0, 0, 0}},
        {"#FFFFFF", RGB {255, 255, 255}},
        {"#FFF", std::nullopt},
        {"#1A2B3C4D", std::nullopt},
        {"##1A2B3C", std::nullopt},
        {"+1A2B3", std::nullopt},
        {"-1A2B3", std::nullopt},
        {"#1A 2B3C", std::nullopt},
        {"#1A2B3G", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"0x1A2B3C", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(parseHexRGB(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ParseHexRGB, FullWidthDigitsAreNotHex)
{
    // These are the full-width forms of 1 to 6. Unicode classes them as digits, so a test such as
    // QChar::isDigit() would let them through.
    EXPECT_FALSE(parseHexRGB(QStringLiteral("#\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16")).has_value());
}

TEST(CanonicalHex, UpperCaseTwoDigitsEach)
{
    EXPECT_EQ(canonicalHex(RGB {255, 128, 0}), QStringLiteral("#FF8000"));
    // Small values keep their leading zero: 1 gives "01", 10 gives "0A" and 171 gives "AB".
    EXPECT_EQ(canonicalHex(RGB {1, 10, 171}), QStringLiteral("#010AAB"));
}

TEST(HexRelativeLuminance, BlackWhiteAndInvalid)
{
    EXPECT_DOUBLE_EQ(*hexRelativeLuminance(QStringLiteral("#000000")), 0.0);
    EXPECT_DOUBLE_EQ(*hexRelativeLuminance(QStringLiteral("#FFFFFF")), 1.0);
    // Full red has a linear value of 1 and the other channels are 0, so the result is the red
    // weight alone.
    EXPECT_NEAR(*hexRelativeLuminance(QStringLiteral("#FF0000")), 0.2126, 1e-12);
    // 10/255 = 0.0392 is below the threshold 0.03928, so it is linearised by division.
    EXPECT_NEAR(*hexRelativeLuminance(QStringLiteral("#0A0A0A")), (10.0 / 255.0) / 12.92, 1e-12);
    EXPECT_FALSE(hexRelativeLuminance(QStringLiteral("red")).has_value());
}

struct HSLCase {
    const char* text;
    HSL expected;
};

TEST(HexToHSL, Table)
{
    // Hue is in whole degrees, saturation and lightness in whole percent. For #FF8000 the hue is
    // 60 * 128 / 255 = 30.1, which rounds to 30. Greys have no hue or saturation, and both are
    // given as 0.
    const HSLCase cases[] = {
        {"#FF0000", {0, 100, 50}},
        {"#808080", {0, 0, 50}},
        {"#00FF00", {120, 100, 50}},
        {"#0000FF", {240, 100, 50}},
        {"#FFFFFF", {0, 0, 100}},
        {"#000000", {0, 0, 0}},
        {"#FF8000", {30, 100, 50}},
        // A hue just below 360 rounds to 360.
        {"#FF0001", {360, 100, 50}},
    };
    for (const HSLCase& c : cases)
        EXPECT_EQ(hexToHSL(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_FALSE(hexToHSL(QStringLiteral("#12")).has_value());
}

TEST(NamedColors, TableHas54EntriesInCanonicalForm)
{
    const auto& table = namedColors();
    ASSERT_EQ(table.size(), 54);
    EXPECT_EQ(table.first().name, QStringLiteral("Black"));
    EXPECT_EQ(table.last().name, QStringLiteral("Cadet Blue"));
    // Parsing and formatting must return the stored text unchanged, which holds only for a "#"
    // followed by six upper-case digits.
    for (const NamedColor& entry : table) {
        const auto color = parseHexRGB(entry.hex);
        ASSERT_TRUE(color.has_value()) << entry.name.toStdString();
        EXPECT_EQ(canonicalHex(*color), entry.hex) << entry.name.toStdString();
    }
    auto hexOf = [&](const char* name) {
        for (const NamedColor& entry : table) {
            if (entry.name == QLatin1String(name))
                return entry.hex;
        }
        return QString();
    };
    EXPECT_EQ(hexOf("Gray"), QStringLiteral("#808080"));
    EXPECT_EQ(hexOf("Lime"), QStringLiteral("#00FF00"));
    EXPECT_EQ(hexOf("Green"), QStringLiteral("#008000"));
    EXPECT_EQ(hexOf("Cyan"), QStringLiteral("#00FFFF"));
    EXPECT_EQ(hexOf("Magenta"), QStringLiteral("#FF00FF"));
    EXPECT_EQ(hexOf("Coral"), QStringLiteral("#FF7F50"));
}

struct NearestCase {
    const char* text;
    std::optional<QString> expected;
};

TEST(NearestNamedColor, Table)
{
    // #FF7F51 is one step of blue away from Coral, #FF7F50. In the first tie, green 64 lies 64
    // from Black at 0 and 64 from Green at 128.
    const NearestCase cases[] = {
        {"#00FFFF", QStringLiteral("Cyan")},
        {"#010101", QStringLiteral("Black")},
        {"#FF7F51", QStringLiteral("Coral")},
        // Exactly half-way between two entries (and nearer no other): the earlier entry wins.
        {"#004000", QStringLiteral("Black")}, // Black and Green
        {"#A0A0A0", QStringLiteral("Gray")}, // Gray and Silver
        {"#788088", QStringLiteral("Gray")}, // Gray and Slate Gray
        {"nonsense", std::nullopt},
    };
    for (const NearestCase& c : cases)
        EXPECT_EQ(nearestNamedColor(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(IsExactNamedColor, Table)
{
    // The colour is compared, not its spelling: lower case, a missing "#" and outer white space
    // still match, while one step of blue does not. A colour's name is not accepted as input.
    EXPECT_TRUE(isExactNamedColor(QStringLiteral("#ff7f50")));
    EXPECT_FALSE(isExactNamedColor(QStringLiteral("#FF7F51")));
    EXPECT_TRUE(isExactNamedColor(QStringLiteral(" 000080\n")));
    EXPECT_FALSE(isExactNamedColor(QStringLiteral("navy")));
}
