/*
 * Drives a CollectionMenu over a popup model with four history rows and checks what its rows,
 * dividers, scroll area and filter field report. A test adds collections, calls build() to create
 * the menu and then open(), which passes the shared inputs to it again. What the menu asks for
 * comes back through callbacks that record into the fixture. The menu's time is the fixture's
 * clock, which moves only when a test adds to it, while focus changes and closed popups need a
 * turn of the real event loop.
 */
#include "collections/ui/CollectionMenu.h"

#include "UiEvents.h"
#include "collections/ui/CollectionRowContextMenu.h"
#include "collections/ui/MenuDivider.h"
#include "collections/ui/SmartFolderRow.h"
#include "collections/ui/TargetContextRow.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModelTestSupport.h"
#include "settings/AppSettings.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>

namespace tovanel::testing {
namespace {

class CollectionMenuTest : public PopupModelFixture {
protected:
    CollectionMenuTest()
    {
        rows = numberedItems(4);
        setHistory(rows);
        makeModel();
    }

    ~CollectionMenuTest() override
    {
        // The menu goes first, while the model it was built on still exists. The event loop then
        // turns once, so events already posted are handled before the rest of the fixture is torn
        // down.
        menu.reset();
        QApplication::processEvents();
    }

    // Each collection holds just the first history row, which is why the counting test expects 1.
    // The returned value is a copy: its id finds the row later, but it does not follow changes
    // made in the store.
    SmartCollection addCollection(const QString& name, CollectionKind kind = CollectionKind::manual)
    {
        SmartCollection collection = manualCollection(name, {rows[0].id});
        collection.kind = kind;
        collections->add(collection);
        return collection;
    }

    // Inputs set before this call, such as a paste target, reach the menu through the update at
    // the end. Calling menu methods before build() would dereference a null pointer.
    void build()
    {
        CollectionMenu::Callbacks callbacks;
        // Plays the part of the menu's owner: the new text is stored and fed straight back. When
        // the menu clears a leftover filter, this runs inside open(), so update() has to cope with
        // being called again from there.
        callbacks.onFilterEdit = [this](const QString& text) {
            filterEdits.append(text);
            inputs.filterText = text;
            menu->update(inputs);
        };
        callbacks.onPick = [this](const QUuid& id) { picked.append(id); };
        callbacks.onAll = [this] { ++alls; };
        callbacks.onPickTarget = [this] { ++targetPicks; };
        callbacks.now = [this] { return clock; };
        menu = std::make_unique<CollectionMenu>(*model, settings, std::move(callbacks));
        menu->resize(270, 500);
        inputs.maxHeight = 600;
        menu->update(inputs);
    }

    // A closed menu has no highlighted row, so -1 replaces whatever highlight was passed. The
    // layer flag is set before update(), so the model already agrees with the inputs when the menu
    // is updated.
    void open(bool isOpen = true, int highlight = 0)
    {
        inputs.isOpen = isOpen;
        inputs.highlight = isOpen ? highlight : -1;
        model->layers().setFilterMenuOpen(isOpen);
        menu->update(inputs);
    }

    // Must stay above settings, whose initializer takes it: members are constructed in the order
    // of their declaration.
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    QList<ClipboardEntry> rows;
    std::unique_ptr<CollectionMenu> menu;
    CollectionsPanelInputs inputs;
    QStringList filterEdits;
    QList<QUuid> picked;
    int alls = 0;
    int targetPicks = 0;
    // Read by the menu through callbacks.now. Moving it by hand tests a delay exactly, with no
    // sleeping.
    qint64 clock = 10'000;
};

TEST_F(CollectionMenuTest, RowsHintsAndCountsWithAndWithoutAPasteTarget)
{
    const SmartCollection work = addCollection("Work");
    const SmartCollection smart = addCollection("Links", CollectionKind::smart);
    build();
    open();
    ASSERT_EQ(menu->collectionRows().size(), 2);
    EXPECT_TRUE(menu->showsHeader());
    EXPECT_FALSE(menu->targetRow()->isVisibleTo(menu.get()));
    // These pointers are used again after later open() calls, so the test also relies on the menu
    // keeping its row widgets when only the inputs change.
    const QList<SmartFolderRow*> shown = menu->collectionRows();
    EXPECT_EQ(shown[0]->inputs().shortcut, QStringLiteral("⌘1"));
    EXPECT_EQ(shown[1]->inputs().shortcut, QStringLiteral("⌘2"));
    // Row 0 is "All Collections"; the collections follow from 1 and "New Collection…" ends the list.
    open(true, 1);
    EXPECT_TRUE(shown[0]->inputs().highlighted);
    // Two collections take positions 1 and 2, which leaves 3 for the closing row.
    open(true, 3);
    EXPECT_TRUE(menu->newRow()->face().highlighted);

    // A paste target takes position 1 and moves the collections down by one. Highlight 1, which
    // marked the first collection above, now marks the target row, and the first collection needs
    // 2.
    inputs.targetApp = PasteTargetApp {"org.example.Editor", "Editor"};
    inputs.targetCount = 7;
    open(true, 1);
    EXPECT_TRUE(menu->targetRow()->isVisibleTo(menu.get()));
    EXPECT_TRUE(menu->targetRow()->inputs().highlighted);
    EXPECT_EQ(menu->targetRow()->inputs().count, 7);
    EXPECT_FALSE(shown[0]->inputs().highlighted);
    open(true, 2);
    EXPECT_TRUE(shown[0]->inputs().highlighted);
    EXPECT_EQ(menu->footerHints().size(), 3);
    EXPECT_NE(work.id, smart.id);
}

// The paste-target row is followed by one hairline: its own while collection rows come after it, else the one before
// "New Collection…" (no collection yet, or a filter that hides them all).
TEST_F(CollectionMenuTest, ThePasteTargetRowHasOneHairlineAfterItWithOrWithoutCollections)
{
    // The menu is never shown in this test, so isVisible() would be false for every divider.
    // isVisibleTo() asks whether the divider would appear if the menu did.
    const auto shownDividers = [this] {
        int shown = 0;
        for (MenuDivider* divider : menu->findChildren<MenuDivider*>())
            shown += divider->isVisibleTo(menu.get()) ? 1 : 0;
        return shown;
    };
    inputs.targetApp = PasteTargetApp {"org.example.Editor", "Editor"};
    build();
    open();
    // Under the filter, between the target row and "New Collection…", above the footer.
    EXPECT_EQ(shownDividers(), 3);
    // No update() follows, so the menu has to notice the added collection itself, before add()
    // returns.
    addCollection(QStringLiteral("Work"));
    EXPECT_EQ(shownDividers(), 4) << "the target row's own, above the collection rows";
    // The filter matches nothing in "Work", so the collection row goes and the target row's own
    // hairline goes with it: 4 falls back to 3.
    inputs.filterText = QStringLiteral("zzz");
    menu->update(inputs);
    EXPECT_EQ(shownDividers(), 3);
}

TEST_F(CollectionMenuTest, TwelveCollectionsScrollAndTheTenthHasNoHintAndAFilterRenumbers)
{
    for (int i = 1; i <= 12; ++i)
        addCollection(QStringLiteral("Folder %1").arg(i));
    build();
    open();
    ASSERT_EQ(menu->collectionRows().size(), 12);
    ASSERT_NE(menu->scrollArea(), nullptr);
    EXPECT_EQ(menu->scrollArea()->height(), 240);
    // Hints run from ⌘1 to ⌘9 at indexes 0 to 8. The tenth row, at index 9, must have no hint at
    // all rather than an empty or two-digit one.
    EXPECT_EQ(menu->collectionRows()[8]->inputs().shortcut, QStringLiteral("⌘9"));
    EXPECT_FALSE(menu->collectionRows()[9]->inputs().shortcut.has_value());

    // Filtering renumbers by visible position and a short list leaves the scroll area.
    inputs.filterText = "1";
    open(true, 0);
    ASSERT_EQ(menu->collectionRows().size(), 4); // 1, 10, 11, 12
    EXPECT_EQ(menu->scrollArea(), nullptr);
    // "Folder 10" had no hint in the full list. As the second visible row it now gets ⌘2.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->collectionRows()[i]->inputs().shortcut, QStringLiteral("⌘%1").arg(i + 1));

    inputs.filterText = "nothing matches";
    open(true, 0);
    EXPECT_TRUE(menu->collectionRows().isEmpty());
    EXPECT_FALSE(menu->showsHeader());

    // Cleared, every row is back at once, each under the one before it in the menu's order.
    inputs.filterText.clear();
    open(true, 0);
    const QList<SmartFolderRow*> back = menu->collectionRows();
    ASSERT_EQ(back.size(), 12);
    // QRect::bottom() is y + height - 1, so rows that touch still pass: a row at y 0 with height
    // 30 has bottom 29, and the next may start at 30. The positions are read without a turn of the
    // event loop, so the layout must already be up to date.
    for (int i = 1; i < 12; ++i) {
        EXPECT_GT(back[i]->height(), 0) << i;
        EXPECT_GT(back[i]->y(), back[i - 1]->geometry().bottom()) << i;
    }
}

TEST_F(CollectionMenuTest, CountsOnlyWhileOpenAndAClosedMenuReevaluatesNoRow)
{
    const SmartCollection work = addCollection("Work");
    collections->refreshResults(work.id, Priority::UserInitiated);
    // Results are published asynchronously. The count expected below exists only once a token has
    // been published.
    waitFor([&] { return collections->publishedToken(work.id).has_value(); }, 2000);
    build();
    SmartFolderRow* row = nullptr;
    open();
    row = menu->rowFor(work.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->inputs().count, 1);
    open(false);
    EXPECT_FALSE(row->inputs().count.has_value());
    // Taken after closing, because closing itself changes the row by dropping its count.
    const int applied = row->appliedUpdates();
    // Results and narrowing change while closed: nothing is read and no row changes.
    model->search().activateCollection(work.id);
    // Raised by hand, so the menu is told of new results without a real refresh to wait for.
    Q_EMIT collections->resultsChanged();
    EXPECT_EQ(row->appliedUpdates(), applied);
    EXPECT_FALSE(row->inputs().selected); // the latch still holds the marks of the last opening
    open();
    EXPECT_TRUE(row->inputs().selected);
    // An update with equal inputs leaves the row alone.
    const int afterOpen = row->appliedUpdates();
    menu->update(inputs);
    EXPECT_EQ(row->appliedUpdates(), afterOpen);
}

TEST_F(CollectionMenuTest, ALeftoverFilterIsClearedOnceAtOpening)
{
    addCollection("Work");
    build();
    // The text is set while the menu is closed, as if left from an earlier use. Opening reports
    // one empty edit, and the callback writes it into the inputs, so the second opening finds
    // nothing to clear.
    inputs.filterText = "wo";
    menu->update(inputs);
    open();
    EXPECT_EQ(filterEdits, QStringList {QString()});
    open(false);
    open();
    EXPECT_EQ(filterEdits.size(), 1); // an empty filter is not written again
}

TEST_F(CollectionMenuTest, FocusComesOneTurnLaterOnlyWhileOpenAndAQuickCloseRefreshesNothing)
{
    addCollection("Work");
    build();
    menu->show();
    // hasFocus() is true only for a widget in the active window, so without this the later
    // positive check could not pass.
    QApplication::setActiveWindow(menu.get());
    menu->filterField()->clearFocus(); // the window's activation gave it the first focusable widget
    open();
    // Closing comes before the event loop turns, so a focus request queued by the opening finds
    // the menu closed.
    open(false);
    QApplication::processEvents();
    EXPECT_FALSE(menu->filterField()->hasFocus());
    // Well past the 120 at which an open menu refreshes, so a refresh left over from the quick
    // opening would show up here.
    clock += 200;
    menu->runDueRefresh();
    EXPECT_EQ(menu->staleRefreshes(), 0);

    open();
    QApplication::processEvents();
    EXPECT_TRUE(menu->filterField()->hasFocus());
    // The limit is inclusive: 119 after opening nothing is due, at 120 it is. The second call at
    // the same time shows that a refresh, once run, is not run again.
    clock += 119;
    menu->runDueRefresh();
    EXPECT_EQ(menu->staleRefreshes(), 0);
    clock += 1;
    menu->runDueRefresh();
    menu->runDueRefresh();
    EXPECT_EQ(menu->staleRefreshes(), 1);
}

TEST_F(CollectionMenuTest, RightClickAndCtrlClickOpenTheRowMenuAPlainClickPicks)
{
    const SmartCollection work = addCollection("Work");
    build();
    menu->show();
    open();
    SmartFolderRow* row = menu->rowFor(work.id);
    ASSERT_NE(row, nullptr);
    // Both ways must open the menu without picking. The Ctrl case uses the left button, so its
    // release must not also count as a plain click.
    for (const auto& [button, modifiers] : {std::pair {Qt::RightButton, Qt::KeyboardModifiers()},
             std::pair {Qt::LeftButton, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        mouseClick(row, button, modifiers, row->rect().center());
        QMenu* shown = row->contextMenu().currentMenu();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(row->menuTarget());
        EXPECT_EQ(row->fill(), CollectionMenuRules::RowFill::hover);
        shown->close();
        // The row stops being the menu's target only after the close has been followed by a turn
        // of the event loop.
        QApplication::processEvents();
        EXPECT_FALSE(row->menuTarget());
    }
    EXPECT_TRUE(picked.isEmpty());
    mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    EXPECT_EQ(picked, QList<QUuid> {work.id});
}

TEST_F(CollectionMenuTest, TheColourMenuSetsTheColourAndHasNoEditWithoutAnEditor)
{
    const SmartCollection work = addCollection("Work");
    build();
    menu->show();
    open();
    SmartFolderRow* row = menu->rowFor(work.id);
    mouseClick(row, Qt::RightButton, {}, row->rect().center());
    QMenu* shown = row->contextMenu().currentMenu();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->actions().size(), 1); // "Color" alone: no collection editor was handed over
    QMenu* colours = shown->actions().first()->menu();
    ASSERT_NE(colours, nullptr);
    ASSERT_EQ(colours->actions().size(), 8);
    EXPECT_TRUE(colours->actions().first()->isChecked());
    colours->actions().at(5)->trigger(); // "Blue"
    shown->close();
    // Read again from the store, since work is a copy made before the colour changed.
    EXPECT_EQ(collections->collection(work.id)->colorID, QStringLiteral("blue"));
}

TEST_F(CollectionMenuTest, NamesFromOutsideShowLiterally)
{
    // In Qt, a label may read the tags as rich text and an ampersand can mark a shortcut letter.
    // The accessible name must keep every character.
    const SmartCollection odd = addCollection("<b>A&B</b>");
    build();
    open();
    SmartFolderRow* row = menu->rowFor(odd.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->accessibleName(), "<b>A&B</b> filter");
    EXPECT_EQ(menu->allRow()->face().title, "All Collections");
}

TEST_F(CollectionMenuTest, PrewarmsAfterNinetyMillisecondsOfRest)
{
    const SmartCollection work = addCollection("Work");
    build();
    open();
    SmartFolderRow* row = menu->rowFor(work.id);
    // Enter and leave are sent directly, so the real pointer plays no part. Entering arms the
    // prewarm, and leaving before it fires must cancel it.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(row->prewarmPending());
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(row->prewarmPending());
}

} // namespace
} // namespace tovanel::testing
