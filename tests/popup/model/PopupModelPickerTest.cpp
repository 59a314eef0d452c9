/*
 * Checks the add-to-collection picker from opening to commit, and also the detail page's
 * collection lookup and the hover reset of the filter menu. A commit turns the highlighted index
 * into a listed collection, the create row or nothing, then changes the store, shows a toast and
 * closes the picker. Opening resets query and highlight, so the tests set both after
 * openAddPicker. While a restore runs, the commit changes nothing and the picker stays open.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

// Each call makes a fresh id, so two collections of the same name would still be distinct. The
// rule is set for manual collections too, although their members are put in by hand.
SmartCollection collectionNamed(const QString& name, CollectionKind kind = CollectionKind::manual)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = kind;
    collection.rule = CollectionRule::simple(QStringLiteral("matches no row"));
    return collection;
}

// Keeps the order of the list, so comparing the result checks the order of the rows as well as
// their names.
QStringList names(const QList<SmartCollection>& list)
{
    QStringList out;
    for (const SmartCollection& collection : list)
        out.append(collection.name);
    return out;
}

// Three manual collections and one smart one. "Straße" is there for the case rules of matching,
// "Networking" for a name that is taken without being listed.
class PopupModelPicker : public PopupModelFixture {
protected:
    PopupModelPicker()
    {
        rows = numberedItems(4);
        setHistory(rows);
        for (const SmartCollection& collection : {collectionNamed("Work Notes"), collectionNamed("Straße"),
                 collectionNamed("Recipes"), collectionNamed("Networking", CollectionKind::smart)})
            collections->add(collection);
        makeModel();
    }

    // Compares the exact name, case included, and returns a null id when there is none. Tests rely
    // on that null to see whether a collection was created.
    QUuid idOf(const QString& name) const
    {
        for (const SmartCollection& collection : collections->collections()) {
            if (collection.name == name)
                return collection.id;
        }
        return {};
    }

    QList<ClipboardEntry> rows;
};

TEST_F(PopupModelPicker, OpeningNeedsAnItemOfTheHistory)
{
    // The hover is set first so that both outcomes show: a refused opening leaves it alone, a
    // successful one clears it.
    model->selection().setHoveredID(rows[1].id);
    model->collectionEditing().openAddPicker(QUuid::createUuid());
    EXPECT_FALSE(model->layers().addPickerOpen());
    EXPECT_EQ(model->selection().hoveredID(), rows[1].id);

    // Leftovers from before the opening. If they survived, the picker would start filtered by
    // "old" with its third row highlighted.
    model->collectionEditing().setAddPickerQuery("old");
    model->collectionEditing().setAddPickerHighlight(2);
    model->collectionEditing().openAddPicker(rows[1].id);
    EXPECT_TRUE(model->layers().addPickerOpen());
    EXPECT_EQ(model->collectionEditing().addPickerClip(), rows[1].id);
    EXPECT_TRUE(model->collectionEditing().addPickerQuery().isEmpty());
    EXPECT_EQ(model->collectionEditing().addPickerHighlight(), 0);
    EXPECT_FALSE(model->selection().hoveredID().has_value());

    // This model shares the history but gets null for its other two arguments. The clip is in the
    // history, and still no picker opens.
    PopupModel bare(history, nullptr, nullptr);
    bare.collectionEditing().openAddPicker(rows[1].id);
    EXPECT_FALSE(bare.layers().addPickerOpen());
}

TEST_F(PopupModelPicker, MatchingAndTheCreateRow)
{
    struct Case {
        QString query;
        QStringList listed;
        bool offersCreate;
    };
    // Blanks at the ends are trimmed, the ideographic and the no-break space included, so the
    // first query is empty: it lists each manual collection and offers no create row. Listing and
    // the name check compare differently. "STRASSE" finds "Straße" but does not count as its name,
    // so create is still offered, while "WORK NOTES" differs from the stored name in case only and
    // is taken. "notes" is merely part of a name, so it lists the collection and offers create as
    // well.
    const std::vector<Case> cases {
        {"  \t\u3000", {"Work Notes", "Straße", "Recipes"}, false}, {"notes", {"Work Notes"}, true},
        {"WORK NOTES", {"Work Notes"}, false}, {"STRASSE", {"Straße"}, true},
        {"networking", {}, false}, // the rule-based collection is never listed but still holds the name
        {"\u00a0rec\t", {"Recipes"}, true}, {"rec\n", {}, true}, // line breaks are part of the query
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        model->collectionEditing().setAddPickerQuery(c.query);
        EXPECT_EQ(names(model->collectionEditing().addPickerCollections()), c.listed);
        EXPECT_EQ(model->collectionEditing().addPickerOffersCreate(), c.offersCreate);
    }
}

TEST_F(PopupModelPicker, TheHighlightStopsAtBothEnds)
{
    model->collectionEditing().openAddPicker(rows[0].id);
    model->collectionEditing().setAddPickerQuery("r"); // Work Notes, Straße, Recipes and the create row
    model->collectionEditing().moveAddPickerHighlight(-1);
    EXPECT_EQ(model->collectionEditing().addPickerHighlight(), 0);
    // Five steps down from 0 over four rows must stop at 3, the index of the create row.
    for (int i = 0; i < 5; ++i)
        model->collectionEditing().moveAddPickerHighlight(1);
    EXPECT_EQ(model->collectionEditing().addPickerHighlight(), 3);
}

TEST_F(PopupModelPicker, CommittingTogglesCreatesOrAddsInBulk)
{
    // The create row makes a manual collection named by the trimmed query and puts the item in.
    model->collectionEditing().openAddPicker(rows[0].id);
    model->collectionEditing().setAddPickerQuery(" Ideas\t");
    // Index 9 lies far beyond the single row shown. The commit still takes the create row, because
    // an index past the listed collections means that row whenever the query offers one.
    model->collectionEditing().setAddPickerHighlight(9);
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_FALSE(model->layers().addPickerOpen());
    // A null id here would make the membership check below meaningless, so the test stops instead.
    ASSERT_FALSE(idOf("Ideas").isNull());
    EXPECT_TRUE(collections->isManualMember(rows[0].id, idOf("Ideas")));
    EXPECT_EQ(model->toasts().toast()->message, "Added to Ideas");

    // Beyond the rows with nothing to create: closes without a change.
    model->toasts().dismissToast();
    model->collectionEditing().openAddPicker(rows[0].id);
    model->collectionEditing().setAddPickerQuery("ideas");
    model->collectionEditing().setAddPickerHighlight(3);
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_FALSE(model->layers().addPickerOpen());
    EXPECT_FALSE(model->toasts().toast().has_value());

    // On a collection that holds the item: removed, and Undo puts it back.
    model->collectionEditing().openAddPicker(rows[0].id);
    // No highlight is set here: opening put it back to 0, and that is "Ideas", the only collection
    // the query lists.
    model->collectionEditing().setAddPickerQuery("ideas");
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_FALSE(collections->isManualMember(rows[0].id, idOf("Ideas")));
    EXPECT_EQ(model->toasts().toast()->message, "Removed from Ideas");
    model->toasts().runToastUndo();
    EXPECT_TRUE(collections->isManualMember(rows[0].id, idOf("Ideas")));

    // The only marked row toggles and the marks go; a marked row among others goes through the bulk add.
    model->actionTargets().toggleMark(rows[1].id);
    model->collectionEditing().openAddPicker(rows[1].id);
    model->collectionEditing().setAddPickerQuery("recipes");
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_TRUE(collections->isManualMember(rows[1].id, idOf("Recipes")));
    EXPECT_FALSE(model->marks().hasMarks());

    // The marks were cleared by the step before, so exactly these three clips are marked. The
    // picker is opened for the middle one, and the toast counts all three.
    for (int i : {1, 2, 3})
        model->actionTargets().toggleMark(rows[i].id);
    model->collectionEditing().openAddPicker(rows[2].id);
    model->collectionEditing().setAddPickerQuery("work");
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_EQ(model->toasts().toast()->message, "Added 3 clips to Work Notes");

    // An item that left the history closes the picker.
    model->collectionEditing().openAddPicker(rows[3].id);
    // The clip is deleted after the picker has opened for it, so it is the commit that has to
    // notice. The bulk toast is dismissed to leave only what this commit would show.
    history.deleteEntry(rows[3].id);
    model->toasts().dismissToast();
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_FALSE(model->layers().addPickerOpen());
    EXPECT_FALSE(model->toasts().toast().has_value());
}

TEST_F(PopupModelPicker, ARestoreRefusesTheCommitAndKeepsThePickerOpen)
{
    // The probe answers true for the whole test, so the attempts below all happen during a
    // restore.
    model->toasts().setRestoreInFlightProbe([] { return true; });
    model->collectionEditing().openAddPicker(rows[0].id);
    model->collectionEditing().setAddPickerQuery("New One");
    model->collectionEditing().commitAddToCollectionPicker();
    EXPECT_TRUE(model->layers().addPickerOpen());
    EXPECT_EQ(model->toasts().toast()->message, "Restoring a backup — try again in a moment.");
    EXPECT_TRUE(idOf("New One").isNull());

    // The refusal does not depend on the picker: the direct toggle and the bulk add are turned
    // away as well.
    model->actionTargets().toggleClipMembership(rows[0].id, idOf("Recipes"));
    EXPECT_FALSE(collections->isManualMember(rows[0].id, idOf("Recipes")));
    model->actionTargets().toggleMark(rows[0].id);
    model->actionTargets().toggleMark(rows[1].id);
    model->actionTargets().addClipsToCollection({rows[0].id, rows[1].id}, idOf("Recipes"));
    // Recipes starts without members, so an empty list proves that neither call got through.
    EXPECT_TRUE(collections->collection(idOf("Recipes"))->members.isEmpty());
}

TEST_F(PopupModelPicker, TheDetailPagesCollectionsComeFromTheMemoUntilAKeyChanges)
{
    // The membership is written before the first lookup, so it does not disturb the counts that
    // follow.
    collections->setMembership(true, rows[0].id, idOf("Recipes"));
    EXPECT_EQ(names(model->collectionEditing().detailCollections(rows[0].id)), QStringList {"Recipes"});
    EXPECT_EQ(names(model->collectionEditing().detailCollections(rows[0].id)), QStringList {"Recipes"});
    // Two questions about the same clip cost one lookup.
    EXPECT_EQ(model->collectionEditing().detailMembershipLookups(), 1);
    model->collectionEditing().detailCollections(rows[1].id);
    EXPECT_EQ(model->collectionEditing().detailMembershipLookups(), 2);
    // The pinned clip is not the one being asked about. The lookup is still repeated, so the memo
    // depends on the state of the history and not on the clip's id alone.
    history.togglePin(rows[2].id);
    model->collectionEditing().detailCollections(rows[1].id);
    EXPECT_EQ(model->collectionEditing().detailMembershipLookups(), 3);
}

TEST_F(PopupModelPicker, OpeningTheFilterMenuClearsTheHoverAndClosingLeavesIt)
{
    model->selection().setHoveredID(rows[1].id);
    // Only the difference from this starting value matters: opening the menu adds one, closing it
    // adds nothing.
    const qint64 generation = model->selection().showInteractionGeneration();
    model->layers().setFilterMenuOpen(true);
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation + 1);
    // Set while the menu is open, so that a close that cleared the hover would be noticed.
    model->selection().setHoveredID(rows[2].id);
    model->layers().setFilterMenuOpen(false);
    EXPECT_EQ(model->selection().hoveredID(), rows[2].id);
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation + 1);
}

} // namespace
} // namespace tovanel::testing
