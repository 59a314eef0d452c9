/*
 * Checks which row the popup treats as hovered and whether pointer or keyboard is in charge. Hover
 * reports carry a screen point that is compared with a stored resting point: the same point means
 * that a row slid under a still pointer, and the report is ignored; another point means real
 * movement and puts the mouse in charge. Showing, typing and scrolling record a new resting point,
 * so the order of these calls decides what a later report does. Highlight and preview target are
 * then derived from the hovered row, the selection, the marks and the source in charge.
 */
#include "PopupLifecycleSupport.h"

namespace tovanel::testing {
namespace {

using Source = PopupModel::InteractionSource;
using Point = PopupModel::ScreenPoint;

// Starts each test with four rows in a shown popup and the pointer at rest at shownAt. Pointer
// positions are passed in by hand, so no test depends on a real mouse.
class PopupModelHover : public PopupLifecycleFixture {
protected:
    PopupModelHover()
    {
        entries = items({"a", "b", "c", "d"});
        setHistory(entries);
        remakeModel();
        // The flag is read through this whenever the model asks, so a test can change
        // clickIsRecent between two hover reports. The hook is set after remakeModel because it
        // belongs to the model that call creates.
        model->selection().setClickRetargetAllowed([this] { return clickIsRecent; });
        show();
        model->selection().recordRestingMouseLocation(true, shownAt);
    }

    QList<ClipboardEntry> entries;
    bool clickIsRecent = false; // the hover arbiter's "primary click less than 0.5 s ago"
    const Point shownAt {400.5, 300.25};
};

TEST_F(PopupModelHover, ARowUnderTheStillPointerDoesNotTakeTheHover)
{
    model->selection().handleRowHover(entries[2].id, true, shownAt);
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(model->selection().lastInteraction(), Source::None);

    // The smallest move counts: points are compared exactly.
    const qint64 generation = model->selection().showInteractionGeneration();
    // The y value differs by 0.0000001. Single precision would round that away near 300, so the
    // comparison needs coordinates kept as doubles.
    model->selection().handleRowHover(entries[1].id, true, {400.5, 300.2500001});
    EXPECT_EQ(model->selection().hoveredID(), entries[1].id);
    EXPECT_EQ(model->selection().lastInteraction(), Source::Mouse);
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation + 1);
}

TEST_F(PopupModelHover, WithThePointerInChargeARecentClickRetargetsAtTheRestingPoint)
{
    const Point rest {10, 20};
    // The point differs from shownAt, so this report counts as movement. The next two repeat the
    // very same point, which leaves the recent click as the only thing that can let them through.
    model->selection().handleRowHover(entries[0].id, true, rest);
    ASSERT_EQ(model->selection().lastInteraction(), Source::Mouse);
    clickIsRecent = false; // the click was 0.6 s ago
    model->selection().handleRowHover(entries[1].id, true, rest);
    EXPECT_EQ(model->selection().hoveredID(), entries[0].id);
    clickIsRecent = true; // 0.3 s ago
    model->selection().handleRowHover(entries[1].id, true, rest);
    EXPECT_EQ(model->selection().hoveredID(), entries[1].id);

    // Leaving a row other than the hovered one changes nothing; leaving the hovered one drops it.
    model->selection().handleRowHover(entries[3].id, false, {11, 20});
    EXPECT_EQ(model->selection().hoveredID(), entries[1].id);
    model->selection().handleRowHover(entries[1].id, false, {11, 20});
    EXPECT_FALSE(model->selection().hoveredID().has_value());
}

TEST_F(PopupModelHover, NoHoverOnADetailPageOrUnderAModalLayer)
{
    const struct {
        const char* name;
        // Called after remakeModel and reaching the model through this, so it opens the layer on
        // the new model.
        std::function<void()> open;
    } cases[] {
        {"detail page", [this] { model->notes().openDetail(entries[0].id); }},
        {"cheat sheet", [this] { model->layers().setCheatSheetOpen(true); }},
        {"collection editor", [this] { model->layers().setCollectionEditorOpen(true); }},
        {"context editor", [this] { model->layers().setContextEditorOpen(true); }},
        {"picker", [this] { model->layers().setAddPickerOpen(true); }},
        {"filter menu", [this] { model->layers().setFilterMenuOpen(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so a layer left open by the case before cannot be what blocks
        // the hover.
        remakeModel();
        c.open();
        // An accepted report would set both the hovered row and the source, so both are checked to
        // be untouched.
        model->selection().handleRowHover(entries[1].id, true, {1, 1});
        EXPECT_FALSE(model->selection().hoveredID().has_value());
        EXPECT_EQ(model->selection().lastInteraction(), Source::None);
    }
}

// The preview follows the hovered row even if it is selected or marked, while the hover highlight
// is left to rows that are neither.
TEST_F(PopupModelHover, HighlightAndPreviewTargets)
{
    model->selection().setSelectedID(entries[1].id);
    model->selection().handleRowHover(entries[1].id, true, {1, 1});
    EXPECT_FALSE(model->selection().hoverHighlightID().has_value()); // the selection's look wins
    EXPECT_EQ(model->selection().previewTargetID(), entries[1].id);

    model->marks().toggle(entries[2].id);
    model->selection().handleRowHover(entries[2].id, true, {2, 2});
    EXPECT_FALSE(model->selection().hoverHighlightID().has_value());
    EXPECT_EQ(model->selection().previewTargetID(), entries[2].id);
    EXPECT_EQ(model->selection().previewTargetEntry()->id, entries[2].id);

    model->selection().handleRowHover(entries[3].id, true, {3, 3});
    EXPECT_EQ(model->selection().hoverHighlightID(), entries[3].id);
    // The note belongs to entries[0] and the pointer is on entries[3], so the edit suppresses the
    // highlight on other rows too.
    model->notes().beginInlineNoteEdit(entries[0].id); // an inline note suppresses hover
    EXPECT_FALSE(model->selection().hoverHighlightID().has_value());
}

TEST_F(PopupModelHover, TypingHandsOverToTheKeyboard)
{
    const Point over {50, 60};
    model->selection().handleRowHover(entries[0].id, true, over);
    ASSERT_EQ(model->selection().lastInteraction(), Source::Mouse);
    // The pointer's present place becomes the resting point. The last report of this test comes
    // from that same point and is ignored for that reason.
    model->selection().noteKeyboardInput(over);
    EXPECT_EQ(model->selection().lastInteraction(), Source::None);
    EXPECT_EQ(model->selection().restingMouseLocation(), over);

    // Keyboard in charge, browsing not armed: no preview; a keyboard move makes it the selection.
    model->selection().setLastInteraction(Source::Keyboard);
    model->selection().disarmKeyboardBrowse();
    EXPECT_FALSE(model->selection().previewTargetID().has_value());
    model->selection().selectNextEntry();
    EXPECT_EQ(model->selection().lastInteraction(), Source::Keyboard);
    EXPECT_EQ(model->selection().previewTargetID(), model->selection().selectedID());

    // A row the keyboard scrolls under the still pointer is ignored.
    model->selection().handleRowHover(entries[3].id, true, over);
    EXPECT_EQ(model->selection().lastInteraction(), Source::Keyboard);
}

TEST_F(PopupModelHover, AScrollParksThePointerAndDropsTheHover)
{
    // Source and hovered row are set by hand to get a hover while the keyboard is in charge: the
    // scroll then has a hover to drop but no mouse control to take back.
    model->selection().setLastInteraction(Source::Keyboard);
    model->selection().setHoveredID(entries[2].id);
    const qint64 generation = model->selection().showInteractionGeneration();
    model->selection().noteUserScroll({7, 8});
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(model->selection().lastInteraction(), Source::Keyboard); // only the pointer is demoted
    EXPECT_EQ(model->selection().restingMouseLocation(), (Point {7, 8}));
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation + 1);

    model->selection().handleRowHover(entries[1].id, true, {9, 9});
    // This time the report before it put the mouse in charge, so the scroll resets the source to
    // None. It also parks the pointer at {9, 10}, the point the last report repeats.
    model->selection().noteUserScroll({9, 10});
    EXPECT_EQ(model->selection().lastInteraction(), Source::None);
    model->selection().handleRowHover(entries[2].id, true, {9, 10}); // slid under the parked pointer
    EXPECT_FALSE(model->selection().hoveredID().has_value());
}

// The second identical report must not emit again. A row without a report yields no value, which
// is different from false: nothing is known about it yet. Asking without an id gives no value
// either.
TEST_F(PopupModelHover, TruncationReportsAreWrittenOnChangeOnly)
{
    Emissions writes(&model->selection(), &PopupSelection::previewRowTruncationChanged);
    model->selection().setPreviewRowTruncation(entries[0].id, true);
    model->selection().setPreviewRowTruncation(entries[0].id, true);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(model->selection().previewRowTruncated(entries[0].id), true);
    EXPECT_FALSE(model->selection().previewRowTruncated(entries[1].id).has_value());
    EXPECT_FALSE(model->selection().previewRowTruncated(std::nullopt).has_value());
}

} // namespace
} // namespace tovanel::testing
