#pragma once

#include "clipboard/SharedEntryList.h"
#include "history/HistoryChangeLog.h"

#include <QHash>
#include <QUuid>

#include <memory>
#include <optional>

namespace tovanel {

// Where each item of the history stands, by identifier, for the store's lookups.
//
// Filling a hash of 100,000 positions takes 10 to 14 ms, so it is never done on the GUI thread: the positions are
// built on the pool from a copy of the list (a reference count) and taken in on the main thread, and between two
// builds a lookup follows the change log's steps from the positions' version to the list's (an insertion or removal
// above an item moves it by one). A new build starts when the index can no longer follow the list that way: a change
// not told item by item (a whole new list, a reordering, a removal of most of the list), or more steps behind than a
// lookup should walk. While it runs, a lookup the index cannot answer walks the list (about a millisecond over
// 100,000 items).
//
// Main thread only, like the store that owns it; the build reads only its own copy of the list.
class HistoryIDIndex {
public:
    using Positions = QHash<QUuid, qsizetype>;

    // Past this many steps behind the list, a new build starts; a lookup still follows up to `maxFollowedSteps`.
    static constexpr qsizetype rebuildAfterSteps = 64;
    static constexpr qsizetype maxFollowedSteps = 1024;

    // Indexes that list, which outlives it (the store's own).
    explicit HistoryIDIndex(const SharedEntryList& list);
    ~HistoryIDIndex();
    HistoryIDIndex(const HistoryIDIndex&) = delete;
    HistoryIDIndex& operator=(const HistoryIDIndex&) = delete;

    // The position of each identifier's first item.
    static Positions positionsOf(const SharedEntryList& entries);

    // The position of the first item with the identifier in the list at `version`, whose steps `log` tells; -1 when
    // the index cannot say (the caller walks the list). A position it gives holds an item with that identifier.
    // `single`: the list holds no other item with it (then an item taken out and put back is followed).
    qsizetype find(const QUuid& id, qint64 version, const HistoryChangeLog& log, bool single) const;

    // The list has changed to `version`: `steps` is how many steps the change log told for it, or -1 when it told
    // none. Starts a build when the positions can no longer follow the list.
    void noteChange(qint64 version, qsizetype steps);

    // Whether the positions are of that version of the list, and whether a build is under way (for tests and
    // benchmarks).
    bool isCurrentAt(qint64 version) const { return m_version == version; }
    bool isBuilding() const { return m_buildingVersion.has_value(); }

private:
    bool followable(qsizetype stepsBehind, qint64 versionsBehind) const;
    void startBuild();
    void finishBuild(Positions positions, qint64 version);

    const SharedEntryList& m_list;
    Positions m_positions;
    qint64 m_version = -1; // the store's versions start at 0: none yet
    // Steps told since `m_version`; -1 once a change was not told (the positions cannot follow any more).
    qsizetype m_stepsBehind = -1;
    std::optional<qint64> m_buildingVersion;
    // The list's newest version, and the steps told since the version of the positions under way (-1: not told).
    qint64 m_latestVersion = 0;
    qsizetype m_stepsSinceBuild = 0;
    // The build's answer reaches this index only while it lives.
    std::shared_ptr<HistoryIDIndex*> m_self;
};

} // namespace tovanel
