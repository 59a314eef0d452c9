/*
 * Checks the parts of a grid tile that need no window: labels, background, strip symbols and
 * tooltips, click intents, menu, spoken actions, layout and image captions. Apart from the click
 * intents and the captions, the tests start from the render value made by tile(), change the
 * fields a case is about and hand it to a function that computes a result from it. Most of them
 * walk through a table of cases, with the inputs first and the expected result last. No state is
 * shared, so a test can be changed or run on its own.
 */
#include "popup/views/grid/GridTileActions.h"
#include "popup/views/grid/GridTileLayout.h"
#include "popup/views/grid/GridTilePainter.h"
#include "popup/views/grid/GridTileRender.h"
#include "popup/views/rows/RowMenuModel.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The fixed id lets the identifier test compare against a literal. Fields not set here keep their
// defaults, and the layout test relies on that for the index: its keycap reads "⌘1", the label of
// index 0.
GridTileRender tile(ClipboardContentType kind = ClipboardContentType::Text, bool pinned = false)
{
    GridTileRender t;
    t.entry.id = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
    t.entry.kind = kind;
    t.entry.text = QStringLiteral("hello");
    t.entry.isPinned = pinned;
    return t;
}

// The four styles below fall into two groups for tileFilledSelection(): solid and gradient count
// as filled, raised card and tint do not.
SelectionStyle solid()
{
    return {SelectionStyle::Solid {Qt::blue}};
}
SelectionStyle gradient()
{
    return {SelectionStyle::Gradient {Qt::blue, Qt::red}};
}
SelectionStyle raised()
{
    return {SelectionStyle::RaisedCard {Qt::white}};
}
SelectionStyle tint()
{
    return {SelectionStyle::Tint {Qt::blue, std::nullopt, Qt::red}};
}

// The search goes down into submenus, so an action hidden below a parent entry is found as well.
bool hasAction(const QList<RowMenuEntry>& entries, RowMenuAction action)
{
    for (const RowMenuEntry& e : entries) {
        if (e.action == action || hasAction(e.children, action))
            return true;
    }
    return false;
}

TEST(GridTile, QuickKeyLabelsByPartAndPosition)
{
    struct Case {
        qsizetype index;
        bool pinned;
        std::optional<QString> label;
    };
    // The index counts from zero and the label from one: 0 gives "⌘1" and 8 gives "⌃9". Index 9
    // would need a tenth key and so has no label, and neither has -1. The pin changes only the
    // modifier sign.
    const Case cases[] = {
        {0, false, QStringLiteral("⌘1")},
        {8, true, QStringLiteral("⌃9")},
        {4, true, QStringLiteral("⌃5")},
        {9, false, std::nullopt},
        {-1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        GridTileRender t = tile(ClipboardContentType::Text, c.pinned);
        t.index = c.index;
        EXPECT_EQ(t.quickKeyLabel(), c.label) << c.index << (c.pinned ? " pinned" : "");
    }
}

TEST(GridTile, HoverLookBackgroundAndFilledSelection)
{
    // showsHover: hovered and not suppressed.
    GridTileRender t = tile();
    t.hovered = true;
    EXPECT_TRUE(t.showsHover());
    t.hoverInactive = true;
    EXPECT_FALSE(t.showsHover());

    struct Case {
        bool selected;
        bool marked;
        bool hovered;
        SelectionStyle style;
        GridTileBackground background;
        bool filled;
    };
    // The order of precedence is selection, mark, hover, nothing. The style matters only for a
    // selected tile: the unselected rows use the solid style and are still not filled.
    const Case cases[] = {
        {true, false, false, solid(), GridTileBackground::selectionFill, true},
        {true, false, false, gradient(), GridTileBackground::selectionGradient, true},
        {true, false, false, raised(), GridTileBackground::selectionRaisedCard, false},
        {true, false, false, tint(), GridTileBackground::selectionTint, false},
        // Selected and marked: the selection wins.
        {true, true, true, solid(), GridTileBackground::selectionFill, true},
        {false, true, true, solid(), GridTileBackground::marked, false},
        {false, false, true, solid(), GridTileBackground::hover, false},
        {false, false, false, solid(), GridTileBackground::none, false},
    };
    for (const Case& c : cases) {
        GridTileRender r = tile();
        r.selected = c.selected;
        r.marked = c.marked;
        r.hovered = c.hovered;
        EXPECT_EQ(gridTileBackground(r, c.style), c.background) << c.selected << c.marked << c.hovered;
        EXPECT_EQ(tileFilledSelection(r.selected, c.style), c.filled);
    }
    // Suppressed hover draws the resting look.
    GridTileRender resting = tile();
    resting.hovered = true;
    resting.hoverInactive = true;
    EXPECT_EQ(gridTileBackground(resting, solid()), GridTileBackground::none);
}

TEST(GridTile, EqualityIgnoresWhatTheEnvironmentGives)
{
    const GridTileRender a = tile();
    GridTileRender b = a;
    // The title weight is left out of the comparison, so a change in it alone does not make two
    // renders differ. The fields tested below do count.
    b.titleWeight = QFont::Normal;
    EXPECT_EQ(a, b);
    b.hovered = true;
    EXPECT_NE(a, b);
    // Copying the original back makes each inequality rest on a single changed field.
    b = a;
    b.membershipColorIDs = {QStringLiteral("red")};
    EXPECT_NE(a, b);
    b = a;
    b.bulkCount = 3;
    EXPECT_NE(a, b);
}

TEST(GridTile, StripSymbolsAndTooltipsSingleAndBulk)
{
    struct Case {
        bool pinned;
        int bulk;
        bool pinAll;
        QStringList symbols;
        QStringList tips;
    };
    // A bulk count of 0 or 1 is the single form without a number. From there on Copy and Pin name
    // the count, as in "Copy 3 items", while Details stays as it is. In the single rows pinAll is
    // true throughout and the pinned tile still says Unpin, so there the tile's own state decides.
    const Case cases[] = {
        {false, 1, true, {"chevron.right", "doc.on.doc", "pin"}, {"Details", "Copy", "Pin"}},
        {false, 0, true, {"chevron.right", "doc.on.doc", "pin"}, {"Details", "Copy", "Pin"}},
        {true, 1, true, {"chevron.right", "doc.on.doc", "pin.slash"}, {"Details", "Copy", "Unpin"}},
        {false, 3, true, {"chevron.right", "doc.on.doc", "pin"}, {"Details", "Copy 3 items", "Pin 3 items"}},
        {true, 3, false, {"chevron.right", "doc.on.doc", "pin.slash"}, {"Details", "Copy 3 items", "Unpin 3 items"}},
    };
    for (const Case& c : cases) {
        GridTileRender t = tile(ClipboardContentType::Text, c.pinned);
        t.bulkCount = c.bulk;
        t.pinAllTarget = c.pinAll;
        QStringList symbols;
        QStringList tips;
        for (auto action : {RowHoverAction::details, RowHoverAction::copy, RowHoverAction::pin}) {
            symbols << GridTileActions::stripSymbol(action, t);
            tips << GridTileActions::stripHelp(action, t);
        }
        EXPECT_EQ(symbols, c.symbols) << c.bulk << c.pinned;
        EXPECT_EQ(tips, c.tips) << c.bulk << c.pinned;
    }
}

TEST(GridTile, ModifierRuleOfClicks)
{
    using GridTileActions::ClickIntent;
    struct Case {
        Qt::KeyboardModifiers modifiers;
        ClickIntent intent;
    };
    // Ctrl is looked at before Shift, so both together toggle one tile instead of marking a range.
    // Alt changes nothing and gives a plain click.
    const Case cases[] = {
        {Qt::NoModifier, ClickIntent::plainClick},
        {Qt::ControlModifier, ClickIntent::toggleMark},
        {Qt::ControlModifier | Qt::ShiftModifier, ClickIntent::toggleMark},
        {Qt::ShiftModifier, ClickIntent::markRange},
        {Qt::AltModifier, ClickIntent::plainClick},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridTileActions::clickIntent(c.modifiers), c.intent) << c.modifiers.toInt();
}

TEST(GridTile, MenuHasNoMoveItemsAndEditsByKind)
{
    bool copied = false;
    GridTileRender pinned = tile(ClipboardContentType::Text, true);
    const RowMenuConfiguration config
        = GridTileActions::menuConfiguration(pinned, {}, {}, [&copied] { copied = true; });
    // With reordering off, the menu builder must leave out the move entries. The loop below checks
    // this on the built menu and not just on the flag.
    EXPECT_FALSE(config.canReorder);
    const QList<RowMenuEntry> menu = buildRowMenuModel(config);
    for (auto move : {RowMenuAction::moveTop, RowMenuAction::moveUp})
        EXPECT_FALSE(hasAction(menu, move));
    // Calling the configuration's handler sets the flag through the captured reference, which
    // proves that the closure passed in is the one the menu gets.
    config.onCopy();
    EXPECT_TRUE(copied) << "the menu's Copy is the tile's copy with its flash";

    struct Case {
        ClipboardContentType kind;
        std::optional<QString> ocr;
        bool edits;
    };
    // An image can be edited only when it has recognised text to edit; a file cannot be edited,
    // and a colour can.
    const Case cases[] = {
        {ClipboardContentType::Image, QStringLiteral("recognised"), true},
        {ClipboardContentType::Image, std::nullopt, false},
        {ClipboardContentType::File, std::nullopt, false},
        {ClipboardContentType::Color, std::nullopt, true},
    };
    for (const Case& c : cases) {
        GridTileRender t = tile(c.kind);
        // The field is assigned only when the case has text, so the other cases keep the default
        // of a fresh entry.
        if (c.ocr)
            t.entry.ocrText = *c.ocr;
        EXPECT_EQ(GridTileActions::menuConfiguration(t, {}, {}, [] {}).canEditContent, c.edits)
            << static_cast<int>(c.kind);
    }
}

TEST(GridTile, SpokenActionsAndIdentifier)
{
    // The names are collected in order, and comparing string lists checks that order too, so
    // moving an action breaks the test.
    const auto names = [](const GridTileRender& t) {
        QStringList out;
        for (const auto& action : GridTileActions::spokenActions(t, {}, [] {}))
            out << action.name;
        return out;
    };
    GridTileRender pinned = tile(ClipboardContentType::Text, true);
    // A note that is present but holds no text counts as no note, so the action reads "Add note"
    // and not "Edit note".
    pinned.entry.note = QString();
    EXPECT_EQ(names(pinned), (QStringList {"Paste", "Show details", "Copy", "Unpin", "Add note", "Delete"}));
    pinned.entry.note = QStringLiteral("remember");
    pinned.entry.isPinned = false;
    EXPECT_EQ(names(pinned), (QStringList {"Paste", "Show details", "Copy", "Pin", "Edit note", "Delete"}));
    // The id was parsed from lower-case text and the identifier is upper-case. Code that searches
    // by identifier must use that form.
    EXPECT_EQ(GridTileActions::accessibilityIdentifier(pinned.entry.id),
        QStringLiteral("popup.grid.cell.0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
}

TEST(GridTile, LayoutDotsOverflowKeycapAndStrip)
{
    GridTileRender t = tile();
    // Five memberships, one without a colour and one whose name is no usual colour. All five must
    // count: three dots and "+2" add up to 5.
    t.membershipColorIDs = {
        QStringLiteral("red"), QStringLiteral("blue"), std::nullopt, QStringLiteral("green"), QStringLiteral("nope")};
    GridTileFrame frame;
    frame.rect = QRectF(0, 0, 143, GridTileLayout::tileHeight(1));
    frame.ageText = QStringLiteral("5m");
    GridTileLayout layout = GridTileLayout::compute(t, frame);
    EXPECT_EQ(layout.dots.size(), 3);
    EXPECT_EQ(layout.dotsPlusText, QStringLiteral("+2"));
    // The tooltip is given the total of 5, not the 2 that the plus text stands for.
    EXPECT_EQ(ClipRowActions::collectionDotsHelp(5), QStringLiteral("In 5 collections"));
    EXPECT_EQ(layout.keycapLabel, QStringLiteral("⌘1"));
    // The well is inset by 6 on the left, top and right: 143 - 6 - 6 = 131. Its right edge is at
    // 137 and its bottom at 102, so the strip below must end at 133 and 98.
    EXPECT_EQ(layout.well, QRectF(6, 6, 131, 96));
    // The strip sits 4 from the well's bottom-right corner; its buttons are 20 squares.
    EXPECT_DOUBLE_EQ(layout.strip.right(), layout.well.right() - 4);
    EXPECT_DOUBLE_EQ(layout.strip.bottom(), layout.well.bottom() - 4);
    EXPECT_EQ(layout.stripButtons[0].size(), QSizeF(20, 20));
    // Hit testing must be the inverse of the layout: the centre of slot 2 has to lead back to the
    // pin action.
    EXPECT_EQ(layout.stripButtonAt(layout.stripButtons[2].center()), RowHoverAction::pin);

    // The copied flash takes the dots' place; at 1.25 everything in the well scales.
    frame.copiedShowing = true;
    frame.uiScale = 1.25;
    // The height does not follow uiScale by itself; the caller has to set a rectangle that fits
    // the scale.
    frame.rect.setHeight(GridTileLayout::tileHeight(1.25));
    layout = GridTileLayout::compute(t, frame);
    EXPECT_TRUE(layout.dots.isEmpty());
    ASSERT_TRUE(layout.copiedFlash.has_value());
    // At 1.25 the well's height is 96 × 1.25 = 120, a button's side 20 × 1.25 = 25 and the strip's
    // inset 4 × 1.25 = 5.
    EXPECT_DOUBLE_EQ(layout.well.height(), 120);
    EXPECT_EQ(layout.stripButtons[0].size(), QSizeF(25, 25));
    EXPECT_DOUBLE_EQ(layout.strip.right(), layout.well.right() - 5);
    EXPECT_GT(GridTileLayout::tileHeight(1.25), GridTileLayout::tileHeight(1.0));
}

} // namespace
} // namespace tovanel

namespace tovanel {

// A caption of an image too long for its tile loses whole pieces from the end, never half of one with "…".
TEST(GridTile, AnImageCaptionKeepsWholePieces)
{
    // The same font measures the widths here and is passed to the function. The widths come from
    // sample texts and not from pixel counts, so the cases hold even if another font has to stand
    // in.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const QString caption = QStringLiteral("1920 × 1080 · PNG · 7.4 MB");
    // The first text is measured to get the available width, and the second is the caption
    // expected at that width. Room for "1920 × 1080 · PNG · 7" does not hold "7.4 MB", so that
    // piece goes together with its separator. The first piece stays even at the width of "19",
    // where it does not fit.
    const struct {
        QString fits;
        QString shown;
    } cases[] = {
        {caption, caption},
        {QStringLiteral("1920 × 1080 · PNG · 7"), QStringLiteral("1920 × 1080 · PNG")},
        {QStringLiteral("1920 × 1080 · PNG"), QStringLiteral("1920 × 1080 · PNG")},
        {QStringLiteral("1920 × 1080 · P"), QStringLiteral("1920 × 1080")},
        {QStringLiteral("19"), QStringLiteral("1920 × 1080")},
    };
    for (const auto& c : cases) {
        // Where both texts are equal, the width is exactly that of the result, so a piece that
        // just fits must be kept.
        EXPECT_EQ(GridTilePainter::wholePiecesThatFit(caption, font, metrics.horizontalAdvance(c.fits)), c.shown)
            << c.fits.toStdString();
    }
}

} // namespace tovanel
