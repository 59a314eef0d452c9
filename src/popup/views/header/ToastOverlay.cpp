#include "popup/views/header/ToastOverlay.h"

#include "popup/model/PopupModel.h"
#include "popup/views/header/ToastView.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

ToastOverlay::ToastOverlay(PopupModel& model, AppSettings& settings, QWidget* content)
    : QObject(content)
    , m_model(model)
    , m_settings(settings)
    , m_content(content)
    , m_view(new ToastView(content))
    , m_opacity(new QGraphicsOpacityEffect(m_view))
    , m_animation(new QVariantAnimation(this))
{
    m_view->setGraphicsEffect(m_opacity);
    m_view->hide();
    m_view->onUndo = [this] { m_model.runToastUndo(); };
    m_view->onAction = [this] { m_model.runToastAction(); };
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(Motion::expand().durationMilliseconds());
    m_animation->setEasingCurve(Motion::expand().easingCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { place(m_entering ? value.toDouble() : 1 - value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_entering)
            m_view->hide();
    });
    connect(&model, &PopupModel::toastChanged, this, &ToastOverlay::toastChanged);
    connect(&settings, &AppSettings::popupBindingsChanged, this, [this] {
        if (const auto& toast = m_model.toast())
            m_view->setToast(*toast, m_settings.popupBindings());
    });
    content->installEventFilter(this);
    toastChanged();
}

bool ToastOverlay::isShowing() const
{
    return m_view->isVisible();
}

QRect ToastOverlay::restingGeometry() const
{
    if (!m_content)
        return {};
    const QSize size = m_view->sizeHint();
    const QMargins shadow = ToastView::shadowMargins();
    const int x = (m_content->width() - size.width()) / 2;
    const int y = int(std::lround(m_content->height() - kBottomPadding)) - (size.height() - shadow.bottom());
    return QRect(QPoint(x, y), size);
}

void ToastOverlay::toastChanged()
{
    const auto& toast = m_model.toast();
    const ViewEnvironment env = ViewEnvironment::of(m_content);
    const bool animates = env.animationsArmed && m_model.animationsArmed();
    if (toast) {
        const bool wasShown = m_view->isVisible() && m_entering;
        m_view->setMaximumToastWidth(m_content ? m_content->width() : 10000);
        m_view->setToast(*toast, m_settings.popupBindings());
        m_view->raise();
        if (wasShown && !m_animation->state()) {
            place(1); // in place, no new entrance
            return;
        }
        if (wasShown)
            return;
        m_entering = true;
        m_view->show();
    } else {
        if (!m_view->isVisible())
            return;
        m_entering = false;
    }
    m_animation->stop();
    if (!animates) {
        place(m_entering ? 1 : 0);
        if (!m_entering)
            m_view->hide();
        return;
    }
    m_animation->start();
}

void ToastOverlay::place(double progress)
{
    const QRect resting = restingGeometry();
    const bool slides = !ViewEnvironment::of(m_content).reduceMotion;
    // From below the bottom edge to the resting place.
    const double travel = slides && m_content ? m_content->height() - resting.top() : 0;
    m_view->move(resting.left(), int(std::lround(resting.top() + travel * (1 - progress))));
    m_opacity->setOpacity(progress);
}

bool ToastOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize && m_view->isVisible()) {
        m_view->setMaximumToastWidth(m_content->width());
        place(m_animation->state() == QAbstractAnimation::Running ? m_opacity->opacity() : 1);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
