/*
 * Turns changes of the model's toast into a ToastView that comes, stays and goes over the content
 * widget. PopupToasts::toastChanged leads to toastChanged(), which fills the view, sets the
 * direction in m_entering and either switches at once or starts the animation. Each tick goes
 * through place(), which moves and fades the picture in m_shot while the real view stays hidden.
 * When the animation ends, the picture is cleared and the view, with its live buttons, takes over
 * if the toast was coming.
 */
#include "popup/views/header/ToastOverlay.h"

#include "popup/model/PopupModel.h"
#include "popup/views/header/ToastView.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

ToastOverlay::ToastOverlay(PopupModel& model, AppSettings& settings, QWidget* content)
    : QObject(content)
    , m_model(model)
    , m_settings(settings)
    , m_content(content)
    , m_view(new ToastView(content))
    , m_shot(new FadeSnapshot(content))
    , m_animation(new QVariantAnimation(this))
{
    m_view->hide();
    m_view->onUndo = [this] { m_model.toasts().runToastUndo(); };
    m_view->onAction = [this] { m_model.toasts().runToastAction(); };
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(Motion::expand().durationMilliseconds());
    m_animation->setEasingCurve(Motion::expand().easingCurve());
    // One animation from 0 to 1 serves both directions: a leaving toast reads it backwards, so
    // place() gets 1 when fully in and 0 when gone.
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { place(m_entering ? value.toDouble() : 1 - value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_shot->clear();
        m_view->setVisible(m_entering);
        if (m_entering)
            place(1);
    });
    connect(&model.toasts(), &PopupToasts::toastChanged, this, &ToastOverlay::toastChanged);
    connect(&settings, &AppSettings::popupBindingsChanged, this, [this] {
        if (const auto& toast = m_model.toasts().toast())
            m_view->setToast(*toast, m_settings.popupBindings());
    });
    content->installEventFilter(this);
    // A toast that was already set before this overlay existed is shown too.
    toastChanged();
}

bool ToastOverlay::isShowing() const
{
    return m_view->isVisible() || m_shot->isVisible();
}

double ToastOverlay::opacity() const
{
    if (m_shot->isVisible())
        return m_shot->opacity();
    return m_view->isVisible() ? 1 : 0;
}

QRect ToastOverlay::restingGeometry() const
{
    if (!m_content)
        return {};
    const QSize size = m_view->sizeHint();
    const QMargins shadow = ToastView::shadowMargins();
    const int x = (m_content->width() - size.width()) / 2;
    // The capsule's bottom edge, not the widget's, sits 48 above the content's. With a content
    // height of 600 and a widget 55 high whose lower shadow margin is 18, y is 552 - 37 = 515.
    const int y = int(std::lround(m_content->height() - kBottomPadding)) - (size.height() - shadow.bottom());
    return QRect(QPoint(x, y), size);
}

void ToastOverlay::toastChanged()
{
    const auto& toast = m_model.toasts().toast();
    const ViewEnvironment env = ViewEnvironment::of(m_content);
    const bool animates = env.animationsArmed && m_model.animationsArmed();
    const bool running = m_animation->state() == QAbstractAnimation::Running;
    if (toast) {
        // A toast on its way out does not count as shown, since m_entering is false then: a new
        // one gets its own entrance.
        const bool shown = m_entering && (m_view->isVisible() || running);
        m_view->setMaximumToastWidth(m_content ? m_content->width() : 10000);
        m_view->setToast(*toast, m_settings.popupBindings());
        if (shown) {
            // A toast that replaces the shown one takes its place without a new entrance.
            if (running)
                m_shot->capture(m_view);
            else
                place(1);
            return;
        }
        m_entering = true;
    } else {
        if (!isShowing() || !m_entering)
            return;
        m_entering = false;
    }
    // Stopping early does not emit finished, so the handler for the previous direction cannot run
    // here.
    m_animation->stop();
    if (!animates) {
        m_shot->clear();
        m_view->setVisible(m_entering);
        place(1);
        return;
    }
    // The toast's picture moves and fades; the toast itself stands still at rest.
    place(1);
    m_view->show();
    m_view->raise();
    m_shot->capture(m_view);
    m_view->hide();
    // The picture is put at its starting point before the first tick. A leaving toast is still the
    // old one, because setToast is not called without a toast.
    place(m_entering ? 0 : 1);
    m_animation->start();
}

void ToastOverlay::place(double progress)
{
    const QRect resting = restingGeometry();
    const bool slides = !ViewEnvironment::of(m_content).reduceMotion;
    // From below the bottom edge to the resting place.
    const double travel = slides && m_content ? m_content->height() - resting.top() : 0;
    const QPoint at(resting.left(), int(std::lround(resting.top() + travel * (1 - progress))));
    m_view->move(resting.topLeft());
    m_view->raise();
    if (m_shot->isVisible()) {
        m_shot->move(at);
        m_shot->setOpacity(progress);
        m_shot->raise();
    }
}

bool ToastOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize && m_view->isVisible()) {
        m_view->setMaximumToastWidth(m_content->width());
        place(m_animation->state() == QAbstractAnimation::Running ? opacity() : 1);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
