/*
 * Waits in slices: arm starts a single shot, wake checks the deadline and either arms again or
 * finishes, and cancel forces a wake that goes straight to finish.
 */
#include "popup/model/toasts/ToastTimer.h"

#include "platform/Clock.h"
#include "popup/model/toasts/PopupToasts.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {
// The longest single wait: how late a toast may go after the machine wakes from a suspend.
constexpr double maxSliceSeconds = 1.0;
} // namespace

ToastTimer::ToastTimer(PopupToasts* toasts, QUuid toastID, double durationSeconds, const Clock& clock)
    : m_toasts(toasts)
    , m_toastID(toastID)
    , m_clock(clock)
    , m_deadline(clock.continuousSeconds() + durationSeconds)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ToastTimer::wake);
    arm();
}

void ToastTimer::cancel()
{
    if (m_finished || m_cancelled)
        return;
    m_cancelled = true;
    m_timer.stop();
    // Queued, so that expireToast never runs inside the caller's cancel().
    QTimer::singleShot(0, this, &ToastTimer::wake);
}

void ToastTimer::wake()
{
    if (m_finished)
        return;
    if (!m_cancelled && m_clock.continuousSeconds() < m_deadline) {
        arm();
        return;
    }
    finish();
}

void ToastTimer::arm()
{
    const double remaining = std::min(m_deadline - m_clock.continuousSeconds(), maxSliceSeconds);
    // A toast of 1.8 s waits 1000 ms, then about 800 ms. Rounding up avoids waking just short of
    // the deadline, and the floor of 1 ms covers a deadline already passed.
    m_timer.start(std::max(1, static_cast<int>(std::ceil(remaining * 1000.0))));
}

void ToastTimer::finish()
{
    m_finished = true;
    m_timer.stop();
    if (m_toasts)
        m_toasts->expireToast(m_toastID);
    deleteLater();
}

} // namespace tovanel
