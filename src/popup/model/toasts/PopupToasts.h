#pragma once

#include "popup/model/toasts/ToastState.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class ClipboardStore;
class Clock;
class ToastTimer;

// The one way the popup reports an outcome: at most one toast on screen, taken off by its own timer, with the undo
// and the action the toast offers, and the refusal that guards collection and context edits while a backup restore
// runs. The undo of the history's last change (when the toast offers none) moves the selection, so it is the
// model's; this owner only tells whether one is offered.
//
// Reads no other owner of the popup model. Main thread only; `toast` is observed: every write is announced, also of
// an equal value.
class PopupToasts : public QObject {
    Q_OBJECT

public:
    // How long a toast stays: with an undo or an action, and with neither.
    static constexpr double actionToastSeconds = 5.0;
    static constexpr double plainToastSeconds = 1.8;

    // The store outlives this owner (both are rebuilt together); the clock is the system's until setClock.
    explicit PopupToasts(ClipboardStore& store, QObject* parent = nullptr);
    ~PopupToasts() override;

    const std::optional<ToastState>& toast() const; // the toast on screen
    void setToast(std::optional<ToastState> value);

    void showToast(const QString& message, const QString& systemImage, const QColor& tint,
        std::function<void()> undo = {}, std::function<void()> action = {},
        std::optional<QString> actionLabel = std::nullopt);
    void dismissToast();
    // The toast's own undo, or else the history's last change.
    bool toastOffersUndo() const;
    // Shows the "try again" toast while a restore runs, and says whether it did.
    bool refuseWhileRestoring();
    // The toast view's Undo button: the toast's undo, then the toast goes; nothing while a restore runs.
    void runToastUndo();
    // The toast view's action button.
    void runToastAction();
    // The timer of the current toast (the last one started; it may have ended).
    ToastTimer* toastTask() const;
    // Called by a toast's timer at its end: clears the toast only when it is still the one with this id.
    void expireToast(const QUuid& id);
    // Whether a backup restore is running; the controller gives the one probe it also gives the collection and
    // context stores. Without one, never.
    void setRestoreInFlightProbe(std::function<bool()> probe);
    bool restoreInFlight() const;
    // The clock the toasts' timers read (it must outlive this owner).
    void setClock(const Clock& clock);

Q_SIGNALS:
    void toastChanged();

private:
    void assertMainThread() const;

    ClipboardStore& m_store;
    const Clock* m_clock;
    std::optional<ToastState> m_toast;
    QPointer<ToastTimer> m_toastTask;
    std::function<bool()> m_restoreInFlightProbe;
};

} // namespace tovanel
