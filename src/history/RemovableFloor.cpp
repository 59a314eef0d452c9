/*
 * Holds one lower bound of copy times with the version and kept set it was worked out for, and
 * hands it out only when both match.
 */
#include "history/RemovableFloor.h"

#include <algorithm>

namespace tovanel {

std::optional<Timestamp> RemovableFloor::valueAt(qint64 version, const QSet<QUuid>& keptIDs) const
{
    if (m_value && m_value->version == version && m_value->keptIDs == keptIDs) {
        return m_value->floor;
    }
    return std::nullopt;
}

void RemovableFloor::noteInsertion(qint64 oldVersion, qint64 newVersion, Timestamp copiedAt)
{
    if (m_value && m_value->version == oldVersion) {
        // The kept set stays as it was, since an insertion changes only version and floor.
        m_value->version = newVersion;
        m_value->floor = std::min(m_value->floor, copiedAt);
    } else {
        m_value.reset();
    }
}

void RemovableFloor::remember(qint64 version, Timestamp floor, QSet<QUuid> keptIDs)
{
    m_value = Value {version, floor, std::move(keptIDs)};
}

} // namespace tovanel
