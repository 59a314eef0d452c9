/*
 * Checks the note line under a row, from whether it shows and with which text to its sizes,
 * colours and rectangles. The shown text comes from a remembered excerpt if the caller has one and
 * is worked out on the spot otherwise. The sizes for a scale feed the layout, so a changed size
 * moves the rectangles too.
 */
#include "popup/model/notes/RowNoteLine.h"

#include "settings/ThemePalette.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(RowNoteLineTest, VisibilityAndShownText)
{
    // A missing or empty note hides the line unless the flag asks for it; a note of spaces counts
    // as a note.
    EXPECT_FALSE(RowNoteLine::isVisible(std::nullopt, false));
    EXPECT_FALSE(RowNoteLine::isVisible(QString(), false));
    EXPECT_TRUE(RowNoteLine::isVisible(QStringLiteral("  "), false));
    EXPECT_TRUE(RowNoteLine::isVisible(std::nullopt, true));

    const QString note = QStringLiteral("abcdefghijklXYZ tail");
    EXPECT_EQ(RowNoteLine::lineStyle(note, std::nullopt, QString()), (RowNoteLine::Styled {note, {}}));
    // Without a memo the excerpt is computed here, ranges in the shown text.
    EXPECT_EQ(RowNoteLine::lineStyle(note, std::nullopt, QStringLiteral("xyz")),
        (RowNoteLine::Styled {QStringLiteral("\u2026ijklXYZ tail"), {{5, 8}}}));
    // A memo is used as it is.
    const RowLineCache::RowExcerptMemo memo {
        QStringLiteral("xyz"), {QStringLiteral("m"), false}, QStringLiteral("memo"), {{0, 1}}};
    EXPECT_EQ(RowNoteLine::lineStyle(note, memo, QStringLiteral("xyz")),
        (RowNoteLine::Styled {QStringLiteral("memo"), {{0, 1}}}));
    EXPECT_EQ(RowNoteLine::lineStyle(QStringLiteral("nothing"), std::nullopt, QStringLiteral("xyz")),
        (RowNoteLine::Styled {QStringLiteral("nothing"), {}}));
    EXPECT_EQ(RowNoteLine::hintText(note), note);
}

TEST(RowNoteLineTest, ScaledSizes)
{
    const auto small = RowNoteLine::metrics(0.9);
    // The glyph doesn't shrink below its size at scale 1, while the font and rule do: 11.5 * 0.9 =
    // 10.35 and 16 * 0.9 = 14.4.
    EXPECT_DOUBLE_EQ(small.glyphSize, 9.5);
    EXPECT_DOUBLE_EQ(small.fontSize, 10.35);
    EXPECT_DOUBLE_EQ(small.ruleHeight, 14.4);
    const auto large = RowNoteLine::metrics(1.25);
    EXPECT_DOUBLE_EQ(large.glyphSize, 11.875);
    EXPECT_DOUBLE_EQ(large.fontSize, 14.375);
    EXPECT_DOUBLE_EQ(large.ruleHeight, 20);
}

TEST(RowNoteLineTest, FieldWidth)
{
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(0), 44); // empty, no placeholder
    // The text width is rounded up and padded by 8: 61 + 8 = 69. The result stays between 44 and
    // 150.
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(60.2), 69);
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(400), 150);
    // The minimum wins over a smaller limit, so the field stays 44 wide.
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(0, 20.0), 44);
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(122, 100.0), 100);
    EXPECT_DOUBLE_EQ(RowNoteLine::fieldWidth(122, std::numeric_limits<double>::infinity()), 130);
}

TEST(RowNoteLineTest, ColoursAndGeometry)
{
    const ThemeTokens& theme = ThemeTokens::environmentDefault();
    const auto plain = RowNoteLine::colors(ColorScheme::dark, theme, false);
    EXPECT_EQ(plain.rule, Palette::hairline().resolve(ColorScheme::dark));
    EXPECT_EQ(plain.glyph, theme.noteAccent);
    EXPECT_NEAR(plain.editorFill.alphaF(), theme.noteAccent.alphaF() * 0.1, 0.01);
    const auto light = RowNoteLine::colors(ColorScheme::light, theme, true);
    EXPECT_NEAR(light.text.alphaF(), 0.96, 0.01);
    EXPECT_EQ(light.fieldText, QColor(Qt::white));

    const auto m = RowNoteLine::metrics(1.0);
    const auto display = RowNoteLine::layout(m, 10, 50, 400, 14, false);
    // The second number is the vertical centre: a rule 16 high around 50 starts at 42.
    EXPECT_EQ(display.rule, QRectF(10, 42, 1, 16));
    EXPECT_DOUBLE_EQ(display.glyph.left(), 10 + 1 + 6 + 3);
    EXPECT_DOUBLE_EQ(display.content.left(), display.glyph.right() + 4);
    // The text asks for 400 and is held to 150.
    EXPECT_DOUBLE_EQ(display.content.width(), 150);
    const auto editing = RowNoteLine::layout(m, 10, 50, 150, 14, true);
    EXPECT_DOUBLE_EQ(editing.box.height(), 14 + 4);
    EXPECT_LE(editing.width(), 210);
}
