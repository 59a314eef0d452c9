#pragma once

#include "platform/Timestamp.h"

#include <optional>

namespace tovanel {

// The small cache that lets the limit enforcement skip its two passes over the history in the common case: a lower
// bound of every item's copy time (the retention floor) and the exact number of items the item limit never removes
// (only kept while keep-forever is off, when those are exactly the pinned items). Each value is valid for one history
// version; insertions carry valid values forward, every other change leaves them stale.
class LimitEnforcementFastPath {
public:
    struct Cached {
        std::optional<Timestamp> floor;
        std::optional<qint64> exemptCount;
    };

    // The values valid at exactly this version.
    Cached cachedValues(qint64 version) const;
    // An item was inserted or refreshed: values valid at oldVersion move to newVersion (the floor lowered to the
    // item's copy time, the count changed by pinnedDelta); any other value is dropped.
    void noteInsertion(qint64 oldVersion, qint64 newVersion, Timestamp copiedAt, qint64 pinnedDelta);
    // Stores the values given; an absent one leaves its entry as it is.
    void remember(qint64 version, std::optional<Timestamp> floor, std::optional<qint64> count);
    // Whether a value is held at all, at whatever version.
    bool holdsFloor() const { return m_retentionFloor.has_value(); }
    bool holdsExemptCount() const { return m_exemptCount.has_value(); }

    bool operator==(const LimitEnforcementFastPath&) const = default;

private:
    struct Floor {
        qint64 version = 0;
        Timestamp floor;
        bool operator==(const Floor&) const = default;
    };
    struct ExemptCount {
        qint64 version = 0;
        qint64 count = 0;
        bool operator==(const ExemptCount&) const = default;
    };

    std::optional<Floor> m_retentionFloor;
    std::optional<ExemptCount> m_exemptCount;
};

} // namespace tovanel
