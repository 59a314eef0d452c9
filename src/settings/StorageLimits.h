#pragma once

#include <QList>
#include <QString>

namespace tovanel {

// The steps the storage settings offer for "Keep up to" and "Auto-delete after". The top step of each table means no
// limit; the tests for that are thresholds (above 9999 items, above 364 days), so anything beyond the top step also
// means no limit. Pure functions, usable from any thread.
namespace StorageLimits {

// 100, 250, 500, 1000, 2500, 5000, 10000 (no item limit).
const QList<qint64>& itemSteps();
// 1, 3, 7, 14, 30, 90, 180, 365 (never delete by age).
const QList<qint64>& daySteps();

constexpr qint64 kUnlimitedItems = 10000;
constexpr qint64 kNeverDays = 365;
constexpr bool isUnlimitedItems(qint64 items)
{
    return items > 9999;
}
constexpr bool isNeverDays(qint64 days)
{
    return days > 364;
}

// The first step at least as large as the value; the top step when every step is smaller; the value itself for an
// empty table.
qint64 snapped(qint64 value, const QList<qint64>& steps);

// The step closest to the value; on a tie the earlier (smaller) step; the value itself for an empty table.
qint64 nearestStep(qint64 value, const QList<qint64>& steps);

// "Unlimited" or "%1 items" with the count in the current locale's grouping (2,500 items).
QString itemLimitLabel(qint64 items);
// "Never", the fixed presets ("1 day", "1 week", "2 weeks", "1 month", "3 months", "6 months") or "%1 days".
QString retentionLabel(qint64 days);

} // namespace StorageLimits

} // namespace tovanel
