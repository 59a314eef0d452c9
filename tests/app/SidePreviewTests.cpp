// The side preview beside the popup: its frame, its window's slide and fade, the card's height, and the
// coordinator's conditions for showing it.

#include "app/windows/PreviewCoordinator.h"
#include "app/windows/SidePreviewCard.h"
#include "app/windows/SidePreviewController.h"
#include "app/windows/SidePreviewPanel.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/QtScreenLayout.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Runs the event loop until the condition holds or the time is up; whether it holds.
bool pumpUntil(const std::function<bool()>& done, int limitMs)
{
    // Each pass handles events for at most about 10 ms, so the time limit is checked often. The
    // condition is asked once more after the loop, so one that came true in the last pass still
    // counts.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The condition never holds, so the whole time is spent in the event loop. Tests use this to let a
// leftover animation do its harm, if it can, before they look.
void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

// Each call makes a new id, so two entries with the same text are still different entries.
ClipboardEntry textEntry(const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::Text;
    entry.text = text;
    return entry;
}

// All positions count y upward from the screen's bottom. The arguments are the popup's frame, the
// left and right painted edges, the screen area, the card's width and wanted height, the row's
// distance below the popup's top, and whether the popup shows the grid.
TEST(SidePreviewFrame, RightLeftOrNowhereWithTheBeakOnTheRow)
{
    const UpRect area {0, 0, 1440, 900};
    // Right of a popup with room there: the beak's tip on the painted edge, vertically on the row.
    std::optional<SidePreviewFrame> frame
        = SidePreviewController::frameFor({100, 200, 400, 600}, {100, 500}, area, 388, 300, 100, false);
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(frame->onRight);
    // The window is wider than the card by 44 on each side, and the beak's tip lies 44 inside its
    // left edge: 500 - 44 = 456. The slide starts 10 further out, at 466.
    EXPECT_DOUBLE_EQ(frame->finalX, 456);
    EXPECT_DOUBLE_EQ(frame->startX, 466);
    EXPECT_DOUBLE_EQ(frame->cardHeight, 300);
    // 388 + 2 * 44 = 476 wide, and 16 above plus 72 below the card make 300 + 88 = 388 high.
    EXPECT_EQ(frame->windowSize, QSizeF(476, 388));
    // The popup's top is 200 + 600 = 800, and the row lies 100 below it. The card is centred
    // there, so its bottom is 700 - 150 = 550 and the window's is 72 lower, at 478.
    EXPECT_DOUBLE_EQ(frame->anchorY, 700);
    EXPECT_DOUBLE_EQ(frame->originY, 478);
    EXPECT_FALSE(frame->beakCenterFromTop.has_value()) << "centred on the row: the beak stays at mid-height";

    // Near the screen's right edge: left, the slide starting further left.
    frame = SidePreviewController::frameFor({1000, 200, 400, 600}, {1000, 1400}, area, 388, 300, 100, false);
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(frame->onRight);
    // Mirrored: the window's right edge is 568 + 476 = 1044, and 44 inside it lies the popup's
    // left edge, 1000.
    EXPECT_DOUBLE_EQ(frame->finalX, 568);
    EXPECT_DOUBLE_EQ(frame->startX, 558);

    // Room on neither side.
    EXPECT_FALSE(SidePreviewController::frameFor({300, 200, 840, 600}, {300, 1140}, area, 388, 300, 100, false));

    // A row near the screen's top: the card keeps 8 points from the edge and the beak moves up to the row.
    frame = SidePreviewController::frameFor({100, 300, 400, 600}, {100, 500}, area, 388, 300, 10, false);
    ASSERT_TRUE(frame.has_value());
    EXPECT_DOUBLE_EQ(frame->originY, 900 - 8 - 300 - 72);
    ASSERT_TRUE(frame->beakCenterFromTop.has_value());
    // The row is at 900 - 10 = 890 and the held card's top at 900 - 8 = 892, so the beak sits 2
    // below that top.
    EXPECT_DOUBLE_EQ(*frame->beakCenterFromTop, 2);
    // And near the bottom: held 8 points above it.
    frame = SidePreviewController::frameFor({100, 0, 400, 600}, {100, 500}, area, 388, 300, 590, false);
    // The row is at 600 - 590 = 10, so a centred card would reach below the screen. Its bottom is
    // held at 8; the window's origin may be negative, since only the margin hangs over.
    EXPECT_DOUBLE_EQ(frame->originY, 8 - 72);

    // The grid: 10 points off the painted edge, centred on the popup, never a beak.
    frame = SidePreviewController::frameFor({100, 200, 400, 600}, {100, 500}, area, 380, 300, 10, true);
    ASSERT_TRUE(frame.has_value());
    // 500 + 10 - 44 = 466. The row's distance of 10 plays no part in the grid: the anchor is the
    // popup's middle, 200 + 300 = 500.
    EXPECT_DOUBLE_EQ(frame->finalX, 466);
    EXPECT_DOUBLE_EQ(frame->anchorY, 500);
    EXPECT_FALSE(frame->beakCenterFromTop.has_value());

    // The height: the card's own, at most the popup's height less 24 and at most 420.
    EXPECT_DOUBLE_EQ(
        SidePreviewController::frameFor({100, 200, 400, 300}, {100, 500}, area, 388, 900, {}, false)->cardHeight, 276);
    EXPECT_DOUBLE_EQ(
        SidePreviewController::frameFor({100, 100, 400, 700}, {100, 500}, area, 388, 900, {}, false)->cardHeight, 420);
}

// Drives the controller with a real popup widget. The painted edge is global state, so it is
// cleared before each test; a rectangle left by an earlier one could move the preview.
class SidePreviewControllerTest : public ::testing::Test {
protected:
    SidePreviewControllerTest()
    {
        // Room on the right of the offscreen screen (800 wide) for a 388-point card; the popup's painted edge is
        // its frame's.
        PopupPaintedEdge::setPaintedRect(std::nullopt);
        // The popup ends at x 380, and 380 + 388 = 768 still fits in 800. The left side has no
        // room, so the preview goes right.
        popup.setGeometry(0, 40, 380, 520);
        popup.show();
        QApplication::processEvents();
    }

    // Shows synchronously: the tests read the panel's position and sliding state straight after
    // it, before events run.
    void show(const QString& text, std::optional<double> anchor = 200, bool grid = false)
    {
        SidePreviewCardInputs inputs;
        inputs.entry = textEntry(text);
        controller.show(&popup, anchor, grid, inputs);
    }

    QWidget popup;
    bool reduceMotion = false;
    // The motion setting is read through the lambda, so a test can switch it between two calls.
    // The controller is declared after the popup and the flag, and so is destroyed before both.
    SidePreviewController controller {{[] { return true; }, {}, [this] { return reduceMotion; }, [] { return false; }}};
};

TEST_F(SidePreviewControllerTest, AFirstShowSlidesInTowardThePopupAndNeverTakesInput)
{
    show(QStringLiteral("a long text\nwith two lines"));
    SidePreviewPanel* panel = controller.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(controller.visible());
    EXPECT_TRUE(controller.sliding());
    EXPECT_DOUBLE_EQ(panel->windowOpacity(), 1.0) << "at full opacity from the start";
    const int start = panel->x();
    EXPECT_TRUE(pumpUntil([this] { return !controller.sliding(); }, 2000));
    EXPECT_EQ(panel->x(), start - 10) << "10 points toward the popup";
    // QRect's right() is the last pixel inside, one less than x + width, hence the + 1: the edge
    // is 380 and the panel rests at 336.
    EXPECT_EQ(panel->x() + 44, popup.geometry().right() + 1) << "the beak's tip on the popup's edge";

    // The flags are read from the native window, since that is what the window system acts on.
    // Together they keep the preview above the popup while clicks and keyboard focus pass it by.
    for (Qt::WindowType flag : {Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus, Qt::Tool,
             Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint})
        EXPECT_TRUE(panel->windowHandle()->flags().testFlag(flag)) << flag;
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(panel->windowHandle()->transientParent(), popup.windowHandle());
    EXPECT_EQ(panel->property("tovanelRole").toString(), QStringLiteral("sidePreview"));

    // The next row: the same window glides, no new one.
    show(QStringLiteral("another\ntext"), 400);
    EXPECT_EQ(controller.panel(), panel);
}

TEST_F(SidePreviewControllerTest, AHideDuringTheSlideOrdersOutAndTheSlidesEndDoesNotMoveIt)
{
    show(QStringLiteral("one\ntwo"));
    ASSERT_TRUE(controller.sliding());
    controller.hide(false);
    EXPECT_FALSE(controller.visible());
    // The position is taken after the hide, so a slide that went on running would show up as a
    // difference once the events below have run.
    const QPoint at = controller.panel()->pos();
    pumpFor(300);
    EXPECT_FALSE(controller.visible());
    EXPECT_EQ(controller.panel()->pos(), at);
}

TEST_F(SidePreviewControllerTest, AShowDuringTheFadeKeepsTheWindowUp)
{
    show(QStringLiteral("one\ntwo"));
    pumpFor(250);
    controller.hide(true);
    EXPECT_TRUE(controller.fading());
    // The new show must cancel the fade, not just raise the opacity: if the fade's end still ran
    // during the wait below, it would hide the window that now shows the new entry.
    show(QStringLiteral("three\nfour"));
    pumpFor(300);
    EXPECT_TRUE(controller.visible());
    EXPECT_DOUBLE_EQ(controller.panel()->windowOpacity(), 1.0);

    controller.hide(true);
    EXPECT_TRUE(pumpUntil([this] { return !controller.visible(); }, 1000));
    // With reduced motion both the slide and the fade are skipped.
    reduceMotion = true;
    show(QStringLiteral("five\nsix"));
    EXPECT_FALSE(controller.sliding());
    controller.hide(true);
    EXPECT_FALSE(controller.visible());
}

TEST_F(SidePreviewControllerTest, APaintedEdgeMeasuredElsewhereIsNotTrusted)
{
    reduceMotion = true;
    // A measurement from another place of the window: the popup's frame stands in for it.
    PopupPaintedEdge::setPaintedRect(UpRect {1000, 0, 300, 200});
    show(QStringLiteral("one\ntwo"));
    // The rectangle starts at x 1000, outside the popup's 0 to 380, so the edge used is the
    // frame's 380.
    EXPECT_EQ(controller.panel()->x() + 44, popup.geometry().x() + popup.geometry().width());
    // One inside the frame places the beak's tip on the painted edge.
    const UpRect frame = QtScreenLayout::fromYDown(QRectF(popup.geometry()));
    // The inset of 10 on each side moves the right edge from 380 to 370, and the panel with it.
    // The frame is converted first because painted rectangles count y upward while Qt's geometry
    // counts it downward.
    PopupPaintedEdge::setPaintedRect(UpRect {frame.x + 10, frame.y + 10, frame.width - 20, frame.height - 20});
    show(QStringLiteral("three\nfour"));
    EXPECT_EQ(controller.panel()->x() + 44, popup.geometry().x() + popup.geometry().width() - 10);
    // Cleared so that the rectangle does not outlive this test.
    PopupPaintedEdge::setPaintedRect(std::nullopt);
}

TEST_F(SidePreviewControllerTest, TheCardsHeightIsCappedByThePopup)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("line %1 of a long text that wraps at the card's width now and then").arg(i));
    popup.setGeometry(0, 40, 380, 260);
    show(lines.join(QLatin1Char('\n')), 100);
    SidePreviewCard& card = controller.panel()->card();
    // The text must want more than 236, or the next check would pass without the cap being
    // reached.
    EXPECT_GT(card.fittingHeight(), 236);
    EXPECT_DOUBLE_EQ(card.cardHeight(), 260 - 24);
    // The window's height follows the capped card, with the same margins as in the frame test: 324
    // in all.
    EXPECT_EQ(controller.panel()->height(), 16 + 236 + 72);

    // A short text keeps its own height.
    popup.setGeometry(0, 40, 380, 520);
    show(QStringLiteral("one\ntwo"));
    EXPECT_DOUBLE_EQ(card.cardHeight(), card.fittingHeight());
    // Far below the cap, which is 420 here because 520 - 24 = 496 is more than that.
    EXPECT_LT(card.cardHeight(), 200);

    // Without room beside the popup nothing shows.
    popup.setGeometry(200, 40, 400, 520);
    show(QStringLiteral("one\ntwo"));
    EXPECT_FALSE(controller.visible());
}

// Drives the coordinator, which decides whether the preview may show at all. Its host callbacks
// read the fields below at each call, so a test changes one condition by setting a field and
// asking again.
class SidePreviewRequestTest : public ::testing::Test {
protected:
    SidePreviewRequestTest()
    {
        PreviewCoordinator::Host host;
        host.existingModel = [this]() -> PopupModel* { return &model; };
        host.panel = [this]() -> QWidget* { return &panel; };
        host.panelVisible = [this] { return panelVisible; };
        host.panelIsKey = [this] { return panelIsKey; };
        host.settingsIsOpen = [this] { return settingsOpen; };
        host.hideShowGeneration = [] { return quint64(1); };
        host.settings = &settings;
        host.compositing = [] { return false; };
        coordinator = std::make_unique<PreviewCoordinator>(std::move(host));
        model.layers().installView(PopupView::detailPage);
        PopupPaintedEdge::setPaintedRect(std::nullopt);
        panel.setGeometry(0, 40, 380, 520);
        panel.show();
        QApplication::processEvents();
    }

    // Visibility is read right after the update, without running events, so a broken condition has
    // to take the preview down at once and not through a fade.
    bool request()
    {
        coordinator->updateSidePreview(entry, 120, false);
        return coordinator->sidePreview().visible();
    }

    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    ClipboardStore history;
    PopupModel model {history, nullptr, nullptr};
    QWidget panel;
    bool panelVisible = true;
    bool panelIsKey = true;
    bool settingsOpen = false;
    std::optional<ClipboardEntry> entry = textEntry(QStringLiteral("first line\nsecond line"));
    // Declared last and so destroyed first, while the model, panel and settings its host points to
    // still exist.
    std::unique_ptr<PreviewCoordinator> coordinator;
};

TEST_F(SidePreviewRequestTest, ShowsOnlyWhileEveryConditionHolds)
{
    // Made before any restore, so it also holds the defaults to account: the side preview is on in
    // fresh settings.
    EXPECT_TRUE(request());
    // Puts every condition back, so that each case below breaks exactly one. The entry has to be
    // set again too, because the first case empties it and the item page case reads its id.
    const std::function<void()> restore = [this] {
        panelVisible = panelIsKey = true;
        settingsOpen = false;
        settings.setSidePreviewEnabled(true);
        model.layers().setRoute(PopupRoute::list());
        entry = textEntry(QStringLiteral("first line\nsecond line"));
    };
    const std::vector<std::pair<const char*, std::function<void()>>> breaks {
        {"no entry", [this] { entry.reset(); }},
        {"popup not key", [this] { panelIsKey = false; }},
        {"item page", [this] { model.layers().setRoute(PopupRoute::detail(entry->id)); }},
        {"popup hidden", [this] { panelVisible = false; }},
        {"settings open", [this] { settingsOpen = true; }},
        {"setting off", [this] { settings.setSidePreviewEnabled(false); }},
    };
    for (const auto& [name, breakIt] : breaks) {
        restore();
        // The preview must be up before the break. That shows the restore worked, and that the
        // second request hides a visible preview rather than merely declining to show one.
        ASSERT_TRUE(request()) << name;
        breakIt();
        EXPECT_FALSE(request()) << name;
    }
}

TEST_F(SidePreviewRequestTest, TheCardGetsTheSettingsAndTheKeyLabel)
{
    settings.setListTextWeight(ListTextWeight::lightest);
    settings.setBlurSensitive(true);
    ASSERT_TRUE(request());
    // These are the inputs of the card on screen, so the checks cover the whole way from the
    // settings through the coordinator and controller to the card.
    const SidePreviewCardInputs& inputs = coordinator->sidePreview().panel()->card().inputs();
    EXPECT_EQ(inputs.titleWeight, QFont::Normal);
    EXPECT_TRUE(inputs.maskSensitive);
    EXPECT_EQ(inputs.openDetailKeyLabel, QStringLiteral("\u2192"));
    EXPECT_EQ(inputs.beakSide, CalloutShape::BeakSide::leading) << "right of the popup, the beak on its left";

    // The label depends on the flag: the request above, made with false, gave the arrow, while
    // true gives the ⌘D binding.
    EXPECT_EQ(PreviewCoordinator::sidePreviewKeyLabel(settings.popupBindings(), true), QStringLiteral("\u2318D"));
    EXPECT_EQ(PreviewCoordinator::sidePreviewTitleWeight(ListTextWeight::standard), QFont::DemiBold);
    EXPECT_EQ(PreviewCoordinator::sidePreviewTitleWeight(ListTextWeight::lighter), QFont::Medium);
}

} // namespace
} // namespace tovanel
