/*
 * Checks theme, accent and collection colours, partly by one measured rule and mostly by exact
 * values. For the rule, selectionMarks() lists the colours a theme draws its selection with,
 * contrastOn() lays each on the panel background, and luminance() weighs the two sides. The other
 * tests look up tokens, raw names, accents and swatches and compare them with fixed numbers. A
 * SchemeColor holds a light and a dark side, which may differ, so several tests name the side they
 * mean.
 */
#include "SettingsTestSupport.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

QColor hex(const char* text)
{
    return colorFromHex(QString::fromLatin1(text));
}

// WCAG 2 relative luminance of an opaque colour.
double luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB curve, which is straight near black and a power curve above. The three
        // weights below add up to 1, so white comes out as 1 and black as 0.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The contrast of `mark` (at its own opacity) laid on the opaque `background`, against that background.
double contrastOn(const QColor& background, const QColor& mark)
{
    // Source-over blending on the stored channel values, before luminance() makes them linear.
    // Black at 0.07 on white leaves 0.93 in each channel, a contrast of about 1.17:1. The
    // background's own alpha is not looked at, hence the need for an opaque one.
    const double a = mark.alphaF();
    const auto mix = [a](double over, double under) { return static_cast<float>(over * a + under * (1 - a)); };
    const QColor laid = QColor::fromRgbF(mix(mark.redF(), background.redF()), mix(mark.greenF(), background.greenF()),
        mix(mark.blueF(), background.blueF()));
    const double lighter = std::max(luminance(laid), luminance(background));
    const double darker = std::min(luminance(laid), luminance(background));
    // The 0.05 keeps the divisor above zero on black. The result runs from 1 for equal colours to
    // 21 for black against white.
    return (lighter + 0.05) / (darker + 0.05);
}

// The colours a selection is seen by against the list: its fill, or each end of its gradient, or a tint's fill,
// ring and bar (the strongest of them marks the row).
QList<QColor> selectionMarks(const SelectionStyle& style)
{
    if (const auto* solid = std::get_if<SelectionStyle::Solid>(&style.value))
        return {solid->fill};
    if (const auto* card = std::get_if<SelectionStyle::RaisedCard>(&style.value))
        return {card->fill};
    if (const auto* gradient = std::get_if<SelectionStyle::Gradient>(&style.value))
        return {gradient->start, gradient->end};
    // Tint is the last kind expected; std::get throws for any other, so a new kind cannot slip
    // through with no marks.
    const auto& tint = std::get<SelectionStyle::Tint>(style.value);
    QList<QColor> marks {tint.fill, tint.ring};
    if (tint.bar)
        marks.append(*tint.bar);
    return marks;
}

} // namespace

// Every theme's selected row can be told from the list around it: the strongest colour it is drawn with reaches
// 1.3:1 against the list's background, about the faintest any theme's own colours mark a selection with (Quartz's
// light ring, 1.31:1). Porcelain's light card was white on its near-white list, 1.1:1, and showed no selection.
TEST(ThemeTokens, EverySelectedRowStandsOutFromTheList)
{
    for (ThemeID theme : allCases<ThemeID>()) {
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const ThemeTokens& tokens = ThemeTokens::resolve(theme, scheme);
            // The maximum is taken because one mark that reaches the bound is enough: a faint fill
            // may rely on its ring or bar.
            double strongest = 0;
            for (const QColor& mark : selectionMarks(tokens.selection))
                strongest = std::max(strongest, contrastOn(tokens.panelBackground, mark));
            EXPECT_GE(strongest, 1.3) << rawValue(theme).toStdString()
                                      << (scheme == ColorScheme::dark ? " dark" : " light");
        }
    }
}

TEST(ThemeTokens, ResolvesEveryThemeAndScheme)
{
    for (ThemeID theme : allCases<ThemeID>()) {
        EXPECT_EQ(ThemeTokens::resolve(theme, ColorScheme::light), ThemeTokens::lightTokens(theme));
        EXPECT_EQ(ThemeTokens::resolve(theme, ColorScheme::dark), ThemeTokens::darkTokens(theme));
        EXPECT_NE(ThemeTokens::lightTokens(theme), ThemeTokens::darkTokens(theme));
        EXPECT_EQ(ThemeTokens::lightTokens(theme).panelBackground.alphaF(), 1.0F);
    }
    EXPECT_EQ(ThemeTokens::environmentDefault(), ThemeTokens::lightTokens(ThemeID::graphite));

    const ThemeTokens arcticDark = ThemeTokens::resolve(ThemeID::arctic, ColorScheme::dark);
    EXPECT_EQ(arcticDark.panelBackground, hex("#14161E"));
    EXPECT_EQ(arcticDark.accent, hex("#8C8CEB"));
    EXPECT_EQ(arcticDark.noteAccent, hex("#DCA855"));
    EXPECT_EQ(arcticDark.selection,
        (SelectionStyle {
            SelectionStyle::Tint {colorAt(hex("#5E5CE6"), 0.32), hex("#7C7AF2"), colorAt(hex("#7C7AF2"), 0.45)}}));

    const ThemeTokens quartzLight = ThemeTokens::resolve(ThemeID::quartz, ColorScheme::light);
    // The reference points into the local copy quartzLight and stays valid to the end of the test.
    // std::get throws if the selection is of another kind.
    const auto& tint = std::get<SelectionStyle::Tint>(quartzLight.selection.value);
    EXPECT_FALSE(tint.bar);
    EXPECT_EQ(tint.fill, QColor::fromRgbF(0, 0, 0, 0.07F));
    EXPECT_EQ(std::get<SelectionStyle::RaisedCard>(ThemeTokens::darkTokens(ThemeID::porcelain).selection.value).fill,
        QColor::fromRgbF(1, 1, 1, 0.12F));
}

TEST(ThemeTokens, SelectionStyleEquality)
{
    const QColor c = hex("#5E5CE6");
    // The middle value of a Tint is its optional bar. No bar differs from a bar in the same colour
    // as the rest.
    EXPECT_NE((SelectionStyle {SelectionStyle::Tint {c, c, c}}),
        (SelectionStyle {SelectionStyle::Tint {c, std::nullopt, c}}));
    EXPECT_EQ((SelectionStyle {SelectionStyle::Tint {c, std::nullopt, c}}),
        (SelectionStyle {SelectionStyle::Tint {c, std::nullopt, c}}));
    // The kind counts as well as the colour: one colour in two kinds makes two different styles.
    EXPECT_NE((SelectionStyle {SelectionStyle::Solid {c}}), (SelectionStyle {SelectionStyle::RaisedCard {c}}));
}

TEST(ThemeRawValues, ExactOnly)
{
    // Letter case matters, and a text that matches no theme gives no value instead of a fallback
    // theme.
    EXPECT_FALSE(fromRawValue<ThemeID>(u"Graphite"));
    EXPECT_FALSE(fromRawValue<ThemeID>(u""));
    EXPECT_EQ(fromRawValue<ThemeID>(u"iris"), ThemeID::iris);
    EXPECT_EQ(themeDisplayName(ThemeID::quartz), "Quartz");
    EXPECT_EQ(themeTagline(ThemeID::iris), "expressive");
}

TEST(AccentColors, DefaultAdaptsCustomIsFixedInvalidIsClear)
{
    // The default hex, in either case of its digits, stands for a pair with a dark side of its
    // own, about 200, 200, 207 of 255. The other hex tried here is the same in both schemes.
    EXPECT_EQ(accentColorFromHex("#39393f"), defaultAccentColor());
    EXPECT_EQ(accentColorFromHex("#39393F").dark, QColor::fromRgbF(0.7843F, 0.7843F, 0.8118F));
    EXPECT_EQ(accentColorFromHex("#007AFF"), SchemeColor::same(hex("#007AFF")));
    // QColor itself knows the name "blue", but here a text that is not a hex colour gives a fully
    // transparent one.
    EXPECT_EQ(accentColorFromHex("blue").light.alpha(), 0);

    const AccentPalette palette = AccentPalette::fromAccent(SchemeColor::same(hex("#007AFF")));
    EXPECT_NEAR(palette.soft.light.alphaF(), 0.14, 0.001);
    EXPECT_NEAR(palette.softStrong.dark.alphaF(), 0.2, 0.001);
    EXPECT_EQ(AccentPalette::defaultPalette().base, defaultAccentColor());

    tovanel::testing::InMemoryUserDefaults store = tovanel::testing::storeWith("accentHex", DefaultsValue("#39393f"));
    AppSettings settings(store, {});
    EXPECT_TRUE(settings.isDefaultAccent());
    EXPECT_EQ(settings.accentColor(), defaultAccentColor());
}

TEST(AccentColors, TextOnAccentFollowsLuminance)
{
    const QColor white = QColor::fromRgbF(1, 1, 1);
    const QColor nearBlack = QColor::fromRgbF(0.11F, 0.11F, 0.12F);
    // A grey has the same value in each channel, so weights that add up to 1 do not move it and
    // the switch is pinned between 0.599 and 0.601. That is the stored channel value: made linear
    // as in luminance(), a grey of 0.6 would be about 0.32.
    EXPECT_EQ(onAccentForegroundColor(SchemeColor::same(QColor::fromRgbF(0.599F, 0.599F, 0.599F))).light, white);
    EXPECT_EQ(onAccentForegroundColor(SchemeColor::same(QColor::fromRgbF(0.601F, 0.601F, 0.601F))).light, nearBlack);
    EXPECT_EQ(onAccentForegroundColor(SchemeColor::same(hex("#007AFF"))).dark, white);
    const SchemeColor onDefault = onAccentForegroundColor(defaultAccentColor());
    EXPECT_EQ(onDefault.light, white);
    // The default accent's dark side is about 0.78 in each channel, above the switch, so its text
    // turns dark.
    EXPECT_EQ(onDefault.dark, nearBlack);
}

TEST(ThemePalette, HighlightsAndCollectionColors)
{
    EXPECT_NEAR(matchHighlightColor(ColorScheme::dark).alphaF(), 0.34, 0.001);
    EXPECT_NEAR(matchHighlightColor(ColorScheme::light).alphaF(), 0.5, 0.001);
    EXPECT_EQ(currentMatchHighlightColor(ColorScheme::dark), hex("#FF9F0A"));
    EXPECT_EQ(currentMatchHighlightColor(ColorScheme::light), hex("#FF9500"));

    EXPECT_EQ(CollectionColor::order(), (QStringList {"red", "amber", "yellow", "green", "blue", "purple", "stone"}));
    // Seven ids in the order and seven colours in the palette: neither may grow without the other.
    EXPECT_EQ(CollectionColor::palette().size(), 7);
    for (const QString& id : CollectionColor::order())
        EXPECT_TRUE(CollectionColor::color(id));
    EXPECT_EQ(CollectionColor::color(QString("green"))->name(QColor::HexRgb).toUpper(), "#4FA86A");
    EXPECT_FALSE(CollectionColor::color(QString("Red")));
    EXPECT_FALSE(CollectionColor::color(std::nullopt));

    // name() writes lower-case digits and leaves the alpha out, so opacity is not compared here.
    EXPECT_EQ(Palette::windowOpaque().resolve(ColorScheme::dark).name().toUpper(), "#242429");
    EXPECT_EQ(Motion::slide().easingCurve().type(), QEasingCurve::BezierSpline);
    EXPECT_EQ(Motion::quick().durationMilliseconds(), 120);
}

namespace tovanel {
namespace {

TEST(CollectionMenuSwatch, FilledCircleOrRing)
{
    // 12 points at scale 2 make 24 pixels a side: (12, 12) is the middle, and the one-point inset
    // is two pixels wide.
    const QImage blue = CollectionColor::menuSwatchImage(QStringLiteral("blue"), 12, 2, ColorScheme::light);
    EXPECT_EQ(blue.size(), QSize(24, 24));
    EXPECT_EQ(blue.pixelColor(12, 12).rgb(), CollectionColor::color(QStringLiteral("blue"))->rgb());
    EXPECT_EQ(blue.pixelColor(0, 12).alpha(), 0); // inset by one point
    const QImage ring = CollectionColor::menuSwatchImage(std::nullopt, 12, 1, ColorScheme::dark);
    EXPECT_EQ(ring.pixelColor(6, 6).alpha(), 0); // hollow
    // At scale 1 the inset is one pixel, so the top of the ring shows in row 1.
    EXPECT_GT(ring.pixelColor(6, 1).alpha(), 0);
}

} // namespace
} // namespace tovanel
