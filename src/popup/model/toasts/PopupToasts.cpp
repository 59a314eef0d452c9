/*
 * Shows one toast at a time and ties its life to a timer. showToast stores the toast under a fresh
 * id and starts a ToastTimer that later comes back through expireToast with that id. dismissToast,
 * also the last step of running an undo or an action, cancels the timer and clears the toast at
 * once. While the restore probe reports a restore, the toast's undo does nothing and
 * refuseWhileRestoring answers with a toast.
 */
#include "popup/model/toasts/PopupToasts.h"

#include "history/ClipboardStore.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"
#include "popup/model/toasts/ToastTimer.h"
#include "popup/model/values/ObservedProperty.h"

namespace tovanel {

PopupToasts::PopupToasts(ClipboardStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(&Clock::system())
{
    assertMainThread();
}

PopupToasts::~PopupToasts()
{
    // A pending toast timer ends without touching this owner (it holds it weakly) or the clock.
    if (m_toastTask)
        m_toastTask->cancel();
}

void PopupToasts::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupToasts", "called off the main thread");
}

TOVANEL_OBSERVED_IN(PopupToasts, const std::optional<ToastState>&, toast, setToast, m_toast)

void PopupToasts::setClock(const Clock& clock)
{
    assertMainThread();
    // A timer already running keeps the clock it was started with; only later toasts use this one.
    m_clock = &clock;
}

void PopupToasts::setRestoreInFlightProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_restoreInFlightProbe = std::move(probe);
}

bool PopupToasts::restoreInFlight() const
{
    assertMainThread();
    return m_restoreInFlightProbe && m_restoreInFlightProbe();
}

ToastTimer* PopupToasts::toastTask() const
{
    assertMainThread();
    return m_toastTask.data();
}

void PopupToasts::showToast(const QString& message, const QString& systemImage, const QColor& tint,
    std::function<void()> undo, std::function<void()> action, std::optional<QString> actionLabel)
{
    assertMainThread();
    ToastState state;
    state.id = QUuid::createUuid();
    state.message = message;
    state.systemImage = systemImage;
    state.tint = tint;
    // Read before the moves below, which leave undo and action in an unspecified state.
    const bool offersSomething = undo || action;
    state.undo = std::move(undo);
    state.action = std::move(action);
    state.actionLabel = std::move(actionLabel);
    const QUuid id = state.id;
    setToast(std::move(state));
    // The old timer still ends later, from the event loop, and calls expireToast with the old id,
    // which no longer matches the toast set above.
    if (m_toastTask)
        m_toastTask->cancel();
    // The timer has no parent and deletes itself, which turns this QPointer null.
    m_toastTask = new ToastTimer(this, id, offersSomething ? actionToastSeconds : plainToastSeconds, *m_clock);
}

void PopupToasts::dismissToast()
{
    assertMainThread();
    if (m_toastTask)
        m_toastTask->cancel();
    setToast(std::nullopt);
}

void PopupToasts::expireToast(const QUuid& id)
{
    assertMainThread();
    if (m_toast && m_toast->id == id)
        setToast(std::nullopt);
}

bool PopupToasts::toastOffersUndo() const
{
    assertMainThread();
    if (m_toast && m_toast->undo)
        return true;
    return !m_store.undoStack().isEmpty();
}

bool PopupToasts::refuseWhileRestoring()
{
    assertMainThread();
    if (!restoreInFlight())
        return false;
    //: Toast when a collection/context edit is refused because a backup restore is running
    showToast(tr("Restoring a backup — try again in a moment."), QStringLiteral("arrow.counterclockwise.circle.fill"),
        ToastTint::statusAmber());
    return true;
}

void PopupToasts::runToastUndo()
{
    assertMainThread();
    if (restoreInFlight() || !m_toast || !m_toast->undo)
        return;
    // A copy, because the callback may show or dismiss a toast, which would destroy the function
    // held in m_toast while it runs.
    const std::function<void()> undo = m_toast->undo;
    undo();
    dismissToast();
}

void PopupToasts::runToastAction()
{
    assertMainThread();
    if (!m_toast || !m_toast->action)
        return;
    const std::function<void()> action = m_toast->action;
    action();
    dismissToast();
}

} // namespace tovanel
