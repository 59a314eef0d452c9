/*
 * Exercises the popup's window with real Qt widgets and synthetic events: its flags, Escape, the
 * search field's tie to the model's query, the painted rectangle it publishes, and resizing by its
 * edges. The panel tests build a content widget over a model, hand it to the panel and send events
 * straight to a widget. The resize tests first check the pure geometry, which edges a point grabs
 * and which frame a drag gives, and then one whole press, move and release on a live window. The
 * painted rectangle and the hover arbiter are shared across tests, so a test must leave them as it
 * found them.
 */
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/PanelEdgeResize.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/PopupSearchContent.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/hover/QtHoverPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Delivers a press and its release synchronously to the given widget, so the effect can be checked
// on the next line and the widget needs no keyboard focus. A line edit inserts the event's text,
// so typing a letter needs the text as well as the key code.
void press(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// The model is built from a reference to the history, so the history must stay declared first:
// members are constructed in order and destroyed in reverse.
class PopupPanelTest : public ::testing::Test {
protected:
    ClipboardStore history;
    PopupModel model {history, nullptr, nullptr};
};

TEST_F(PopupPanelTest, IsAFramelessTranslucentToolWindowAboveOthers)
{
    PopupPanel panel(new QWidget);
    const Qt::WindowFlags flags = panel.windowFlags();
    // The window type is compared whole under the mask, because Qt::Tool shares bits with other
    // window types such as Qt::Dialog and a plain bit test would accept those too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(panel.minimumSize(), QSize(360, 420));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Tovanel"));
}

TEST_F(PopupPanelTest, EscapeRunsOnCloseOnceAndNothingElse)
{
    auto* content = new PopupSearchContent(model);
    PopupPanel panel(content);
    int closes = 0;
    panel.onClose = [&] { ++closes; };
    // The text is there to show that Escape does not clear the search before closing: one press
    // closes and the query stays.
    content->searchField()->setText(QStringLiteral("abc"));
    press(&panel, Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(content->searchField()->text(), QStringLiteral("abc"));
}

TEST_F(PopupPanelTest, TheSearchFieldIsFoundByItsPlaceholderAndBoundToTheQuery)
{
    auto* content = new PopupSearchContent(model);
    PopupPanel panel(content);
    panel.show();
    panel.activateWindow();
    ASSERT_EQ(panel.searchField(), content->searchField());
    EXPECT_EQ(panel.searchField()->placeholderText(), QStringLiteral("Search clipboard…"));

    EXPECT_TRUE(panel.focusSearchField());
    // Qt's letter keys are consecutive, so 'h' is Qt::Key_A + 7, which is Qt::Key_H.
    for (const QChar character : QStringLiteral("hel")) {
        press(content->searchField(), Qt::Key_A + (character.unicode() - 'a'), QString(character));
    }
    EXPECT_EQ(model.search().query(), QStringLiteral("hel"));
    // The binding also runs the other way: a query set on the model appears in the field.
    model.search().setQuery(QStringLiteral("world"));
    EXPECT_EQ(content->searchField()->text(), QStringLiteral("world"));

    // A content without the field: nothing to focus.
    panel.setContent(new QWidget);
    // Runs pending deferred deletions now, so that a replaced content released that way is gone
    // before the panel is searched. The old content pointer must not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.searchField(), nullptr);
    EXPECT_FALSE(panel.focusSearchField());
}

TEST(PopupPaintedEdgeTest, TheHorizontalSpanIsThePaintedCardWithinTheFrame)
{
    // The frame spans x from 100 to 100 + 600 = 700. With no painted rectangle that whole span is
    // the answer; a card at 120 with width 560 gives 120 to 680; one from 50 to 950 is cut back to
    // the frame's 100 to 700.
    const UpRect frame {100, 100, 600, 500};
    // The painted rectangle is static state, so it is cleared before the first check and again at
    // the end to keep it from reaching other tests.
    PopupPaintedEdge::setPaintedRect(std::nullopt);
    EXPECT_EQ(PopupPaintedEdge::horizontalSpan(frame), std::make_pair(100.0, 700.0));
    PopupPaintedEdge::setPaintedRect(UpRect {120, 110, 560, 480});
    EXPECT_EQ(PopupPaintedEdge::horizontalSpan(frame), std::make_pair(120.0, 680.0));
    PopupPaintedEdge::setPaintedRect(UpRect {50, 110, 900, 480});
    EXPECT_EQ(PopupPaintedEdge::horizontalSpan(frame), std::make_pair(100.0, 700.0));
    PopupPaintedEdge::setPaintedRect(std::nullopt);
}

TEST_F(PopupPanelTest, TheProbePublishesTheCardsYUpRectangle)
{
    auto* content = new PopupSearchContent(model);
    PopupPanel panel(content);
    panel.resize(620, 440);
    panel.move(100, 200);
    panel.show();
    // The rectangle is published in response to window events, so they have to be processed before
    // it is read, and again after hiding, which withdraws it.
    QApplication::processEvents();
    const std::optional<UpRect> painted = PopupPaintedEdge::paintedRect();
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->width, 620);
    EXPECT_EQ(painted->height, 440);
    panel.hide();
    QApplication::processEvents();
    EXPECT_FALSE(PopupPaintedEdge::paintedRect());
}

// The edges a press grabs: within 6 pixels of an edge, and a corner also 16 pixels along the edges it joins, so the
// bottom-right corner can be taken inside the rounded card (its 12-pixel radius cuts the very corner away).
TEST(PanelEdgeResizeTest, EdgesAndCornersWithinReach)
{
    // Pixels run from 0 to 619 across and 0 to 439 down, so six pixels at the right are 614 to 619
    // and at the bottom 434 to 439. At (610, 436) the bottom edge is grabbed and the right side is
    // 10 pixels off, within 16, which makes it the corner; at (603, 436) it is 17 off, so only the
    // bottom edge is taken. Points outside the panel grab nothing.
    const QSize size(620, 440);
    using E = Qt::Edge;
    const struct {
        QPoint at;
        Qt::Edges edges;
    } cases[] = {
        {{300, 200}, {}},
        {{6, 200}, {}},
        {{5, 200}, E::LeftEdge},
        {{0, 200}, E::LeftEdge},
        {{614, 200}, E::RightEdge},
        {{613, 200}, {}},
        {{300, 0}, E::TopEdge},
        {{300, 439}, E::BottomEdge},
        {{300, 433}, {}},
        {{614, 434}, E::RightEdge | E::BottomEdge},
        {{610, 436}, E::RightEdge | E::BottomEdge}, // along the bottom edge, inside the rounded corner
        {{615, 428}, E::RightEdge | E::BottomEdge}, // along the right edge
        {{603, 436}, E::BottomEdge},
        {{2, 2}, E::LeftEdge | E::TopEdge},
        {{2, 430}, E::LeftEdge | E::BottomEdge},
        {{617, 10}, E::RightEdge | E::TopEdge},
        {{-1, 200}, {}},
        {{620, 200}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PanelEdgeResize::edgesAt(c.at, size), c.edges) << c.at.x() << "," << c.at.y();
    }
    EXPECT_EQ(PanelEdgeResize::cursorFor(E::RightEdge | E::BottomEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(PanelEdgeResize::cursorFor(E::LeftEdge | E::TopEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(PanelEdgeResize::cursorFor(E::RightEdge | E::TopEdge), Qt::SizeBDiagCursor);
    EXPECT_EQ(PanelEdgeResize::cursorFor(E::LeftEdge), Qt::SizeHorCursor);
    EXPECT_EQ(PanelEdgeResize::cursorFor(E::BottomEdge), Qt::SizeVerCursor);
}

// A drag moves the grabbed edges only, never below the panel's minimum and never past the screen's visible area.
TEST(PanelEdgeResizeTest, ADragMovesTheGrabbedEdgesWithinTheMinimumAndTheScreen)
{
    using E = Qt::Edge;
    // The right edge is at 100 + 620 = 720. Dragging the left edge by 500 would leave a width of
    // 120, so the minimum of 360 holds and the left edge stops at 720 - 360 = 360. Dragging right
    // and down by 2000 stops at 1280 and 1024, which gives 1180 by 924. Left and up by 500 stops
    // at 0, 0, and the size grows by 100 each way.
    const QRect start(100, 100, 620, 440);
    const QSize minimum(360, 420);
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        Qt::Edges edges;
        QPoint delta;
        QRect frame;
    } cases[] = {
        {E::RightEdge | E::BottomEdge, {100, 80}, {100, 100, 720, 520}},
        {E::LeftEdge | E::TopEdge, {-50, -30}, {50, 70, 670, 470}},
        {E::RightEdge, {0, 300}, {100, 100, 620, 440}}, // a vertical motion does not move a side edge
        {E::RightEdge | E::BottomEdge, {-500, -500}, {100, 100, 360, 420}}, // the minimum holds
        {E::LeftEdge, {500, 0}, {360, 100, 360, 440}}, // the right edge stays where it was
        {E::RightEdge | E::BottomEdge, {2000, 2000}, {100, 100, 1180, 924}}, // stops at the screen's edges
        {E::LeftEdge | E::TopEdge, {-500, -500}, {0, 0, 720, 540}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PanelEdgeResize::resizedFrame(start, c.edges, c.delta, minimum, screen), c.frame)
            << int(c.edges) << " by " << c.delta.x() << "," << c.delta.y();
    }
}

// A press on an edge starts a live resize for hover's arbiter, as a window manager's resize would, and the release ends
// it: hover and cursor changes hold still in between.
TEST(PanelEdgeResizeTest, AnEdgeDragIsALiveResizeForHover)
{
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.setMinimumSize(200, 200);
    panel.setGeometry(100, 100, 400, 300);
    PanelEdgeResize resize(&panel);
    panel.show();
    // A widget has a window handle only once its native window exists, so this must come after
    // show().
    QWindow* window = panel.windowHandle();
    ASSERT_NE(window, nullptr);
    const HoverWindowId id = QtHoverPlatform::idOf(&panel);
    HoverArbiter& arbiter = HoverArbiter::shared();
    // The arbiter is one shared object, so the test first makes sure no live resize is already
    // noted for this window.
    ASSERT_FALSE(arbiter.windowInLiveResize(id));

    // Sends the event to the QWindow, ahead of the widget, with the held buttons given apart from
    // the button that changed: a move changes none but holds the left one, and a release no longer
    // holds it.
    const auto mouse = [window](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    // The panel is 400 wide, so x = 399 is its last column, and y = 150 is far from either corner:
    // a press on the right edge alone.
    mouse(QEvent::MouseButtonPress, QPointF(399, 150), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(arbiter.windowInLiveResize(id));
    mouse(QEvent::MouseMove, QPointF(449, 150), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(arbiter.windowInLiveResize(id));
    mouse(QEvent::MouseButtonRelease, QPointF(449, 150), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(arbiter.windowInLiveResize(id));

    // A press inside starts none.
    mouse(QEvent::MouseButtonPress, QPointF(200, 150), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(arbiter.windowInLiveResize(id));
}

} // namespace
} // namespace tovanel
