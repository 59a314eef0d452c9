// The grid over the real root view, wired as the program wires it: the footer names the details chord, and the
// keyboard's item menu and share picker open at the selected tile, not at the popup's edge.

#include "RootViewTestSupport.h"
#include "popup/views/grid/EntryGrid.h"
#include "popup/views/header/FooterBar.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/send/PopupSendingOut.h"
#include "popup/views/send/RowActionsMenu.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/SharePresenter.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class RootGridTest : public RootViewFixture {
protected:
    RootGridTest()
    {
        grid = new EntryGrid(model.get(), &settings);
        grid->setCallbacks(root->gridCallbacks());
        root->setGrid(grid);
        settings.setGridViewEnabled(true);
        setHistory({item("#ff0000", false, ClipboardContentType::Color),
            item("#00ff00", false, ClipboardContentType::Color), item("#0000ff", false, ClipboardContentType::Color)});
        model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Color));
        panel->resize(620, 440);
    }

    // The selected tile on the screen, y-down.
    QRect selectedTile() const
    {
        const qsizetype position = model->selection().indexOfSelection(model->results().filteredEntries()).value();
        const QRect rect = grid->tileRect(position).toRect();
        return QRect(grid->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    EntryGrid* grid = nullptr;
};

// On the list → opens an item's page; in the grid → moves along the row, so the footer names the chord instead, as
// soon as the grid shows and whenever the chord is rebound.
TEST_F(RootGridTest, TheFooterNamesTheDetailsChordWhileTheGridShows)
{
    show();
    settings.setGridViewEnabled(false);
    drainMainThread();
    EXPECT_EQ(root->footerBar()->inputs().detailsKeyLabel, "→");
    settings.setGridViewEnabled(true);
    drainMainThread();
    EXPECT_EQ(root->footerBar()->inputs().detailsKeyLabel, "⌘D");
    PopupBindings bindings = settings.popupBindings();
    bindings.setOverride(PopupChord {QStringLiteral("j"), true, true, false, false}, PopupShortcut::openDetails);
    settings.setPopupBindings(bindings);
    drainMainThread();
    EXPECT_EQ(root->footerBar()->inputs().detailsKeyLabel, "⌥⌘J");
}

TEST_F(RootGridTest, TheItemMenuHangsFromTheSelectedTile)
{
    show();
    ASSERT_TRUE(grid->isVisible());
    key(Qt::Key_Right);
    ASSERT_EQ(selectedText(), "#00ff00");
    drainMainThread();
    std::optional<QPoint> menuAt;
    int menuHeight = 0;
    root->actionsPort().sending().rowActions().setRunMenu([&](QMenu& menu, QPoint topLeft) {
        menuAt = topLeft;
        menuHeight = menu.sizeHint().height();
    });

    key(Qt::Key_Return, Qt::ControlModifier);
    drainMainThread();
    ASSERT_TRUE(menuAt);
    const QRect tile = selectedTile();
    EXPECT_EQ(menuAt->x(), tile.left());
    // Below the tile, or standing on it where the screen has no room below.
    EXPECT_TRUE(menuAt->y() == tile.top() + tile.height() || menuAt->y() == tile.top() - menuHeight)
        << menuAt->y() << " for a tile from " << tile.top() << " to " << tile.top() + tile.height();
}

TEST_F(RootGridTest, TheSharePickerPointsAtTheSelectedTilesLeftEdgeHalfwayDown)
{
    show();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    ASSERT_EQ(selectedText(), "#0000ff");
    drainMainThread();
    ShareCommand& share = root->actionsPort().sending().share();
    std::optional<QPoint> pickerAt;
    int pickerHeight = 0;
    QObject::connect(&share, &ShareCommand::pickerShown, [&](SharePicker* picker, QPoint topLeft) {
        pickerAt = topLeft;
        pickerHeight = picker->menuSize().height();
    });

    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13");
    ASSERT_TRUE(waitUntil([&] { return pickerAt.has_value(); }));
    const QRect tile = selectedTile();
    const int middle = tile.top() + tile.height() / 2;
    EXPECT_EQ(pickerAt->x(), tile.left());
    EXPECT_TRUE(std::abs(pickerAt->y() - middle) <= 1 || std::abs(pickerAt->y() + pickerHeight - middle) <= 2)
        << pickerAt->y() << " for a tile from " << tile.top() << " to " << tile.top() + tile.height();
    if (SharePicker* picker = root->actionsPort().sending().presenter().picker())
        picker->finish(nullptr);
}

} // namespace
} // namespace tovanel::testing
