/*
 * Checks hint bubbles from the hover delay to the drawn widget. A hint starts a delay when
 * hovered; when it runs out, the hint hands its text and frame to the HintCenter, which holds one
 * payload at a time, and the bubble host draws that. The tests replace the delays with ones they
 * fire by hand, so nothing waits for real time. Layout and placement are plain functions and are
 * checked by numbers alone.
 */
#include "ui/HintCenter.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/HintBubbleHost.h"
#include "ui/hover/HoverHint.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Delays the test fires by hand.
struct FakeDelays {
    // Keeps the callback instead of running a timer. A stored callback means the delay is pending,
    // so cancelling is just clearing it.
    struct Delay final : HintDelay {
        explicit Delay(FakeDelays* owner)
            : owner(owner)
        { }
        void start(std::function<void()> f) override
        {
            fire = std::move(f);
            // Counted in the owner, across all delays, so a test can tell a restarted delay from
            // one left running.
            ++owner->starts;
        }
        void cancel() override { fire = nullptr; }
        bool isPending() const override { return fire != nullptr; }
        FakeDelays* owner;
        std::function<void()> fire;
    };

    HintDelayFactory factory()
    {
        // The factory and its delays point back to this object, so it must outlive the hints. The
        // tests declare it before them for that reason.
        return [this] {
            auto d = std::make_unique<Delay>(this);
            // The hint owns the delay and this list only watches it. elapse() may therefore be
            // called only while the hints are alive.
            all.push_back(d.get());
            return d;
        };
    }
    // Lets every pending delay run out.
    void elapse()
    {
        for (Delay* d : all) {
            if (d->fire) {
                // Cleared before the call, so the delay is no longer pending while its callback
                // runs, and a callback that starts it again is not wiped out afterwards.
                auto f = std::exchange(d->fire, nullptr);
                f();
            }
        }
    }
    std::vector<Delay*> all;
    int starts = 0;
};

HintAnchor anchorAt(HintCenter* center, QRectF frame)
{
    // Both parts are functions, so a hint asks for the centre and the frame when it needs them
    // rather than when it is built.
    return HintAnchor {[center] { return center; }, [frame] { return frame; }};
}

} // namespace

// Calls are matched by id. Once the second hint shows, a late hide or text change from the first
// must leave the bubble alone.
TEST(HintCenter, OnlyTheShowingHintMayChangeOrWithdrawTheBubble)
{
    HintCenter center;
    int changes = 0;
    QObject::connect(&center, &HintCenter::payloadChanged, [&changes] { ++changes; });
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    center.show(first, "Copy", QRectF(0, 0, 10, 10), HintAlignment::centered);
    center.show(second, "Pin", QRectF(20, 0, 10, 10), HintAlignment::leading);
    center.hide(first); // late hide of the first hint
    center.updateText(first, "Copied");
    ASSERT_TRUE(center.payload().has_value());
    EXPECT_EQ(center.payload()->text, "Pin");
    center.updateText(second, "Unpin");
    EXPECT_EQ(center.payload()->text, "Unpin");
    center.show(second, "Unpin", QRectF(20, 0, 10, 10), HintAlignment::leading);
    // Two shows, one accepted text change and the equal show make four. The two ignored calls for
    // the first hint announce nothing.
    EXPECT_EQ(changes, 4) << "an equal show is announced too";
    center.dismiss();
    EXPECT_FALSE(center.payload().has_value());
}

TEST(HintBubble, WidthLimitAndWrapping)
{
    // Three cases of the limit: a wide container stops at 340, a width of 200 gives 30 less, and
    // at 90 the result is held at 80 where 30 less would be 60.
    EXPECT_DOUBLE_EQ(layoutHintBubble("x", 430).maxTextWidth, 340);
    EXPECT_DOUBLE_EQ(layoutHintBubble("x", 200).maxTextWidth, 170);
    EXPECT_DOUBLE_EQ(layoutHintBubble("x", 90).maxTextWidth, 80);

    const auto shortText = layoutHintBubble("Copy to clipboard", 430);
    EXPECT_EQ(shortText.lines.size(), 1);
    EXPECT_DOUBLE_EQ(shortText.textSize.width(), shortText.naturalWidth);
    // The bubble adds 18 pt to the text's width and 10 pt to its height, both sides together.
    EXPECT_DOUBLE_EQ(shortText.outerSize.width(), shortText.naturalWidth + 18);
    EXPECT_DOUBLE_EQ(shortText.outerSize.height(), shortText.textSize.height() + 10);

    const auto wrapped = layoutHintBubble(QString("word ").repeated(40).trimmed(), 430);
    EXPECT_GT(wrapped.lines.size(), 1);
    // Wrapped text takes the full width limit, not the width of its longest line.
    EXPECT_DOUBLE_EQ(wrapped.textSize.width(), 340);

    const auto capped = layoutHintBubble(QString("word ").repeated(400).trimmed(), 430);
    // Text beyond eight lines is cut, and the last line ends in an ellipsis to show it.
    EXPECT_EQ(capped.lines.size(), 8);
    EXPECT_TRUE(capped.lines.last().endsWith(QChar(0x2026)));
}

TEST(HintBubble, PlacementBelowAboveAndInsideTheEdges)
{
    const QSizeF container(430, 600);
    const QRectF host(0, 0, 430, 600);
    // With this size the first case gives x = 140 - 50 = 90 and y = 50 + 6 = 56. In the second,
    // below would end at 622, past 600, so it goes above: 560 - 6 - 26 = 528.
    const QSizeF bubble(100, 26);
    // Near the top: below, 6 pt away, centred.
    EXPECT_EQ(
        hintBubbleOrigin(QRectF(100, 20, 80, 30), host, container, bubble, HintAlignment::centered), QPointF(90, 56));
    // Near the bottom: above.
    EXPECT_EQ(
        hintBubbleOrigin(QRectF(100, 560, 80, 30), host, container, bubble, HintAlignment::centered), QPointF(90, 528));
    // Close to either side: pushed in to 6 pt.
    EXPECT_EQ(hintBubbleOrigin(QRectF(0, 20, 40, 30), host, container, bubble, HintAlignment::centered).x(), 6);
    // Centring would give 415 - 50 = 365; the right edge allows at most 430 - 100 - 6 = 324.
    EXPECT_EQ(hintBubbleOrigin(QRectF(400, 20, 30, 30), host, container, bubble, HintAlignment::centered).x(), 324);
    // Leading: the left edges line up.
    EXPECT_EQ(hintBubbleOrigin(QRectF(50, 20, 300, 30), host, container, bubble, HintAlignment::leading).x(), 50);
    // Wider than the host: at 6. Fits neither below nor above: pushed down to 6.
    EXPECT_EQ(
        hintBubbleOrigin(QRectF(10, 20, 30, 30), host, container, QSizeF(500, 26), HintAlignment::centered).x(), 6);
    // Below would start at 591 and above at -27, so neither fits and the top margin decides.
    EXPECT_EQ(hintBubbleOrigin(QRectF(10, 5, 30, 580), host, container, bubble, HintAlignment::centered).y(), 6);
    // The host's own origin in the window is taken off.
    EXPECT_EQ(
        hintBubbleOrigin(QRectF(110, 70, 80, 30), QRectF(10, 50, 430, 600), container, bubble, HintAlignment::centered),
        QPointF(90, 56));
}

TEST(PlainHint, ShowsAfterTheDelayAndLeavingWithdrawsIt)
{
    HintCenter center;
    FakeDelays delays;
    PlainHint first(anchorAt(&center, QRectF(0, 0, 20, 20)), "First", delays.factory());
    PlainHint second(anchorAt(&center, QRectF(40, 0, 20, 20)), "Second", delays.factory());

    first.hoverReport(true);
    first.hoverReport(false); // left before 350 ms
    // Leaving cancelled the delay, so there is nothing left to fire.
    delays.elapse();
    EXPECT_FALSE(center.payload().has_value());

    first.hoverReport(true);
    delays.elapse();
    ASSERT_TRUE(center.payload().has_value());
    EXPECT_EQ(center.payload()->id, first.id());
    EXPECT_EQ(center.payload()->frame, QRectF(0, 0, 20, 20));

    // Straight to another control: the first goes on leave, the second waits its own delay.
    first.hoverReport(false);
    EXPECT_FALSE(center.payload().has_value());
    second.hoverReport(true);
    EXPECT_FALSE(center.payload().has_value());
    delays.elapse();
    EXPECT_EQ(center.payload()->id, second.id());
    first.disappear(); // a late hide of the first
    EXPECT_EQ(center.payload()->id, second.id());

    // The hint is showing, so the new text reaches the bubble at once, without another delay.
    second.setText("Second, changed");
    EXPECT_EQ(center.payload()->text, "Second, changed");
    second.setText("");
    second.hoverReport(true); // empty text: no delay, bubble withdrawn
    EXPECT_FALSE(center.payload().has_value());
    EXPECT_FALSE(second.isArmed());
}

TEST(ProbeHint, EligibilityIdentityAndActiveSwitch)
{
    HintCenter center;
    FakeDelays delays;
    ProbeHint row(
        anchorAt(&center, QRectF(0, 0, 300, 40)), "Row", QVariant(1), true, HintAlignment::centered, delays.factory());

    row.setProbeHovered(true);
    EXPECT_EQ(delays.starts, 1);
    row.setProbeHovered(true); // still eligible: the delay is not restarted
    EXPECT_EQ(delays.starts, 1);
    delays.elapse();
    ASSERT_TRUE(center.payload().has_value());

    row.setActive(false);
    EXPECT_FALSE(center.payload().has_value()) << "withdrawn at once";
    row.setActive(true);
    EXPECT_FALSE(center.payload().has_value());
    delays.elapse();
    EXPECT_TRUE(center.payload().has_value()) << "back after another 350 ms";

    // The row is still hovered, so it stays eligible and a new delay starts for the new identity.
    row.setIdentity(QVariant(2));
    EXPECT_FALSE(center.payload().has_value()) << "a reused row withdraws first";
    EXPECT_TRUE(row.isEligible());
    delays.elapse();
    EXPECT_TRUE(center.payload().has_value());
    row.setIdentity(QVariant(2)); // an equal identity changes nothing
    EXPECT_TRUE(center.payload().has_value());

    row.setText("Row, renamed");
    EXPECT_EQ(center.payload()->text, "Row, renamed");

    row.setProbeHovered(false); // the arbiter suppressed hover, or the pointer left
    EXPECT_FALSE(center.payload().has_value());
    row.setProbeHovered(true);
    // Comes while the delay is pending and has to cancel it, or the bubble would appear for a row
    // that is gone.
    row.disappear();
    delays.elapse();
    EXPECT_FALSE(center.payload().has_value()) << "a cancelled delay never arms";
}

TEST(ProbeHint, WithoutAHintCentreItStillArmsButShowsNothing)
{
    FakeDelays delays;
    // The anchor may give no centre at all. The delay still runs out and arms the hint, and the
    // show is passed over.
    ProbeHint row(HintAnchor {[] { return nullptr; }, [] { return QRectF(); }}, "Row", {}, true, HintAlignment::leading,
        delays.factory());
    row.setProbeHovered(true);
    delays.elapse();
    EXPECT_TRUE(row.isArmed());
}

TEST(HintBubbleHost, FadesNewBubblesUnlessMotionIsReducedAndRedrawsTextChangesInPlace)
{
    QWidget popup;
    popup.resize(430, 600);
    HintCenter center;
    ViewEnvironment::setOverride(&popup, [&center](ViewEnvironment& e) {
        e.hintCenter = &center;
        e.reduceMotion = true;
    });
    // Created after the override so that it finds the centre there. The popup is its Qt parent and
    // deletes it.
    auto* host = new HintBubbleHost(&popup);
    // Mouse events pass through the bubble layer, which covers the whole popup, to the controls
    // beneath.
    EXPECT_TRUE(host->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(host->geometry(), popup.rect());

    const QUuid id = QUuid::createUuid();
    center.show(id, "Pin", QRectF(100, 20, 80, 30), HintAlignment::centered);
    EXPECT_DOUBLE_EQ(host->bubbleOpacity(), 1);
    EXPECT_EQ(host->bubbleRect().topLeft().y(), 56);

    // This override leaves reduceMotion alone, so fades are possible from here on. The text change
    // must still skip the fade because the hint's id is the same.
    ViewEnvironment::setOverride(&popup, [&center](ViewEnvironment& e) { e.hintCenter = &center; });
    center.updateText(id, "Unpin");
    EXPECT_DOUBLE_EQ(host->bubbleOpacity(), 1) << "a text change does not fade";
    center.show(QUuid::createUuid(), "Copy", QRectF(100, 20, 80, 30), HintAlignment::centered);
    // Read straight after the show, before the event loop can advance the fade.
    EXPECT_LT(host->bubbleOpacity(), 1) << "a new bubble fades in";
}
