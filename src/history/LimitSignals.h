#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Timestamp.h"

#include <QSet>
#include <QUuid>

#include <limits>
#include <optional>

namespace tovanel {

// The retention state the history list, grid and footer show: the effective limits, the keep-forever switch, the
// identifiers kept by manual-collection membership and the item count. A snapshot built fresh for each render.
struct LimitSignals {
    static constexpr qint64 kNeverExpires = std::numeric_limits<qint64>::max();

    std::optional<qint64> itemLimit; // absent: unlimited
    std::optional<qint64> retentionDays; // absent: never delete by age
    bool keepForever = false;
    QSet<QUuid> keptIDs;
    qint64 count = 0;

    bool operator==(const LimitSignals&) const = default;

    // Exempt from both limits: only while keepForever is on, for pinned items, items with a non-empty note (not
    // trimmed: a single space counts) and items kept by membership.
    bool isKept(const ClipboardEntry& entry) const;

    // Whole days before retention removes the item, counted from its last copy; kNeverExpires when it never will.
    // Never negative.
    qint64 daysUntilExpiry(const ClipboardEntry& entry, Timestamp now) const;
};

} // namespace tovanel
