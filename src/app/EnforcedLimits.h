#pragma once

#include <QtGlobal>

#include <optional>

namespace tovanel {

// The limits of the last application to the history: compared field by field to tell whether they changed since.
struct EnforcedLimits {
    std::optional<qint64> itemLimit; // absent: unlimited
    std::optional<qint64> retentionDays; // absent: kept for ever
    bool keepForever = false;

    bool operator==(const EnforcedLimits&) const = default;
};

} // namespace tovanel
