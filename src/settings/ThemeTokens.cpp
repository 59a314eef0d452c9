/*
 * Defines the colours of each theme in both schemes and serves them from one table. lightTokens()
 * and darkTokens() build a set of tokens by value; the table calls them for the listed themes the
 * first time resolve() runs, and later calls only index into it. Callers of resolve() therefore
 * share constant entries. The two switches must be kept in step: a new theme needs a case in both.
 */
#include "settings/ThemeTokens.h"

#include <array>

namespace tovanel {

namespace {

QColor hex(const char* text)
{
    return colorFromHex(QString::fromLatin1(text));
}
QColor hexAt(const char* text, double opacity)
{
    return colorAt(hex(text), opacity);
}
QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}
QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

SelectionStyle solid(QColor fill)
{
    return {SelectionStyle::Solid {fill}};
}
SelectionStyle gradient(QColor start, QColor end)
{
    return {SelectionStyle::Gradient {start, end}};
}
SelectionStyle raisedCard(QColor fill)
{
    return {SelectionStyle::RaisedCard {fill}};
}
SelectionStyle tint(QColor fill, std::optional<QColor> bar, QColor ring)
{
    return {SelectionStyle::Tint {fill, bar, ring}};
}

// The table's size follows the enum's case list and the enum value serves as the index, so the
// values must run from 0 without gaps.
constexpr size_t kThemeCount = RawValueCases<ThemeID>::cases.size();

// Built once, in theme declaration order: index 0 light, 1 dark.
const std::array<std::array<ThemeTokens, 2>, kThemeCount>& table()
{
    static const std::array<std::array<ThemeTokens, 2>, kThemeCount> tokens = [] {
        std::array<std::array<ThemeTokens, 2>, kThemeCount> built;
        // The order light, dark must match the index that resolve() picks.
        for (ThemeID theme : allCases<ThemeID>())
            built[static_cast<size_t>(theme)] = {ThemeTokens::lightTokens(theme), ThemeTokens::darkTokens(theme)};
        return built;
    }();
    return tokens;
}

} // namespace

// The values go to the background, the accent, the selection style and the note accent in that
// order; three of the four are plain QColor, so a swapped pair still compiles.
ThemeTokens ThemeTokens::lightTokens(ThemeID theme)
{
    switch (theme) {
    case ThemeID::graphite:
        return {hex("#F6F5F2"), hex("#60606A"), solid(hex("#58585E")), hex("#9A6608")};
    case ThemeID::quartz:
        // Translucent black darkens whatever lies beneath; the dark scheme uses translucent white
        // here to lighten it instead.
        return {hex("#F1F1F0"), hex("#007AFF"), tint(black(0.07), std::nullopt, black(0.12)), hex("#95630C")};
    case ThemeID::arctic:
        return {hex("#F1F3F9"), hex("#5E5CE6"), tint(hexAt("#5E5CE6", 0.16), hex("#5E5CE6"), hexAt("#5E5CE6", 0.35)),
            hex("#96620E")};
    case ThemeID::porcelain:
        // The card is a warm shade of the list rather than white: white on the near-white list (1.1:1) left the
        // selected row unseen, with nothing but a hairline to mark it.
        return {hex("#F7F4EF"), hex("#96876F"), raisedCard(hex("#DFD4C3")), hex("#8A520A")};
    case ThemeID::teal:
        return {hex("#EEF4F2"), hex("#14A096"), tint(hexAt("#2DD4BF", 0.18), std::nullopt, hexAt("#14A096", 0.6)),
            hex("#94640D")};
    case ThemeID::iris:
        return {hex("#F4F2FA"), hex("#8C64DC"), gradient(hex("#5E5CE6"), hex("#A855F7")), hex("#92600E")};
    case ThemeID::ember:
        return {hex("#EFEAE1"), hex("#BE563D"), solid(hex("#C0563D")), hex("#8A6206")};
    }
    // Reached when theme matches no case; graphite has its own case, so the call goes one level
    // deep.
    return lightTokens(ThemeID::graphite);
}

ThemeTokens ThemeTokens::darkTokens(ThemeID theme)
{
    switch (theme) {
    case ThemeID::graphite:
        return {hex("#1E1F23"), hex("#96969E"), solid(hex("#686872")), hex("#E0AC54")};
    case ThemeID::quartz:
        return {hex("#1E1E1E"), hex("#0A84FF"), tint(white(0.1), std::nullopt, white(0.16)), hex("#DBA956")};
    case ThemeID::arctic:
        return {hex("#14161E"), hex("#8C8CEB"), tint(hexAt("#5E5CE6", 0.32), hex("#7C7AF2"), hexAt("#7C7AF2", 0.45)),
            hex("#DCA855")};
    case ThemeID::porcelain:
        return {hex("#201E1B"), hex("#B4A282"), raisedCard(white(0.12)), hex("#D9A559")};
    case ThemeID::teal:
        return {hex("#121818"), hex("#46D2C3"), tint(hexAt("#2DD4BF", 0.26), std::nullopt, hexAt("#46D2C3", 0.6)),
            hex("#DFAC53")};
    case ThemeID::iris:
        return {hex("#18151F"), hex("#AA82EB"), gradient(hex("#5E5CE6"), hex("#A855F7")), hex("#D8A457")};
    case ThemeID::ember:
        return {hex("#1F1915"), hex("#D7785F"), solid(hex("#CB6248")), hex("#E2B452")};
    }
    return darkTokens(ThemeID::graphite);
}

// The operator[] of std::array does not check its index, so theme must be a declared case; the
// graphite fallback above is not consulted here.
const ThemeTokens& ThemeTokens::resolve(ThemeID theme, ColorScheme scheme)
{
    return table()[static_cast<size_t>(theme)][scheme == ColorScheme::dark ? 1 : 0];
}

const ThemeTokens& ThemeTokens::environmentDefault()
{
    return resolve(ThemeID::graphite, ColorScheme::light);
}

} // namespace tovanel
