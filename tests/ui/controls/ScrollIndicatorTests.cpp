/*
 * Tests the scroll indicator in layers: the state object fed by hand, the function that computes
 * the thumb's rectangle, then the overlay installed on real scroll areas. A counting callback
 * separates writes that are announced from writes that are swallowed. In the overlay tests, data
 * runs from the scroll bar's range and value into the state, and from there to the thumb's opacity
 * and repaints. Hides are run by hand through runPendingHideForTesting, and reduced motion makes
 * the opacity jump, so results can be read straight after the call.
 */
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tovanel;

TEST(ScrollIndicatorState, PublishedGeometry)
{
    struct Case {
        const char* name;
        ScrollGeometry geometry;
        bool scrollable;
        double thumb;
        double offset;
    };
    // Geometry is content length, view length, offset. For {800, 400, 200} the thumb is 400 / 800
    // = 0.5 and the offset 200 / (800 − 400) = 0.5. Overscroll is clamped: −30 / 400 becomes 0 and
    // 460 / 400 = 1.15 becomes 1. In the first row the offset is 0.25 / 0.5 = 0.5, while the thumb
    // is a full 1.0 rather than 400 / 400.5.
    const Case cases[] = {
        {"half a point of overflow is not scrollable, but the offset follows", {400.5, 400, 0.25}, false, 1.0, 0.5},
        {"twice as tall, half way", {800, 400, 200}, true, 0.5, 0.5},
        {"overscroll above the top", {800, 400, -30}, true, 0.5, 0.0},
        {"overscroll below the bottom", {800, 400, 460}, true, 0.5, 1.0},
        {"shorter than the view", {300, 400, 0}, false, 1.0, 0.0},
    };
    for (const auto& c : cases) {
        // A new state for each row, so fractions left by one row cannot make the next one pass.
        ScrollIndicatorState state([] {});
        state.publish(c.geometry);
        EXPECT_EQ(state.scrollable(), c.scrollable) << c.name;
        EXPECT_DOUBLE_EQ(state.thumbFraction(), c.thumb) << c.name;
        EXPECT_DOUBLE_EQ(state.offsetFraction(), c.offset) << c.name;
    }
}

TEST(ScrollIndicatorState, TheArbiterHearsChangesNotEqualWritesNorJitter)
{
    int heard = 0;
    ScrollIndicatorState state([&heard] { ++heard; });
    // Both writes repeat the values a new state starts with, so they count as no change.
    state.setThumbFraction(1.0);
    state.setOffsetFraction(0.0);
    EXPECT_EQ(heard, 0);
    state.setOffsetFraction(0.25);
    EXPECT_EQ(heard, 1);
    // Every comparison of a distance to NaN with a threshold is false, so a plain "moved far
    // enough" check would lose this change and the next one.
    state.setThumbFraction(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(heard, 2) << "a change to NaN counts";
    state.setThumbFraction(0.5);
    EXPECT_EQ(heard, 3) << "and one from NaN";

    state.publish({800, 400, 200});
    const int afterPublish = heard;
    state.publish({800, 400, 200.1}); // 0.00025 of the overflow: below the threshold
    EXPECT_EQ(heard, afterPublish);
    state.publishNone();
    EXPECT_FALSE(state.scrollable());
    // Exactly 0.5, not 0.50025: the swallowed jitter was not stored either.
    EXPECT_DOUBLE_EQ(state.offsetFraction(), 0.5) << "the fractions keep their last values";
}

TEST(ScrollIndicatorState, FlashShowsForTheGraceAndOnlyWhenScrollable)
{
    int heard = 0;
    ScrollIndicatorState state([&heard] { ++heard; });
    state.flash();
    EXPECT_FALSE(state.visible());
    EXPECT_EQ(heard, 0) << "not scrollable: not even the arbiter hears";

    state.publish({800, 400, 0});
    // Publishing notifies as well; the count restarts so that it covers the flash alone.
    heard = 0;
    state.flash();
    EXPECT_TRUE(state.visible());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(state.hidePending());
    state.flash();
    EXPECT_TRUE(state.hidePending());
    state.runPendingHideForTesting();
    EXPECT_FALSE(state.visible());
}

TEST(ScrollThumb, Geometry)
{
    // Twice as tall, half way, in a 300 × 400 area at scale 1: a track of 392, the thumb half of it.
    EXPECT_EQ(scrollThumbRect(QSizeF(300, 400), 0.5, 0.5, 1.0), QRectF(294, 4 + 98, 3.5, 196));
    // The minimum length wins over a short fraction; at 1.15 every length scales.
    EXPECT_EQ(scrollThumbRect(QSizeF(300, 400), 0.01, 0, 1.15),
        QRectF(300 - 2.5 * 1.15 - 3.5 * 1.15, 4 * 1.15, 3.5 * 1.15, 28 * 1.15));
    // Shorter than both insets: no track, no thumb.
    EXPECT_EQ(scrollThumbRect(QSizeF(300, 6), 0.5, 0.5, 1.0).height(), 0);
    // A track shorter than the minimum: the thumb fills it and does not move.
    const QRectF top = scrollThumbRect(QSizeF(300, 28), 0.2, 0.0, 1.0);
    // The track is 28 − 2 × 4 = 20, below the minimum length of 28, so the length is cut to 20 and
    // no travel is left between offsets 0 and 1.
    const QRectF bottom = scrollThumbRect(QSizeF(300, 28), 0.2, 1.0, 1.0);
    EXPECT_EQ(top, QRectF(294, 4, 3.5, 20));
    EXPECT_EQ(top, bottom);
}

TEST(OverlayScrollIndicator, WheelScrollingFlashesAndProgrammaticScrollingDoesNot)
{
    QScrollArea area;
    area.resize(200, 200);
    auto* content = new QWidget;
    content->resize(200, 1000);
    area.setWidget(content);
    ViewEnvironment::setOverride(&area, [](ViewEnvironment& e) { e.reduceMotion = true; });
    int heard = 0;
    auto* indicator = OverlayScrollIndicator::install(&area, [&heard] { ++heard; });
    EXPECT_EQ(OverlayScrollIndicator::install(&area), indicator) << "installed once";
    area.show();
    QApplication::processEvents();
    EXPECT_EQ(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(indicator->state()->scrollable());
    EXPECT_TRUE(indicator->thumb()->testAttribute(Qt::WA_TransparentForMouseEvents));

    heard = 0;
    area.verticalScrollBar()->setValue(300);
    EXPECT_GT(heard, 0) << "the arbiter hears any movement";
    EXPECT_FALSE(indicator->state()->visible()) << "a programmatic scroll never flashes";

    QWidget* viewport = area.viewport();
    // One wheel notch downwards, sent to the viewport because that is where a scroll area receives
    // its wheel events. The bar stands at 300 with room left below, so the value can still grow.
    QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(area.verticalScrollBar()->value(), 300);
    EXPECT_TRUE(indicator->state()->visible());
    EXPECT_DOUBLE_EQ(indicator->thumb()->opacity(), 1) << "no fade when motion is reduced";

    indicator->state()->runPendingHideForTesting();
    EXPECT_DOUBLE_EQ(indicator->thumb()->opacity(), 0);
    indicator->noteActivity();
    EXPECT_TRUE(indicator->state()->visible()) << "the caller's activity flashes too";
}

namespace {

// A scrolling area that keeps the rectangles of its viewport's paints.
class RecordingArea final : public QAbstractScrollArea {
public:
    QList<QRect> painted;

protected:
    // Qt passes a scroll area the paint events of its viewport, so the rectangles are in viewport
    // coordinates.
    void paintEvent(QPaintEvent* event) override { painted.append(event->rect()); }
};

} // namespace

TEST(OverlayScrollIndicator, TheThumbRepaintsOnlyItsOwnStrip)
{
    // The thumb lies see-through over the viewport: whatever it repaints, the rows beneath are painted again.
    RecordingArea area;
    area.resize(200, 200);
    // Points to the area itself, not to viewport(): the record of the viewport's paints is kept
    // there.
    RecordingArea* viewport = &area;
    area.verticalScrollBar()->setRange(0, 800);
    area.verticalScrollBar()->setPageStep(200);
    ViewEnvironment::setOverride(&area, [](ViewEnvironment& e) { e.reduceMotion = true; });
    auto* indicator = OverlayScrollIndicator::install(&area, [] {});
    area.show();
    // The first paint may need several turns of the event loop; the limit of 100 turns a missing
    // paint into a failure instead of a hang.
    for (int turn = 0; turn < 100 && viewport->painted.isEmpty(); ++turn)
        QApplication::processEvents();
    ASSERT_FALSE(viewport->painted.isEmpty()) << "the area is painted once shown";
    ASSERT_TRUE(indicator->state()->scrollable());

    viewport->painted.clear();
    area.verticalScrollBar()->setRange(0, 1600);
    QApplication::processEvents();
    EXPECT_TRUE(viewport->painted.isEmpty()) << "a hidden thumb that changes length repaints nothing";

    indicator->noteActivity();
    QApplication::processEvents();
    ASSERT_FALSE(viewport->painted.isEmpty()) << "the thumb appears";
    // The thumb's edges can fall between pixels, so its rectangle is rounded outwards and given
    // one more pixel on each side. A repaint of the whole viewport would still fall outside it.
    const QRect strip = indicator->thumb()->thumbRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    for (const QRect& rect : std::as_const(viewport->painted))
        EXPECT_TRUE(strip.contains(rect))
            << "painted " << rect.x() << "," << rect.y() << " " << rect.width() << "×" << rect.height();

    // The strip measured while the thumb was visible still applies: hiding has to clear the same
    // pixels and no others.
    viewport->painted.clear();
    indicator->state()->runPendingHideForTesting();
    QApplication::processEvents();
    ASSERT_FALSE(viewport->painted.isEmpty()) << "the thumb goes";
    for (const QRect& rect : std::as_const(viewport->painted))
        EXPECT_TRUE(strip.contains(rect));
}
