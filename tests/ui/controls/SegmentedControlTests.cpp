/*
 * Exercises the segmented control through the binding it reads from and writes to. A click or a
 * Space keystroke on a segment goes through the write half, and the tests then compare the
 * recorded writes, the selected index and the pill's rectangle. A test that changes the value
 * behind the control has to call selectionChanged() itself, because a plain variable announces
 * nothing. Reduced motion puts the pill in place at once; only the slide test leaves motion on and
 * waits for the end.
 */
#include "ui/ViewEnvironment.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A shown window holding a three-way control bound to value, with each write kept in order,
// repeats included. The binding's lambdas capture this, so a fixture has to stay where it was
// built.
struct Fixture {
    explicit Fixture(QVariant initial, bool reduceMotion = false)
        : value(std::move(initial))
    {
        window.resize(300, 40);
        ViewEnvironment::setOverride(&window, [reduceMotion](ViewEnvironment& e) { e.reduceMotion = reduceMotion; });
        control = new SegmentedControl(
            {{QStringLiteral("system"), QStringLiteral("System")}, {QStringLiteral("light"), QStringLiteral("Light")},
                {QStringLiteral("dark"), QStringLiteral("Dark")}},
            {[this] { return value; },
                [this](const QVariant& v) {
                    value = v;
                    writes.append(v.toString());
                }},
            &window);
        control->setGeometry(0, 0, 300, 30);
        window.show();
        QApplication::processEvents();
    }
    // Declared before window on purpose of lifetime: members are destroyed in reverse order, so
    // the window deletes the control while the value and the writes its lambdas refer to still
    // exist.
    QVariant value;
    QStringList writes;
    QWidget window;
    SegmentedControl* control = nullptr;
};

} // namespace

TEST(SegmentedControl, EveryClickWritesTheBindingAndMovesThePill)
{
    Fixture f(QStringLiteral("light"), true);
    EXPECT_EQ(f.control->selectedIndex(), 1);
    f.control->segment(2)->click();
    f.control->segment(2)->click();
    f.control->segment(0)->click();
    EXPECT_EQ(f.writes, (QStringList {QStringLiteral("dark"), QStringLiteral("dark"), QStringLiteral("system")}))
        << "a click on the chosen option writes it again";
    EXPECT_EQ(f.control->selectedIndex(), 0);
    EXPECT_FALSE(f.control->isSliding()) << "reduce motion: the pill is there at once";
    // Segments are children of the control, so their geometry and the pill's rectangle share the
    // control's coordinates and can be compared directly.
    EXPECT_EQ(f.control->pillRect(), QRectF(f.control->segment(0)->geometry()));
}

TEST(SegmentedControl, SegmentsShareTheWidthEqually)
{
    Fixture f(QStringLiteral("light"), true);
    // 300 − 2 × 2 padding − 2 × 2 gaps = 292 for three segments.
    const int w0 = f.control->segment(0)->width();
    // 292 / 3 is 97.33, so whole-pixel widths cannot all be equal and may differ by one.
    for (int i = 1; i < 3; ++i) {
        EXPECT_LE(std::abs(f.control->segment(i)->width() - w0), 1);
    }
    EXPECT_EQ(f.control->segment(0)->x(), 2);
    // QRect::right() is x + width − 1, the last column inside; the further − 1 turns the
    // difference into the empty gap of 2.
    EXPECT_EQ(f.control->segment(1)->x() - f.control->segment(0)->geometry().right() - 1, 2);
}

// Choices longer than the design's width (a longer language): the control asks for the width that shows the
// longest whole at equal widths, and given less than that in a layout it stacks them, each whole, taller.
TEST(SegmentedControl, WidensForLongChoicesAndStacksWhenTheRowIsTooNarrow)
{
    QWidget window;
    ViewEnvironment::setOverride(&window, [](ViewEnvironment& e) { e.reduceMotion = true; });
    QVariant value = 0;
    auto* control = new SegmentedControl({{0, QStringLiteral("Frase de contraseña")}, {1, QStringLiteral("Ninguno")}},
        {[&value] { return value; }, [&value](const QVariant& v) { value = v; }}, &window);
    // Less than the longer label needs, so the size hint has to exceed the preferred width.
    control->setPreferredWidth(120);
    window.resize(600, 200);
    window.show();
    QApplication::processEvents();
    const int sideBySide = control->sideBySideWidth();
    EXPECT_GT(sideBySide, 120);
    EXPECT_GE(control->sizeHint().width(), sideBySide) << "wider than the design's width, never narrower";
    control->setPreferredWidth(sideBySide + 100);
    EXPECT_EQ(control->sizeHint().width(), sideBySide + 100) << "room enough: the design's width";
    // The height of a single row, the yardstick for telling a stacked control from a side-by-side
    // one below.
    const int oneLine = control->heightForWidth(sideBySide);
    struct Case {
        int width;
        bool stacked;
    };
    // The cases sit on both sides of the boundary: exactly sideBySide still fits in one row, a
    // single pixel less stacks.
    for (const Case c : {Case {sideBySide + 40, false}, Case {sideBySide, false}, Case {sideBySide - 1, true},
             Case {control->minimumSizeHint().width(), true}}) {
        // The height is asked for at the same width, as a layout with height-for-width would do,
        // so a stacked control gets the room for its second row.
        control->setGeometry(0, 0, c.width, control->heightForWidth(c.width));
        EXPECT_EQ(control->isStacked(), c.stacked) << c.width;
        EXPECT_EQ(control->height() > oneLine, c.stacked) << c.width;
        // The side-by-side width is two equal segments plus 2 × 2 padding and one gap of 2. Taking
        // off those 6 and halving gives the room the longest label needs, which is the least width
        // accepted for either segment in both arrangements.
        const QRect first = control->segment(0)->geometry();
        const QRect second = control->segment(1)->geometry();
        EXPECT_EQ(second.top() > first.bottom(), c.stacked) << c.width;
        // Each choice has its label's room, side by side or stacked.
        for (const QRect& segment : {first, second})
            EXPECT_GE(segment.width(), (sideBySide - 6) / 2) << c.width;
    }
}

TEST(SegmentedControl, AnUnknownValueShowsNoPillAndNoSelectedSegment)
{
    // Matches none of the three option values, so the index is −1 and the pill's rectangle is
    // empty.
    Fixture f(QStringLiteral("sepia"), true);
    EXPECT_EQ(f.control->selectedIndex(), -1);
    EXPECT_TRUE(f.control->pillRect().isEmpty());
    for (int i = 0; i < f.control->count(); ++i) {
        EXPECT_FALSE(f.control->segment(i)->isAccessibleSelected());
    }
    // From no pill, the pill appears in place rather than sliding from nowhere.
    f.value = QStringLiteral("dark");
    f.control->selectionChanged();
    EXPECT_FALSE(f.control->isSliding());
    EXPECT_TRUE(f.control->segment(2)->isAccessibleSelected());
}

TEST(SegmentedControl, ThePillSlidesWhenMotionIsAllowed)
{
    Fixture f(QStringLiteral("system"));
    // Taken before the value changes, since it is the position the slide has to start from.
    const QRectF from = f.control->pillRect();
    f.value = QStringLiteral("dark");
    f.control->selectionChanged();
    EXPECT_TRUE(f.control->isSliding());
    EXPECT_EQ(f.control->pillRect(), from) << "the slide starts where the pill was";
    // The selection changes at once; only the pill's drawing lags behind, so the index must not be
    // used to tell whether the slide is over.
    EXPECT_EQ(f.control->selectedIndex(), 2);
    // It ends on the new segment (0.2 s; the wait only bounds a hang).
    QElapsedTimer waited;
    waited.start();
    while (f.control->isSliding() && waited.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(f.control->isSliding());
    EXPECT_EQ(f.control->pillRect(), QRectF(f.control->segment(2)->geometry()));
}

TEST(SegmentedControl, AccessibleNamesFallBackToTheRowLabel)
{
    // The control's own label wins over the row's. An empty own label counts as missing, just like
    // nullopt, and with neither the name is empty.
    EXPECT_EQ(segmentedAccessibleName(QStringLiteral("Theme"), QStringLiteral("Appearance")), QStringLiteral("Theme"));
    EXPECT_EQ(segmentedAccessibleName(QString(), QStringLiteral("Appearance")), QStringLiteral("Appearance"));
    EXPECT_EQ(segmentedAccessibleName(std::nullopt, QString()), QString());
    EXPECT_EQ(segmentedAccessibleName(std::nullopt, std::nullopt), QString());

    Fixture f(QStringLiteral("light"), true);
    EXPECT_EQ(f.control->accessibleName(), QString());
    // Set after the control was built: the name follows a later change of the environment, until a
    // label of its own takes precedence.
    ViewEnvironment::setOverride(&f.window, [](ViewEnvironment& e) { e.controlLabel = QStringLiteral("Appearance"); });
    EXPECT_EQ(f.control->accessibleName(), QStringLiteral("Appearance"));
    f.control->setAccessibilityLabel(QStringLiteral("Colour scheme"));
    EXPECT_EQ(f.control->accessibleName(), QStringLiteral("Colour scheme"));
    // Screen readers meet a group named by that label, of radio buttons checked while chosen.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(f.control);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Colour scheme"));
    EXPECT_EQ(group->childCount(), f.control->count());
    // This interface is kept and read again after the click below, so its state has to be worked
    // out when asked for, not stored at creation.
    QAccessibleInterface* segment = QAccessible::queryAccessibleInterface(f.control->segment(1));
    EXPECT_EQ(segment->role(), QAccessible::RadioButton);
    EXPECT_EQ(segment->text(QAccessible::Name), QStringLiteral("Light"));
    EXPECT_TRUE(segment->state().checkable);
    EXPECT_TRUE(segment->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(f.control->segment(0))->state().checked);
    f.control->segment(0)->click();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.control->segment(0))->state().checked);
    EXPECT_FALSE(segment->state().checked);
}

TEST(SegmentedControl, SpaceOnASegmentChoosesIt)
{
    Fixture f(QStringLiteral("light"), true);
    // Qt's buttons click when Space is released, so the press alone would choose nothing; the pair
    // must give exactly one write.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    f.control->segment(2)->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(f.control->segment(2), &press);
    QApplication::sendEvent(f.control->segment(2), &release);
    EXPECT_EQ(f.writes, QStringList {QStringLiteral("dark")});
    EXPECT_EQ(f.control->selectedIndex(), 2);
}
