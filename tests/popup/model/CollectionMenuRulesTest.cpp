/*
 * Checks the arithmetic and the small state holders behind the collection menu without building
 * any view. The rules turn counts, heights, bindings and flags into row numbers, caps, hints and
 * fills, so they are tested as plain inputs and outputs. The latch and the opening tracker do keep
 * state between calls, and their tests depend on the order of the steps. Times are passed in as
 * numbers, so nothing waits.
 */
#include "popup/model/collections/CollectionMenuRules.h"

#include "popup/model/collections/CollectionMenuOpening.h"
#include "popup/model/collections/CollectionRowMenuModel.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace CollectionMenuRules;

// Row 0 is "All Collections", a paste target takes row 1 if there is one, the collections follow
// and "New Collection…" closes the list. With three collections and no target that gives 1 + 3 = 4
// for the new row and five rows in total.
TEST(CollectionMenuRules, RowNumberingWithAndWithoutAPasteTarget)
{
    const Numbering plain {false, 3};
    EXPECT_EQ(plain.targetIndex(), -1);
    EXPECT_EQ(plain.collectionIndex(0), 1);
    EXPECT_EQ(plain.newCollectionIndex(), 4);
    EXPECT_EQ(plain.rowCount(), 5);
    // The inverse of collectionIndex: row 3 goes back to position 2.
    EXPECT_EQ(plain.collectionPosition(1), 0);
    EXPECT_EQ(plain.collectionPosition(3), 2);
    // "All Collections", "New Collection…" and the closed menu's -1 are not collection rows.
    for (const int fixed : {-1, 0, 4, 5})
        EXPECT_FALSE(plain.collectionPosition(fixed).has_value()) << fixed;

    // A target pushes the rows after it down by one, so the first collection moves from 1 to 2 and
    // the new row from 4 to 5. Row 1 is now the target and must not be mistaken for a collection.
    const Numbering target {true, 3};
    EXPECT_EQ(target.targetIndex(), 1);
    EXPECT_EQ(target.collectionIndex(0), 2);
    EXPECT_EQ(target.newCollectionIndex(), 5);
    EXPECT_EQ(target.rowCount(), 6);
    EXPECT_FALSE(target.collectionPosition(1).has_value());
    EXPECT_EQ(target.collectionPosition(2), 0);

    // An empty list keeps the fixed rows where they are: New right after them.
    EXPECT_EQ((Numbering {false, 0}).newCollectionIndex(), 1);
    EXPECT_EQ((Numbering {true, 0}).newCollectionIndex(), 2);
}

// The cap stays between 90 and 240. In between, 172 is taken off the available height, or 207 with
// a paste target: 400 gives 228 or 193. At 600 the remaining 428 is cut to 240, while 200 with a
// target would go below zero and is raised to 90, as are zero and negative heights.
TEST(CollectionMenuRules, HeightCapAndScrolling)
{
    struct Case {
        double maxHeight;
        bool target;
        double cap;
    };
    for (const Case& c : {Case {200, true, 90}, Case {600, false, 240}, Case {400, false, 228}, Case {400, true, 193},
             Case {0, false, 90}, Case {-50, true, 90}})
        EXPECT_DOUBLE_EQ(rowsMaxHeight(c.maxHeight, c.target), c.cap) << c.maxHeight << " " << c.target;

    EXPECT_TRUE(needsScroll(9, 0, 240)); // nine rows scroll whatever they measure
    // The tolerance is inclusive: 240.5 against 240 still fits, and 240.6 is the first value here
    // that scrolls.
    EXPECT_FALSE(needsScroll(8, 240.5, 240)); // within half a point
    EXPECT_TRUE(needsScroll(8, 240.6, 240));
    EXPECT_FALSE(needsScroll(0, 0, 90));
}

// Positions count from 0 and the digits from 1, so position 8 shows ⌘9 and position 9 has no digit
// left. An absent hint is an empty optional, not an empty string.
TEST(CollectionMenuRules, HintsNumberTheFirstNineAndFollowTheBindings)
{
    EXPECT_EQ(shortcutHint(0), QStringLiteral("⌘1"));
    EXPECT_EQ(shortcutHint(8), QStringLiteral("⌘9"));
    EXPECT_FALSE(shortcutHint(9).has_value());
    EXPECT_FALSE(shortcutHint(-1).has_value());

    PopupBindings bindings;
    EXPECT_EQ(newCollectionHint(bindings), QStringLiteral("⇧⌘N"));
    bindings.unbind(PopupShortcut::newCollection);
    EXPECT_FALSE(newCollectionHint(bindings).has_value());

    const QList<FooterHint> hints = footerHints(PopupBindings::defaultBindings());
    // The indexing below needs three hints, so a wrong size ends the test here.
    ASSERT_EQ(hints.size(), 3);
    EXPECT_EQ(hints[0].caps, (QStringList {"⌥", "←→"}));
    EXPECT_EQ(hints[0].label, "Switch");
    EXPECT_EQ(hints[1].caps, QStringList {"↵"});
    EXPECT_EQ(hints[1].label, "Open");
    EXPECT_EQ(hints[2].caps, QStringList {"esc"});
    EXPECT_EQ(hints[2].label, "Close");
}

// Counts the reads of the model to prove that a closed menu never asks for the current marks. It
// answers with what it saw while last open, or with empty marks if it was never open.
TEST(CollectionMenuRules, TheLatchKeepsTheLastOpenMarksAndReadsNothingWhileClosed)
{
    SelectionLatch latch;
    int reads = 0;
    const QUuid first = QUuid::createUuid();
    SelectionMarks model {false, first};
    // Captures the model by reference, so the reassignments below are what the next read would
    // return. The latch has to hold its own copy to keep answering with the first id.
    const auto current = [&] {
        ++reads;
        return model;
    };
    // A fresh menu marks nothing until it is first open.
    EXPECT_EQ(latch.marks(false, current), SelectionMarks {});
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(latch.marks(true, current).activeCollectionID, first);
    EXPECT_EQ(reads, 1);

    // A pick closes the menu; while it fades out it still marks the collection it opened with.
    model = SelectionMarks {false, QUuid::createUuid()};
    EXPECT_EQ(latch.marks(false, current).activeCollectionID, first);
    EXPECT_EQ(reads, 1);
    model = SelectionMarks {true, std::nullopt};
    EXPECT_TRUE(latch.marks(true, current).allSelected);
}

// Covers the texts, the equality and the fill of a folder row.
TEST(CollectionMenuRules, FolderRowNamesEqualityAndFills)
{
    EXPECT_EQ(folderDisplayName(QString()), "Untitled");
    EXPECT_EQ(folderDisplayName("  "), "  "); // spaces are a name
    EXPECT_EQ(folderAccessibleLabel(QString()), "Untitled filter");
    EXPECT_EQ(folderAccessibleLabel("Work"), "Work filter");
    // An unknown count gives no value at all, whereas a known zero is spoken as "0 items".
    EXPECT_EQ(folderAccessibleValue(std::nullopt), QString());
    EXPECT_EQ(folderAccessibleValue(0), "0 items");

    FolderRowInputs a;
    a.collection.id = QUuid::createUuid();
    a.collection.name = "Work";
    a.count = 3;
    FolderRowInputs b = a;
    EXPECT_EQ(a, b);
    b.collection.colorID = "blue"; // any field of the collection counts
    EXPECT_NE(a, b);
    // Starts again from an equal copy, so the highlight is the one difference under test.
    b = a;
    b.highlighted = true;
    EXPECT_NE(a, b);

    // Selection outranks the rest: a selected row that is also the menu target stays plain
    // selected, and only a highlight strengthens it. Without a selection, a highlight and a menu
    // target look the same.
    struct Case {
        bool selected, highlighted, menuTarget;
        RowFill fill;
    };
    for (const Case& c :
        {Case {true, true, false, RowFill::selectedHighlighted}, Case {true, true, true, RowFill::selectedHighlighted},
            Case {true, false, true, RowFill::selected}, Case {false, true, false, RowFill::hover},
            Case {false, false, true, RowFill::hover}, Case {false, false, false, RowFill::clear}})
        EXPECT_EQ(rowFill(c.selected, c.highlighted, c.menuTarget), c.fill)
            << c.selected << c.highlighted << c.menuTarget;
    EXPECT_DOUBLE_EQ(accentOpacity(RowFill::selectedHighlighted), 0.3);
    EXPECT_DOUBLE_EQ(accentOpacity(RowFill::selected), 0.18);
    EXPECT_DOUBLE_EQ(accentOpacity(RowFill::hover), 0);
}

// Steps one tracker through three openings, with the time in milliseconds as the last argument. An
// opening at 1000 makes its refresh due at 1000 + 120 = 1120.
TEST(CollectionMenuOpening, ReactsToChangesOnlyAndRefreshesOncePerOpeningUnderAFakeClock)
{
    CollectionMenuOpening opening;
    // The first value is no change, open or not.
    EXPECT_FALSE(opening.update(false, "left", 0).opened);
    EXPECT_FALSE(opening.refreshDueAt().has_value());

    // Opening with a leftover filter clears it once; an update while open reacts no more.
    CollectionMenuOpening::Reactions r = opening.update(true, "left", 1000);
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.clearFilter);
    EXPECT_TRUE(r.focusNextTurn);
    EXPECT_TRUE(opening.liveOpen());
    EXPECT_EQ(opening.refreshDueAt(), 1120);
    // This later update must not push the due time on: the refresh is still expected at 1120, not
    // 1121.
    r = opening.update(true, "", 1001);
    EXPECT_FALSE(r.opened || r.clearFilter || r.focusNextTurn);

    // The due time itself counts: one millisecond earlier gives nothing and leaves the refresh
    // pending.
    EXPECT_FALSE(opening.takeRefresh(1119));
    EXPECT_TRUE(opening.takeRefresh(1120));
    EXPECT_FALSE(opening.takeRefresh(5000)); // once per opening

    // A close within 120 ms refreshes nothing, and the posted focus request finds the menu gone.
    opening.update(false, "", 6000);
    r = opening.update(true, "", 7000);
    EXPECT_FALSE(r.clearFilter); // an empty filter is not written again
    // The opening at 7000 was due at 7120. Closing at 7050 withdraws it, so asking at 7200 finds
    // nothing.
    opening.update(false, "", 7050);
    EXPECT_FALSE(opening.liveOpen());
    EXPECT_FALSE(opening.takeRefresh(7200));

    // An opening that stays refreshes again.
    opening.update(true, "", 8000);
    // Due at 8120 and asked for ten milliseconds late, which still delivers it.
    EXPECT_TRUE(opening.takeRefresh(8130));
}

// The colour list is "None" followed by seven colours, which is why "stone" at index 7 is the last
// of eight. An id outside the palette checks nothing, not even "None", and the match is
// case-sensitive: "Blue" is not "blue".
TEST(CollectionRowMenuModel, ChecksFollowTheColourAndEditFollowsTheEditor)
{
    struct Case {
        std::optional<QString> current;
        std::optional<int> checkedIndex; // 0 "None", 1… the palette
    };
    for (const Case& c : {Case {std::nullopt, 0}, Case {"red", 1}, Case {"stone", 7}, Case {"teal", std::nullopt},
             Case {"Blue", std::nullopt}}) {
        const CollectionRowMenuModel menu = buildCollectionRowMenu(c.current, true);
        ASSERT_EQ(menu.colourItems.size(), 8);
        // An empty checkedIndex equals no number, so for an unknown colour this expects each item
        // to be unchecked.
        for (qsizetype i = 0; i < menu.colourItems.size(); ++i)
            EXPECT_EQ(menu.colourItems[i].checked, c.checkedIndex == i) << c.current.value_or("nil").toStdString();
    }
    const CollectionRowMenuModel menu = buildCollectionRowMenu(std::nullopt, true);
    EXPECT_EQ(menu.colourTitle, "Color");
    EXPECT_EQ(menu.colourItems[0].title, "None");
    EXPECT_FALSE(menu.colourItems[0].colorID.has_value());
    EXPECT_EQ(menu.colourItems[5].title, "Blue");
    EXPECT_EQ(menu.colourItems[5].colorID, QStringLiteral("blue"));
    EXPECT_EQ(menu.edit.title, "Edit…");
    EXPECT_TRUE(menu.hasEdit);
    EXPECT_FALSE(buildCollectionRowMenu(std::nullopt, false).hasEdit);
}

} // namespace
} // namespace tovanel
