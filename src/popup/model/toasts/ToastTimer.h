#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>

namespace tovanel {

class Clock;
class PopupToasts;

// The timer that takes one toast off the popup. It measures the toast's time on the continuous clock, which keeps
// counting while the machine sleeps: it wakes at most a second apart and compares the clock with its deadline, so a
// toast shown before a suspend is gone within a second of the resume. It holds the toasts weakly together with the id
// of its toast, and at its end (the time is up, or it was cancelled) it clears the toast only when that is
// still its own: a late or cancelled timer never removes a newer toast. It deletes itself when it has ended.
class ToastTimer final : public QObject {
    Q_OBJECT

public:
    ToastTimer(PopupToasts* toasts, QUuid toastID, double durationSeconds, const Clock& clock);

    // Ends the wait at once; the end runs from the event loop, as for a timer that fires.
    void cancel();
    // Compares the clock with the deadline now (the timer does this at each wake).
    void wake();

    const QUuid& toastID() const { return m_toastID; }
    double deadline() const { return m_deadline; }
    bool cancelled() const { return m_cancelled; }

private:
    void arm();
    void finish();

    QPointer<PopupToasts> m_toasts;
    QUuid m_toastID;
    const Clock& m_clock;
    double m_deadline;
    QTimer m_timer;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace tovanel
