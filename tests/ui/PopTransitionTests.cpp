/*
 * Checks how widgets enter and leave: poseAt() as plain arithmetic, then enter() and exit() on
 * live widgets. Both return a transition whose snapshot shows a picture in the widget's place
 * while the widget is undrawn or hidden, or null when there is nothing to animate. Tests call
 * finish() to reach the end of a transition without waiting for it.
 */
#include "ui/FadeSnapshot.h"
#include "ui/PopTransition.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// A red square, so that a picture of it shows whether it was drawn.
class Square final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// Armed animations are needed for a transition at all: with the flag off, enter() returns null, as
// a test below shows.
ViewEnvironment animated(bool reduceMotion)
{
    ViewEnvironment environment;
    environment.animationsArmed = true;
    environment.reduceMotion = reduceMotion;
    return environment;
}

} // namespace

TEST(PopTransition, PosesRunFromAwayToInPlaceAndReduceMotionOnlyFades)
{
    struct Case {
        double progress;
        bool reduceMotion;
        double opacity, scale, offsetY;
    };
    // The values lie on straight lines: halfway, the scale is 0.97 + 0.03 × 0.5 = 0.985 and the
    // offset 6 × 0.5 = 3. With reduced motion, scale and offset keep their final values and only
    // the opacity runs.
    for (const Case& c : {Case {0, false, 0, 0.97, 6}, Case {0.5, false, 0.5, 0.985, 3}, Case {1, false, 1, 1, 0},
             Case {0, true, 0, 1, 0}, Case {0.5, true, 0.5, 1, 0}}) {
        const PopTransition::Pose pose = PopTransition::poseAt(c.progress, c.reduceMotion);
        EXPECT_DOUBLE_EQ(pose.opacity, c.opacity) << c.progress;
        EXPECT_DOUBLE_EQ(pose.scale, c.scale) << c.progress;
        EXPECT_DOUBLE_EQ(pose.offsetY, c.offsetY) << c.progress;
    }
}

TEST(PopTransition, ASlideFromTheTopEdgeTravelsTheWidgetsHeightWithoutScaling)
{
    struct Case {
        double progress;
        bool reduceMotion;
        double opacity, offsetY;
    };
    // The offset is −28 × (1 − progress), so a quarter of the way gives −21. Negative means above
    // the final place.
    for (const Case& c :
        {Case {0, false, 0, -28}, Case {0.25, false, 0.25, -21}, Case {1, false, 1, 0}, Case {0, true, 0, 0}}) {
        const PopTransition::Pose pose
            = PopTransition::poseAt(c.progress, c.reduceMotion, PopTransition::Travel::fromTopEdge, 28);
        EXPECT_DOUBLE_EQ(pose.opacity, c.opacity) << c.progress;
        EXPECT_DOUBLE_EQ(pose.scale, 1) << c.progress;
        EXPECT_DOUBLE_EQ(pose.offsetY, c.offsetY) << c.progress;
    }
}

TEST(PopTransition, AnEntranceKeepsTheWidgetUsableButUndrawnUntilItsPictureArrives)
{
    QWidget window;
    window.resize(200, 200);
    auto* field = new Square(&window);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setGeometry(20, 20, 100, 60);
    window.show();

    PopTransition* transition = PopTransition::enter(field, animated(false));
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(field->isVisible());
    // An effect of opacity 0 keeps the widget from being drawn while Qt still counts it as
    // visible. Hiding it would take away its focus and input.
    auto* hiding = qobject_cast<QGraphicsOpacityEffect*>(field->graphicsEffect());
    ASSERT_NE(hiding, nullptr);
    EXPECT_EQ(hiding->opacity(), 0);
    EXPECT_TRUE(transition->snapshot()->isVisible());
    EXPECT_EQ(transition->snapshot()->scale(), 0.97);

    // A second entrance takes over: the first one ends and the widget keeps exactly one hiding effect.
    PopTransition* second = PopTransition::enter(field, animated(false));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(field->graphicsEffect(), nullptr);
    // The effect must be gone after this. Had the second entrance taken the first one's effect for
    // the widget's own, the widget would be left invisible.
    second->finish();
    EXPECT_EQ(field->graphicsEffect(), nullptr);

    ViewEnvironment resting;
    resting.animationsArmed = false;
    EXPECT_EQ(PopTransition::enter(field, resting), nullptr);
}

TEST(PopTransition, AnExitLeavesAPictureOfTheHiddenWidgetOnlyWhileItsWindowShows)
{
    QWidget window;
    window.resize(200, 200);
    auto* square = new Square(&window);
    square->setGeometry(20, 20, 100, 60);
    window.show();

    // The caller hides the widget first; the picture is then made from a hidden widget.
    square->hide();
    PopTransition* transition = PopTransition::exit(square, animated(false));
    ASSERT_NE(transition, nullptr);
    FadeSnapshot* shot = transition->snapshot();
    EXPECT_EQ(shot->parentWidget(), &window);
    EXPECT_TRUE(shot->isVisible());
    EXPECT_EQ(shot->geometry().topLeft(), QPoint(20, 20));
    const QImage drawn = shot->grab().toImage();
    // The point (50, 30) is the middle of the 100 × 60 picture, away from edges that scaling would
    // move.
    EXPECT_EQ(drawn.pixelColor(50, 30), QColor(Qt::red)) << "the hidden widget's picture is drawn";
    // A widget that leaves its background to its parent leaves it out of its picture too; one that fills it keeps it.
    for (const bool fills : {false, true}) {
        // A child added to a window that is already shown stays hidden until show() is called, so
        // this one needs no hide().
        auto* dot = new QWidget(&window);
        dot->setAutoFillBackground(fills);
        dot->setGeometry(20, 100, 60, 40);
        auto* red = new Square(dot);
        red->setGeometry(0, 0, 10, 10);
        PopTransition* dotExit = PopTransition::exit(dot, animated(false));
        ASSERT_NE(dotExit, nullptr);
        // The image starts clear, and rendering with DrawChildren alone leaves out the snapshot's
        // own window background. The pixel at (5, 5) lies in the red child; (40, 30) lies outside
        // it, so its alpha tells whether the widget's background was drawn.
        QImage dotPicture(dot->size(), QImage::Format_ARGB32_Premultiplied);
        dotPicture.fill(Qt::transparent);
        dotExit->snapshot()->render(&dotPicture, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(dotPicture.pixelColor(5, 5), QColor(Qt::red));
        EXPECT_EQ(dotPicture.pixelColor(40, 30).alpha(), fills ? 255 : 0) << "fills its background: " << fills;
        // Making the picture must not leave this attribute set on the widget itself.
        EXPECT_FALSE(dot->testAttribute(Qt::WA_NoSystemBackground));
        dotExit->finish();
        delete dot;
    }
    transition->finish();

    // In a hidden window nobody would see the picture, so no transition is made.
    window.hide();
    EXPECT_EQ(PopTransition::exit(square, animated(false)), nullptr);
}

TEST(PopTransition, AWidgetWithItsOwnEffectWaitsHiddenAndAnExitKeepsItHidden)
{
    QWidget window;
    window.resize(200, 200);
    auto* button = new Square(&window);
    auto* own = new QGraphicsOpacityEffect(button);
    button->setGraphicsEffect(own);
    button->setGeometry(20, 20, 40, 40);
    window.show();

    // A widget holds one graphics effect, and setting another deletes the first. With the button's
    // own effect in place, the entrance has to hide the button instead and show it again at the
    // end.
    PopTransition* entrance = PopTransition::enter(button, animated(false));
    ASSERT_NE(entrance, nullptr);
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(button->graphicsEffect(), own);
    entrance->finish();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->graphicsEffect(), own);

    // Hovered away during the entrance: the exit takes over and the button stays hidden.
    PopTransition::enter(button, animated(false));
    PopTransition* exit = PopTransition::exit(button, animated(false));
    ASSERT_NE(exit, nullptr);
    button->hide();
    // Lets calls queued by the replaced entrance run, so that a late show() would be caught by the
    // next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(button->graphicsEffect(), own);
}
