/*
 * Tests key caps from single characters up to the finished widget. isKeycapGlyph decides which
 * characters are enlarged, keycapLabelRuns splits a label into runs accordingly, and keycapSize
 * derives the cap's size from the width of those runs. Colours are chosen separately, from scheme,
 * selection and accent. The widget puts this together: it swaps Mac glyphs for Linux words before
 * measuring and takes its scale from the environment of its window.
 */
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"

#include <gtest/gtest.h>

using namespace tovanel;

TEST(Keycap, GlyphSetHoldsTheKeyGlyphsButNoModifier)
{
    // Each of these glyphs is a single UTF-16 unit, so looping over QChar sees whole characters.
    // The code is printed as a number to identify a failing one.
    for (const QChar c : QStringLiteral("↩⏎↵→←↑↓⌫⌦⎋")) {
        EXPECT_TRUE(isKeycapGlyph(c)) << int(c.unicode());
    }
    for (const QChar c : QStringLiteral("⌃⌥⇧⌘K1 ")) {
        EXPECT_FALSE(isKeycapGlyph(c)) << int(c.unicode());
    }
}

TEST(Keycap, LabelRunsEnlargeOnlyKeyGlyphs)
{
    // A key glyph is 1.5 larger than the label: 11 + 1.5 = 12.5.
    EXPECT_EQ(keycapLabelRuns(QStringLiteral("⌫"), 11, 1),
        (QList<TextRun> {{QStringLiteral("⌫"), 12.5, QFont::Medium, true}}));
    EXPECT_EQ(keycapLabelRuns(QStringLiteral("K"), 11, 1),
        (QList<TextRun> {{QStringLiteral("K"), 11, QFont::DemiBold, true}}));
    // A modifier is not a key glyph, so it keeps the label's size and weight.
    EXPECT_EQ(keycapLabelRuns(QStringLiteral("⌘"), 11, 1),
        (QList<TextRun> {{QStringLiteral("⌘"), 11, QFont::DemiBold, true}}));
    // The 1.5 is added before scaling: 10 × 1.25 = 12.5 for the modifier, but (10 + 1.5) × 1.25 =
    // 14.375 for the key glyph.
    EXPECT_EQ(keycapLabelRuns(QStringLiteral("⌘↩"), 10, 1.25),
        (QList<TextRun> {
            {QStringLiteral("⌘"), 12.5, QFont::DemiBold, true}, {QStringLiteral("↩"), 14.375, QFont::Medium, true}}));
    // Inside other text: regular, medium for glyphs, never scaled.
    EXPECT_EQ(keycapAttributedText(QStringLiteral("⇧⌘↩"), 10),
        (QList<TextRun> {{QStringLiteral("⇧"), 10, QFont::Normal, false},
            {QStringLiteral("⌘"), 10, QFont::Normal, false}, {QStringLiteral("↩"), 11.5, QFont::Medium, false}}));
    EXPECT_TRUE(keycapAttributedText(QString(), 10).isEmpty());
}

TEST(Keycap, SizeFollowsScaleMinimumWidthAndLabel)
{
    // The minimum width and height of 18 do not apply here, otherwise a cap without a label would
    // leave a hole.
    EXPECT_EQ(keycapSize(QString(), 11, 18, 18, 1), QSizeF(0, 0)) << "an empty label takes no space";
    for (const double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        const QSizeF k = keycapSize(QStringLiteral("K"), 11, 18, 20, scale);
        EXPECT_DOUBLE_EQ(k.height(), 20 * scale);
        const double text = textRunsWidth(keycapLabelRuns(QStringLiteral("K"), 11, scale));
        // The text plus 5 on either side, or the minimum if that is wider; padding and minimum
        // both grow with the scale. The text width is measured with the same runs, so the check
        // does not depend on the font.
        EXPECT_DOUBLE_EQ(k.width(), std::max(18 * scale, text + 2 * 5 * scale));
        EXPECT_GE(k.width(), 18 * scale);
        // A long label widens the key instead of being cut.
        const QSizeF wide = keycapSize(QStringLiteral("Shift"), 11, 18, 20, scale);
        EXPECT_DOUBLE_EQ(
            wide.width(), textRunsWidth(keycapLabelRuns(QStringLiteral("Shift"), 11, scale)) + 2 * 5 * scale);
        EXPECT_GT(wide.width(), 18 * scale);
    }
    // 18 × 1.25 = 22.5, so the letter and its 12.5 of padding together stay within the scaled
    // minimum.
    EXPECT_DOUBLE_EQ(keycapSize(QStringLiteral("K"), 11, 18, 20, 1.25).width(), 22.5) << "K fits the minimum";
    // Digits take the width of the widest digit.
    EXPECT_DOUBLE_EQ(textRunsWidth(keycapLabelRuns(QStringLiteral("1"), 11, 1)),
        textRunsWidth(keycapLabelRuns(QStringLiteral("0"), 11, 1)));
}

TEST(Keycap, ColourTableFirstMatchingRowWins)
{
    const SelectionStyle solid {SelectionStyle::Solid {Qt::blue}};
    const SelectionStyle gradient {SelectionStyle::Gradient {Qt::blue, Qt::cyan}};
    const SelectionStyle card {SelectionStyle::RaisedCard {Qt::white}};
    const SelectionStyle tint {SelectionStyle::Tint {Qt::blue, std::nullopt, Qt::blue}};
    // The two accents differ in brightness: on the dark one the expected colours are built from
    // white, on the light one from near black.
    const AccentPalette darkAccent = AccentPalette::fromAccent(SchemeColor::same(QColor(20, 40, 120)));
    const AccentPalette lightAccent = AccentPalette::fromAccent(SchemeColor::same(QColor(250, 220, 120)));
    const KeycapColors light {colorAt(Qt::black, 0.78), colorAt(Qt::black, 0.08)};
    const KeycapColors dark {colorAt(Qt::white, 0.8), colorAt(Qt::white, 0.1)};
    const KeycapColors onSelection {colorAt(Qt::black, 0.8), colorAt(Qt::white, 0.92)};
    const QColor nearBlack = QColor::fromRgbF(0.11F, 0.11F, 0.12F);
    // The selection and accent are held by reference, so the objects above have to outlive the
    // table.
    struct Case {
        ColorScheme scheme;
        const SelectionStyle& selection;
        const AccentPalette& accent;
        bool selected, onAccent;
        KeycapColors expected;
    };
    // Being on the accent wins over everything, even with a selected solid style. Next comes a
    // selected solid or gradient, with the same colours in both schemes. Otherwise, including a
    // selected card or tint, the scheme alone decides.
    const std::vector<Case> cases {
        {ColorScheme::light, solid, darkAccent, false, false, light},
        {ColorScheme::dark, solid, darkAccent, false, false, dark},
        {ColorScheme::light, solid, darkAccent, true, false, onSelection},
        {ColorScheme::dark, gradient, darkAccent, true, false, onSelection},
        {ColorScheme::light, card, darkAccent, true, false, light},
        {ColorScheme::dark, card, darkAccent, true, false, dark},
        {ColorScheme::dark, tint, darkAccent, true, false, dark},
        {ColorScheme::light, tint, darkAccent, true, false, light},
        {ColorScheme::light, solid, darkAccent, true, true, {colorAt(Qt::white, 0.92), colorAt(Qt::white, 0.2)}},
        {ColorScheme::dark, card, darkAccent, false, true, {colorAt(Qt::white, 0.92), colorAt(Qt::white, 0.2)}},
        {ColorScheme::light, solid, lightAccent, false, true, {colorAt(nearBlack, 0.92), colorAt(nearBlack, 0.2)}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(keycapColors(c.scheme, c.selection, c.accent, c.selected, c.onAccent), c.expected) << "case " << i;
    }
}

TEST(Keycap, WidgetShowsLinuxWordsAndHidesWhenEmpty)
{
    QWidget window;
    // Set before the cap is built, so its size already includes the scale: 20 × 1.25 = 25 high.
    ViewEnvironment::setOverride(&window, [](ViewEnvironment& e) { e.uiScale = 1.25; });
    auto* cap = new Keycap(QStringLiteral("⌘"), 11, 18, 20, &window);
    EXPECT_EQ(cap->shownLabel(), QStringLiteral("Ctrl"));
    EXPECT_EQ(cap->sizeHint().height(), 25);
    // Measured on the word "Ctrl" rather than on the narrower glyph. The hint may be rounded up,
    // so it is only required not to be smaller.
    EXPECT_GE(cap->sizeHint().width(), qRound(keycapSize(QStringLiteral("Ctrl"), 11, 18, 20, 1.25).width()));
    // isVisible() is true only once the parent is shown too; without this, the later check for a
    // hidden cap would pass for the wrong reason.
    window.show();
    EXPECT_TRUE(cap->isVisible());
    // Emptying the label must hide the cap and also clear its size hint, so that neither a drawn
    // key nor reserved space remains.
    cap->setLabel(QString());
    EXPECT_FALSE(cap->isVisible());
    EXPECT_EQ(cap->sizeHint(), QSize(0, 0));
}
