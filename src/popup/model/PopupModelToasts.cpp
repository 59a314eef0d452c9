#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ToastTimer.h"

namespace tovanel {

// The one way the popup reports an outcome: at most one toast, taken off by its own timer, with the undo that the
// toast or the keyboard triggers, and the refusal that guards collection and context edits while a backup restore
// runs.

void PopupModel::setRestoreInFlightProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_restoreInFlightProbe = std::move(probe);
}

bool PopupModel::restoreInFlight() const
{
    assertMainThread();
    return m_restoreInFlightProbe && m_restoreInFlightProbe();
}

ToastTimer* PopupModel::toastTask() const
{
    assertMainThread();
    return m_toastTask.data();
}

void PopupModel::showToast(const QString& message, const QString& systemImage, const QColor& tint,
    std::function<void()> undo, std::function<void()> action, std::optional<QString> actionLabel)
{
    assertMainThread();
    ToastState state;
    state.id = QUuid::createUuid();
    state.message = message;
    state.systemImage = systemImage;
    state.tint = tint;
    const bool offersSomething = undo || action;
    state.undo = std::move(undo);
    state.action = std::move(action);
    state.actionLabel = std::move(actionLabel);
    const QUuid id = state.id;
    setToast(std::move(state));
    if (m_toastTask)
        m_toastTask->cancel();
    m_toastTask = new ToastTimer(this, id, offersSomething ? actionToastSeconds : plainToastSeconds, *m_clock);
}

void PopupModel::dismissToast()
{
    assertMainThread();
    if (m_toastTask)
        m_toastTask->cancel();
    setToast(std::nullopt);
}

void PopupModel::expireToast(const QUuid& id)
{
    assertMainThread();
    if (m_toast && m_toast->id == id)
        setToast(std::nullopt);
}

bool PopupModel::toastOffersUndo() const
{
    assertMainThread();
    if (m_toast && m_toast->undo)
        return true;
    return !m_store.undoStack().isEmpty();
}

bool PopupModel::performUndo()
{
    assertMainThread();
    if (restoreInFlight())
        return false; // refused without a word, unlike the edits of collections and contexts
    if (m_toast && m_toast->undo) {
        const std::function<void()> undo = m_toast->undo;
        undo();
        dismissToast();
        return true;
    }
    return undoLastStoreChange();
}

bool PopupModel::undoLastStoreChange()
{
    assertMainThread();
    if (restoreInFlight())
        return false;
    const std::optional<ClipboardEntry> restored = m_store.undo();
    if (!restored)
        return false;
    const QList<ClipboardEntry> rows = filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (row.id == restored->id) {
            setSelectedID(restored->id);
            m_wantsScrollToSelection = true;
            setLastInteraction(InteractionSource::Keyboard);
            break;
        }
    }
    dismissToast();
    return true;
}

bool PopupModel::refuseWhileRestoring()
{
    assertMainThread();
    if (!restoreInFlight())
        return false;
    //: Toast when a collection/context edit is refused because a backup restore is running
    showToast(tr("Restoring a backup — try again in a moment."), QStringLiteral("arrow.counterclockwise.circle.fill"),
        ToastTint::statusAmber());
    return true;
}

void PopupModel::runToastUndo()
{
    assertMainThread();
    if (restoreInFlight() || !m_toast || !m_toast->undo)
        return;
    const std::function<void()> undo = m_toast->undo;
    undo();
    dismissToast();
}

void PopupModel::runToastAction()
{
    assertMainThread();
    if (!m_toast || !m_toast->action)
        return;
    const std::function<void()> action = m_toast->action;
    action();
    dismissToast();
}

} // namespace tovanel
