/*
 * Drives a real EntryGrid over a popup model with mouse, wheel and hover input and checks what
 * reaches the model, the callbacks and the accessibility tree. Each test calls open() first,
 * because the model, window and grid are made there. Events go to the viewport, and settle() then
 * lets queued work run before the checks. The clock and the modifier keys are replaced by fixture
 * fields, so double clicks and Ctrl or Shift clicks depend on neither real time nor a keyboard.
 * The callbacks append ids to lists that are not emptied during a test, so an expectation covers
 * every click made so far.
 */
#include "popup/views/grid/EntryGrid.h"

#include "popup/model/PopupModelTestSupport.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/grid/GridHoverStrip.h"
#include "popup/views/grid/GridTileLayout.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/rows/ClipRowAccessible.h"
#include "ui/ViewEnvironment.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Work handled in one pass can queue more for the next, as when the window of tiles grows and the
// scroll follows a turn later. Several passes let such chains finish. This does not wait for
// timers that are not yet due.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class EntryGridTest : public PopupModelFixture {
protected:
    // The grid is a child of the window, which owns it. A second call in the same test replaces
    // the window and so deletes the earlier grid; pointers taken from it must not be kept across
    // the call.
    void open(QList<ClipboardEntry> entries, QSize size = QSize(620, 400))
    {
        setHistory(std::move(entries));
        makeModel();
        window = std::make_unique<QWidget>();
        window->resize(size.width() + 40, size.height() + 40);
        grid = new EntryGrid(model.get(), nullptr, window.get());
        grid->setGeometry(QRect(QPoint(0, 0), size));
        ListCallbacks callbacks;
        callbacks.onActivate = [this](const ClipboardEntry& e) { activated.append(e.id); };
        callbacks.onPreview = [this](const ClipboardEntry& e) { previewed.append(e.id); };
        callbacks.onCopyEntry = [this](const ClipboardEntry& e) { copied.append(e.id); };
        callbacks.onSelectedCellAnchor = [this](std::optional<QRectF> r) { anchor = r; };
        grid->setCallbacks(callbacks);
        grid->setClockForTesting([this] { return now; });
        grid->setModifiersForTesting([this] { return held; });
        window->show();
        settle();
    }
    // Positions count in the filtered order, the one the grid shows, and must be below the number
    // of entries because at() has no fallback value.
    QUuid idAt(qsizetype position) const { return model->results().filteredEntries().at(position).id; }
    QScrollBar* bar() const { return grid->verticalScrollBar(); }

    // The modifiers go into both the events and the held field, since the grid asks its test hook
    // for them. Press and release share one point, so this cannot turn into a drag.
    void press(
        const QPointF& point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        held = modifiers;
        QWidget* viewport = grid->viewport();
        QMouseEvent down(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point), button, button, modifiers);
        QApplication::sendEvent(viewport, &down);
        QMouseEvent up(
            QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), button, Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport, &up);
        settle();
    }
    // tileRect() is in viewport coordinates and moves with the scroll position, so the tile's
    // centre must be in view for the click to land on it.
    void click(qsizetype position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(grid->tileRect(position).center(), Qt::LeftButton, modifiers);
    }

    std::unique_ptr<QWidget> window;
    EntryGrid* grid = nullptr;
    QList<QUuid> activated;
    QList<QUuid> previewed;
    QList<QUuid> copied;
    std::optional<QRectF> anchor;
    // No test moves this clock, so two plain clicks are always zero time apart and fall within the
    // double-click interval. Only what happens between them can break the pair.
    Timestamp now = Timestamp::fromReferenceSeconds(1000);
    Qt::KeyboardModifiers held;
};

TEST_F(EntryGridTest, ColumnsFollowTheWidthIntoTheModel)
{
    open(numberedItems(12), QSize(620, 400));
    EXPECT_EQ(grid->geometry().columns, 4);
    // The same number is read from the grid and from the model, because the model works out
    // vertical moves from its own copy of the column count.
    EXPECT_EQ(model->selection().gridColumns(), 4);
    grid->resize(290, 400);
    settle();
    EXPECT_EQ(grid->geometry().columns, 2);
    EXPECT_EQ(model->selection().gridColumns(), 2);
    // The model's vertical moves now step by two.
    model->selection().setSelectedID(idAt(0));
    // One row down with two columns goes from position 0 to 0 + 2 = 2; with the earlier four
    // columns it would have been 4.
    model->selection().moveGridSelection(1);
    EXPECT_EQ(model->selection().selectedID(), idAt(2));
}

TEST_F(EntryGridTest, TheWindowShowsTheMarkerAndGrowsWhenItComesIntoView)
{
    // Sixty entries fill the first window exactly, so nothing is left over and no marker is
    // needed. The next case has one entry more.
    open(numberedItems(60));
    EXPECT_EQ(grid->geometry().tileCount, 60);
    EXPECT_FALSE(grid->showsMarker());

    open(numberedItems(61));
    EXPECT_EQ(grid->renderLimit(), 60);
    EXPECT_EQ(grid->geometry().tileCount, 60);
    EXPECT_TRUE(grid->showsMarker());
    bar()->setValue(bar()->maximum());
    settle();
    // The limit grows by 160, from 60 to 220, while the tile count stops at the 61 entries there
    // are. With none left out, the marker goes.
    EXPECT_EQ(grid->renderLimit(), 220);
    EXPECT_EQ(grid->geometry().tileCount, 61);
    EXPECT_FALSE(grid->showsMarker());

    // A new window epoch starts again at 60 (at the top, where no tile near the window's end shows).
    bar()->setValue(0);
    model->selection().setListWindowEpoch(model->selection().listWindowEpoch() + 1);
    settle();
    EXPECT_EQ(grid->renderLimit(), 60);
}

TEST_F(EntryGridTest, KeyboardSelectionScrollsTheLeastAndPointerSelectionNever)
{
    open(numberedItems(500));
    const int top = bar()->value();
    EXPECT_EQ(top, 0);
    // Far beyond the window: it grows to the tile plus 160 and the scroll waits a turn.
    model->selection().setWantsScrollToSelection(true);
    model->selection().setSelectedID(idAt(300));
    settle();
    // Position 300 plus 160 gives 460. The tile has to be inside the window before there is
    // anything to scroll to.
    EXPECT_EQ(grid->renderLimit(), 460);
    EXPECT_EQ(grid->keyboardScrollPulse(), 1);
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
    const QRectF rect = grid->tileRect(300);
    EXPECT_GE(rect.top(), 0);
    EXPECT_LE(rect.bottom(), grid->viewport()->height()) << "the tile's bottom edge meets the viewport's";
    // Together with the check above, this puts the tile's bottom less than two pixels above the
    // viewport's edge. Coming from the top, that is the shortest scroll that shows the whole tile.
    EXPECT_GT(rect.bottom(), grid->viewport()->height() - 2);
    ASSERT_TRUE(anchor.has_value());

    // A click on a tile half out of view selects it without moving the grid.
    const int before = bar()->value();
    // The second value of visibleTiles() is used as one past the last visible position, so
    // subtracting one gives the last tile in view.
    const qsizetype half = grid->visibleTiles().second - 1;
    // The click aims three pixels above the viewport's bottom edge, not at the tile's centre,
    // which could lie below the edge.
    press(QPointF(grid->tileRect(half).center().x(), grid->viewport()->height() - 3));
    EXPECT_EQ(model->selection().selectedID(), idAt(half));
    EXPECT_EQ(bar()->value(), before);
    EXPECT_EQ(grid->keyboardScrollPulse(), 1);
}

TEST_F(EntryGridTest, ClicksSelectMarkAndActivate)
{
    open(numberedItems(12));
    click(1);
    EXPECT_EQ(model->selection().selectedID(), idAt(1));
    click(2, Qt::ControlModifier);
    // Ctrl wins over Shift: this toggles tile 3 alone. Tile 1, selected by the plain click, does
    // not become marked.
    click(3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model->marks().markedIDs(), (QSet<QUuid> {idAt(2), idAt(3)}));
    EXPECT_EQ(model->selection().selectedID(), idAt(3));
    // The range runs from tile 3, the last one touched, to tile 6, so tile 5 in between must be
    // marked.
    click(6, Qt::ShiftModifier);
    EXPECT_TRUE(model->marks().markedIDs().contains(idAt(5)));
    // A plain click on a marked tile clears the marks and selects it.
    click(5);
    EXPECT_TRUE(model->marks().markedIDs().isEmpty());
    EXPECT_EQ(model->selection().selectedID(), idAt(5));
    EXPECT_TRUE(activated.isEmpty());
    // A second plain click within the interval activates; a Ctrl-click between breaks the pair.
    click(5);
    EXPECT_EQ(activated, QList<QUuid> {idAt(5)});
    click(7);
    click(7, Qt::ControlModifier);
    click(7);
    // The list still holds the one activation from before: the Ctrl-click on tile 7 made the last
    // plain click a first click again.
    EXPECT_EQ(activated, QList<QUuid> {idAt(5)});
}

TEST_F(EntryGridTest, AWheelScrollKeepsTheTileUnderARestingPointerUnhovered)
{
    open(numberedItems(200));
    model->selection().handleRowHover(idAt(0), true, {-5, -5});
    ASSERT_EQ(model->selection().hoveredID(), idAt(0));
    QWidget* viewport = grid->viewport();
    const QPointF point = grid->tileRect(0).center();
    // An angle delta of -120 is one notch of an ordinary wheel, downwards. The pixel delta stays
    // null, as with a mouse that reports notches only.
    QWheelEvent wheel(point, viewport->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    settle();
    EXPECT_FALSE(model->selection().hoveredID().has_value());
    EXPECT_GT(bar()->value(), 0);
    // The tile now under the unmoved pointer does not take the hover until the pointer moves.
    model->selection().handleRowHover(idAt(8), true, listsupport::pointerOnScreen());
    EXPECT_FALSE(model->selection().hoveredID().has_value());
}

TEST_F(EntryGridTest, TheHoverStripActsOrMarksAndDetailsNeedTheirPage)
{
    QList<ClipboardEntry> entries = numberedItems(12);
    entries[1].note = QStringLiteral("call back");
    open(entries);
    // Removing the installed views takes the detail page away before the first hover; it is
    // installed again further down to bring the button back.
    model->layers().clearInstalledViews();
    model->selection().handleRowHover(idAt(1), true, {-5, -5});
    settle();
    ASSERT_EQ(grid->hoverStrip().tile(), idAt(1));
    EXPECT_EQ(grid->hoverStrip().help(RowHoverAction::copy), QStringLiteral("Copy"));
    EXPECT_EQ(grid->hoverStrip().captionHints(), QStringList {QStringLiteral("call back")});
    // Without a detail page the strip holds Copy and Pin only.
    EXPECT_TRUE(grid->layoutAt(1).stripButtons[0].isEmpty());
    EXPECT_TRUE(grid->hoverStrip().help(RowHoverAction::details).isEmpty());
    model->layers().installView(PopupView::detailPage);
    // The layout is fetched again after the page is installed, since the one from before has no
    // Details button to press.
    const GridTileLayout layout = grid->layoutAt(1);
    ASSERT_FALSE(layout.stripButtons[0].isEmpty());
    press(layout.stripButtons[0].center());
    EXPECT_EQ(previewed, QList<QUuid> {idAt(1)});

    press(layout.stripButtons[1].center());
    EXPECT_EQ(copied, QList<QUuid> {idAt(1)});
    // Ctrl on a strip button marks instead of copying.
    press(layout.stripButtons[1].center(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(copied.size(), 1);
    EXPECT_TRUE(model->marks().markedIDs().contains(idAt(1)));

    // Suppressed hover: no strip, and a click there is a click on the tile.
    model->selection().noteUserScroll({-7, -7});
    settle();
    EXPECT_FALSE(grid->hoverStrip().tile().has_value());
}

TEST_F(EntryGridTest, HoverAndMarkLooksEaseOnlyWhileThePopupAnimates)
{
    open(numberedItems(6));
    // Armed and without reduce motion: the hover look eases in, the mark look too.
    model->selection().handleRowHover(idAt(1), true, {-5, -5});
    settle();
    EXPECT_TRUE(grid->easesLook(idAt(1)));
    model->actionTargets().toggleMark(idAt(2));
    settle();
    EXPECT_TRUE(grid->easesLook(idAt(2)));

    // Not armed, or reduce motion: the looks switch at once.
    struct Case {
        bool armed;
        bool reduceMotion;
        qsizetype tile;
    };
    // Each case uses a tile that nothing has touched yet, so a look still easing from an earlier
    // step cannot be mistaken for a new one.
    for (const Case& c : {Case {false, false, 3}, Case {true, true, 4}}) {
        ViewEnvironment::setOverride(window.get(), [c](ViewEnvironment& environment) {
            environment.animationsArmed = c.armed;
            environment.reduceMotion = c.reduceMotion;
        });
        // The pointer position differs per case, (-9, -6) for tile 3 and (-10, -6) for tile 4, so
        // each hover arrives with a pointer that has moved.
        model->selection().handleRowHover(idAt(c.tile), true, {-6.0 - double(c.tile), -6.0});
        model->actionTargets().toggleMark(idAt(c.tile));
        settle();
        // Without this check the next one would also pass if the hover had been ignored
        // altogether.
        EXPECT_EQ(model->selection().hoveredID(), idAt(c.tile));
        EXPECT_FALSE(grid->easesLook(idAt(c.tile))) << "armed " << c.armed << ", reduce motion " << c.reduceMotion;
    }
}

TEST_F(EntryGridTest, RightClickOpensTheRowMenuWithoutMoveItems)
{
    QList<ClipboardEntry> entries = numberedItems(4);
    entries[0].isPinned = true;
    open(entries);
    QStringList titles;
    // The timer is queued before the click because an open menu can run an event loop of its own,
    // and then nothing after press() would run until it closed. An assertion failing in the lambda
    // leaves only the lambda, so the check for empty titles below matters too.
    QTimer::singleShot(0, [&titles] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            titles << action->text();
        menu->close();
    });
    press(grid->tileRect(0).center(), Qt::RightButton);
    EXPECT_FALSE(titles.isEmpty());
    for (const QString& title : titles)
        EXPECT_FALSE(title.startsWith(QStringLiteral("Move"))) << title.toStdString();
    EXPECT_TRUE(titles.join(u'|').contains(QStringLiteral("Unpin")));
}

TEST_F(EntryGridTest, ADragCarriesTheTilesItem)
{
    open(numberedItems(4));
    std::optional<QUuid> dragged;
    // The replacement records the entry instead of starting a drag. A real QDrag would run its own
    // loop and wait for a drop that never comes.
    grid->setDragStarterForTesting([&dragged](QWidget*, const ClipboardEntry& entry, bool) { dragged = entry.id; });
    QWidget* viewport = grid->viewport();
    const QPointF from = grid->tileRect(2).center();
    // Four pixels past the platform's drag distance makes the move count as a drag whatever that
    // distance is set to.
    const QPointF to = from + QPointF(QApplication::startDragDistance() + 4, 0);
    QMouseEvent down(
        QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &down);
    // A move event names no button of its own; the held left button is given in the buttons
    // argument, which is how a drag is told from a hover.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(dragged, idAt(2));
    RowDragOffer::Sources sources;
    const ClipboardEntry entry = model->results().filteredEntries().at(2);
    // The payload is built separately, because the replaced starter stops before any data is made.
    // The unique_ptr takes over the returned object and frees it.
    std::unique_ptr<QMimeData> mime(RowDragOffer::forEntry(entry, false, sources).makeMimeData());
    EXPECT_EQ(mime->text(), entry.text);
}

TEST_F(EntryGridTest, EachVisibleTileIsAnAccessibleElement)
{
    open(numberedItems(6));
    model->selection().setSelectedID(idAt(1));
    settle();
    // The list element belongs to the viewport, not to the grid widget around it, so the query has
    // to go there.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid->viewport());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // Six tiles in four columns make two rows, and both are in view, so each entry has an element.
    EXPECT_EQ(list->childCount(), 6);
    QAccessibleInterface* tile = list->child(1);
    ASSERT_NE(tile, nullptr);
    const QString uuid = idAt(1).toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(tile->text(ClipRowAccessible::kIdentifierText), QStringLiteral("popup.grid.cell.") + uuid);
    EXPECT_TRUE(tile->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
    auto* actions = tile->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The names depend on the entry: without a pin or a note they read "Pin" and "Add note". The
    // order is part of the check.
    EXPECT_EQ(actions->actionNames(), (QStringList {"Paste", "Show details", "Copy", "Pin", "Add note", "Delete"}));
    actions->doAction(QStringLiteral("Copy"));
    EXPECT_EQ(copied, QList<QUuid> {idAt(1)});
}

} // namespace
