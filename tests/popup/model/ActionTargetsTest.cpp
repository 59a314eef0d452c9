#include "popup/model/selection/ActionTargets.h"

#include "PopupOwnersTestSupport.h"

namespace tovanel::testing {
namespace {

// The action targets on their own, over real stores and the owners beneath them, without the model: what reaches
// above them (the history's undo) is only asked for, and what focusing a row does to the marks and the showing.
class ActionTargetsTest : public PopupSelectionOwnersTest {
protected:
    ActionTargetsTest()
    {
        history.setEntries(items({"alpha", "beta", "gamma"}));
        rows = ids(results.filteredEntries());
    }

    std::unique_ptr<ActionTargets> targets = std::make_unique<ActionTargets>(
        history, collections.get(), marks, layers, toasts, search, results, selection);
    QList<QUuid> rows;
};

TEST_F(ActionTargetsTest, ADeletionsToastAsksForTheHistorysUndoAndNothingOnceTheTargetsAreGone)
{
    int requests = 0;
    QObject::connect(targets.get(), &ActionTargets::storeUndoRequested, [&requests] { requests += 1; });
    selection.setSelectedID(rows[1]);

    targets->deleteTargets(rows[1]);

    EXPECT_FALSE(history.containsID(rows[1]));
    EXPECT_EQ(selection.selectedID(), rows[2]); // moved before the item went
    ASSERT_TRUE(toasts.toast() && toasts.toast()->undo);
    const std::function<void()> undo = toasts.toast()->undo;
    undo();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(history.containsID(rows[1])); // the undo itself is not the targets' to do

    targets.reset();
    undo(); // a toast that outlives its owner does nothing
    EXPECT_EQ(requests, 1);
}

TEST_F(ActionTargetsTest, FocusingARowCountsAsInteractionAndKeepsTheMarksOnlyWhenItIsMarked)
{
    const struct {
        const char* name;
        QList<qsizetype> marked;
        qsizetype focused;
        bool marksKept;
    } cases[] {
        {"unmarked row, no marks", {}, 0, false},
        {"unmarked row beside marks", {1, 2}, 0, false},
        {"marked row", {1, 2}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        marks.clear();
        for (const qsizetype row : c.marked)
            marks.toggle(rows[row]);
        const qint64 generation = selection.showInteractionGeneration();

        targets->focusRow(rows[c.focused]);

        EXPECT_EQ(selection.selectedID(), rows[c.focused]);
        EXPECT_EQ(marks.anchorID(), rows[c.focused]);
        EXPECT_EQ(marks.hasMarks(), c.marksKept);
        EXPECT_EQ(selection.showInteractionGeneration(), generation + 1);
    }
}

} // namespace
} // namespace tovanel::testing
