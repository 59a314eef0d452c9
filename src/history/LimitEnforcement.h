#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "history/LimitEnforcementFastPath.h"
#include "history/RemovableFloor.h"
#include "storage/HistoryStoreTypes.h"

#include <QList>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The history's limits (an item limit, a retention in days, and keep-forever, which exempts pinned items, items with a
// note and members of manual collections) and the passes that apply them to the in-memory list, with the caches that
// let those passes skip their walks over the history in the common case: the fast path while keep-forever is off,
// the removable floor while it is on. Each cache is valid for one history version; the owner of the list reports its
// insertions so they stay valid across captures.
class LimitEnforcement {
public:
    using Selector = std::function<bool(const ClipboardEntry&)>;
    using Visitor = std::function<void(const ClipboardEntry&)>;
    // The history a pass works on: its live list and version, and the one way to remove items from it (the selector
    // sees each item once, in order; each removed item is shown to the visitor, in list order, before it goes).
    struct Target {
        const SharedEntryList& entries;
        const qint64& version;
        std::function<void(const Selector& selected, const Visitor& seen)> removeWhere;
    };

    void setLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever);
    std::optional<qint64> itemLimit() const { return m_itemLimit; }
    std::optional<qint64> retentionDays() const { return m_retentionDays; }
    bool keepForever() const { return m_keepForever; }
    bool hasLimits() const { return m_itemLimit || m_retentionDays; }
    const LimitEnforcementFastPath& fastPath() const { return m_fastPath; }

    // Whether the limits never remove the item: only with keep-forever on, for a pinned item, one with a note, or one
    // in the kept set.
    bool isExempt(const ClipboardEntry& entry, const QSet<QUuid>& keptIDs) const;

    // An item was inserted or refreshed at the top of the history's version oldVersion, giving newVersion.
    void noteInsertion(qint64 oldVersion, qint64 newVersion, Timestamp copiedAt, qint64 pinnedDelta);

    // Removes the items the retention finds older than its cut-off, then the oldest non-exempt items beyond the item
    // limit (which never removes pinned items); shows each removed item to `removed`, retention's first, and returns
    // how many went.
    qsizetype enforce(const Target& history, const QSet<QUuid>& keptIDs, Timestamp now, const Visitor& removed);

    // The same limits for the database's deep prune, protecting these identifiers when keep-forever is on.
    RetentionPolicy databasePolicy(const QSet<QUuid>& protectedIDs) const;

private:
    std::optional<qint64> m_itemLimit;
    std::optional<qint64> m_retentionDays;
    bool m_keepForever = false;
    LimitEnforcementFastPath m_fastPath;
    RemovableFloor m_removableFloor;
};

} // namespace tovanel
