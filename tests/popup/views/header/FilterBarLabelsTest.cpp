/*
 * Pins down the text rules of the filter bar by calling its functions directly, without building a
 * widget. Label truncation is tested first, with made-up measuring functions in place of a font so
 * that each cut point can be worked out by hand. The later tests feed a filter, a narrowing or a
 * width into the label functions and compare the text, symbol and tooltip that come back. Shortcut
 * bindings are an input too: the same case is tried with default and with cleared chords, because
 * the tooltips quote the live chord.
 */
#include "popup/views/header/FilterBarLabels.h"

#include "popup/views/header/LabelTruncation.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Every character is 10 wide and "…" is 6: widths are easy to reason about and truncation points exact.
double fixedWidth(const QString& text)
{
    // Widths count UTF-16 code units, not visible characters, so a letter plus its combining
    // accent measures 20.
    double width = 0;
    for (const QChar c : text)
        width += c == QChar(0x2026) ? 6 : 10;
    return width;
}

PopupBindings withCleared(std::initializer_list<PopupShortcut> shortcuts)
{
    // Starts from the defaults and removes just the given chords; the other shortcuts keep theirs,
    // so a test sees the effect of the missing ones alone.
    PopupBindings bindings;
    for (const PopupShortcut shortcut : shortcuts)
        bindings.unbind(shortcut);
    return bindings;
}

} // namespace

TEST(LabelTruncation, CutsAtTheLongestPrefixThatFitsWithTheEllipsis)
{
    struct Case {
        QString label;
        double max;
        QString expected;
        double width;
    } cases[] = {
        {"Work", 40, "Work", 40}, // exactly the maximum: kept
        {"Works", 40, "Wor…", 40}, // 30 + 6 fits, 40 + 6 does not
        {"Works", 16, "W…", 16},
        {"Works", 5, "…", 5}, // not even one character fits
        {"", 10, "", 0},
    };
    for (const Case& c : cases) {
        const FittedLabel fitted = fitLabelToWidth(c.label, c.max, fixedWidth);
        EXPECT_EQ(fitted.text, c.expected) << c.label.toStdString();
        EXPECT_DOUBLE_EQ(fitted.width, c.width) << c.label.toStdString();
        // The flag has to agree with the text: it is set exactly when the expected text differs
        // from the label, so an empty label or an exact fit is not reported as truncated.
        EXPECT_EQ(fitted.truncated, c.label != c.expected);
    }
}

TEST(LabelTruncation, KeepsGraphemesWholeAndMeasuresAVeryLongNameAFewTimes)
{
    // "e" with a combining acute accent is one grapheme of two code units: it is never split.
    const QString accented = QStringLiteral("e\u0301e\u0301e\u0301e\u0301");
    // Each accented letter is 20 wide, 80 in all, which is over 50. Two of them plus the ellipsis
    // make 46 and fit; a third would make 66.
    EXPECT_EQ(fitLabelToWidth(accented, 50, fixedWidth).text, QStringLiteral("e\u0301e\u0301…"));

    // Far past the first window of boundaries, with graphemes that straddle every window's end: each counts once.
    const QString pairs = QStringLiteral("e\u0301").repeated(700);
    // Counts accents instead of characters, plus 1 for a closing ellipsis, so the width of a
    // prefix is its number of whole graphemes and an off-by-one at a window's end shows up in the
    // result.
    const auto perGrapheme = [](const QString& text) {
        return double(text.count(QChar(0x0301))) + (text.endsWith(QChar(0x2026)) ? 1 : 0);
    };
    // The 700 graphemes do not fit in 400. The ellipsis costs 1, which leaves 399.
    const FittedLabel cut = fitLabelToWidth(pairs, 400, perGrapheme);
    EXPECT_EQ(cut.text, QStringLiteral("e\u0301").repeated(399) + QStringLiteral("…"));
    // An exact fit again, now on a long label: 700 graphemes in a width of 700 come back
    // unchanged.
    EXPECT_EQ(fitLabelToWidth(pairs, 700, perGrapheme).text, pairs);

    int measurements = 0;
    const QString longName(100000, QLatin1Char('x'));
    // Twelve characters and the ellipsis measure 126 and fit in 130; thirteen would need 136. The
    // callback counts its own calls, so a search that measures prefix after prefix of the 100000
    // characters would fail the bound below.
    const FittedLabel fitted = fitLabelToWidth(longName, 130, [&](const QString& text) {
        ++measurements;
        return fixedWidth(text);
    });
    EXPECT_EQ(fitted.text, QString(12, QLatin1Char('x')) + QStringLiteral("…"));
    EXPECT_LT(measurements, 20);
}

TEST(FilterBarLabels, TypeButtonNamesTheFilterWithItsSymbolAndTooltip)
{
    EXPECT_EQ(typeFilterLabel(ClipboardFilter::all()), "Types");
    EXPECT_EQ(typeFilterSymbol(ClipboardFilter::all()), "line.3.horizontal.decrease");
    // Only the unfiltered button needs a tooltip. Once a kind is chosen its name is the label, and
    // the loop below expects no tooltip at all rather than an empty one.
    EXPECT_EQ(typesTooltip(ClipboardFilter::all()), QString("Filter by type"));
    const std::pair<ClipboardContentType, const char*> symbols[] = {
        {ClipboardContentType::Text, "doc.plaintext"},
        {ClipboardContentType::Link, "link"},
        {ClipboardContentType::Code, "chevron.left.forwardslash.chevron.right"},
        {ClipboardContentType::Image, "photo"},
        {ClipboardContentType::Color, "paintpalette"},
        {ClipboardContentType::File, "doc"},
    };
    for (const auto& [kind, symbol] : symbols) {
        const ClipboardFilter filter = ClipboardFilter::ofKind(kind);
        EXPECT_EQ(typeFilterSymbol(filter), symbol);
        EXPECT_EQ(typeFilterLabel(filter), contentTypeLocalizedName(kind));
        EXPECT_FALSE(typesTooltip(filter).has_value());
    }
}

TEST(FilterBarLabels, CollectionsButtonFirstMatchWins)
{
    const PopupBindings defaults;
    const PopupBindings cleared = withCleared({PopupShortcut::scopePreviousApp, PopupShortcut::collectionsMenu});
    // The table keeps references to the two bindings above, so they have to be named locals that
    // outlive it. In a narrowing, the collection flag and name come first, then the context name,
    // the application name and whether that application has an icon.
    struct Case {
        const char* what;
        CollectionsNarrowing narrowing;
        const PopupBindings& bindings;
        QString label;
        bool truncates;
        QString symbol;
        bool appIcon;
        QString tooltip;
    } cases[] = {
        {"nothing", {}, defaults, "Collections", false, "bolt", false, "Collections (Ctrl+O)"},
        {"nothing, chord cleared", {}, cleared, "Collections", false, "bolt", false, "Collections"},
        {"collection", {true, "Work", "Ctx", "Firefox", true}, defaults, "Work", true, "bolt.fill", false,
            "Collection: Work"},
        {"collection without a name", {true, std::nullopt, {}, {}, false}, defaults, "Untitled", true, "bolt.fill",
            false, "Collection: Untitled"},
        {"context", {false, {}, "Writing", "Firefox", true}, defaults, "Writing", true, "macwindow.on.rectangle", false,
            "Context: Writing (Ctrl+B)"},
        {"context, chord cleared", {false, {}, "Writing", "Firefox", true}, cleared, "Writing", true,
            "macwindow.on.rectangle", false, "Context: Writing"},
        {"deleted context falls back to the app", {false, {}, std::nullopt, "Firefox", true}, defaults, "Firefox", true,
            "", true, "From Firefox (Ctrl+B)"},
        {"app without icon", {false, {}, std::nullopt, "Firefox", false}, cleared, "Firefox", true, "macwindow", false,
            "From Firefox"},
    };
    for (const Case& c : cases) {
        // Order decides: the "collection" row also carries a context and an application, yet only
        // "Work" may show. The chord is quoted for the context and application faces but not for a
        // collection.
        const CollectionsButtonFace face = collectionsButtonFace(c.narrowing, c.bindings);
        EXPECT_EQ(face.label, c.label) << c.what;
        EXPECT_EQ(face.truncates, c.truncates) << c.what;
        EXPECT_EQ(face.symbol, c.symbol) << c.what;
        EXPECT_EQ(face.usesAppIcon, c.appIcon) << c.what;
        EXPECT_EQ(face.tooltip, c.tooltip) << c.what;
    }
}

TEST(FilterBarLabels, TypesLabelGoesFirstThenCollections)
{
    // At scale 1 with no grid toggle the buttons get W − 184; "Collections" 70 wide and "Types" 35 wide, inactive:
    // collections 102, types 67, the icon-only Types button 28.
    struct Case {
        double width;
        // With the grid toggle shown, 32 more points are needed for the same result, hence the "+
        // 32" rows repeating the 353 and 352 boundary.
        bool grid;
        DropdownLabelFit expected;
    } cases[] = {
        {600, false, {true, true}},
        {353, false, {true, true}}, // exactly 169
        {352, false, {true, false}},
        {314, false, {true, false}}, // exactly 130
        {313, false, {false, false}},
        {353 + 32, true, {true, true}}, // the toggle takes 24 + 8
        {352 + 32, true, {true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitDropdownLabels(c.width, 1.0, c.grid, 70, false, 35, false), c.expected) << c.width;

    // An active collection adds 15 × scale of padding and icon; the label is capped at 130 × scale: 177.
    EXPECT_EQ(fitDropdownLabels(184 + 177 + 28, 1.0, false, 5000, true, 35, false), (DropdownLabelFit {true, false}));
    // 177 is the capped 130 plus the usual 32 plus 15. With 28 for the icon-only Types button the
    // labelled collection just fits; one point less and both labels go.
    EXPECT_EQ(fitDropdownLabels(184 + 177 + 27, 1.0, false, 5000, true, 35, false), (DropdownLabelFit {}));
    // Scale 1.15: the field's minimum and the widths scale, the gaps do not.
    const double s = 1.15;
    // Comes to 184 + 24 + 70 + 36.8 + 35 + 36.8 = 386.6. The test stays slightly off that sum on
    // either side, so floating-point rounding cannot decide the outcome.
    const double needed = 160 * s + 24 + std::ceil(70.0) + 32 * s + std::ceil(35.0) + 32 * s;
    EXPECT_TRUE(fitDropdownLabels(needed + 0.001, s, false, 70, false, 35, false).showTypesLabel);
    EXPECT_FALSE(fitDropdownLabels(needed - 0.5, s, false, 70, false, 35, false).showTypesLabel);
}

TEST(FilterBarLabels, GridToggleNamesTheViewItSwitchesTo)
{
    // The argument is the view showing now, so false (the list) yields the grid's symbol and
    // tooltip.
    EXPECT_EQ(gridToggleSymbol(false), "square.grid.2x2");
    EXPECT_EQ(gridToggleSymbol(true), "list.bullet");
    EXPECT_EQ(gridToggleTooltip(false, PopupBindings()), "Grid view (Ctrl+G)");
    EXPECT_EQ(gridToggleTooltip(true, PopupBindings()), "List view (Ctrl+G)");
    EXPECT_EQ(gridToggleTooltip(false, withCleared({PopupShortcut::toggleGridView})), "Grid view");
}
