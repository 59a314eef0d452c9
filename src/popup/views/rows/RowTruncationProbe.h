#pragma once

#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// Whether the line of the row the side preview follows is cut off. The list measures at each paint of that row
// (natural width against displayed width) and the probe reports: once when it first measures, writing its
// "sidepreview" line under diagnostics, then on every change of the reading. A new row starts a new probe.
class RowTruncationProbe {
public:
    using Report = std::function<void(const QUuid& itemID, bool truncated)>;

    void measure(const QUuid& itemID, double fullWidth, double displayedWidth, const Report& report);
    // The row no longer measures: the next measure reports afresh.
    void reset();

private:
    std::optional<QUuid> m_itemID;
    std::optional<bool> m_last;
};

} // namespace tovanel
