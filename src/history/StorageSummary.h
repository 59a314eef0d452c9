#pragma once

#include <QString>

#include <optional>

namespace tovanel::StorageSummary {

// The storage settings' line about the stored history: "%n items" without an item limit (above 9999), else
// "%1 of %n items" with the count and the limit; followed by " · " and the size on disk once it was measured.
QString line(qsizetype clipCount, qint64 maxItems, std::optional<qint64> diskBytes);

} // namespace tovanel::StorageSummary
