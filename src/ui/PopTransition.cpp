/*
 * Fades a picture of a widget in or out while the widget itself is kept undrawn, hidden or already
 * changed. The public entry points all end in start(), which settles any entrance still running on
 * the same widget and then builds the transition. The constructor takes the picture, hides the
 * widget for an entrance and starts the animation; each tick passes through apply() to poseAt().
 * Whichever way it stops, end() does the clean-up once. Running entrances are found through a
 * dynamic property on the widget; exits are not recorded there.
 */
#include "ui/PopTransition.h"

#include "settings/ThemePalette.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace tovanel {

namespace {

constexpr double kAwayScale = 0.97;
constexpr double kAwayOffset = 6;
const char* const kRunning = "tovanelPopTransition";

// A newer transition of the same widget takes over from the entrance still running.
PopTransition* runningEntrance(QWidget* widget)
{
    // An unset property yields a null QObject pointer, and qobject_cast passes null through, so no
    // separate check is needed.
    return qobject_cast<PopTransition*>(widget->property(kRunning).value<QObject*>());
}

} // namespace

PopTransition::Pose PopTransition::poseAt(double progress, bool reduceMotion)
{
    if (reduceMotion)
        return {progress, 1, 0};
    // Halfway, at progress 0.5, the scale is 0.985 and the offset 3; at 1 both terms vanish and
    // the picture sits exactly on the widget.
    return {progress, kAwayScale + (1 - kAwayScale) * progress, kAwayOffset * (1 - progress)};
}

PopTransition::Pose PopTransition::poseAt(double progress, bool reduceMotion, Travel travel, double height)
{
    if (reduceMotion || travel == Travel::pop)
        return poseAt(progress, reduceMotion);
    // For a height of 40 at progress 0.25 the offset is -30, which leaves the lowest quarter of
    // the picture inside the widget's place.
    return {progress, 1, -height * (1 - progress)};
}

PopTransition* PopTransition::enter(QWidget* widget, const ViewEnvironment& environment)
{
    if (!environment.animationsArmed)
        return nullptr;
    return play(widget, Direction::enter, !environment.reduceMotion, Motion::menu());
}

PopTransition* PopTransition::exit(QWidget* widget, const ViewEnvironment& environment)
{
    if (!environment.animationsArmed)
        return nullptr;
    return play(widget, Direction::exit, !environment.reduceMotion, Motion::menu());
}

PopTransition* PopTransition::play(
    QWidget* widget, Direction direction, bool moves, const MotionCurve& curve, Travel travel)
{
    return start(widget, direction, moves, travel, 0, curve);
}

PopTransition* PopTransition::slide(QWidget* widget, Direction direction, double travelX, const MotionCurve& curve)
{
    // Moving is off so that poseAt() leaves scale and vertical offset alone; apply() adds the
    // sideways part on its own.
    return start(widget, direction, false, Travel::pop, travelX, curve);
}

PopTransition* PopTransition::start(
    QWidget* widget, Direction direction, bool moves, Travel travel, double travelX, const MotionCurve& curve)
{
    if (widget == nullptr || widget->parentWidget() == nullptr)
        return nullptr;
    const bool entering = direction == Direction::enter;
    if (!entering && !widget->window()->isVisible())
        return nullptr;
    // This must come before the constructor, which would otherwise take the old entrance's opacity
    // effect for the widget's own. A new entrance needs a hidden widget shown again; an exit must
    // leave it hidden.
    if (PopTransition* running = runningEntrance(widget)) {
        if (entering)
            running->finish();
        else
            running->end(false);
    }
    // An exit belongs to the parent, so it can go on after the widget is deleted; m_widget then
    // reads as null.
    return new PopTransition(
        widget, entering, moves, travel, travelX, curve, entering ? widget : widget->parentWidget());
}

PopTransition::PopTransition(
    QWidget* widget, bool entering, bool moves, Travel travel, double travelX, const MotionCurve& curve, QObject* owner)
    : QObject(owner)
    , m_widget(widget)
    , m_shot(new FadeSnapshot(widget->parentWidget()))
    , m_animation(new QVariantAnimation(this))
    , m_entering(entering)
    , m_moves(moves)
    , m_travel(travel)
    , m_travelX(travelX)
{
    // The drop needs room below the widget; a slide from the top edge stays inside it (the picture is cut there).
    m_shot->capture(widget, moves && travel == Travel::pop ? int(kAwayOffset) + 1 : 0);
    if (entering) {
        if (widget->graphicsEffect() != nullptr) {
            // Its own effect stays; the widget waits hidden.
            m_hidden = true;
            widget->hide();
        } else {
            // On screen and focusable, drawn by its picture alone until the picture is in place.
            m_hiding = new QGraphicsOpacityEffect(widget);
            m_hiding->setOpacity(0);
            widget->setGraphicsEffect(m_hiding);
        }
        widget->setProperty(kRunning, QVariant::fromValue<QObject*>(this));
    }
    // QVariantAnimation refuses a negative duration, so zero and below become one millisecond.
    m_animation->setDuration(std::max(1, curve.durationMilliseconds()));
    m_animation->setEasingCurve(curve.easingCurve());
    // An exit runs the same progress backwards, from 1 to 0, so one pose function serves both
    // directions.
    m_animation->setStartValue(entering ? 0.0 : 1.0);
    m_animation->setEndValue(entering ? 1.0 : 0.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { apply(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, &PopTransition::finish);
    apply(entering ? 0.0 : 1.0);
    m_animation->start();
}

void PopTransition::apply(double progress)
{
    const Pose pose = poseAt(progress, !m_moves, m_travel, m_shot->height());
    m_shot->setOpacity(pose.opacity);
    // With a travel of 20, progress 0.25 places the picture 15 to the right, whether or not
    // m_moves is set.
    m_shot->setPose(pose.scale, pose.offsetY, m_travelX * (1 - progress));
}

void PopTransition::finish()
{
    end(true);
}

void PopTransition::end(bool restore)
{
    if (m_ended)
        return;
    // Set before stop(), so that a finished signal raised from there returns at the check above.
    m_ended = true;
    m_animation->stop();
    if (m_widget && m_entering) {
        // The property and the effect are cleared only while they are still this transition's own;
        // another value set since then stays.
        if (m_widget->property(kRunning).value<QObject*>() == this)
            m_widget->setProperty(kRunning, QVariant());
        if (m_hiding && m_widget->graphicsEffect() == m_hiding)
            m_widget->setGraphicsEffect(nullptr); // deletes the effect
        if (m_hidden && restore)
            m_widget->show();
    }
    m_shot->hide();
    // Deletion is deferred because this can run inside a signal of m_animation, which is a child
    // of this object.
    m_shot->deleteLater();
    deleteLater();
}

} // namespace tovanel
