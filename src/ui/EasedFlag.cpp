/*
 * Drives one number between 0 and 1 with a single reused animation, storing each step in m_value
 * before the change callback runs.
 */
#include "ui/EasedFlag.h"

#include <QVariantAnimation>

namespace tovanel {

EasedFlag::EasedFlag(const MotionCurve& curve, std::function<void()> onChange, QObject* parent)
    : QObject(parent)
    , m_onChange(std::move(onChange))
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(curve.durationMilliseconds());
    m_animation->setEasingCurve(curve.easingCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_value = value.toDouble();
        if (m_onChange)
            m_onChange();
    });
}

bool EasedFlag::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void EasedFlag::set(bool on, bool animate)
{
    if (on == m_on && (isAnimating() || m_value == (on ? 1.0 : 0.0)))
        return;
    m_on = on;
    m_animation->stop();
    const double end = on ? 1.0 : 0.0;
    if (!animate || m_value == end) {
        m_value = end;
        if (m_onChange)
            m_onChange();
        return;
    }
    // Starts from where the value stands, so a reversal does not jump: switched off at 0.4, it
    // runs from 0.4 to 0 over the full duration.
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(end);
    m_animation->start();
}

} // namespace tovanel
