/*
 * Keeps a bounded queue of versions, each with its steps or marked untold, and joins the steps of
 * consecutive versions for a reader that is behind. The newest recorded version must be the
 * reader's target.
 */
#include "history/HistoryChangeLog.h"

namespace tovanel {

void HistoryChangeLog::record(qint64 version, QList<HistoryChange> steps)
{
    m_versions.push_back(Version {version, std::move(steps)});
    while (static_cast<qsizetype>(m_versions.size()) > keptVersions)
        m_versions.pop_front();
}

void HistoryChangeLog::recordUntold(qint64 version)
{
    m_versions.push_back(Version {version, std::nullopt});
    while (static_cast<qsizetype>(m_versions.size()) > keptVersions)
        m_versions.pop_front();
}

std::optional<QList<HistoryChange>> HistoryChangeLog::stepsSince(qint64 since, qint64 current) const
{
    if (since == current)
        return QList<HistoryChange> {};
    // The first version needed is since + 1: with since 10 and current 13, a log starting at 11
    // will do, while one starting at 12 has lost version 11.
    if (since > current || m_versions.empty() || m_versions.back().version != current
        || m_versions.front().version > since + 1)
        return std::nullopt;
    QList<HistoryChange> steps;
    qint64 expected = since + 1;
    for (const Version& kept : m_versions) {
        if (kept.version <= since)
            continue;
        // Versions are recorded one by one; a gap means a change this log never saw.
        if (kept.version != expected || !kept.steps)
            return std::nullopt;
        steps.append(*kept.steps);
        expected += 1;
    }
    return steps;
}

} // namespace tovanel
