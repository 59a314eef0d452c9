#include "history/HistoryIDIndex.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <utility>
#include <vector>

namespace tovanel {

namespace {

// Steps added to a count that may already be "not told" (-1).
qsizetype addSteps(qsizetype behind, qsizetype steps)
{
    return behind < 0 || steps < 0 ? -1 : behind + steps;
}

} // namespace

HistoryIDIndex::HistoryIDIndex(const SharedEntryList& list)
    : m_list(list)
    , m_self(std::make_shared<HistoryIDIndex*>(this))
{ }

HistoryIDIndex::~HistoryIDIndex() = default;

HistoryIDIndex::Positions HistoryIDIndex::positionsOf(const SharedEntryList& entries)
{
    // Walked from the end, so that the first of two items with one identifier is the one kept, with one hash lookup
    // per item.
    struct Run {
        const ClipboardEntry* items;
        qsizetype first;
        qsizetype count;
    };
    std::vector<Run> runs;
    entries.forEachRun(0, entries.size(), [&runs](const ClipboardEntry* items, qsizetype first, qsizetype count) {
        runs.push_back(Run {items, first, count});
    });
    Positions positions;
    positions.reserve(entries.size());
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        for (qsizetype offset = run->count - 1; offset >= 0; --offset)
            positions.insert(run->items[offset].id, run->first + offset);
    }
    return positions;
}

qsizetype HistoryIDIndex::find(const QUuid& id, qint64 version, const HistoryChangeLog& log, bool single) const
{
    const auto found = m_positions.constFind(id);
    qsizetype position = found == m_positions.constEnd() ? -1 : found.value();
    if (m_version != version) {
        if (m_stepsBehind < 0 || m_stepsBehind > maxFollowedSteps)
            return -1;
        const std::optional<QList<HistoryChange>> steps = log.stepsSince(m_version, version);
        if (!steps)
            return -1;
        for (const HistoryChange& step : *steps) {
            switch (step.kind) {
            case HistoryChange::Kind::Inserted:
                if (position >= 0 && step.index <= position)
                    ++position;
                if (step.id == id && (position < 0 || step.index < position))
                    position = step.index;
                break;
            case HistoryChange::Kind::Removed:
                if (position == step.index) {
                    if (!single)
                        return -1; // another item with the identifier may stand further down: the list says
                    position = -1; // it may come back (an item used is moved to the top)
                } else if (position > step.index)
                    --position;
                break;
            case HistoryChange::Kind::Changed:
                break;
            }
        }
    }
    if (position < 0 || position >= m_list.size() || m_list[position].id != id)
        return -1;
    return position;
}

bool HistoryIDIndex::followable(qsizetype stepsBehind, qint64 versionsBehind) const
{
    // Half the change log's versions: a lookup between two builds always finds its steps there.
    return stepsBehind >= 0 && stepsBehind <= rebuildAfterSteps && versionsBehind <= HistoryChangeLog::keptVersions / 2;
}

void HistoryIDIndex::noteChange(qint64 version, qsizetype steps)
{
    m_latestVersion = version;
    m_stepsBehind = addSteps(m_stepsBehind, steps);
    if (m_buildingVersion) {
        m_stepsSinceBuild = addSteps(m_stepsSinceBuild, steps);
        return; // followed, or built again, once the build under way is in
    }
    if (!followable(m_stepsBehind, version - m_version))
        startBuild();
}

void HistoryIDIndex::startBuild()
{
    const qint64 version = m_latestVersion;
    m_buildingVersion = version;
    m_stepsSinceBuild = 0;
    if (m_list.isEmpty()) {
        finishBuild({}, version);
        return;
    }
    std::weak_ptr<HistoryIDIndex*> self = m_self;
    // The copy shares the list's chunks; the store's next changes leave them as they are.
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, list = m_list, version] {
        Positions positions = positionsOf(list);
        postToMain([self, positions = std::move(positions), version]() mutable {
            if (const std::shared_ptr<HistoryIDIndex*> index = self.lock())
                (*index)->finishBuild(std::move(positions), version);
        });
    });
}

void HistoryIDIndex::finishBuild(Positions positions, qint64 version)
{
    // A hash of 100,000 positions takes a millisecond to free: not here.
    ConcurrentPool::shared().post(
        Priority::Utility, [released = std::exchange(m_positions, std::move(positions))] { Q_UNUSED(released); });
    m_version = version;
    m_stepsBehind = m_stepsSinceBuild;
    m_buildingVersion.reset();
    if (!followable(m_stepsBehind, m_latestVersion - m_version))
        startBuild();
}

} // namespace tovanel
