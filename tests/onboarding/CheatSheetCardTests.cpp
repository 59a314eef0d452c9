/*
 * Builds real cheat sheet cards and rows from plain inputs and checks their size, scrolling,
 * clicks, content, accessibility and colors. Most tests fill CheatSheetCardInputs, let makeCard
 * size and show the card, and then read its geometry or look up its child widgets by type. Clicks
 * go through Qt's own event delivery, and the card's two callbacks count into a Presses that the
 * test owns. Fixture rows and groups replace the built-in content where a test needs a known
 * number of rows or known labels.
 */
#include "onboarding/CheatSheetCard.h"
#include "onboarding/CheatSheetGroupHeader.h"
#include "onboarding/EssentialRow.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Each row has its own numbered label and the same two caps, so the count alone drives the height.
QList<CheatSheetRow> manyRows(int count)
{
    QList<CheatSheetRow> rows;
    for (int index = 0; index < count; ++index)
        rows.append({QStringLiteral("Row %1").arg(index), {QStringLiteral("⌘"), QStringLiteral("K")}});
    return rows;
}

// The card's callbacks write here by reference, so a Presses must outlive its card. Assigning {}
// resets the counts without breaking that link.
struct Presses {
    int dismissed = 0;
    int expanded = 0;
};

// No layout sizes a top-level card, so it is resized to its own hint, then shown, and pending
// events are run. Without that, positions read by the tests could be from before the layout
// settled.
std::unique_ptr<CheatSheetCard> makeCard(CheatSheetCardInputs inputs, Presses& presses)
{
    auto card = std::make_unique<CheatSheetCard>(
        std::move(inputs), [&presses] { ++presses.dismissed; }, [&presses] { ++presses.expanded; });
    card->resize(card->sizeHint());
    card->show();
    QApplication::processEvents();
    return card;
}

// A press and release where the user would click: the widget under the point gets it, and what it ignores goes up to
// its parents as on screen.
void click(QWidget* root, QPoint at)
{
    // childAt gives null where no child lies under the point, as on the bare margin; the card
    // itself is then the target.
    QWidget* target = root->childAt(at);
    if (!target)
        target = root;
    // The event needs the point in the target's own coordinates, while the caller gives it in
    // those of root.
    const QPointF local = target->mapFrom(root, QPointF(at));
    const QPointF global = root->mapToGlobal(QPointF(at));
    // The press lists the left button as held; on release no button is held any more, as Qt
    // reports it. sendEvent delivers at once, so the counts are final when click returns.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST(CheatSheetCard, TheTierAloneSetsTheWidth)
{
    // The scale multiplies the tier's width: 380 × 1.15 = 437 and 660 × 1.15 = 759. At scale 1,
    // list and grid both give 660, so the page has no say.
    const struct {
        CheatSheetTier tier;
        CheatSheetContext context;
        double scale;
        double width;
    } cases[] = {
        {CheatSheetTier::Essentials, CheatSheetContext::list, 1, 380},
        {CheatSheetTier::Essentials, CheatSheetContext::list, 1.15, 437},
        {CheatSheetTier::Full, CheatSheetContext::list, 1, 660},
        {CheatSheetTier::Full, CheatSheetContext::detail, 1.15, 759},
        {CheatSheetTier::Full, CheatSheetContext::grid, 1, 660},
    };
    for (const auto& c : cases) {
        CheatSheetCardInputs inputs;
        inputs.tier = c.tier;
        inputs.context = c.context;
        inputs.uiScale = c.scale;
        inputs.maxHeight = 2000;
        Presses presses;
        const auto card = makeCard(inputs, presses);
        // The card may be off by a pixel from rounding. The window is 100 wider than the card, for
        // the left and right margins together; taking 1e-6 off before rounding up keeps a width a
        // hair over 437 from becoming 438.
        EXPECT_NEAR(card->cardRect().width(), c.width, 1) << c.width;
        // The margin holds the shadows on every side; the card is as tall as its content, unscrolled.
        EXPECT_EQ(card->sizeHint().width() - int(std::ceil(c.width - 1e-6)), 100) << c.width;
        EXPECT_EQ(card->rowsScrollArea(), nullptr) << c.width;
    }
    // Without compositing the card fills its window.
    CheatSheetCardInputs inputs;
    Presses presses;
    const auto card = makeCard(inputs, presses);
    // With no shadow margin left, the hint drops to the card's own 380 and the card starts at the
    // window's corner.
    card->setTranslucent(false);
    EXPECT_EQ(card->sizeHint().width(), 380);
    EXPECT_EQ(card->cardRect().topLeft(), QPointF(0, 0));
}

TEST(CheatSheetCard, RowsScrollOnlyWhileTallerThanTheirLimit)
{
    CheatSheetCardInputs inputs;
    inputs.maxHeight = 300; // rows limit 224
    inputs.fixtureEssentials = manyRows(30);
    Presses presses;
    const auto card = makeCard(inputs, presses);
    EXPECT_DOUBLE_EQ(card->rowsMaxHeight(), 224);
    // ASSERT ends the test here, since the next line would dereference a null scroll area.
    ASSERT_NE(card->rowsScrollArea(), nullptr);
    EXPECT_EQ(card->rowsScrollArea()->height(), 224);
    // rowsHeight is the full height of the content, not the 224 that can be seen of it.
    EXPECT_GT(card->rowsHeight(), 224);

    // The same identity with fewer rows: the content shrinks and shows directly again.
    inputs.fixtureEssentials = manyRows(3);
    // The callbacks are replaced along with the inputs. No events are run before the checks, so
    // the card must answer for the new rows at once.
    card->setInputs(
        inputs, [] {}, [] {});
    EXPECT_EQ(card->rowsScrollArea(), nullptr);
    EXPECT_LT(card->rowsHeight(), 224);
    EXPECT_LT(card->sizeHint().height(), 300);

    // A full card whose estimate alone overflows scrolls from the start; a tiny budget still leaves 160 rows high.
    CheatSheetCardInputs full;
    full.tier = CheatSheetTier::Full;
    full.maxHeight = 100;
    const auto wide = makeCard(full, presses);
    // The floor of 160 wins even though it is more than the whole maxHeight of 100.
    EXPECT_GT(wide->estimatedRowsHeight(), 160);
    ASSERT_NE(wide->rowsScrollArea(), nullptr);
    EXPECT_EQ(wide->rowsScrollArea()->height(), 160);
}

// A window shorter than the rows' budget allows for (a tall font, a footer on two lines, a short screen): the rows
// scroll in what the rest of the card leaves, and the whole card fits the window.
TEST(CheatSheetCard, RowsScrollSoonerWhenTheRestOfTheCardLeavesThemLessRoom)
{
    CheatSheetCardInputs inputs;
    // A budget this large never limits the rows, which leaves maxCardHeight as the only bound
    // under test.
    inputs.maxHeight = 2000;
    inputs.fixtureEssentials = manyRows(12);
    Presses presses;
    for (const CheatSheetTier tier : {CheatSheetTier::Essentials, CheatSheetTier::Full}) {
        inputs.tier = tier;
        // Zero means no bound. It is set again for each tier because inputs is reused, and the
        // first tier's bound would otherwise spoil the second tier's natural height.
        inputs.maxCardHeight = 0;
        const int unbounded = makeCard(inputs, presses)->sizeHint().height();
        EXPECT_EQ(makeCard(inputs, presses)->rowsScrollArea(), nullptr) << "within the budget";
        // The card must give up 80 of its natural height, and only the rows can shrink.
        inputs.maxCardHeight = unbounded - 80;
        const auto card = makeCard(inputs, presses);
        ASSERT_NE(card->rowsScrollArea(), nullptr);
        // The two checks together leave a gap of less than 2 below the bound, so the rows take all
        // the room there is instead of collapsing to a smaller height.
        EXPECT_LE(card->sizeHint().height(), inputs.maxCardHeight);
        EXPECT_GT(card->sizeHint().height(), inputs.maxCardHeight - 2);
    }
}

TEST(CheatSheetCard, APressDismissesOnceAndAllShortcutsOnlyExpands)
{
    CheatSheetCardInputs inputs;
    Presses presses;
    const auto card = makeCard(inputs, presses);
    const QList<EssentialRow*> rows = card->findChildren<EssentialRow*>();
    // The default essentials are 11 rows. A wrong count stops the test before first() is called on
    // a list that may be empty.
    ASSERT_EQ(rows.size(), 11);
    // Rows and button sit inside nested widgets, so their places are mapped to the card, whose
    // coordinates click expects.
    const QRect row = QRect(rows.first()->mapTo(card.get(), QPoint()), rows.first()->size());
    const QRect button
        = QRect(card->allShortcutsButton()->mapTo(card.get(), QPoint()), card->allShortcutsButton()->size());
    // Each point falls on a different widget or on none. A press that a row ignores climbs through
    // its parents, yet must be counted once; the button must keep its press from reaching the
    // card, or expanding would dismiss too.
    const struct {
        const char* where;
        QPoint at;
        int dismissed;
        int expanded;
    } cases[] = {
        {"a row's label", row.topLeft() + QPoint(4, row.height() / 2), 1, 0},
        {"a key cap", QPoint(row.right() - 4, row.center().y()), 1, 0},
        {"empty card space", card->cardRect().toRect().topLeft() + QPoint(6, 6), 1, 0},
        {"All shortcuts", button.center(), 0, 1},
        {"the transparent margin", QPoint(10, 10), 0, 0},
    };
    for (const auto& c : cases) {
        // One card serves all the cases, so it must still respond after an earlier dismissal.
        presses = {};
        click(card.get(), c.at);
        EXPECT_EQ(presses.dismissed, c.dismissed) << c.where;
        EXPECT_EQ(presses.expanded, c.expanded) << c.where;
    }

    // In the full tier a group header and a row of a group dismiss as well.
    CheatSheetCardInputs full;
    full.tier = CheatSheetTier::Full;
    full.maxHeight = 2000;
    const auto wide = makeCard(full, presses);
    // The full tier has nothing further to expand to, so it has no such button.
    EXPECT_EQ(wide->allShortcutsButton(), nullptr);
    CheatSheetGroupHeader* header = wide->findChildren<CheatSheetGroupHeader*>().last();
    presses = {};
    click(wide.get(), header->mapTo(wide.get(), header->rect().center()));
    EXPECT_EQ(presses.dismissed, 1);
}

TEST(CheatSheetCard, FullSheetTitlesAndBandFollowThePage)
{
    // Collects the text of all labels, so the title is found wherever it stands among them.
    const auto titleOf = [](const CheatSheetCard& card) {
        QStringList texts;
        for (const QLabel* label : card.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    // Symbols come in the order of the child widgets, so the comparisons below fix the order of
    // the groups as well as their choice.
    const auto headers = [](const CheatSheetCard& card) {
        QStringList names;
        for (const CheatSheetGroupHeader* header : card.findChildren<CheatSheetGroupHeader*>())
            names << header->symbol();
        return names;
    };
    Presses presses;
    CheatSheetCardInputs inputs;
    inputs.tier = CheatSheetTier::Full;
    inputs.maxHeight = 2000;
    inputs.context = CheatSheetContext::detail;
    const auto detail = makeCard(inputs, presses);
    EXPECT_TRUE(titleOf(*detail).contains(QStringLiteral("Keyboard shortcuts — Details")));
    EXPECT_EQ(headers(*detail), (QStringList {"doc.text", "tray.full", "macwindow"}));
    inputs.context = CheatSheetContext::grid;
    const auto grid = makeCard(inputs, presses);
    EXPECT_TRUE(titleOf(*grid).contains(QStringLiteral("Keyboard shortcuts — Grid")));
    EXPECT_EQ(headers(*grid),
        (QStringList {"keyboard", "list.bullet", "magnifyingglass", "checkmark.circle", "tray.full", "macwindow"}));

    // Fixtures replace the content whatever the bindings say; rows without caps leave the groups.
    inputs.context = CheatSheetContext::list;
    // "Hidden" has no caps and is dropped, while "Shown" keeps its group alive. The expected
    // labels are therefore Lone and Shown, in group order.
    inputs.fixtureGroups = QList<CheatSheetGroup> {{QStringLiteral("Only"), {{QStringLiteral("Lone"), {"⌘", "J"}}}},
        {QStringLiteral("Second"), {{QStringLiteral("Shown"), {"⌘", "Y"}}, {QStringLiteral("Hidden"), {}}}}};
    const auto fixture = makeCard(inputs, presses);
    QStringList labels;
    for (const EssentialRow* row : fixture->findChildren<EssentialRow*>())
        labels << row->item().label;
    EXPECT_EQ(labels, (QStringList {"Lone", "Shown"}));
}

TEST(CheatSheetCard, ItsFirstGroupIsANotificationNamedByTheTitleAndItsRowsAreLabels)
{
    // The one element of a role among the card's: the notification a screen reader speaks as the sheet shows.
    const auto notifications = [](const CheatSheetCard& card) {
        QList<QAccessibleInterface*> found;
        for (QWidget* widget : card.findChildren<QWidget*>()) {
            // Qt creates the interface on request, may return null, and deletes it with its
            // widget. The pointers collected are good only while the card lives.
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
            if (element && element->role() == QAccessible::Notification)
                found.append(element);
        }
        return found;
    };
    const auto rowsUnder = [](QAccessibleInterface* element) {
        QStringList names;
        // The cast holds because the elements passed in were found by going through QWidgets.
        for (const EssentialRow* row : static_cast<QWidget*>(element->object())->findChildren<EssentialRow*>())
            names << row->accessibleName();
        return names;
    };
    Presses presses;
    CheatSheetCardInputs inputs;
    inputs.maxHeight = 2000;
    inputs.fixtureEssentials
        = QList<CheatSheetRow> {{QStringLiteral("Paste"), {"↩"}}, {QStringLiteral("Pin"), {"⌘", "P"}}};
    const auto essentials = makeCard(inputs, presses);
    QList<QAccessibleInterface*> found = notifications(*essentials);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first()->text(QAccessible::Name), QStringLiteral("Keyboard shortcuts"));
    // The cap glyphs are read as words, and ⌘ is spoken as Control.
    EXPECT_EQ(rowsUnder(found.first()), (QStringList {"Paste: Return", "Pin: Control P"}));
    for (EssentialRow* row : essentials->findChildren<EssentialRow*>())
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->role(), QAccessible::StaticText);

    // Every group: the Basics band on the list, the first block on an item's page.
    inputs.tier = CheatSheetTier::Full;
    // Clearing the fixture brings the built-in content back for the full tier.
    inputs.fixtureEssentials.reset();
    for (const CheatSheetContext context : {CheatSheetContext::list, CheatSheetContext::detail}) {
        inputs.context = context;
        const auto full = makeCard(inputs, presses);
        found = notifications(*full);
        ASSERT_EQ(found.size(), 1);
        // Only the start of the name is compared, since what follows the dash depends on the page.
        EXPECT_TRUE(found.first()->text(QAccessible::Name).startsWith(QStringLiteral("Keyboard shortcuts — ")));
        const qsizetype rows = rowsUnder(found.first()).size();
        EXPECT_GT(rows, 0);
        // Were the whole sheet under the notification, the two counts would be equal.
        EXPECT_LT(rows, full->findChildren<EssentialRow*>().size()) << "the first group alone";
        if (context == CheatSheetContext::list) {
            EXPECT_EQ(rows, full->groups().first().rows.size());
        }
    }
}

TEST(CheatSheetCard, TakesTheOtherInksWhenTheDesktopSwitchesScheme)
{
    // The override is set on the host and reaches the card as its child. The host also owns the
    // card and deletes it.
    QWidget host;
    const auto scheme = [&host](ColorScheme value) {
        ViewEnvironment::setOverride(&host, [value](ViewEnvironment& environment) { environment.colorScheme = value; });
    };
    scheme(ColorScheme::light);
    auto* card = new CheatSheetCard(
        {}, [] {}, [] {}, &host);
    // The label is looked up anew on each call, so the check holds even if the switch replaces the
    // labels. Ink is dark on the light scheme, with red under 0.2, and nearly white on the dark
    // one.
    const auto titleInk
        = [card] { return card->findChildren<QLabel*>().first()->palette().color(QPalette::WindowText); };
    EXPECT_LT(titleInk().redF(), 0.2);
    scheme(ColorScheme::dark);
    EXPECT_GT(titleInk().redF(), 0.9);
    // Still 11 rows: a switch must neither lose rows nor leave a second set beside the first.
    EXPECT_EQ(card->findChildren<EssentialRow*>().size(), 11);
}

TEST(EssentialRow, FallsToTwoLinesWhenNarrow)
{
    QWidget host;
    // The hint is the width that one line needs, so 20 less is enough to force the second line.
    auto* row = new EssentialRow({QStringLiteral("Paste as plain text"), {"⇧", "↵"}}, false, &host);
    const int wide = row->sizeHint().width();
    EXPECT_TRUE(row->fitsOnOneLine(wide));
    EXPECT_FALSE(row->fitsOnOneLine(wide - 20));
    // On one line the caps set the height of 20. On two lines the test asks for at least 20 + 2 +
    // 13 = 35, a lower limit because the label's line varies with the font.
    EXPECT_EQ(row->heightForWidth(wide), 20);
    // The label's line, 2 points, then the 20-point caps.
    EXPECT_GE(row->heightForWidth(wide - 20), 20 + 2 + 13);
    // fitsOnOneLine answers for any width, isOneLine for the width the row has now. Going from
    // narrow to wide shows that the row returns to one line.
    row->resize(wide - 20, row->heightForWidth(wide - 20));
    EXPECT_FALSE(row->isOneLine());
    row->resize(wide + 40, row->heightForWidth(wide + 40));
    EXPECT_TRUE(row->isOneLine());
}

TEST(EssentialRow, ReadsAsOneElementWithSpokenKeys)
{
    // The label and the spoken keys are joined by a colon; with no caps the label stands alone,
    // without one.
    const struct {
        CheatSheetRow item;
        const char* spoken;
    } cases[] = {
        {{QStringLiteral("Pin or unpin"), {"⌘", "P"}}, "Pin or unpin: Control P"},
        {{QStringLiteral("Back / close"), {"esc"}}, "Back / close: Escape"},
        {{QStringLiteral("Actions menu"), {}}, "Actions menu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EssentialRow(c.item, false).accessibleName(), QString::fromUtf8(c.spoken));
    // The emphasized label is fully opaque, the others take the secondary ink of their scheme.
    EXPECT_DOUBLE_EQ(EssentialRow::labelColor(ColorScheme::light, true).alphaF(), 1.0);
    // QColor stores alpha as an integer, so 0.56 and 0.6 come back slightly off and need a
    // tolerance.
    EXPECT_NEAR(EssentialRow::labelColor(ColorScheme::light, false).alphaF(), 0.56, 0.01);
    EXPECT_NEAR(EssentialRow::labelColor(ColorScheme::dark, false).alphaF(), 0.6, 0.01);
}

} // namespace
} // namespace tovanel
