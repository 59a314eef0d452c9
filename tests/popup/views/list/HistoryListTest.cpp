#include "popup/views/list/HistoryList.h"

#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListEmptyStateView.h"
#include "popup/views/list/ListPointerHandler.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListRowPresenter.h"
#include "popup/views/list/ListRowRefresher.h"
#include "popup/views/list/ListTableView.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Counts the resets and the rows of every dataChanged of the list's row model.
struct ReloadCounter {
    int resets = 0;
    QList<int> changedRows;
    explicit ReloadCounter(ListRowModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++resets; });
        QObject::connect(
            model, &QAbstractItemModel::dataChanged, model, [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row)
                    changedRows.append(row);
            });
    }
    void clear()
    {
        resets = 0;
        changedRows.clear();
    }
    QList<int> sortedRows() const
    {
        QList<int> rows = changedRows;
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class HistoryListTest : public PopupModelFixture {
protected:
    void open(QList<ClipboardEntry> entries, bool table = true)
    {
        setHistory(std::move(entries));
        makeModel();
        window = std::make_unique<QWidget>();
        window->resize(480, 600);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new HistoryList(model.get(), table, window.get());
        layout->addWidget(list);
        ListCallbacks callbacks;
        callbacks.onActivate = [this](const ClipboardEntry& e) { activated.append(e.id); };
        callbacks.onSelectedRowAnchor = [this](std::optional<double> y) { previewAnchor = y; };
        callbacks.onSelectedRowMenuAnchor = [this](std::optional<QRectF> r) { menuAnchor = r; };
        list->setCallbacks(callbacks);
        counter = std::make_unique<ReloadCounter>(rows());
        window->show();
        list->follow(nullptr);
        settle();
        counter->clear();
    }
    ListRowModel* rows() const { return list->coordinator()->rowModel(); }
    ListTableView* view() const { return list->listView(); }
    QUuid idAtRow(int row) const { return rows()->entryAt(row)->id; }

    // A press on a row as the mouse gives it, with the modifiers held now.
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        held = modifiers;
        const QRect rect = view()->rowRect(row);
        const QPointF point(rect.left() + 60, rect.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, point, view()->viewport()->mapToGlobal(point), Qt::LeftButton,
            Qt::LeftButton, modifiers);
        QApplication::sendEvent(view()->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view()->viewport()->mapToGlobal(point), Qt::LeftButton,
            Qt::NoButton, modifiers);
        QApplication::sendEvent(view()->viewport(), &release);
        settle();
    }
    void useClock()
    {
        list->coordinator()->pointer().setClockForTesting([this] { return now; });
        list->coordinator()->pointer().setModifiersForTesting([this] { return held; });
    }

    std::unique_ptr<QWidget> window;
    HistoryList* list = nullptr;
    std::unique_ptr<ReloadCounter> counter;
    QList<QUuid> activated;
    std::optional<double> previewAnchor;
    std::optional<QRectF> menuAnchor;
    Timestamp now = Timestamp::fromReferenceSeconds(1000);
    Qt::KeyboardModifiers held;
};

} // namespace

TEST_F(HistoryListTest, FirstUpdateRebuildsAndAnUnchangedOneReloadsNothing)
{
    open(numberedItems(20));
    EXPECT_EQ(rows()->rowCount(), 20);
    list->refreshNow();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_TRUE(counter->changedRows.isEmpty());
    // Row heights come from the metrics: 32 at scale 1, two insets of 2 around them.
    EXPECT_EQ(view()->rowRect(0), QRect(0, 2, 480, 32));
    EXPECT_EQ(view()->rowRect(1).top(), 34);
}

TEST_F(HistoryListTest, SelectionRefreshesTheTwoRowsAndTheEntryRowAboveEach)
{
    open(numberedItems(20));
    model->selection().setSelectedID(idAtRow(5));
    settle();
    counter->clear();
    model->selection().setSelectedID(idAtRow(9));
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(counter->sortedRows(), (QList<int> {4, 5, 8, 9}));
}

TEST_F(HistoryListTest, ARowBelowAHeaderHasNoEntryRowAbove)
{
    QList<ClipboardEntry> entries = numberedItems(20);
    for (int i = 0; i < 7; ++i)
        entries[i].isPinned = true; // rows: header, 7 pinned (1…7), recent header (8), then the rest
    open(entries);
    ASSERT_EQ(rows()->rows()[8].kind, ListRow::Kind::recentHeader);
    model->selection().setSelectedID(idAtRow(5));
    settle();
    counter->clear();
    model->selection().setSelectedID(idAtRow(9));
    settle();
    EXPECT_EQ(counter->sortedRows(), (QList<int> {4, 5, 9}));
    // Header heights: 24 pinned, 32 recent.
    EXPECT_EQ(view()->rowRect(0).height(), 24);
    EXPECT_EQ(view()->rowRect(8).height(), 32);
}

TEST_F(HistoryListTest, HoverChangesMergeIntoOneQueuedRefresh)
{
    open(numberedItems(20));
    list->coordinator()->update(listInputsFromModel(*model, nullptr, ListEnvironment()));
    ListInputs in = list->coordinator()->inputs();
    in.hoveredID = idAtRow(3);
    list->coordinator()->update(in);
    in.hoveredID = idAtRow(6);
    list->coordinator()->update(in);
    EXPECT_TRUE(counter->changedRows.isEmpty()); // nothing before the turn ends
    EXPECT_TRUE(list->coordinator()->refresher().hoverRefreshPending());
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(counter->sortedRows(), (QList<int> {2, 3, 5, 6}));
}

TEST_F(HistoryListTest, TokenChangesRebuildQueryChangesWithTheSameRowsDoNot)
{
    open(numberedItems(20));
    ListInputs in = list->coordinator()->inputs();
    in.activeQuery = QStringLiteral("row");
    list->coordinator()->update(in);
    EXPECT_EQ(counter->resets, 0);
    in.filtered = PopupRows(in.filtered.toList().mid(1));
    in.resultsEpoch += 1;
    list->coordinator()->update(in);
    EXPECT_EQ(counter->resets, 1);
    counter->clear();
    in.environment.scheme = ColorScheme::dark;
    list->coordinator()->update(in);
    EXPECT_EQ(counter->resets, 1);
    counter->clear();
    // The window's environment reaches the token through the list itself.
    ViewEnvironment::setOverride(list, [](ViewEnvironment& env) { env.uiScale = 1.15; });
    settle();
    EXPECT_EQ(counter->resets, 1);
    EXPECT_EQ(view()->rowRect(0).height(), 37); // 36.8 rounded, and the next starts at the rounded sum
    EXPECT_EQ(view()->rowRect(1).top() - view()->rowRect(0).top(), 37);
    EXPECT_EQ(view()->rowRect(2).top() - view()->rowRect(1).top(), 37);
    EXPECT_EQ(view()->rowRect(5).top() - 2, 184);
}

// Typing on while the same rows stay shown: the rows mark the new query's hits, redrawn in place without a reload.
TEST_F(HistoryListTest, ANewHighlightQueryOverTheSameRowsRedrawsTheVisibleRows)
{
    open(numberedItems(5));
    ListInputs in = list->coordinator()->inputs();
    in.activeQuery = QStringLiteral("ro");
    in.highlightQuery = QStringLiteral("ro");
    list->coordinator()->update(in);
    counter->clear();
    in.activeQuery = QStringLiteral("row");
    in.highlightQuery = QStringLiteral("row");
    list->coordinator()->update(in);
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(counter->sortedRows(), (QList<int> {0, 1, 2, 3, 4}));
    counter->clear();
    list->coordinator()->update(in);
    EXPECT_TRUE(counter->changedRows.isEmpty());
}

TEST_F(HistoryListTest, NoteEditingHoldsReloadsAndSkipsItsRow)
{
    open(numberedItems(30));
    model->notes().beginInlineNoteEdit(idAtRow(3));
    settle();
    counter->clear();
    // Marks refresh every visible row except the edited one.
    model->actionTargets().toggleMark(idAtRow(7));
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_FALSE(counter->changedRows.contains(3));
    EXPECT_TRUE(counter->changedRows.contains(0));
    EXPECT_TRUE(counter->changedRows.contains(7));
    counter->clear();
    // A new capture waits for the edit to end.
    ClipboardEntry fresh = item(QStringLiteral("new capture"));
    fresh.copiedAt = Timestamp::fromReferenceSeconds(800000000);
    QList<ClipboardEntry> withFresh = history.entries().toList();
    withFresh.prepend(fresh);
    history.setEntries(withFresh);
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_NE(rows()->entryAt(0)->id, fresh.id);
    model->notes().commitInlineNoteEdit(false);
    settle();
    EXPECT_EQ(counter->resets, 1);
    EXPECT_EQ(rows()->entryAt(0)->id, fresh.id);
}

TEST_F(HistoryListTest, WindowGrowsAsTheViewNearsItsEnd)
{
    open(numberedItems(10000));
    EXPECT_EQ(list->coordinator()->windowLimit(), 3000);
    EXPECT_EQ(rows()->rowCount(), 3000);
    // Scroll so that the last visible row is near 2800.
    view()->verticalScrollBar()->setValue(2790 * 32);
    settle();
    EXPECT_EQ(list->coordinator()->windowLimit(), 6000);
    EXPECT_EQ(rows()->rowCount(), 6000);
    // A keyboard selection beyond the window grows it before scrolling.
    model->selection().setSelectedID(model->results().filteredEntries().at(9500).id);
    model->selection().setWantsScrollToSelection(true);
    settle();
    EXPECT_EQ(list->coordinator()->windowLimit(), 10000);
    EXPECT_FALSE(model->selection().wantsScrollToSelection());
    const auto row = rows()->rowOf(model->selection().selectedID());
    ASSERT_TRUE(row);
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->rowRect(*row)));
}

TEST_F(HistoryListTest, ClicksSelectActivateAndMark)
{
    open(numberedItems(10));
    useClock();
    click(2);
    EXPECT_EQ(model->selection().selectedID(), idAtRow(2));
    EXPECT_TRUE(activated.isEmpty());
    now = now.addingSeconds(0.2);
    click(2);
    EXPECT_EQ(activated, (QList<QUuid> {idAtRow(2)}));
    now = now.addingSeconds(0.1);
    click(2);
    EXPECT_EQ(activated.size(), 1); // the third click starts a new pair

    click(4, Qt::ControlModifier);
    EXPECT_TRUE(model->marks().markedIDs().contains(idAtRow(4)));
    EXPECT_EQ(model->selection().selectedID(), idAtRow(4));
    click(6, Qt::ShiftModifier);
    EXPECT_EQ(model->marks().markedIDs(), (QSet<QUuid> {idAtRow(4), idAtRow(5), idAtRow(6)}));
    // Ctrl wins over Shift; a plain click clears every mark.
    click(8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(model->marks().markedIDs().contains(idAtRow(8)));
    click(1);
    EXPECT_TRUE(model->marks().markedIDs().isEmpty());
    // A click after a Ctrl-click is never the second half of a double click.
    click(3, Qt::ControlModifier);
    now = now.addingSeconds(0.1);
    click(3);
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(HistoryListTest, InlineNoteWritesEveryKeystrokeAndCommitsOnReturn)
{
    open(numberedItems(10));
    window->activateWindow();
    const QUuid id = idAtRow(2);
    model->notes().beginInlineNoteEdit(id);
    settle();
    InlineNoteField* field = list->coordinator()->noteField();
    ASSERT_TRUE(field->isVisible());
    EXPECT_TRUE(view()->rowRect(2).contains(field->geometry().center()));
    for (int i = 0; i < 20 && !field->hasFocus(); ++i)
        settle();
    for (const QChar c : QStringLiteral("ok")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_O + (c == u'k' ? Qt::Key_K - Qt::Key_O : 0), Qt::NoModifier, c);
        QApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(model->notes().editingNoteText(), QStringLiteral("ok"));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &ret);
    settle();
    EXPECT_FALSE(model->layers().editingNoteID());
    EXPECT_EQ(history.findEntry(id)->note.value_or(QString()), QStringLiteral("ok"));
    EXPECT_FALSE(field->isVisible());

    // Focus moving away commits too.
    model->notes().beginInlineNoteEdit(idAtRow(4));
    settle();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(field, &x);
    auto* other = new QLineEdit(window.get());
    other->show();
    other->setFocus();
    settle();
    EXPECT_FALSE(model->layers().editingNoteID());
    EXPECT_EQ(history.findEntry(idAtRow(4))->note.value_or(QString()), QStringLiteral("x"));
}

TEST_F(HistoryListTest, AnchorsAreInWindowCoordinates)
{
    open(numberedItems(10));
    model->selection().setSelectedID(idAtRow(0));
    settle();
    ASSERT_TRUE(menuAnchor);
    EXPECT_EQ(*menuAnchor, QRectF(0, 2, 480, 32));
    ListInputs in = list->coordinator()->inputs();
    in.previewTargetID = idAtRow(1);
    list->coordinator()->update(in);
    ASSERT_TRUE(previewAnchor);
    EXPECT_DOUBLE_EQ(*previewAnchor, 34 + 16);
    in.selectedID = std::nullopt;
    list->coordinator()->update(in);
    EXPECT_FALSE(menuAnchor);
}

TEST_F(HistoryListTest, EmptyStateShowsWithoutResults)
{
    open({});
    EXPECT_TRUE(list->showsEmptyState());
    EXPECT_EQ(list->emptyState()->content().title, QStringLiteral("Your clipboard history is empty"));
    setHistory(numberedItems(3));
    settle();
    EXPECT_FALSE(list->showsEmptyState());
    type(QStringLiteral("zzz"));
    model->flushQuery();
    runJobs();
    settle();
    EXPECT_TRUE(list->showsEmptyState());
    EXPECT_EQ(list->emptyState()->content().title, QStringLiteral("No matches for “zzz”"));
    EXPECT_EQ(list->emptyState()->content().resetLabel, QStringLiteral("Clear filter"));
}

// The empty history names the hot key only while it works: after the alert that it is unavailable, or with none
// set, it sends the user to the tray icon, and it follows a new combo at once.
TEST_F(HistoryListTest, TheEmptyHistoryNamesTheHotKeyOnlyWhileItWorks)
{
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    open({});
    list->follow(&settings);
    const auto hint = [&] {
        settle();
        return list->emptyState()->content().hint;
    };
    settings.setHotKeyCombo(HotKeyCombo {49, HotKeyCombo::kOption, QStringLiteral("Space")});
    EXPECT_EQ(hint(), "Copy anything — text, a link, an image — then press Alt+Space to find it here.");
    settings.setHotKeyUnavailable(true);
    const QString tray
        = "Copy anything — text, a link, an image — then open Tovanel from the tray icon to find it here.";
    EXPECT_EQ(hint(), tray);
    settings.setHotKeyCombo(
        HotKeyCombo {40, HotKeyCombo::kCommand | HotKeyCombo::kOption | HotKeyCombo::kShift, QStringLiteral("K")});
    settings.setHotKeyUnavailable(false);
    EXPECT_EQ(hint(), "Copy anything — text, a link, an image — then press Ctrl+Alt+Shift+K to find it here.");
    settings.setHotKeyCombo(HotKeyCombo {});
    EXPECT_EQ(hint(), tray);
}

TEST_F(HistoryListTest, StackedListGrowsItsRenderWindow)
{
    open(numberedItems(500), false);
    EXPECT_EQ(list->coordinator()->renderWindow().limit(), 60);
    EXPECT_EQ(rows()->rowCount(), 60);
    view()->verticalScrollBar()->setValue(40 * 32);
    view()->viewport()->repaint();
    settle();
    EXPECT_GT(list->coordinator()->renderWindow().limit(), 60);
    EXPECT_EQ(rows()->rowCount(), list->coordinator()->renderWindow().limit());
    // A keyboard move to position 400 adds its row and scrolls to it on the next turn.
    model->selection().setSelectedID(model->results().filteredEntries().at(400).id);
    model->selection().setWantsScrollToSelection(true);
    settle();
    EXPECT_GE(list->coordinator()->renderWindow().limit(), 550);
    const auto row = rows()->rowOf(model->selection().selectedID());
    ASSERT_TRUE(row);
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->rowRect(*row)));
}

TEST_F(HistoryListTest, PixelsOfTheWashAndTheHeaders)
{
    QList<ClipboardEntry> entries = numberedItems(10);
    entries[0].isPinned = true;
    open(entries);
    // Rows: pinned header (24), P, recent header (32), then the rest.
    EXPECT_EQ(view()->rowRect(0), QRect(0, 2, 480, 24));
    EXPECT_EQ(view()->rowRect(2), QRect(0, 58, 480, 32));
    model->selection().setLastInteraction(PopupInteractionSource::Mouse);
    model->selection().setHoveredID(idAtRow(4));
    settle();
    EXPECT_EQ(view()->washedRow(), 4);
    const QImage image = view()->viewport()->grab().toImage();
    const int y = view()->rowRect(4).center().y();
    const QColor wash = QColor::fromRgbF(0.898F, 0.898F, 0.9137F);
    EXPECT_EQ(image.pixelColor(7, y).rgb(), wash.rgb()); // inside the 5-point inset
    EXPECT_NE(image.pixelColor(3, y).rgb(), wash.rgb());
    EXPECT_NE(image.pixelColor(477, y).rgb(), wash.rgb());
    // The row above the hovered one is not washed.
    EXPECT_NE(image.pixelColor(7, view()->rowRect(3).center().y()).rgb(), wash.rgb());

    EXPECT_EQ(ListRowPresenter::sectionTitle(true), QStringLiteral("PINNED"));
    EXPECT_EQ(ListRowPresenter::sectionTitle(false), QStringLiteral("RECENT"));
    // The headers' ink: the faint text, at 0.38 where a glyph covers a pixel fully.
    QColor strongest(Qt::transparent);
    for (int x = 11; x < 120; ++x)
        for (int yy = 60; yy < 88; ++yy)
            if (image.pixelColor(x, yy).alpha() > strongest.alpha())
                strongest = image.pixelColor(x, yy);
    EXPECT_NEAR(strongest.alphaF(), 0.38, 0.02);
    const QColor ink = Palette::textQuaternary().resolve(ColorScheme::light);
    EXPECT_NEAR(strongest.redF(), ink.redF(), 0.02);
    EXPECT_NEAR(strongest.blueF(), ink.blueF(), 0.02);
}

TEST_F(HistoryListTest, NoteEditingHoldsWindowGrowthUntilItEnds)
{
    open(numberedItems(10000));
    model->notes().beginInlineNoteEdit(idAtRow(0));
    settle();
    view()->verticalScrollBar()->setValue(2790 * 32);
    settle();
    EXPECT_EQ(list->coordinator()->windowLimit(), 3000);
    model->notes().commitInlineNoteEdit(false);
    settle();
    // The next scroll after the edit grows the window.
    view()->verticalScrollBar()->setValue(2791 * 32);
    settle();
    EXPECT_EQ(list->coordinator()->windowLimit(), 6000);
}

TEST_F(HistoryListTest, AResetWhileHiddenScrollsToTheTopUntilShown)
{
    open(numberedItems(200));
    view()->verticalScrollBar()->setValue(1000);
    window->hide();
    ListInputs in = list->coordinator()->inputs();
    in.resetID += 1;
    list->coordinator()->update(in);
    EXPECT_EQ(view()->verticalScrollBar()->value(), 0);
    view()->verticalScrollBar()->setValue(1000);
    list->coordinator()->update(in); // still hidden: to the top again
    EXPECT_EQ(view()->verticalScrollBar()->value(), 0);
    window->show();
    settle();
    list->coordinator()->update(in); // shown: adopted
    view()->verticalScrollBar()->setValue(1000);
    list->coordinator()->update(in);
    EXPECT_EQ(view()->verticalScrollBar()->value(), 1000);
    EXPECT_EQ(counter->resets, 0);
}

TEST_F(HistoryListTest, VisibleRowsAreAccessibleElements)
{
    open(numberedItems(50));
    model->selection().setSelectedID(idAtRow(1));
    settle();
    QAccessibleInterface* listElement = QAccessible::queryAccessibleInterface(view()->viewport());
    ASSERT_NE(listElement, nullptr);
    EXPECT_EQ(listElement->role(), QAccessible::List);
    EXPECT_EQ(listElement->childCount(), static_cast<int>(list->coordinator()->presenter().visibleItemRows().size()));
    QAccessibleInterface* second = listElement->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(QAccessible::UserText),
        QStringLiteral("popup.row.") + idAtRow(1).toString(QUuid::WithoutBraces).toUpper());
    EXPECT_TRUE(second->state().selected);
    EXPECT_TRUE(second->text(QAccessible::Name).contains(QStringLiteral("row 1")));
    EXPECT_EQ(listElement->indexOfChild(second), 1);

    // The row's note field, while it edits: a child of the list that names the list as its parent.
    const int rows = listElement->childCount();
    window->activateWindow();
    model->notes().beginInlineNoteEdit(idAtRow(1));
    settle();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(list->coordinator()->noteField());
    ASSERT_TRUE(list->coordinator()->noteField()->isVisible());
    EXPECT_EQ(listElement->childCount(), rows + 1);
    EXPECT_EQ(field->parent(), listElement);
    EXPECT_EQ(listElement->indexOfChild(field), rows);
    EXPECT_EQ(listElement->child(rows), field);
    EXPECT_EQ(second->childCount(), 0);
}

TEST_F(HistoryListTest, PreviewTargetRefreshesItsRowsAloneAndRelativeTimesEveryVisibleRow)
{
    open(numberedItems(50));
    ListInputs in = list->coordinator()->inputs();
    in.previewTargetID = idAtRow(6);
    list->coordinator()->update(in);
    EXPECT_TRUE(counter->changedRows.isEmpty()); // queued with the hover changes
    settle();
    EXPECT_EQ(counter->sortedRows(), (QList<int> {6}));
    counter->clear();
    // With a selection change in the same update it goes along at once, still without the row above.
    in.previewTargetID = idAtRow(10);
    in.selectedID = idAtRow(20);
    list->coordinator()->update(in);
    ASSERT_EQ(model->selection().selectedID(), idAtRow(0)); // the old selection: the first row, with no row above it
    EXPECT_EQ(counter->sortedRows(), (QList<int> {0, 6, 10, 19, 20}));
    counter->clear();
    in.relativeTimeToken += 1;
    list->coordinator()->update(in);
    const auto [first, end] = view()->visibleRows();
    EXPECT_EQ(counter->changedRows.size(), end - first);
    EXPECT_EQ(counter->resets, 0);
}

// Items that come and go while the list is shown (a capture, a deletion) are rows inserted and removed, not a
// rebuild: the rows, their numbers and pixel heights, the selection's row and the scroll position end as a list laid
// out afresh on the same results shows them, the window's last row giving way to the new one.
TEST_F(HistoryListTest, CapturesAndDeletionsMoveRowsAsARebuildWouldLayThemOut)
{
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 3200; ++i)
        entries.append(item(QStringLiteral("row %1").arg(i), i < 3,
            i % 7 == 5 ? ClipboardContentType::Image : ClipboardContentType::Text));
    open(entries);
    const auto scaled = [](ViewEnvironment& env) { env.uiScale = 1.15; }; // fractional heights: 36.8 and 64.4
    ViewEnvironment::setOverride(list, scaled);
    settle();
    int inserted = 0;
    int removed = 0;
    QObject::connect(rows(), &QAbstractItemModel::rowsInserted, rows(),
        [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(rows(), &QAbstractItemModel::rowsRemoved, rows(),
        [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    const QUuid selected = idAtRow(60);
    model->selection().setSelectedID(selected);
    view()->verticalScrollBar()->setValue(1500);
    settle();
    counter->clear();

    ClipboardEntry fresh = item(QStringLiteral("captured while shown"));
    fresh.copiedAt = Timestamp::fromReferenceSeconds(800000000);
    fresh.createdAt = fresh.copiedAt;
    history.mirrorStoredCapture(fresh, fresh.copiedAt);
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(removed, 1); // the window holds 3,000 items
    EXPECT_EQ(rows()->entryAt(5)->id, fresh.id); // the pinned header, three pinned items, the recent header
    history.deleteEntry(idAtRow(30));
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(removed, 2);

    QWidget other;
    other.resize(480, 600);
    auto* layout = new QVBoxLayout(&other);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* rebuilt = new HistoryList(model.get(), true, &other);
    layout->addWidget(rebuilt);
    ViewEnvironment::setOverride(rebuilt, scaled);
    other.show();
    rebuilt->follow(nullptr);
    settle();
    ListRowModel* expected = rebuilt->coordinator()->rowModel();
    ASSERT_EQ(rows()->rowCount(), expected->rowCount());
    for (int row = 0; row < expected->rowCount(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(rows()->rows()[row].kind, expected->rows()[row].kind);
        EXPECT_EQ(rows()->rows()[row].accel, expected->rows()[row].accel);
        if (expected->isEntryRow(row)) {
            ASSERT_EQ(rows()->entryAt(row)->id, expected->entryAt(row)->id);
        }
        ASSERT_EQ(view()->offsets().top(row), rebuilt->listView()->offsets().top(row));
    }
    EXPECT_EQ(view()->offsets().total(), rebuilt->listView()->offsets().total());
    EXPECT_EQ(rows()->indexByID(), expected->indexByID());
    EXPECT_EQ(model->selection().selectedID(), std::optional<QUuid>(selected));
    EXPECT_EQ(view()->verticalScrollBar()->value(), 1500);
    EXPECT_EQ(view()->verticalScrollBar()->maximum(), rebuilt->listView()->verticalScrollBar()->maximum());
}

// A keystroke whose rows are ranked in the background reaches the list once: until they arrive the list keeps the
// rows it shows, then they replace them in one reset, and the selection and window moves that follow add none.
TEST_F(HistoryListTest, RowsRankedInTheBackgroundReachTheListAsOneReset)
{
    open(numberedItems(5000));
    model->search().setQuery(QStringLiteral("row 12"));
    model->commitDebouncedQuery(QStringLiteral("row 12"));
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(rows()->rowCount(), 3000);
    runJobs();
    settle();
    settle();
    EXPECT_EQ(counter->resets, 1);
    EXPECT_EQ(rows()->rowCount(), model->results().filteredEntries().size());
    EXPECT_EQ(model->selection().selectedID(), std::optional<QUuid>(idAtRow(0)));
}

// Typing into a list with headers: until the query's rows are ranked, the rows shown stay as they are, headers and all.
TEST_F(HistoryListTest, RowsWaitingForTheirRankingKeepTheirHeadersUntilTheRankedRowsCome)
{
    QList<ClipboardEntry> entries = numberedItems(5000);
    entries[3].isPinned = true;
    open(entries);
    ASSERT_EQ(rows()->rows().front().kind, ListRow::Kind::pinnedHeader);
    model->search().setQuery(QStringLiteral("row 12"));
    model->commitDebouncedQuery(QStringLiteral("row 12"));
    settle();
    EXPECT_EQ(counter->resets, 0);
    EXPECT_EQ(rows()->rows().front().kind, ListRow::Kind::pinnedHeader);
    runJobs();
    settle();
    settle();
    EXPECT_EQ(counter->resets, 1);
    EXPECT_TRUE(rows()->isEntryRow(0));
    EXPECT_EQ(rows()->rowCount(), model->results().filteredEntries().size());
}

// The ranked rows that replace the shown ones are painted once: the reset lays them out and repaints them, and nothing
// after it (the item view's own deferred layout, the scroll thumb) paints the same rows again.
TEST_F(HistoryListTest, RowsRankedInTheBackgroundArePaintedInOneFrame)
{
    open(numberedItems(5000));
    model->search().setQuery(QStringLiteral("row 12"));
    model->commitDebouncedQuery(QStringLiteral("row 12"));
    settle();
    const quint64 before = view()->paintSerial();
    runJobs();
    settle();
    settle();
    ASSERT_EQ(counter->resets, 1);
    EXPECT_EQ(view()->paintSerial(), before + 1);
}
