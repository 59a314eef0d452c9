#pragma once

#include "platform/Timestamp.h"

#include <QSet>
#include <QUuid>

#include <optional>

namespace tovanel {

// The retention floor of keep-forever mode, where the limit fast path stays unused: its floor covers exempt items too,
// so one old pinned item would make every capture scan the whole history. This one is a lower bound of the copy times
// of the items retention may remove, valid at one history version and for one kept set; insertions carry it forward
// like the fast path, and any other change of the history or of the kept set makes it stale.
class RemovableFloor {
public:
    // The floor, when it is valid at exactly this version and for this kept set.
    std::optional<Timestamp> valueAt(qint64 version, const QSet<QUuid>& keptIDs) const;
    // An item was inserted or refreshed: a floor valid at oldVersion moves to newVersion, lowered to the item's copy
    // time; any other floor is dropped.
    void noteInsertion(qint64 oldVersion, qint64 newVersion, Timestamp copiedAt);
    void remember(qint64 version, Timestamp floor, QSet<QUuid> keptIDs);

private:
    struct Value {
        qint64 version = 0;
        Timestamp floor;
        QSet<QUuid> keptIDs;
    };
    std::optional<Value> m_value;
};

} // namespace tovanel
