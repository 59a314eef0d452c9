/*
 * Holds paths in arrival order and emits queueChanged after the list is altered, so a directly
 * connected slot already reads the new head; enqueue and finish return without a signal when they
 * change nothing.
 */
#include "backup/ArchiveOpenCoordinator.h"

namespace tovanel {

void ArchiveOpenCoordinator::enqueue(const QString& path)
{
    if (!m_queue.isEmpty() && m_queue.last() == path)
        return;
    m_queue.append(path);
    Q_EMIT queueChanged();
}

std::optional<QString> ArchiveOpenCoordinator::head() const
{
    if (m_queue.isEmpty())
        return std::nullopt;
    return m_queue.first();
}

void ArchiveOpenCoordinator::finish(const QString& path)
{
    if (m_queue.isEmpty() || m_queue.first() != path)
        return;
    m_queue.removeFirst();
    Q_EMIT queueChanged();
}

void ArchiveOpenCoordinator::clear()
{
    m_queue.clear();
    Q_EMIT queueChanged();
}

} // namespace tovanel
