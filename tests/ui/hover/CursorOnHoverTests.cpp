/*
 * Tests hover probes and cursors with a real arbiter on a made-up desktop. A test moves the fake
 * platform's pointer and calls tick(); the arbiter works out what is hovered and reports it to the
 * probes' callbacks, so the real mouse plays no part. Tests that expect hover show the window and
 * call settle() before moving the pointer. Cursor pushes are checked on the application's override
 * cursor, which all tests in the process share.
 */
#include "FakeHoverPlatform.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/CursorOnHover.h"
#include "ui/hover/LogicalHoverProbe.h"

#include <QGuiApplication>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::FakeHoverPlatform;

namespace {

// A real top-level widget entered in the fake desktop under its own address. The fake frame starts
// at 0,0 and has the widget's size, so pointer positions on the screen are also positions in the
// window.
struct ProbeWindow {
    ProbeWindow()
    {
        auto owned = std::make_unique<FakeHoverPlatform>();
        // Kept before the move, which leaves owned empty. The arbiter owns the platform, so this
        // pointer is valid only as long as the arbiter lives.
        platform = owned.get();
        arbiter = std::make_unique<HoverArbiter>(std::move(owned));
        top.resize(300, 200);
        FakeHoverPlatform::Window w;
        w.frame = QRectF(0, 0, 300, 200);
        platform->windows.insert(&top, w);
        platform->stacking = {&top};
    }
    // The fake clock stands still unless moved, so two ticks 0.25 s apart are what lets the
    // arbiter see time pass.
    void settle()
    {
        arbiter->tick();
        platform->clock += 0.25;
        arbiter->tick();
    }

    FakeHoverPlatform* platform = nullptr;
    std::unique_ptr<HoverArbiter> arbiter;
    // Declared last and so destroyed first: the child widgets go while the arbiter still exists.
    QWidget top;
};

} // namespace

TEST(WidgetHoverProbe, RegistersWhileShownAndReportsOnlyWhatTheArbiterSays)
{
    ProbeWindow window;
    auto* button = new QWidget(&window.top);
    button->setGeometry(20, 30, 60, 24);
    QList<bool> reports;
    WidgetHoverProbe probe(
        button, [&](bool h) { reports.append(h); }, false, window.arbiter.get());
    EXPECT_EQ(window.arbiter->registeredCount(), 0) << "not in a shown window yet";
    window.top.show();
    EXPECT_EQ(window.arbiter->registeredCount(), 1);
    EXPECT_EQ(probe.boundsInWindow(), QRectF(20, 30, 60, 24));
    EXPECT_FALSE(probe.clipRectInWindow().has_value());
    window.settle();
    window.platform->pointer = QPointF(30, 40);
    window.arbiter->tick();
    EXPECT_EQ(reports, QList<bool>({true}));
    // No tick follows: hiding the window must itself send the closing report and unregister the
    // probe.
    window.top.hide();
    EXPECT_EQ(reports, QList<bool>({true, false})) << "leaving the window ends hover";
    EXPECT_EQ(window.arbiter->registeredCount(), 0);
}

TEST(WidgetHoverProbe, ARowInsideAScrollAreaIsClippedByItsViewport)
{
    QWidget top;
    top.resize(300, 200);
    auto* area = new QScrollArea(&top);
    area->setGeometry(0, 50, 300, 150);
    auto* content = new QWidget;
    content->resize(300, 1000);
    area->setWidget(content);
    auto* row = new QWidget(content);
    // The row lies at 400, far below what the viewport shows. The clip is still the whole
    // viewport, not its overlap with the row.
    row->setGeometry(0, 400, 300, 40);
    HoverArbiter arbiter(std::make_unique<FakeHoverPlatform>());
    WidgetHoverProbe probe(row, nullptr, false, &arbiter);
    const auto clip = probe.clipRectInWindow();
    ASSERT_TRUE(clip.has_value());
    const QWidget* viewport = area->viewport();
    EXPECT_EQ(*clip, QRectF(viewport->mapTo(&top, QPoint(0, 0)), QSizeF(viewport->size())));
}

TEST(PointerCursor, ShowsTheHandWhileHoveredUnlessTheSubtreeTurnsItOff)
{
    ProbeWindow window;
    auto* plain = new QWidget(&window.top);
    plain->setGeometry(0, 0, 100, 100);
    auto* quiet = new QWidget(&window.top);
    quiet->setGeometry(150, 0, 100, 100);
    ViewEnvironment::setOverride(quiet, [](ViewEnvironment& e) { e.showsPointerHandCursor = false; });
    QList<bool> plainReports;
    QList<bool> quietReports;
    PointerCursor hand(
        plain, [&](bool h) { plainReports.append(h); }, window.arbiter.get());
    PointerCursor noHand(
        quiet, [&](bool h) { quietReports.append(h); }, window.arbiter.get());
    window.top.show();
    window.settle();

    window.platform->pointer = QPointF(10, 10);
    window.arbiter->tick();
    EXPECT_EQ(plain->cursor().shape(), Qt::PointingHandCursor);
    window.platform->pointer = QPointF(160, 10);
    window.arbiter->tick();
    EXPECT_EQ(plain->cursor().shape(), Qt::ArrowCursor);
    // The cursor is unset, not set to an arrow; a set arrow would stop the widget from inheriting
    // its parent's cursor.
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(quietReports, QList<bool>({true})) << "hover is still reported";
    EXPECT_FALSE(quiet->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(plainReports, QList<bool>({true, false}));
}

TEST(CursorOnHover, PushesOncePopsOnceAndPushesNothingDuringALiveResize)
{
    ProbeWindow window;
    auto* field = new QWidget(&window.top);
    field->setGeometry(0, 0, 100, 30);
    {
        CursorOnHover ibeam(field, CursorKind::iBeam, window.arbiter.get());
        ibeam.hoverBegan();
        // Override cursors form a stack, so a second push would leave one behind after the single
        // pop on destruction.
        ibeam.hoverBegan();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        // Destroyed while hovered: popped exactly once.
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    WidgetHoverProbe registered(field, nullptr, false, window.arbiter.get());
    window.top.show();
    window.platform->windows[&window.top].liveResize = true;
    CursorOnHover resizing(field, CursorKind::iBeam, window.arbiter.get());
    resizing.hoverBegan();
    EXPECT_FALSE(resizing.isPushed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Nothing was pushed, so nothing may be popped; an unmatched pop would take off a cursor that
    // someone else had pushed.
    resizing.hoverEnded();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(LogicalHoverProbe, RowsOfAPaintedListAreProbesClippedByTheViewport)
{
    ProbeWindow window;
    auto* viewport = new QWidget(&window.top);
    viewport->setGeometry(0, 50, 300, 100);
    QList<QString> reports;
    LogicalHoverProbe visibleRow(
        viewport, [&](bool h) { reports.append(h ? "visible+" : "visible-"); }, false, window.arbiter.get());
    // Rectangles are in the viewport's coordinates; the viewport starts at 50, so this row covers
    // 50 to 90 in the window.
    visibleRow.setRect(QRectF(0, 0, 300, 40));
    LogicalHoverProbe belowRow(
        viewport, [&](bool h) { reports.append(h ? "below+" : "below-"); }, false, window.arbiter.get());
    // In the window this row covers 170 to 210, while the viewport ends at 150. The pointer at 175
    // is therefore inside the row but clipped away, and no "below+" is reported.
    belowRow.setRect(QRectF(0, 120, 300, 40)); // scrolled past the viewport's bottom
    EXPECT_EQ(visibleRow.boundsInWindow(), QRectF(0, 50, 300, 40));
    window.top.show();
    window.settle();

    window.platform->pointer = QPointF(10, 60);
    window.arbiter->tick();
    window.platform->pointer = QPointF(10, 175); // inside the row's rectangle, outside the viewport
    window.arbiter->tick();
    EXPECT_EQ(reports, QList<QString>({"visible+", "visible-"}));
}
