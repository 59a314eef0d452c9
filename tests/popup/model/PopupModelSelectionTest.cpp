/*
 * Checks where keyboard commands move the popup's selection, and how pinned items are reordered
 * through the history store. Each table case builds a new model over numbered items, selects a
 * row, makes one move and reads back the position, the scroll request and the browse state. Setup
 * has to finish before the recorder is attached, so that what is read afterwards belongs to the
 * move alone. The last test reads the resulting order from the history itself, not from the
 * model's rows.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

class PopupModelSelection : public PopupModelFixture {
protected:
    // count rows listed, with the row at `selected` selected (none when negative).
    QList<ClipboardEntry> listed(qsizetype count, qsizetype selected)
    {
        const QList<ClipboardEntry> rows = numberedItems(count);
        setHistory(rows);
        makeModel();
        model->selection().setSelectedID(selected >= 0 ? std::optional(rows[selected].id) : std::nullopt);
        // Cleared last, so that a scroll request seen later can only come from the move under
        // test, not from construction or the selection write above.
        model->selection().setWantsScrollToSelection(false);
        return rows;
    }
    // A result of -1 means either that nothing is selected or that the selected ID is not among
    // `rows`, because indexOf() reports a miss the same way.
    qsizetype selectedPosition(const QList<ClipboardEntry>& rows) const
    {
        return model->selection().selectedID() ? ids(rows).indexOf(*model->selection().selectedID()) : -1;
    }
};

TEST_F(PopupModelSelection, KeyboardMovesClampAtTheEndsAndStartFromTheFirstRow)
{
    struct Case {
        const char* name;
        qsizetype count;
        qsizetype from; // -1: nothing selected
        std::function<void(PopupModel&)> move;
        qsizetype to;
        bool scrolls;
    };
    // Positions count from zero. Grid up from 9 lands on 5, so the grid has four columns here:
    // 0-3, 4-7 and a short row of 8-9. Row edges follow from that: 9 goes back to 8, 8 on to 9,
    // and 5 on to 7. Stepping past an end leaves the selection alone and asks for no scroll,
    // whereas selectFirstEntry() asks for one even when it is already there.
    const std::vector<Case> cases {
        {"next", 8, 2, [](PopupModel& m) { m.selection().selectNextEntry(); }, 3, true},
        {"previous", 8, 2, [](PopupModel& m) { m.selection().selectPreviousEntry(); }, 1, true},
        {"next from the last row", 8, 7, [](PopupModel& m) { m.selection().selectNextEntry(); }, 7, false},
        {"previous from the first row", 8, 0, [](PopupModel& m) { m.selection().selectPreviousEntry(); }, 0, false},
        {"page down from row 3 of 8", 8, 2, [](PopupModel& m) { m.selection().pageSelectionDown(); }, 7, true},
        {"page up from position 5", 8, 5, [](PopupModel& m) { m.selection().pageSelectionUp(); }, 0, true},
        {"-5 with nothing selected", 8, -1, [](PopupModel& m) { m.selection().moveSelection(-5); }, 0, true},
        {"first row when already there", 8, 0, [](PopupModel& m) { m.selection().selectFirstEntry(); }, 0, true},
        {"last row", 8, 3, [](PopupModel& m) { m.selection().selectLastEntry(); }, 7, true},
        {"grid down from the last tile", 10, 9, [](PopupModel& m) { m.selection().moveGridSelection(1); }, 9, false},
        {"grid up from the last tile", 10, 9, [](PopupModel& m) { m.selection().moveGridSelection(-1); }, 5, true},
        {"row start from the last tile", 10, 9, [](PopupModel& m) { m.selection().moveGridSelectionToRowEdge(true); },
            8, true},
        {"row end of a short row", 10, 8, [](PopupModel& m) { m.selection().moveGridSelectionToRowEdge(false); }, 9,
            true},
        {"row end of a full row", 10, 5, [](PopupModel& m) { m.selection().moveGridSelectionToRowEdge(false); }, 7,
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ClipboardEntry> rows = listed(c.count, c.from);
        // Attached only after listed() has replaced the model; a recorder made earlier would watch
        // the previous case's selection object.
        Emissions selected(&model->selection(), &PopupSelection::selectedIDChanged);
        c.move(*model);
        EXPECT_EQ(selectedPosition(rows), c.to);
        EXPECT_EQ(model->selection().wantsScrollToSelection(), c.scrolls);
        EXPECT_EQ(selected.count(), 1); // written even when it stays
        EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Keyboard);
        EXPECT_TRUE(model->selection().keyboardBrowseArmed());
        // One move on a new model gives exactly one tick, even for the cases where the position
        // stays the same.
        EXPECT_EQ(model->selection().browseTick(), 1u);
    }
}

TEST_F(PopupModelSelection, OnEmptyRowsOnlyTheFirstAndLastMovesRaiseAScrollRequest)
{
    makeModel();
    model->selection().selectNextEntry();
    EXPECT_FALSE(model->selection().selectedID().has_value());
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Keyboard);
    EXPECT_EQ(model->selection().browseTick(), 1u);
    // The row edge move also finds no row, so it raises no scroll request, but it still adds to
    // the browse tick.
    model->selection().moveGridSelectionToRowEdge(true);
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
    model->selection().selectFirstEntry();
    EXPECT_TRUE(model->selection().wantsScrollToSelection());
    // Three moves, three ticks: the count does not depend on whether a row was found.
    EXPECT_EQ(model->selection().browseTick(), 3u);
}

TEST_F(PopupModelSelection, ASelectionFilteredOutOfTheRowsMovesToTheFirstRow)
{
    const ClipboardEntry hidden = item("hidden link", false, ClipboardContentType::Link);
    setHistory({item("one"), hidden, item("two"), item("three")});
    makeModel();
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    // The link is a valid history item but the Text filter keeps it out of the rows, so the move
    // has no position to step back from and lands on the first row.
    model->selection().setSelectedID(hidden.id);
    model->selection().selectPreviousEntry();
    EXPECT_EQ(model->selection().selectedEntry()->text, QStringLiteral("one"));
}

TEST_F(PopupModelSelection, FewerThanTwoGridColumnsMoveByOneTile)
{
    // With 0 or 1 columns a grid step is one tile, so 3 goes to 4, and each tile is both the start
    // and the end of its own row.
    for (const qint64 columns : {0, 1}) {
        const QList<ClipboardEntry> rows = listed(6, 3);
        model->selection().setGridColumns(columns);
        model->selection().moveGridSelection(1);
        EXPECT_EQ(selectedPosition(rows), 4);
        // The step down raised a request of its own; without clearing it the check after the row
        // edge move would prove nothing.
        model->selection().setWantsScrollToSelection(false);
        model->selection().moveGridSelectionToRowEdge(true);
        EXPECT_EQ(selectedPosition(rows), 4);
        EXPECT_TRUE(model->selection().wantsScrollToSelection());
        model->selection().moveGridSelectionToRowEdge(false);
        EXPECT_EQ(selectedPosition(rows), 4);
    }
}

TEST_F(PopupModelSelection, TheBrowseTickWrapsAndTheSystemDisarmsBrowsing)
{
    listed(3, 0);
    // The tick is unsigned, so adding one to the largest value gives 0, and the move must still go
    // through.
    model->selection().setBrowseTick(std::numeric_limits<quint64>::max());
    model->selection().selectNextEntry();
    EXPECT_EQ(model->selection().browseTick(), 0u);
    type(QStringLiteral("row"));
    EXPECT_FALSE(model->selection().keyboardBrowseArmed());
}

TEST_F(PopupModelSelection, PinnedMovesReorderThroughTheStoreAndRecordTheirMotion)
{
    const QList<ClipboardEntry> entries {item("p1", true), item("p2", true), item("p3", true), item("free")};
    setHistory(entries);
    // Construction selects the first item, p1. Nothing below writes the selection, which is why
    // the last check expects p1 although it has changed places.
    makeModel();
    bool animationsOn = true;
    // The probe captures the local by reference, so changing `animationsOn` changes the answer for
    // the next move without installing a new probe.
    model->actionTargets().setAnimationsEnabledProbe([&animationsOn] { return animationsOn; });
    const auto order = [this] { return texts(history.entries()); };

    const qint64 version = history.version();
    // A move by 0 and moving the top item to the top change no order, so they must not write to
    // the store; an unchanged version proves it.
    model->actionTargets().movePinnedSelection(entries[1].id, 0);
    model->actionTargets().movePinnedToTop(entries[0].id);
    EXPECT_EQ(history.version(), version);

    model->actionTargets().movePinnedSelection(entries[0].id, 1);
    EXPECT_EQ(order(), (QStringList {"p2", "p1", "p3", "free"}));
    EXPECT_EQ(model->actionTargets().pinnedReorderMotion(), (PinnedReorderMotion {true, 0.22, 0.85, 0.0}));

    // The desktop's setting is asked at each move.
    animationsOn = false;
    // p2 leads at this point, so it passes both p1 and p3 but stops above the unpinned item: the
    // bottom is that of the pinned group.
    model->actionTargets().movePinnedToBottom(entries[1].id);
    EXPECT_EQ(order(), (QStringList {"p1", "p3", "p2", "free"}));
    EXPECT_FALSE(model->actionTargets().pinnedReorderMotion().animated);
    animationsOn = true;
    model->actionTargets().movePinnedToTop(entries[1].id);
    EXPECT_EQ(order(), (QStringList {"p2", "p1", "p3", "free"}));
    EXPECT_TRUE(model->actionTargets().pinnedReorderMotion().animated);
    // The selection keeps naming what it named.
    EXPECT_EQ(model->selection().selectedID(), entries[0].id);
}

} // namespace
} // namespace tovanel::testing
