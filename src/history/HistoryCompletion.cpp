/*
 * Runs actions at once, or queues them until the rows are in.
 */
#include "history/HistoryCompletion.h"

#include <utility>

namespace tovanel {

void HistoryCompletion::whenComplete(std::function<void()> action)
{
    if (m_complete) {
        action();
        return;
    }
    m_waiting.append(std::move(action));
}

void HistoryCompletion::finish()
{
    m_complete = true;
    // Emptied first, so actions queued meanwhile never alter the list being walked.
    const QList<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (const std::function<void()>& action : waiting) {
        action();
    }
}

} // namespace tovanel
