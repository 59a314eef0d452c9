/*
 * A shared flag marks a running operation; the closure from releaser holds its own reference, so
 * the flag outlives the gate.
 */
#include "history/BackupOperationGate.h"

namespace tovanel {

BackupOperationGate::BackupOperationGate()
    : m_inProgress(std::make_shared<bool>(false))
{ }

bool BackupOperationGate::tryEnter()
{
    if (*m_inProgress) {
        return false;
    }
    *m_inProgress = true;
    return true;
}

std::function<void()> BackupOperationGate::releaser() const
{
    return [flag = m_inProgress] { *flag = false; };
}

} // namespace tovanel
