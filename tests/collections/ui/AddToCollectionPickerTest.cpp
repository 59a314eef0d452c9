/*
 * Drives the picker that adds an item to collections, using a popup model and a real widget. The
 * model holds the query, the highlight and the open state; the widget shows them and sends typing
 * and clicks back, so the tests act on one side and check the other. The picker has to be opened
 * on the model before the widget is made, which build() takes care of. Closing it on the model
 * leaves the widget alive, and the focus test makes use of that.
 */
#include "collections/ui/AddToCollectionPicker.h"

#include "UiEvents.h"
#include "popup/model/PopupModelTestSupport.h"
#include "ui/controls/DropdownPanelChrome.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace tovanel::testing {
namespace {

// Sets up three items and three collections: Work, which contains the second item, an empty manual
// one, and a rule-based one that must not be listed. The history and the collections are filled in
// before makeModel() is called.
class AddToCollectionPickerTest : public PopupModelFixture {
protected:
    AddToCollectionPickerTest()
    {
        rows = numberedItems(3);
        setHistory(rows);
        work = manualCollection("Work", {rows[1].id});
        // The tags and the ampersand would be changed or swallowed if the row treated the name as
        // rich text or as a shortcut mark.
        odd = manualCollection("<b>A&B</b>");
        collections->add(work);
        collections->add(odd);
        SmartCollection smart = manualCollection("Links");
        smart.kind = CollectionKind::smart;
        collections->add(smart);
        makeModel();
    }

    // Opens the picker for the item that Work contains, so one row starts as selected. It is a
    // step apart from the constructor so that a test can add collections first. The height of 560
    // is the base for the scroll heights checked later.
    void build()
    {
        model->collectionEditing().openAddPicker(rows[1].id);
        picker = std::make_unique<AddToCollectionPicker>(*model);
        picker->resize(420, 560);
    }

    QList<ClipboardEntry> rows;
    SmartCollection work;
    SmartCollection odd;
    // Made from the model of the base fixture and, as a member of the derived class, destroyed
    // before it.
    std::unique_ptr<AddToCollectionPicker> picker;
};

TEST_F(AddToCollectionPickerTest, ListsManualCollectionsWithChecksAndPlainNames)
{
    build();
    const QList<TovanelButton*> buttons = picker->rowButtons();
    ASSERT_EQ(buttons.size(), 2); // the rule-based collection is never listed
    TovanelButton* workRow = picker->rowButton(AddPickerRow::collection(work.id));
    TovanelButton* oddRow = picker->rowButton(AddPickerRow::collection(odd.id));
    ASSERT_NE(workRow, nullptr);
    ASSERT_NE(oddRow, nullptr);
    EXPECT_EQ(workRow->objectName(), AddPickerRow::collection(work.id).accessibleIdentifier());
    EXPECT_TRUE(workRow->isAccessibleSelected()); // the item is a member
    EXPECT_FALSE(oddRow->isAccessibleSelected());
    EXPECT_EQ(oddRow->accessibleName(), "<b>A&B</b>");
    EXPECT_FALSE(picker->showsEmptyState());
    EXPECT_EQ(picker->panel()->panelGeometry().top(), 64);
    EXPECT_EQ(picker->panel()->panelGeometry().width(), 300);
}

TEST_F(AddToCollectionPickerTest, TypingNarrowsOffersCreateAndReturnsTheHighlightToTheTop)
{
    build();
    // The highlight is moved off the top first; otherwise finding it at 0 after typing would prove
    // nothing.
    model->collectionEditing().setAddPickerHighlight(1);
    keyClicks(picker->filterField(), "Trav");
    EXPECT_EQ(model->collectionEditing().addPickerQuery(), "Trav");
    EXPECT_EQ(model->collectionEditing().addPickerHighlight(), 0);
    // No listed name contains the typed text, so the create row is the one that remains.
    ASSERT_EQ(picker->rowButtons().size(), 1);
    TovanelButton* create = picker->rowButton(AddPickerRow::create());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->accessibleName(), QStringLiteral("Create “Trav”"));
    // The field leaves Return to the popup's keys: it commits nothing itself.
    keyClick(picker->filterField(), Qt::Key_Return);
    EXPECT_TRUE(model->layers().addPickerOpen());
    EXPECT_EQ(collections->collections().size(), 3);

    // One click does it all: the collection is made, so 3 becomes 4, the item is added to it and
    // the picker closes.
    mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    EXPECT_FALSE(model->layers().addPickerOpen());
    EXPECT_EQ(collections->collections().size(), 4);
    EXPECT_EQ(model->toasts().toast()->message, "Added to Trav");
}

TEST_F(AddToCollectionPickerTest, EmptyStateAndABackdropClickCloses)
{
    build();
    model->collectionEditing().setAddPickerQuery(
        "Links"); // only a rule-based collection has the name: no row, no create row
    EXPECT_TRUE(picker->rowButtons().isEmpty());
    EXPECT_TRUE(picker->showsEmptyState());
    // A point near the lower left corner, on the backdrop and outside the panel.
    mouseClick(picker.get(), Qt::LeftButton, {}, QPoint(5, picker->height() - 5));
    EXPECT_FALSE(model->layers().addPickerOpen());
}

TEST_F(AddToCollectionPickerTest, ManyRowsScrollInsideTheContainerLessItsMargin)
{
    for (int i = 0; i < 30; ++i)
        collections->add(manualCollection(QStringLiteral("Folder %1").arg(i)));
    build();
    picker->show();
    ASSERT_NE(picker->scrollArea(), nullptr);
    // The list may take the container's height less 128, here 432. At a height of 200 that would
    // leave 72, so the lower limit of 120 applies instead.
    EXPECT_EQ(picker->scrollArea()->height(), 560 - 128);
    picker->resize(420, 200);
    ASSERT_NE(picker->scrollArea(), nullptr);
    EXPECT_EQ(picker->scrollArea()->height(), 120);
}

TEST_F(AddToCollectionPickerTest, FocusAttemptsTakeTheFieldOnlyWhileOpen)
{
    build();
    picker->show();
    QApplication::setActiveWindow(picker.get());
    picker->filterField()->clearFocus(); // the window's activation gave it the first focusable widget
    wait(100); // the attempt at 0.05 s
    EXPECT_TRUE(picker->filterField()->hasFocus());
    // Closed on the model while the widget lives on, so the attempts still to come find the picker
    // closed and must leave the focus alone.
    model->collectionEditing().closeAddToCollectionPicker();
    picker->filterField()->clearFocus();
    // Waits until the fourth attempt has run. A check made earlier could pass just because an
    // attempt was still to come.
    waitFor([&] { return picker->focusAttempts() == 4; }, 1000);
    EXPECT_FALSE(picker->filterField()->hasFocus());
}

} // namespace
} // namespace tovanel::testing
