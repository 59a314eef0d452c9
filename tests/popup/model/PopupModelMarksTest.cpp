/*
 * Checks how marks, their anchor and the selection move together in the popup model, and what row
 * actions derive from the marks. The tests act through actionTargets() and read the outcome from
 * marks() and selection(), the two states that a click or a keyboard step changes together.
 * Calling makeModel() again inside a test starts over on the current history, without the marks of
 * the step before. A typed query takes effect on the list at flushQuery(), so that call comes
 * before anything that depends on the listed rows.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

class PopupModelMarks : public PopupModelFixture {
protected:
    PopupModelMarks()
    {
        rows = numberedItems(8);
        setHistory(rows);
        makeModel();
    }

    // Turns row indexes into the set of their IDs, so comparisons ignore order. Indexes are not
    // checked and must lie within rows, 0 to 7 here.
    QSet<QUuid> marked(std::initializer_list<int> indexes) const
    {
        QSet<QUuid> out;
        for (int i : indexes)
            out.insert(rows[i].id);
        return out;
    }

    QList<ClipboardEntry> rows;
};

TEST_F(PopupModelMarks, ClicksKeepMarksAndSelectionInStep)
{
    // A ⌘-click on a marked row unmarks it and still selects it.
    model->actionTargets().toggleMark(rows[1].id);
    // The second toggle takes back the mark set by the first. The anchor stays on the row although
    // no mark is left.
    model->actionTargets().toggleMark(rows[1].id);
    EXPECT_FALSE(model->marks().hasMarks());
    EXPECT_EQ(model->marks().anchorID(), rows[1].id);
    EXPECT_EQ(model->selection().selectedID(), rows[1].id);

    // ⇧-click with no anchor and no selection marks only the clicked row.
    makeModel();
    // The selection has to be cleared explicitly, because a selected row can serve as the start of
    // a range when there is no anchor.
    model->selection().setSelectedID(std::nullopt);
    model->actionTargets().extendMarksToRow(rows[4].id);
    EXPECT_EQ(model->marks().markedIDs(), marked({4}));
    EXPECT_EQ(model->selection().selectedID(), rows[4].id);

    // Anchor on 2, ⇧ to 5, then ⇧ to 3: the earlier ⌘-mark outside the range stays.
    makeModel();
    model->actionTargets().toggleMark(rows[7].id);
    model->actionTargets().focusRow(rows[7].id);
    // Marking row 2 moves the anchor there from row 7, so the next range starts at 2 while the
    // mark on 7 stays outside it.
    model->actionTargets().toggleMark(rows[2].id);
    model->actionTargets().extendMarksToRow(rows[5].id);
    EXPECT_EQ(model->marks().markedIDs(), marked({2, 3, 4, 5, 7}));
    // The range is rebuilt from the anchor, not added to: 2 to 5 becomes 2 to 3, which drops 4 and
    // 5.
    model->actionTargets().extendMarksToRow(rows[3].id);
    EXPECT_EQ(model->marks().markedIDs(), marked({2, 3, 7}));

    // A row that is not listed changes nothing.
    const std::optional<QUuid> before = model->selection().selectedID();
    model->actionTargets().extendMarksToRow(QUuid::createUuid());
    EXPECT_EQ(model->selection().selectedID(), before);

    // Focusing a marked row keeps the marks; an unmarked one clears them.
    const qint64 generation = model->selection().showInteractionGeneration();
    model->actionTargets().focusRow(rows[3].id);
    EXPECT_EQ(model->marks().markedIDs(), marked({2, 3, 7}));
    model->actionTargets().focusRow(rows[6].id);
    EXPECT_FALSE(model->marks().hasMarks());
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation + 2);
}

TEST_F(PopupModelMarks, SelectAllMarksExactlyTheListedRows)
{
    // With no row listed, marking all leaves the existing marks alone instead of clearing them, so
    // the mark on the hidden row 0 survives.
    type("no such row");
    model->flushQuery();
    model->actionTargets().toggleMark(rows[0].id);
    model->actionTargets().markAllFiltered();
    EXPECT_EQ(model->marks().markedIDs(), marked({0}));

    type("row");
    model->flushQuery();
    // With all eight rows listed, marking all replaces the marks instead of adding to them, so
    // this unlisted ID has to disappear.
    model->actionTargets().toggleMark(QUuid::createUuid()); // a mark on a row that is not listed
    model->actionTargets().markAllFiltered();
    EXPECT_EQ(model->marks().markedIDs(), marked({0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PopupModelMarks, ActionTargetsAreTheListedMarksOfAMarkedRowOnTheListOnly)
{
    // Marked in the order 2, 0, 1 to show that targets come back in list order, 0, 1, 2, and not
    // in the order of marking.
    model->actionTargets().toggleMark(rows[2].id);
    model->actionTargets().toggleMark(rows[0].id);
    model->actionTargets().toggleMark(rows[1].id);
    model->actionTargets().toggleMark(QUuid::createUuid()); // gone from the history
    const QList<QUuid> listed {rows[0].id, rows[1].id, rows[2].id};
    EXPECT_EQ(model->actionTargets().actionTargetIDs(rows[1].id), listed);
    EXPECT_EQ(ids(model->actionTargets().actionTargetEntries(rows[2].id)), listed);
    // An action on an unmarked row concerns that row alone and leaves the marks of the others in
    // place.
    EXPECT_EQ(model->actionTargets().actionTargetIDs(rows[3].id), QList<QUuid> {rows[3].id});
    EXPECT_TRUE(model->marks().hasMarks());
    // Four IDs are marked, but the one without a history entry is not counted.
    EXPECT_EQ(model->actionTargets().markedMeta().liveCount, 3);

    // On a detail page the action applies to the shown item alone, even though it is one of three
    // marked rows.
    model->layers().setRoute(PopupModel::Route::detail(rows[1].id));
    EXPECT_EQ(model->actionTargets().actionTargetIDs(rows[1].id), QList<QUuid> {rows[1].id});

    // Reapplying a saved list skips entries deleted since, so 0, 1, 2 becomes 1, 2. It also
    // replaces the current marks: the unknown ID from above is gone.
    history.deleteEntry(rows[0].id);
    model->actionTargets().reapplyMarks(listed);
    EXPECT_EQ(model->marks().markedIDs(), marked({1, 2}));
}

TEST_F(PopupModelMarks, RowSummariesLabelBulkActions)
{
    // Two images, one without text and one with recognised text, separate the answers that depend
    // on an image having text.
    ClipboardEntry image = item("", false, ClipboardContentType::Image);
    ClipboardEntry imageWithText = item("", false, ClipboardContentType::Image);
    imageWithText.ocrText = QStringLiteral(" words ");
    ClipboardEntry rich = item("rich");
    rich.richBlobFilename = QStringLiteral("rich.bin");
    ClipboardEntry pinned = item("pinned", true);
    const QList<ClipboardEntry> texts3 = items({"a", "b", "c"});
    setHistory({pinned, texts3[0], texts3[1], texts3[2], image, imageWithText, rich});
    makeModel();

    for (const ClipboardEntry& row : texts3)
        model->actionTargets().toggleMark(row.id);
    EXPECT_EQ(
        model->actionTargets().rowMarkState(texts3[0], false), (ActionTargets::RowMarkState {3, true, false, true}));
    // Adding the image to the three texts raises the count to 4 and turns the third value to true.
    model->actionTargets().toggleMark(image.id);
    EXPECT_EQ(model->actionTargets().rowMarkState(image, false), (ActionTargets::RowMarkState {4, true, true, true}));

    model->actionTargets().clearMarks();
    model->actionTargets().toggleMark(image.id);
    // An image without text cannot be shared, yet as a marked row it offers the plain copy even
    // with the setting off.
    EXPECT_FALSE(model->actionTargets().targetsShareable(image.id));
    EXPECT_TRUE(model->actionTargets().targetsCanCopyPlain(image.id, false));
    EXPECT_EQ(model->actionTargets().rowMarkState(image, false).bulkCount, 1);
    EXPECT_TRUE(model->actionTargets().targetsShareable(imageWithText.id)); // unmarked: judged alone

    model->actionTargets().clearMarks();
    // One unpinned row among the marked ones is enough for the bulk action to pin. It turns to
    // unpinning once all marked rows are pinned, which is why the unpinned text is unmarked before
    // the second check.
    model->actionTargets().toggleMark(pinned.id);
    model->actionTargets().toggleMark(texts3[0].id);
    EXPECT_TRUE(model->actionTargets().rowMarkState(pinned, false).pinAllTarget);
    model->actionTargets().toggleMark(texts3[0].id);
    history.togglePin(texts3[1].id);
    model->actionTargets().toggleMark(texts3[1].id);
    EXPECT_FALSE(model->actionTargets().rowMarkState(pinned, false).pinAllTarget);

    // A single unmarked row offers the plain copy only with rich data and the setting on.
    EXPECT_TRUE(model->actionTargets().rowMarkState(rich, true).canCopyPlain);
    EXPECT_FALSE(model->actionTargets().rowMarkState(rich, false).canCopyPlain);
    EXPECT_FALSE(model->actionTargets().rowMarkState(texts3[2], true).canCopyPlain);
    EXPECT_TRUE(model->actionTargets().targetsCanCopyPlain(rich.id, true));
}

TEST_F(PopupModelMarks, SummariesOfManyRowsWalkTheListOncePerChange)
{
    const QList<ClipboardEntry> many = numberedItems(100'000);
    setHistory(many);
    makeModel();
    model->actionTargets().markAllFiltered();
    // Taken after marking, so that the 60 summaries below may add one walk in total. A walk for
    // each row would visit 60 × 100,000 entries.
    const qint64 walks = model->actionTargets().markedMetaWalks();
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(model->actionTargets().rowMarkState(many[i], false).bulkCount, 100'000);
    EXPECT_EQ(model->actionTargets().markedMetaWalks(), walks + 1);

    // The same marks again come from the memo; a change of the marks or of the history walks again.
    model->actionTargets().clearMarks();
    model->actionTargets().markAllFiltered();
    model->actionTargets().markedMeta();
    EXPECT_EQ(model->actionTargets().markedMetaWalks(), walks + 1);
    model->actionTargets().toggleMark(many[0].id);
    model->actionTargets().markedMeta();
    EXPECT_EQ(model->actionTargets().markedMetaWalks(), walks + 2);
    // Pinning leaves the marks as they are but changes the history, which also invalidates the
    // memo. The first markedMeta() walks again and the second reuses its result.
    history.togglePin(many[5].id);
    model->actionTargets().markedMeta();
    model->actionTargets().markedMeta();
    EXPECT_EQ(model->actionTargets().markedMetaWalks(), walks + 3);
}

// Shift+↑/↓ from the selected row: the range grows and shrinks around its anchor, clamps at the list's ends and still
// asks for scrolling there; without a selected row on the list nothing changes, not even the interaction source.
TEST_F(PopupModelMarks, RangeStepsGrowAndShrinkAroundTheAnchor)
{
    // One key press, with the marks and the index of the selected row expected after it.
    struct Step {
        qint64 step;
        QSet<QUuid> marks;
        int selected;
    };
    model->selection().setSelectedID(rows[1].id);
    // The steps build on each other with the anchor at row 1: the selection goes 2, 3, 2, 1, 0, 0.
    // The fourth step shrinks the range to the anchor itself, the fifth crosses to its other side,
    // and the sixth is stopped at the top.
    const QList<Step> steps {
        {+1, marked({1, 2}), 2},
        {+1, marked({1, 2, 3}), 3},
        {-1, marked({1, 2}), 2},
        {-1, marked({1}), 1},
        {-1, marked({0, 1}), 0},
        {-1, marked({0, 1}), 0},
    };
    for (const Step& step : steps) {
        // Reset before each step, so that the last one shows the request being made anew although
        // the selection does not move.
        model->selection().setWantsScrollToSelection(false);
        Emissions interaction(&model->selection(), &PopupSelection::lastInteractionChanged);
        model->actionTargets().extendMarksByStep(step.step);
        EXPECT_EQ(model->marks().markedIDs(), step.marks);
        EXPECT_EQ(model->selection().selectedID(), rows[step.selected].id);
        EXPECT_TRUE(model->selection().wantsScrollToSelection());
        EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Keyboard);
        EXPECT_EQ(interaction.count(), 1);
    }

    // The last row selected: ↓ keeps it and recomputes the range from the anchor.
    makeModel();
    model->selection().setSelectedID(rows[7].id);
    model->actionTargets().extendMarksByStep(+1);
    EXPECT_EQ(model->marks().markedIDs(), marked({7}));
    EXPECT_EQ(model->selection().selectedID(), rows[7].id);
    EXPECT_TRUE(model->selection().wantsScrollToSelection());

    // The set-up runs before the flag is reset and the signal counters are created, so what it
    // emits itself is not counted.
    const auto unchanged = [this](const std::function<void()>& setUp) {
        makeModel();
        setUp();
        model->selection().setWantsScrollToSelection(false);
        Emissions interaction(&model->selection(), &PopupSelection::lastInteractionChanged);
        Emissions selection(&model->selection(), &PopupSelection::selectedIDChanged);
        model->actionTargets().extendMarksByStep(+1);
        EXPECT_FALSE(model->marks().hasMarks());
        EXPECT_FALSE(model->selection().wantsScrollToSelection());
        EXPECT_EQ(interaction.count() + selection.count(), 0);
    };
    unchanged([this] { model->selection().setSelectedID(std::nullopt); });
    unchanged([this] {
        // The query leaves row 5 as the sole listed row, so the selected row 2 still exists in the
        // history but is off the list.
        type(QStringLiteral("row 5"));
        model->flushQuery();
        ASSERT_EQ(ids(model->results().filteredEntries()), QList<QUuid> {rows[5].id});
        model->selection().setSelectedID(rows[2].id);
    });
    unchanged([this] {
        setHistory({});
        model->selection().setSelectedID(rows[0].id);
    });
}

} // namespace
} // namespace tovanel::testing
