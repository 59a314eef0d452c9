/*
 * Checks the hover arbiter against a fake desktop whose windows, stacking, pointer, buttons,
 * cursor and clock are plain fields, so time passes only when a test adds to the clock. The first
 * test runs the suppression rules alone as a table of inputs and results. The fixture tests
 * register fake probes, change the fake's fields, call tick() and then read what came out: the
 * journal the probes share, the owner, the debug lines and the cursors that were set. Most of them
 * call settle() first, because hover stays off for a short hold after a window is first seen.
 */
#include "FakeHoverPlatform.h"
#include "platform/testing/LogCapture.h"
#include "ui/hover/HoverArbiter.h"
#include "ui/hover/HoverSuppression.h"

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::FakeHoverPlatform;
using tovanel::testing::FakeProbe;

namespace {

// Made-up ids that serve only as keys of the fake's window map, entries of its stacking list and
// the window a probe names. No real window has to exist behind them.
const HoverWindowId kPopup = reinterpret_cast<HoverWindowId>(0x1000);
const HoverWindowId kOther = reinterpret_cast<HoverWindowId>(0x2000);

FakeHoverPlatform::Window window(const QRectF& frame)
{
    FakeHoverPlatform::Window w;
    w.frame = frame;
    return w;
}

class HoverArbiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeHoverPlatform>();
        // The plain pointer is taken before ownership moves into the arbiter below. It stays valid
        // as long as the arbiter lives, which lets tests change the desktop between ticks.
        platform = owned.get();
        platform->windows.insert(kPopup, window(QRectF(100, 100, 400, 600)));
        // The front window comes first in this list; a test that covers the popup puts the other
        // window ahead of it.
        platform->stacking = {kPopup};
        arbiter = std::make_unique<HoverArbiter>(std::move(owned));
        arbiter->setDebugForTesting(true, [this](const QString& line) { debugLines.append(line); });
        arbiter->setDiagnosticsForTesting([] { return true; });
    }

    // Screen point for a point in the popup's window coordinates.
    void pointAt(double x, double y) { platform->pointer = QPointF(100 + x, 100 + y); }
    // Registers the probe, lets the windows settle and rests the pointer on it (window coordinates).
    void restOnProbe(FakeProbe& probe, QPointF at)
    {
        arbiter->registerProbe(&probe);
        settle();
        pointAt(at.x(), at.y());
        arbiter->tick();
    }
    // Lets the window-motion hold of the first tick pass: a window seen for the first time counts as moved.
    void settle()
    {
        arbiter->tick();
        // Longer than the 0.2 s motion hold, so the next tick is free to light probes.
        platform->clock += 0.25;
        arbiter->tick();
    }

    FakeHoverPlatform* platform = nullptr;
    std::unique_ptr<HoverArbiter> arbiter;
    // Shared by the probes of a test, which add their name with + when lit and with - when
    // darkened. One list for all of them makes the order between probes testable.
    QStringList journal;
    QStringList debugLines;
};

} // namespace

// In the expected results the three flags are the latches left after the evaluation: drag session,
// keyboard suppression, scroll park. The number is 1 for the visibility, menu and window cases, 2
// for a held drag, 3 for keyboard suppression and 4 for the rest, so a row also pins down which
// rule decided.
TEST(HoverSuppression, RulesInOrder)
{
    struct Case {
        const char* name;
        HoverSuppressionInputs in;
        HoverSuppressionResult out;
    };
    auto in = [](auto&& set) {
        HoverSuppressionInputs i;
        // Each row starts from a visible popup and sets only what it is about. Without this the
        // stop rule would answer every row.
        i.anyVisible = true;
        set(i);
        return i;
    };
    const Case cases[] = {
        {"nothing visible stops and keeps every latch", in([](auto& i) {
             // All three latches go in set and must come out set: hiding the popup stops the work
             // but forgets nothing.
             i.anyVisible = false;
             i.dragSessionActive = true;
             i.suppressed = true;
             i.parked = true;
         }),
            {HoverMode::stop, 1, true, true, true}},
        {"menu open", in([](auto& i) { i.menuOpen = true; }), {HoverMode::suppress, 1, false, false, false}},
        {"window drag", in([](auto& i) { i.windowDragActive = true; }), {HoverMode::suppress, 1, false, false, false}},
        {"window moving keeps the park", in([](auto& i) {
             // Leaving the scroll anchor would normally release the park, but a moving window is
             // decided earlier, so the park survives.
             i.windowMoving = true;
             i.parked = true;
             i.movedFromScrollAnchor = true;
         }),
            {HoverMode::suppress, 1, false, false, true}},
        {"live resize", in([](auto& i) { i.liveResize = true; }), {HoverMode::suppress, 1, false, false, false}},
        {"drag with a button held", in([](auto& i) {
             // Keyboard suppression is set as well, to show that the held button is decided first
             // and leaves that latch alone.
             i.dragSessionActive = true;
             i.anyButtonPressed = true;
             i.suppressed = true;
         }),
            {HoverMode::suppress, 2, true, true, false}},
        {"keyboard suppression at the anchor drops the drag latch", in([](auto& i) {
             // No button is pressed, so the drag latch goes although the result is still suppress.
             // The pointer is at its anchor, so keyboard suppression holds and the park is not
             // looked at.
             i.dragSessionActive = true;
             i.suppressed = true;
             i.parked = true;
         }),
            {HoverMode::suppress, 3, false, true, true}},
        {"pointer left the keyboard anchor", in([](auto& i) {
             // Leaving the anchor clears the latch and lets the evaluation run on to the last rule
             // within the same call, so hover returns without waiting for another tick.
             i.suppressed = true;
             i.movedFromSuppressAnchor = true;
         }),
            {HoverMode::normal, 4, false, false, false}},
        {"park at its anchor holds", in([](auto& i) { i.parked = true; }),
            {HoverMode::suppress, 4, false, false, true}},
        {"park moved while scrolling holds", in([](auto& i) {
             // Differs from the row after it only in scrollActive: movement alone does not release
             // a park while scrolling goes on.
             i.parked = true;
             i.movedFromScrollAnchor = true;
             i.scrollActive = true;
         }),
            {HoverMode::suppress, 4, false, false, true}},
        {"park moved after scrolling releases", in([](auto& i) {
             i.parked = true;
             i.movedFromScrollAnchor = true;
         }),
            {HoverMode::normal, 4, false, false, false}},
        {"drag latch with buttons up drops", in([](auto& i) { i.dragSessionActive = true; }),
            {HoverMode::normal, 4, false, false, false}},
    };
    for (const auto& c : cases) {
        // Compares mode, rule number and latches in one go; the row's name tells which one failed.
        EXPECT_EQ(evaluateSuppression(c.in), c.out) << c.name;
    }
}

// The point (370,110) lies in both probes. The button's 30x30 = 900 is smaller than the row's
// 400x40 = 16000, so the button owns hover while both are lit.
TEST_F(HoverArbiterTest, NestedProbesAreBothLitAndTheSmallerOwnsHover)
{
    FakeProbe row("row", kPopup, QRectF(0, 100, 400, 40), &journal);
    FakeProbe button("button", kPopup, QRectF(360, 105, 30, 30), &journal);
    arbiter->registerProbe(&row);
    arbiter->registerProbe(&button);
    // Registering a probe is enough to start polling; no tick has run yet.
    EXPECT_TRUE(arbiter->isPolling());
    settle();
    pointAt(370, 110);
    arbiter->tick();
    // Probes lit in the same tick are told in the order they were registered.
    EXPECT_EQ(journal, QStringList({"row+", "button+"}));
    EXPECT_EQ(arbiter->owner(), &button);
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER PICK lit=2 inList=0 dragActive=0 moving=0 movedThisTick=0 "
                                    "screen=(470,210)"));
    // This line describes the owner: the bounds are the button's, and a probe without a clip
    // prints as an empty rectangle.
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER screen=(470,210) winPt=(370,110) winH=600 containing=2 hand=0 "
                                    "boundsInWin=(360,105,30x30) clipInWin=(0,0,0x0)"));
}

// The three probes have the same area, 5000, so size cannot decide. At (10,10) both a and twin
// contain the pointer, and a wins by being registered first.
TEST_F(HoverArbiterTest, EqualAreasKeepTheFirstRegisteredAndAMoveLightsTheNewBeforeDarkeningTheOld)
{
    FakeProbe a("a", kPopup, QRectF(0, 0, 100, 50), &journal);
    FakeProbe twin("twin", kPopup, QRectF(0, 0, 50, 100), &journal);
    FakeProbe b("b", kPopup, QRectF(200, 0, 100, 50), &journal);
    arbiter->registerProbe(&a);
    arbiter->registerProbe(&twin);
    arbiter->registerProbe(&b);
    settle();
    pointAt(10, 10);
    arbiter->tick();
    EXPECT_EQ(arbiter->owner(), &a);
    journal.clear();
    pointAt(210, 10);
    arbiter->tick();
    // Lighting comes before darkening, so for a moment old and new are both lit. The darkened ones
    // follow in registration order.
    EXPECT_EQ(journal, QStringList({"b+", "a-", "twin-"}));
    EXPECT_EQ(arbiter->owner(), &b);
}

// A list's row that becomes hovered replaces the probe of the note line the pointer left, in the same tick that
// darkens it: the dropped probe is neither told nor picked (its memory would be gone).
TEST_F(HoverArbiterTest, AProbeDroppedWhileAnotherHearsOfItsHoverIsNeitherToldNorPicked)
{
    FakeProbe rowA("rowA", kPopup, QRectF(0, 0, 400, 40), &journal);
    FakeProbe noteA("noteA", kPopup, QRectF(10, 20, 100, 15), &journal);
    // A row whose owner drops the note line's probe when it becomes hovered.
    struct DroppingRow final : HoverProbe {
        explicit DroppingRow(FakeProbe probe)
            : inner(std::move(probe))
        { }
        FakeProbe inner;
        std::function<void()> onEnter;
        HoverWindowId window() const override { return inner.window(); }
        QRectF boundsInWindow() const override { return inner.boundsInWindow(); }
        std::optional<QRectF> clipRectInWindow() const override { return std::nullopt; }
        bool showsHandCursor() const override { return false; }
        void hoverChanged(bool hovered) override
        {
            // Journals first and calls onEnter after, so "rowB+" stands before "noteA dropped" in
            // the expected order.
            inner.hoverChanged(hovered);
            if (hovered && onEnter)
                onEnter();
        }
    } rowB(FakeProbe("rowB", kPopup, QRectF(0, 40, 400, 40), &journal));
    rowB.onEnter = [&] {
        // Runs inside hoverChanged, while the arbiter is still in the middle of its tick. It
        // therefore has to cope with its set of probes changing during a notification.
        arbiter->forgetProbe(&noteA);
        journal.append(QStringLiteral("noteA dropped"));
    };
    // The list is typed to the base pointer because the row has a different type from the two fake
    // probes.
    for (HoverProbe* probe : std::initializer_list<HoverProbe*> {&rowA, &noteA, &rowB})
        arbiter->registerProbe(probe);
    settle();
    // Inside rowA and noteA at once; the note's 100x15 is the smaller area, so it owns hover and
    // is due to be darkened by the next move.
    pointAt(20, 25);
    arbiter->tick();
    EXPECT_EQ(arbiter->owner(), &noteA);
    journal.clear();

    pointAt(20, 60);
    arbiter->tick();
    // There is no "noteA-": forgetting a probe is silent, unlike unregisterProbe. rowA was lit too
    // and still hears that it went dark.
    EXPECT_EQ(journal, QStringList({"rowB+", "noteA dropped", "rowA-"}));
    EXPECT_EQ(arbiter->owner(), &rowB);
}

TEST_F(HoverArbiterTest, ProbesScrolledOutOfSightOrUnderAnotherWindowAreNeverLit)
{
    FakeProbe scrolledOut("scrolledOut", kPopup, QRectF(0, 500, 400, 40), &journal);
    // The clip ends at y = 450 while the probe starts at 500, so the pointer at y = 510 is within
    // the bounds but not within the visible part.
    scrolledOut.clip = QRectF(0, 50, 400, 400);
    FakeProbe covered("covered", kPopup, QRectF(0, 0, 400, 40), &journal);
    arbiter->registerProbe(&scrolledOut);
    arbiter->registerProbe(&covered);
    // Spans (90,90) to (290,150) on screen. The popup point (20,20) is screen (120,120), which
    // falls under this window although the covered probe contains it.
    platform->windows.insert(kOther, window(QRectF(90, 90, 200, 60)));
    platform->stacking = {kOther, kPopup};
    settle();
    pointAt(10, 510);
    arbiter->tick();
    pointAt(20, 20);
    arbiter->tick();
    EXPECT_TRUE(journal.isEmpty());
    // The clip now reaches y = 550 and takes in the pointer at 510. On screen that is (110,610),
    // well clear of the other window.
    scrolledOut.clip = QRectF(0, 50, 400, 500);
    pointAt(10, 510);
    arbiter->tick();
    EXPECT_EQ(journal, QStringList({"scrolledOut+"}));
    EXPECT_TRUE(debugLines.last().startsWith("TOVANEL_HOVER screen=(110,610)"));
    EXPECT_TRUE(debugLines.last().endsWith("clipInWin=(0,50,400x500)"));
}

TEST_F(HoverArbiterTest, KeyboardTakeoverHoldsUntilThePointerMovesMoreThanHalfAPoint)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 40), &journal);
    arbiter->registerProbe(&row);
    settle();
    pointAt(10, 10);
    arbiter->tick();
    ASSERT_TRUE(row.hovered);
    // Takes effect within the call: the row goes dark and the arrow is set before any tick. The
    // pointer's present place becomes the anchor.
    arbiter->suppressUntilMouseMoves();
    EXPECT_FALSE(row.hovered);
    EXPECT_EQ(platform->cursorSets, QList<CursorKind>({CursorKind::arrow}));
    // Exactly 0.5 pt from the anchor still counts as resting; 0.6 pt below is the first step that
    // counts as movement.
    pointAt(10.5, 10);
    arbiter->tick();
    EXPECT_FALSE(row.hovered);
    pointAt(10.6, 10);
    arbiter->tick();
    EXPECT_TRUE(row.hovered);
}

TEST_F(HoverArbiterTest, ScrollParkSkipsClickReflowsAndArmsOtherwise)
{
    using Kind = HoverCurrentEvent::Kind;
    // The arbiter reads the current event when scrolling is reported. A click there means the
    // content moved because of the click, so hover must not be parked.
    platform->event = HoverCurrentEvent {Kind::primaryMouseDownOrUp, platform->clock};
    arbiter->noteScrollActivity();
    EXPECT_EQ(debugLines.last(), "TOVANEL_HOVER scrollPark SKIP (click-caused reflow)");
    EXPECT_TRUE(arbiter->primaryClickIsRecent());
    // With no current event, only the remembered time of the click can explain the second skip,
    // 0.4 s after it.
    platform->event.reset();
    platform->clock += 0.4;
    arbiter->noteScrollActivity();
    EXPECT_EQ(debugLines.last(), "TOVANEL_HOVER scrollPark SKIP (click-caused reflow)");
    platform->clock += 0.2; // 0.6 s after the click
    EXPECT_FALSE(arbiter->primaryClickIsRecent());
    arbiter->noteScrollActivity();
    EXPECT_EQ(debugLines.last(), "TOVANEL_HOVER scrollPark ARM");

    // A wheel event forgets a click at once.
    HoverArbiter fresh(std::make_unique<FakeHoverPlatform>());
    QStringList lines;
    fresh.setDebugForTesting(true, [&](const QString& l) { lines.append(l); });
    // The arbiter owns the fake, so the test gets at it through platform() and casts it back to
    // its real type.
    auto& p = static_cast<FakeHoverPlatform&>(fresh.platform());
    p.event = HoverCurrentEvent {Kind::primaryMouseDownOrUp, p.clock};
    fresh.noteScrollActivity();
    // Only 0.05 s after the click, which would still count as recent. The wheel event is what
    // makes the next report arm the park.
    p.clock += 0.05;
    p.event = HoverCurrentEvent {Kind::scrollWheel, p.clock};
    fresh.noteScrollActivity();
    EXPECT_EQ(
        lines, QStringList({"TOVANEL_HOVER scrollPark SKIP (click-caused reflow)", "TOVANEL_HOVER scrollPark ARM"}));
    EXPECT_FALSE(fresh.primaryClickIsRecent());
}

TEST_F(HoverArbiterTest, ScrollParkHoldsWhileScrollingAndReleasesWhenReportsStop)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 400), &journal);
    arbiter->registerProbe(&row);
    settle();
    // No tick runs between this move and the scroll report, so the row has not been lit when the
    // park is armed at (10,10).
    pointAt(10, 10);
    arbiter->noteScrollActivity();
    pointAt(11, 10);
    arbiter->tick();
    EXPECT_FALSE(row.hovered) << "moved 1 pt while scrolling: the park holds";
    platform->clock += 0.1;
    // A second report 0.1 s later keeps the scroll active. It does not move the anchor to (11,10),
    // or the pointer resting there could not release the park below.
    arbiter->noteScrollActivity();
    arbiter->tick();
    EXPECT_FALSE(row.hovered);
    // 0.2 s without a report ends the scroll. The pointer is already 1 pt off the anchor, so the
    // park releases with no further movement.
    platform->clock += 0.2;
    arbiter->tick();
    EXPECT_TRUE(row.hovered);
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER scrollPark RELEASE"));
}

TEST_F(HoverArbiterTest, WindowMotionSuppressesUntilTwoTenthsAfterTheLastMove)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 400), &journal);
    arbiter->registerProbe(&row);
    settle();
    pointAt(10, 10);
    arbiter->tick();
    ASSERT_TRUE(row.hovered);
    journal.clear();
    for (int step = 0; step < 3; ++step) {
        platform->windows[kPopup].frame.translate(5, 0);
        // The pointer travels with the window and stays at (10,10) inside it, as in a real drag.
        // Only the changed frame can make the row go dark.
        platform->pointer += QPointF(5, 0);
        platform->clock += 0.033;
        arbiter->tick();
    }
    EXPECT_EQ(journal, QStringList({"row-"})) << "told once";
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER windowMoving=1 (suppress hover while the popup is being dragged)"));
    // 0.19 s after the last move is still within the hold; the 0.02 s added below makes 0.21 s and
    // ends it. The time runs from the last step, not the first.
    platform->clock += 0.19;
    arbiter->tick();
    EXPECT_FALSE(row.hovered);
    platform->clock += 0.02;
    arbiter->tick();
    EXPECT_TRUE(row.hovered);
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER windowMoving=0 (suppress hover while the popup is being dragged)"));
    // The three steps of 5 pt moved the pointer from screen x = 110 to 125.
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER PICK lit=1 inList=0 dragActive=0 moving=0 movedThisTick=0 "
                                    "screen=(125,110)"));
}

TEST_F(HoverArbiterTest, DragLatchesDropOnlyOnceTheButtonsAreUp)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 400), &journal);
    arbiter->registerProbe(&row);
    settle();
    pointAt(10, 10);
    platform->buttons = 1;
    arbiter->beginWindowDrag();
    // Ending the drag with the button still down leaves the latch set. The tick that follows must
    // keep the row dark until the button is released.
    arbiter->endWindowDrag();
    EXPECT_EQ(debugLines.mid(debugLines.size() - 2),
        QStringList({"TOVANEL_HOVER beginWindowDrag (performDrag)",
            "TOVANEL_HOVER endWindowDrag (performDrag returned — latch drops on button-up)"}));
    arbiter->tick();
    EXPECT_FALSE(row.hovered);
    platform->buttons = 0;
    arbiter->tick();
    EXPECT_TRUE(row.hovered);

    platform->buttons = 1;
    // The row is lit at this point and goes dark within the call itself, ahead of the next tick.
    arbiter->beginDragSession();
    EXPECT_EQ(debugLines.last(), "TOVANEL_HOVER beginDragSession (onDrag fired)");
    EXPECT_FALSE(row.hovered);
    arbiter->tick();
    EXPECT_FALSE(row.hovered);
    platform->buttons = 0;
    arbiter->tick();
    EXPECT_TRUE(row.hovered) << "the drag latch drops at the first tick with the buttons up";
}

TEST_F(HoverArbiterTest, HidingThePopupStopsPollingAndBecomingKeyRestartsIt)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 400), &journal);
    arbiter->registerProbe(&row);
    settle();
    pointAt(10, 10);
    arbiter->tick();
    // Two separate holds are set before the popup hides, the menu flag and keyboard suppression.
    // Becoming key has to clear both.
    arbiter->menuWillOpen();
    EXPECT_FALSE(row.hovered);
    arbiter->suppressUntilMouseMoves();
    platform->windows[kPopup].visible = false;
    arbiter->tick();
    EXPECT_FALSE(arbiter->isPolling());
    platform->windows[kPopup].visible = true;
    platform->clock += 1;
    arbiter->windowDidBecomeKey();
    EXPECT_TRUE(arbiter->isPolling());
    // Lets any window-motion hold run out. The pointer has not moved since the suppression, so the
    // row can light only if that latch was cleared.
    platform->clock += 0.25;
    arbiter->tick();
    EXPECT_TRUE(row.hovered) << "becoming key clears the menu flag and keyboard suppression";
}

TEST_F(HoverArbiterTest, UnchangedTicksSkipThePickAndUnregisteringDarkensTheProbe)
{
    FakeProbe row("row", kPopup, QRectF(0, 0, 400, 400), &journal);
    arbiter->registerProbe(&row);
    settle();
    pointAt(10, 10);
    arbiter->tick();
    // Counts how often the arbiter asked for the topmost window, which shows whether a tick did a
    // full pick.
    const int queries = platform->topmostQueries;
    pointAt(10.2, 10.1); // same 0.5 pt cell
    arbiter->tick();
    EXPECT_EQ(platform->topmostQueries, queries);
    // Tells a lit probe that it went dark and gives up ownership at once. A caller whose probe is
    // being destroyed uses forgetProbe instead, as the dropped-row test does.
    arbiter->unregisterProbe(&row);
    EXPECT_EQ(journal.last(), "row-");
    EXPECT_EQ(arbiter->owner(), nullptr);
}

TEST_F(HoverArbiterTest, ArrowRestoreRespectsCursorOwnershipAndTheFocusedFieldBand)
{
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    FakeProbe neutral("neutral", kPopup, QRectF(0, 0, 400, 600), &journal);
    arbiter->registerProbe(&neutral);
    settle();

    // The arbiter does not take over a system cursor: it leaves it in place and logs the arrow it
    // would have set.
    platform->cursor = CursorKind::system;
    pointAt(10, 300);
    arbiter->tick();
    EXPECT_TRUE(platform->cursorSets.isEmpty());
    EXPECT_TRUE(logs.contains("cursor", "suppressed cursor stomp [ownership]: would have set arrow over system"));

    // A search field near the top: the I-beam stays inside its band, and just below it the arrow comes back once.
    platform->windows[kPopup].editor = FocusedEditor {QRectF(110, 110, 380, 24), true};
    // 16 pt around the field, clamped to the window top and to 64 pt below it.
    EXPECT_EQ(arbiter->focusedTextViewScreenRect(kPopup), QRectF(100, 100, 400, 50));
    platform->cursor = CursorKind::iBeam;
    pointAt(20, 20);
    arbiter->tick();
    EXPECT_TRUE(platform->cursorSets.isEmpty());
    // Screen y = 165, below the band's end at 150. The pointer at y = 120 before was inside it.
    pointAt(20, 65);
    arbiter->tick();
    EXPECT_EQ(platform->cursorSets, QList<CursorKind>({CursorKind::arrow}));
    EXPECT_TRUE(debugLines.contains("TOVANEL_HOVER arrowRestore (neutral probe, outside focused editor)"));
    // Puts the I-beam back by hand while the same probe stays owner, to show that one restore is
    // all an owner gets.
    platform->cursor = CursorKind::iBeam;
    pointAt(20, 80);
    arbiter->tick();
    EXPECT_EQ(platform->cursorSets.size(), 1) << "the restore is not repeated for the same owner";
}

TEST_F(HoverArbiterTest, AHandProbeTakingOwnershipSetsTheHandAndLiveResizeRefusesCursors)
{
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    FakeProbe button("button", kPopup, QRectF(0, 0, 40, 40), &journal, true);
    // Gaining ownership is what sets the hand; the test makes no claim of its own.
    restOnProbe(button, QPointF(10, 10));
    EXPECT_EQ(platform->cursorSets, QList<CursorKind>({CursorKind::pointingHand}));
    EXPECT_TRUE(debugLines.last().contains("hand=1"));

    // Here the desktop reports the resize through the window's state. A refused claim returns
    // false and is logged with both cursors.
    platform->windows[kPopup].liveResize = true;
    platform->cursor = CursorKind::arrow;
    EXPECT_FALSE(arbiter->claimCursor(CursorKind::iBeam));
    EXPECT_TRUE(logs.contains("cursor", "suppressed cursor stomp [live-resize]: would have set i-beam over arrow"));
}

TEST_F(HoverArbiterTest, AResizeTheWindowReportsItselfHoldsHoverAndCursorsUntilItEnds)
{
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    FakeProbe button("button", kPopup, QRectF(0, 0, 40, 40), &journal, true);
    restOnProbe(button, QPointF(10, 10));
    ASSERT_TRUE(button.hovered);

    // The desktop says nothing of the resize (the platform never reports one); the window does.
    arbiter->windowWillStartLiveResize(kPopup);
    EXPECT_TRUE(arbiter->windowInLiveResize(kPopup));
    // The resize belongs to the window that reported it and does not spread to others.
    EXPECT_FALSE(arbiter->windowInLiveResize(kOther));
    EXPECT_FALSE(button.hovered) << "hover is off while the window resizes";
    platform->cursor = CursorKind::arrow;
    EXPECT_FALSE(arbiter->claimCursor(CursorKind::pointingHand));
    EXPECT_TRUE(
        logs.contains("cursor", "suppressed cursor stomp [live-resize]: would have set pointing-hand over arrow"));
    arbiter->tick();
    EXPECT_FALSE(button.hovered);

    arbiter->windowDidEndLiveResize();
    EXPECT_FALSE(arbiter->windowInLiveResize(kPopup));
    // Cursor claims work again as soon as the resize ends, while hover needs the next tick to come
    // back.
    EXPECT_TRUE(arbiter->claimCursor(CursorKind::pointingHand));
    arbiter->tick();
    EXPECT_TRUE(button.hovered) << "the probe under the resting pointer lights again";
}
