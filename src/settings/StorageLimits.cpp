/*
 * Holds the fixed steps for the item cap and the retention time, fits a number to such a table,
 * and words a number for display. The labels don't consult the tables: they word whatever number
 * they get, so a value that should read as one of the steps has to be fitted first.
 */
#include "settings/StorageLimits.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace tovanel::StorageLimits {

const QList<qint64>& itemSteps()
{
    static const QList<qint64> steps {100, 250, 500, 1000, 2500, 5000, 10000};
    return steps;
}

const QList<qint64>& daySteps()
{
    static const QList<qint64> steps {1, 3, 7, 14, 30, 90, 180, 365};
    return steps;
}

// Rounds up by taking the first step that is not below the value, which is the smallest such step
// only because the tables ascend. In the item table 300 becomes 500, 500 stays, 20000 runs past
// the loop to 10000, and zero or a negative number gives 100.
qint64 snapped(qint64 value, const QList<qint64>& steps)
{
    if (steps.isEmpty())
        return value;
    for (qint64 step : steps) {
        if (step >= value)
            return step;
    }
    return steps.last();
}

qint64 nearestStep(qint64 value, const QList<qint64>& steps)
{
    if (steps.isEmpty())
        return value;
    // Distances as unsigned so that extreme values cannot overflow.
    const auto distance = [value](qint64 step) {
        return step >= value ? quint64(step) - quint64(value) : quint64(value) - quint64(step);
    };
    qint64 best = steps.first();
    for (qint64 step : steps) {
        // The strict comparison keeps the earlier step on a tie: 375 lies 125 from both 250 and
        // 500 and gives 250.
        if (distance(step) < distance(best))
            best = step;
    }
    return best;
}

QString itemLimitLabel(qint64 items)
{
    if (isUnlimitedItems(items)) {
        return QCoreApplication::translate(
            "StorageLimits", "Unlimited", "Storage tab 'Keep up to' picker label: top step meaning no item cap");
    }
    return QCoreApplication::translate("StorageLimits", "%1 items",
        "Storage tab 'Keep up to' picker label: the chosen item cap; the value is the localized item count")
        .arg(QLocale().toString(items));
}

namespace {
// Named for lupdate, which files the texts of a tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(StorageLimits)
};
} // namespace

QString retentionLabel(qint64 days)
{
    // Tested before the switch, so 365 and more never reach the day-count text.
    if (isNeverDays(days)) {
        return Tr::tr(
            "Never", "Storage tab 'Auto-delete after' picker label: top step meaning history is never auto-deleted");
    }
    switch (days) {
    case 1:
        return Tr::tr("1 day", "Storage tab 'Auto-delete after' retention picker step (fixed preset, one day)");
    case 7:
        return Tr::tr("1 week", "Storage tab 'Auto-delete after' retention picker step (fixed preset, one week)");
    case 14:
        return Tr::tr("2 weeks", "Storage tab 'Auto-delete after' retention picker step (fixed preset, two weeks)");
    case 30:
        return Tr::tr("1 month", "Storage tab 'Auto-delete after' retention picker step (fixed preset, one month)");
    case 90:
        return Tr::tr("3 months", "Storage tab 'Auto-delete after' retention picker step (fixed preset, three months)");
    case 180:
        return Tr::tr("6 months", "Storage tab 'Auto-delete after' retention picker step (fixed preset, six months)");
    // Takes the steps without a wording of their own, such as 3, and values outside the table: 45
    // gives "45 days".
    default:
        return Tr::tr("%1 days", "Storage tab 'Auto-delete after' retention picker step; %1 is the day count")
            .arg(days);
    }
}

} // namespace tovanel::StorageLimits
