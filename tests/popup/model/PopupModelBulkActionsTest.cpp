/*
 * Checks what pinning, deleting and adding to a collection do to the history, the marks, the
 * selection and the toast. The rule behind the cases is how targets are chosen: a command on a
 * marked row acts on all marked rows, while a command on an unmarked row acts on that row alone
 * and leaves the marks as they are. Every test starts from six numbered items, runs a command on
 * the model and reads the result back from the stores. Undo is reached through the current toast,
 * so it has to run before another toast takes its place.
 */
#include "PopupModelTestSupport.h"
#include "popup/model/toasts/ToastTimer.h"

namespace tovanel::testing {
namespace {

class PopupModelBulkActions : public PopupModelFixture {
protected:
    PopupModelBulkActions()
    {
        rows = numberedItems(6);
        // The history is filled before the model is made over it. Tests that replace the history
        // repeat both calls in this order.
        setHistory(rows);
        makeModel();
    }

    // This toggles, so a row that is already marked would lose its mark. Callers pass only rows
    // that are unmarked at that point.
    void mark(std::initializer_list<int> indexes)
    {
        for (int i : indexes)
            model->actionTargets().toggleMark(rows[i].id);
    }

    // Asks the history, because the copies in rows keep the flag they were created with. The item
    // must still be in the history, since the lookup result is dereferenced.
    bool pinned(int index) const { return history.entryWithID(rows[index].id)->isPinned; }

    QList<ClipboardEntry> rows;
};

TEST_F(PopupModelBulkActions, PinningActsOnTheTargetsAndPinsAllUnlessAllArePinned)
{
    mark({1, 2});
    // Row 4 is not one of the marked rows 1 and 2, so it is pinned alone and both marks survive.
    model->actionTargets().togglePinTargets(rows[4].id);
    EXPECT_TRUE(pinned(4));
    EXPECT_EQ(model->toasts().toast()->message, "Pinned");
    EXPECT_EQ(model->marks().markedIDs().size(), 2);

    model->actionTargets().clearMarks();
    history.togglePin(rows[1].id);
    history.togglePin(rows[4].id); // back to unpinned
    mark({0, 1, 2});
    // Now rows 1 and 2 are pinned and row 0 is not. Toggling each row by itself would unpin two of
    // them; the command pins the whole set instead, and the toast counts all 3 targets although a
    // single one changed.
    history.togglePin(rows[2].id);
    model->actionTargets().togglePinTargets(rows[0].id);
    EXPECT_TRUE(pinned(0) && pinned(1) && pinned(2));
    EXPECT_EQ(model->toasts().toast()->message, "Pinned 3 clips");
    EXPECT_FALSE(model->marks().hasMarks());

    // The previous command cleared the marks, so they are set again. This time all three rows are
    // pinned, which is the one state that makes the command unpin.
    mark({0, 1, 2});
    model->actionTargets().togglePinTargets(rows[1].id);
    EXPECT_FALSE(pinned(0) || pinned(1) || pinned(2));
    EXPECT_EQ(model->toasts().toast()->message, "Unpinned 3 clips");

    // An item that is gone gives no toast.
    model->toasts().dismissToast();
    model->actionTargets().togglePinTargets(QUuid::createUuid());
    EXPECT_FALSE(model->toasts().toast().has_value());
}

TEST_F(PopupModelBulkActions, DeletingTheSelectedItemMovesTheSelectionFirst)
{
    struct Case {
        const char* name;
        int selected;
        int deleted;
        std::optional<int> expected;
    };
    const std::vector<Case> cases {
        {"the next row", 2, 2, 3},
        {"the previous row when it was the last", 5, 5, 4},
        {"an unselected row leaves the selection", 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case deleted a row, so each case gets all six rows back and a new model.
        setHistory(rows);
        makeModel();
        model->selection().setSelectedID(rows[c.selected].id);
        model->actionTargets().deleteTargets(rows[c.deleted].id);
        EXPECT_FALSE(history.containsID(rows[c.deleted].id));
        EXPECT_EQ(model->selection().selectedID(), c.expected ? std::optional(rows[*c.expected].id) : std::nullopt);
        EXPECT_EQ(model->toasts().toast()->message, "Deleted");
    }

    // With a single item there is neither a next nor a previous row, so the selection ends up
    // empty.
    setHistory({rows[0]});
    makeModel();
    model->actionTargets().deleteTargets(rows[0].id);
    EXPECT_FALSE(model->selection().selectedID().has_value());

    // From the detail page: back to the list with the successor selected.
    setHistory(rows);
    makeModel();
    model->selection().setSelectedID(rows[0].id);
    // The page shows row 2 although row 0 was selected before. The expected row 3 shows that the
    // successor is taken from the deleted item, not from that earlier selection.
    model->layers().setRoute(PopupModel::Route::detail(rows[2].id));
    model->actionTargets().deleteTargets(rows[2].id);
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_EQ(model->selection().selectedID(), rows[3].id);
}

TEST_F(PopupModelBulkActions, ABulkDeletionKeepsAnOutsideSelectionAndComesBackWithOneUndo)
{
    model->selection().setSelectedID(rows[0].id);
    mark({2, 3, 4});
    // Set once more so that row 0 is the selection at the moment of deletion, whatever marking did
    // to it.
    model->selection().setSelectedID(rows[0].id);
    model->actionTargets().deleteTargets(rows[3].id);
    EXPECT_EQ(history.entries().size(), 3);
    EXPECT_EQ(model->selection().selectedID(), rows[0].id);
    EXPECT_FALSE(model->marks().hasMarks());
    ASSERT_TRUE(model->toasts().toast().has_value());
    EXPECT_EQ(model->toasts().toast()->message, "Deleted 3 clips");
    EXPECT_EQ(model->toasts().toast()->tint, ToastTint::statusOrange());

    // One undo restores all three items, and in their old places, since the ids are compared as
    // ordered lists.
    model->toasts().runToastUndo();
    EXPECT_EQ(ids(history.entries()), ids(rows));

    // The selection inside the deleted set moves to the first survivor after the topmost deleted row.
    mark({1, 2});
    model->selection().setSelectedID(rows[2].id);
    // Rows 1 and 2 go. The search for a survivor runs downwards from row 1 and finds row 3,
    // although row 0 above it is still there.
    model->actionTargets().deleteTargets(rows[1].id);
    EXPECT_EQ(model->selection().selectedID(), rows[3].id);
}

TEST_F(PopupModelBulkActions, AddingMarkedItemsCountsOnlyNewMembersAndUndoRemovesExactlyThose)
{
    const SmartCollection kept = manualCollection(QStringLiteral("Kept"), {rows[0].id, rows[1].id});
    collections->add(kept);
    SmartCollection smart = manualCollection(QStringLiteral("Rules"));
    smart.kind = CollectionKind::smart;
    collections->add(smart);
    makeModel();

    mark({0, 1, 2, 3, 4});
    // A smart collection takes no members by hand: no toast appears and the marks stay, so the
    // next call can use the same five.
    model->actionTargets().addTargetsToCollection(rows[2].id, smart.id);
    EXPECT_FALSE(model->toasts().toast().has_value());
    EXPECT_TRUE(model->marks().hasMarks());

    // Rows 0 and 1 are members already, so 5 marked rows give 3 new ones. Undo must take out just
    // those three.
    model->actionTargets().addTargetsToCollection(rows[2].id, kept.id);
    ASSERT_TRUE(model->toasts().toast().has_value());
    EXPECT_EQ(model->toasts().toast()->message, "Added 3 clips to Kept");
    EXPECT_FALSE(model->marks().hasMarks());
    model->toasts().runToastUndo();
    EXPECT_EQ(collections->collection(kept.id)->members, (QList<QUuid> {rows[0].id, rows[1].id}));

    // Nothing is added here, and in that case the marks are kept, unlike after a successful add.
    mark({0, 1});
    model->actionTargets().addTargetsToCollection(rows[0].id, kept.id);
    EXPECT_EQ(model->toasts().toast()->message, "Already in Kept");
    EXPECT_TRUE(model->marks().hasMarks());

    // An unmarked item toggles its own membership.
    model->actionTargets().addTargetsToCollection(rows[5].id, kept.id);
    EXPECT_EQ(model->toasts().toast()->message, "Added to Kept");
    EXPECT_TRUE(collections->isManualMember(rows[5].id, kept.id));
}

TEST_F(PopupModelBulkActions, TheToastsOfBulkActions)
{
    const SmartCollection kept = manualCollection(QStringLiteral("Kept"));
    collections->add(kept);
    makeModel();
    struct Case {
        const char* name;
        std::function<void()> act;
        QString message;
        QString symbol;
        QColor tint;
        bool undo;
        double seconds;
    };
    // The rows run in sequence on one model and build on each other, so they cannot be reordered
    // freely: each unpinning needs the pinning before it, and "none added" needs the members from
    // "several added". The deletion rows just show the toast and remove nothing, so later rows
    // still find their items.
    const std::vector<Case> cases {
        {"one pinned", [&] { model->actionTargets().togglePinTargets(rows[0].id); }, "Pinned", "pin.fill",
            ToastTint::statusGreen(), false, PopupToasts::plainToastSeconds},
        {"one unpinned", [&] { model->actionTargets().togglePinTargets(rows[0].id); }, "Unpinned", "pin",
            ToastTint::statusGreen(), false, PopupToasts::plainToastSeconds},
        {"several pinned",
            [&] {
                mark({1, 2});
                model->actionTargets().togglePinTargets(rows[1].id);
            },
            "Pinned 2 clips", "pin.fill", ToastTint::statusGreen(), false, PopupToasts::plainToastSeconds},
        {"several unpinned",
            [&] {
                mark({1, 2});
                model->actionTargets().togglePinTargets(rows[1].id);
            },
            "Unpinned 2 clips", "pin", ToastTint::statusGreen(), false, PopupToasts::plainToastSeconds},
        {"one deleted", [&] { model->actionTargets().showDeleteToast(1); }, "Deleted", "trash.fill",
            ToastTint::statusOrange(), true, PopupToasts::actionToastSeconds},
        {"several deleted", [&] { model->actionTargets().showDeleteToast(4); }, "Deleted 4 clips", "trash.fill",
            ToastTint::statusOrange(), true, PopupToasts::actionToastSeconds},
        {"several added",
            [&] {
                mark({3, 4});
                model->actionTargets().addTargetsToCollection(rows[3].id, kept.id);
            },
            "Added 2 clips to Kept", "tray.and.arrow.down.fill", ToastTint::statusGreen(), true,
            PopupToasts::actionToastSeconds},
        {"none added",
            [&] {
                // The successful add cleared the marks, so 3 and 4 are marked again. As nothing
                // new is added now, these marks remain for the next case.
                mark({3, 4});
                model->actionTargets().addTargetsToCollection(rows[3].id, kept.id);
            },
            "Already in Kept", "checkmark.circle.fill", ToastTint::statusGreen(), false,
            PopupToasts::plainToastSeconds},
        {"one of three added",
            [&] {
                // 3 and 4, still marked, are members already.
                mark({2});
                // Row 2 is marked together with 3 and 4, so there are three targets and one new
                // member. The text then names the count, "1 clip", whereas a single unmarked
                // target reads "Added to Kept".
                model->actionTargets().addTargetsToCollection(rows[2].id, kept.id);
            },
            "Added 1 clip to Kept", "tray.and.arrow.down.fill", ToastTint::statusGreen(), true,
            PopupToasts::actionToastSeconds},
        {"one added", [&] { model->actionTargets().toggleClipMembership(rows[5].id, kept.id); }, "Added to Kept",
            "tray.and.arrow.down.fill", ToastTint::statusGreen(), true, PopupToasts::actionToastSeconds},
        {"one removed", [&] { model->actionTargets().toggleClipMembership(rows[5].id, kept.id); }, "Removed from Kept",
            "tray", ToastTint::mutedInk(), true, PopupToasts::actionToastSeconds},
        {"no paste target", [&] { model->search().toggleTargetAppScope(std::nullopt); },
            "Switch to another app first — this filters by the app you'll paste into", "macwindow",
            ToastTint::statusGreen(), false, PopupToasts::plainToastSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case that raised no toast would be judged on the toast of the case
        // before.
        model->toasts().dismissToast();
        c.act();
        ASSERT_TRUE(model->toasts().toast().has_value());
        EXPECT_EQ(model->toasts().toast()->message, c.message);
        EXPECT_EQ(model->toasts().toast()->systemImage, c.symbol);
        EXPECT_EQ(model->toasts().toast()->tint, c.tint);
        EXPECT_EQ(bool(model->toasts().toast()->undo), c.undo);
        EXPECT_FALSE(model->toasts().toast()->action);
        ASSERT_NE(model->toasts().toastTask(), nullptr);
        // The deadline minus the present continuous time is the time the toast has left. The
        // tolerance covers whatever passes between showing it and reading the clock.
        EXPECT_NEAR(model->toasts().toastTask()->deadline() - model->clock().continuousSeconds(), c.seconds, 0.05);
    }
}

} // namespace
} // namespace tovanel::testing
