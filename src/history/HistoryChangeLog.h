#pragma once

#include <QList>
#include <QUuid>
#include <QtGlobal>

#include <deque>
#include <optional>

namespace tovanel {

// One step of the history's list: an item put in at an index, taken out from one, or changed where it stands. The
// index is the item's place in the list as it was right before the step (for an insertion, the place it takes).
struct HistoryChange {
    enum class Kind : quint8 { Inserted, Removed, Changed };
    Kind kind = Kind::Inserted;
    qsizetype index = 0;
    QUuid id;

    bool operator==(const HistoryChange&) const = default;
};

// What the history's last versions changed, item by item, so that a reader holding rows of an earlier version can
// bring them up to date instead of reading the whole list again. Each version of the list records the steps that
// made it; a version made by anything else (a whole new list, a reordering, a removal of many items) records that it
// cannot be told item by item, and every reader older than it reads the list again.
//
// Held by the history store, which records every change of its list here; main thread only.
class HistoryChangeLog {
public:
    // How many versions are kept: a reader further behind reads the whole list.
    static constexpr qsizetype keptVersions = 64;

    // The version `version` was made by these steps, in order.
    void record(qint64 version, QList<HistoryChange> steps);
    // The version `version` was made by a change that is not told item by item.
    void recordUntold(qint64 version);

    // The steps from `since` up to `current`, in order: empty when they are the same version; nothing when a version
    // between them is not told item by item or no longer kept.
    std::optional<QList<HistoryChange>> stepsSince(qint64 since, qint64 current) const;

private:
    struct Version {
        qint64 version = 0;
        std::optional<QList<HistoryChange>> steps; // nothing: not told item by item
    };
    std::deque<Version> m_versions;
};

} // namespace tovanel
