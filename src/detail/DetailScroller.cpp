/*
 * Turns a keyboard scroll step into a move of one scroll area. The scroll method picks the area:
 * the meta column, the large editor inside the content column, or the content column itself. The
 * step method then works out a target from the scroll bar's range and jumps there or animates the
 * bar's value. The animation is kept as a property on the area it moves, so a later step can find
 * and redirect it.
 */
#include "detail/DetailScroller.h"

#include "detail/LargeTextView.h"
#include "ui/controls/ScrollIndicator.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

namespace tovanel {

namespace {

constexpr const char* kAnimationProperty = "tovanelDetailScrollAnimation";

bool onScreen(QAbstractScrollArea* area)
{
    return area && area->window() && area->isVisible();
}

QVariantAnimation* runningAnimation(QAbstractScrollArea* area)
{
    auto* animation = area->property(kAnimationProperty).value<QVariantAnimation*>();
    return animation && animation->state() == QAbstractAnimation::Running ? animation : nullptr;
}

// The first large-document editor inside the column's content, depth first in child order.
LargeTextView* largeEditorIn(QWidget* root)
{
    if (!root)
        return nullptr;
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (auto* large = qobject_cast<LargeTextView*>(widget))
            return large;
        if (LargeTextView* found = largeEditorIn(widget))
            return found;
    }
    return nullptr;
}

} // namespace

DetailScroller::DetailScroller(DetailScrollTarget& target, QObject* parent)
    : QObject(parent)
    , m_target(target)
{ }

// While an animation runs, the bar's value lags behind, so the animation's end value counts. With
// the bar at 130 on its way to 200, a second step is reckoned from 200, and quick key presses add
// up.
double DetailScroller::destination(QAbstractScrollArea* area)
{
    if (QVariantAnimation* animation = runningAnimation(area))
        return animation->endValue().toDouble();
    return area->verticalScrollBar()->value();
}

bool DetailScroller::step(QAbstractScrollArea* area, const DetailScrollStep& step, bool instant, double lineUnit)
{
    QScrollBar* bar = area->verticalScrollBar();
    const double visible = area->viewport()->height();
    // The bar's maximum is taken as the document less one viewport: a maximum of 600 and a
    // viewport 400 high give 1000.
    const double document = bar->maximum() + visible;
    const double current = destination(area);
    const std::optional<double> target = detailScrollTarget(step, current, visible, document, lineUnit);
    // Returns before the animation is touched, so a refused step does not cut short a move still
    // under way.
    if (!target)
        return false;
    const int duration = detailScrollDurationMs(step, instant);
    QVariantAnimation* animation = area->property(kAnimationProperty).value<QVariantAnimation*>();
    // Stopped before a jump as well, or its next frame would pull the bar away from the new value.
    if (animation)
        animation->stop();
    if (duration == 0) {
        bar->setValue(qRound(*target));
        return true;
    }
    if (!animation) {
        animation = new QVariantAnimation(area);
        area->setProperty(kAnimationProperty, QVariant::fromValue(animation));
        QPointer<QScrollBar> guardedBar(bar);
        connect(animation, &QVariantAnimation::valueChanged, area, [guardedBar](const QVariant& value) {
            if (guardedBar)
                guardedBar->setValue(qRound(value.toDouble()));
        });
    }
    // The platform's ease-out: a cubic Bézier through (0.0, 0.0) and (0.58, 1.0).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    animation->setEasingCurve(curve);
    animation->setDuration(duration);
    // Starts at the bar's present value, not at the old destination, so a redirected move does not
    // leap. Both ends are doubles because QVariantAnimation interpolates between values of one
    // type.
    animation->setStartValue(double(bar->value()));
    animation->setEndValue(*target);
    animation->start();
    return true;
}

DetailScrollOutcome DetailScroller::scroll(
    const DetailScrollStep& scrollStep, bool targetsMeta, bool instant, double lineUnit)
{
    // A meta column on screen takes the step alone: when it cannot move, the result is none and
    // the content column stays put.
    if (targetsMeta && onScreen(m_target.metaScrollView))
        return step(m_target.metaScrollView, scrollStep, instant, lineUnit) ? DetailScrollOutcome::metaColumn
                                                                            : DetailScrollOutcome::none;
    QAbstractScrollArea* column = m_target.columnScrollView;
    if (!onScreen(column))
        return DetailScrollOutcome::none;
    if (LargeTextView* editor = largeEditorIn(column->viewport())) {
        const QScrollBar* bar = editor->verticalScrollBar();
        // An editor already at its end refuses the step, and the same key press then moves the
        // column around it.
        if (detailScrollOverflows(bar->maximum() + editor->viewport()->height(), editor->viewport()->height())
            && step(editor, scrollStep, instant, lineUnit)) {
            editor->publishScrollMetrics();
            if (ScrollIndicatorState* state = editor->scrollState())
                state->flash();
            return DetailScrollOutcome::editor;
        }
    }
    return step(column, scrollStep, instant, lineUnit) ? DetailScrollOutcome::contentColumn : DetailScrollOutcome::none;
}

} // namespace tovanel
