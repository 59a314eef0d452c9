/*
 * Checks the rows of the add-to-collection picker: how a row value compares and names itself, how
 * tall the list may grow, and what a click on a row does. The click tests open the picker for one
 * clip, pass a row to activateAddPickerRow and read the effect back from the collection store, the
 * layers and the toasts. A row acts only while the current query lists it, so the query has to be
 * set before the row is activated.
 */
#include "PopupModelTestSupport.h"
#include "popup/model/collections/AddPickerRow.h"

namespace tovanel::testing {
namespace {

// Recipes already holds the first row. The click tests use the second and third, which start in no
// collection, so a membership found afterwards can only come from the click.
class PopupModelPickerRows : public PopupModelFixture {
protected:
    PopupModelPickerRows()
    {
        rows = numberedItems(3);
        setHistory(rows);
        work = manualCollection("Work");
        recipes = manualCollection("Recipes", {rows[0].id});
        collections->add(work);
        collections->add(recipes);
        makeModel();
    }

    QList<ClipboardEntry> rows;
    SmartCollection work;
    SmartCollection recipes;
};

TEST_F(PopupModelPickerRows, RowIdentityAndLayout)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{0b9e8a3c-1d2e-4f50-8a6b-7c8d9e0f1a2b}"));
    EXPECT_EQ(AddPickerRow::collection(id), AddPickerRow::collection(id));
    EXPECT_NE(AddPickerRow::collection(id), AddPickerRow::create());
    // The id is parsed from lower case with braces, but the identifier carries it in upper case
    // without them.
    EXPECT_EQ(
        AddPickerRow::collection(id).accessibleIdentifier(), "addPicker.row.0B9E8A3C-1D2E-4F50-8A6B-7C8D9E0F1A2B");
    EXPECT_EQ(AddPickerRow::create().accessibleIdentifier(), "addPicker.row.create");

    // For 600 the result is 128 less. Taking 128 from 200 would leave 72, yet 120 is expected, so
    // a small height does not shrink the list in step.
    EXPECT_DOUBLE_EQ(AddPickerLayout::maxListHeight(600), 472);
    EXPECT_DOUBLE_EQ(AddPickerLayout::maxListHeight(200), 120);
    // Half a unit of overshoot still counts as fitting; 0.6 does not.
    EXPECT_FALSE(AddPickerLayout::scrolls(120.5, 120));
    EXPECT_TRUE(AddPickerLayout::scrolls(120.6, 120));
}

TEST_F(PopupModelPickerRows, AClickedCollectionRowActsAsHighlightAndReturn)
{
    model->collectionEditing().openAddPicker(rows[1].id);
    model->collectionEditing().activateAddPickerRow(AddPickerRow::collection(recipes.id));
    EXPECT_TRUE(collections->isManualMember(rows[1].id, recipes.id));
    EXPECT_FALSE(model->layers().addPickerOpen());
    ASSERT_TRUE(model->toasts().toast().has_value());
    EXPECT_EQ(model->toasts().toast()->message, "Added to Recipes");
}

TEST_F(PopupModelPickerRows, RowsThatAreNotListedDoNothing)
{
    model->collectionEditing().openAddPicker(rows[1].id);
    model->collectionEditing().setAddPickerQuery("rec");
    model->collectionEditing().setAddPickerHighlight(0);
    // "Work" is filtered out, and "rec" names no collection exactly yet offers create: only those rows act.
    model->collectionEditing().activateAddPickerRow(AddPickerRow::collection(work.id));
    // A random id covers a row whose collection does not exist at all.
    model->collectionEditing().activateAddPickerRow(AddPickerRow::collection(QUuid::createUuid()));
    EXPECT_TRUE(model->layers().addPickerOpen());
    EXPECT_FALSE(collections->isManualMember(rows[1].id, work.id));

    // The name check ignores case: "recipes" already counts as the existing "Recipes".
    model->collectionEditing().setAddPickerQuery("recipes");
    model->collectionEditing().activateAddPickerRow(AddPickerRow::create()); // the name exists: no create row
    EXPECT_TRUE(model->layers().addPickerOpen());
    EXPECT_EQ(collections->collections().size(), 2);
}

TEST_F(PopupModelPickerRows, TheCreateRowMakesTheCollectionWithTheTrimmedName)
{
    model->collectionEditing().openAddPicker(rows[2].id);
    model->collectionEditing().setAddPickerQuery(QStringLiteral("  Travel\t"));
    model->collectionEditing().activateAddPickerRow(AddPickerRow::create());
    EXPECT_EQ(model->collectionEditing().addPickerHighlight(),
        0); // no collection is listed for the name: the create row is first
    // Kept in a local so that both iterators given to find_if, and the one it returns, belong to
    // the same list.
    const QList<SmartCollection> all = collections->collections();
    ASSERT_EQ(all.size(), 3);
    const auto created = std::find_if(
        all.cbegin(), all.cend(), [](const SmartCollection& c) { return c.name == QStringLiteral("Travel"); });
    ASSERT_NE(created, all.cend());
    EXPECT_EQ(created->kind, CollectionKind::manual);
    EXPECT_TRUE(collections->isManualMember(rows[2].id, created->id));
    EXPECT_FALSE(model->layers().addPickerOpen());
}

} // namespace
} // namespace tovanel::testing
