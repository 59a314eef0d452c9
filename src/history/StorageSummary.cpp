/*
 * Builds the one-line summary of stored clips, choosing the wording by the item limit and adding
 * the disk size when there is one.
 */
#include "history/StorageSummary.h"

#include "clipboard/ItemTextSupport.h"
#include "settings/StorageLimits.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace tovanel::StorageSummary {

namespace {

// The plural count of translate is an int, so larger values are clamped rather than wrapped:
// 3,000,000,000 becomes 2,147,483,647.
int counted(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

QString line(qsizetype clipCount, qint64 maxItems, std::optional<qint64> diskBytes)
{
    // With a limit, %n is the limit and picks the plural form: 1 of 200 takes the form for 200.
    const QString count = StorageLimits::isUnlimitedItems(maxItems)
        ? QCoreApplication::translate(
            "StorageSummary", "%n items", "Stored history: how many clips are stored", counted(clipCount))
        : QCoreApplication::translate("StorageSummary", "%1 of %n items",
            "Stored history: clips stored (%1) out of the item limit (%n)", counted(maxItems))
              .arg(QLocale().toString(static_cast<qint64>(clipCount)));
    if (!diskBytes)
        return count;
    return QCoreApplication::translate(
        "StorageSummary", "%1 · %2 on disk", "Stored history: the clip count and the size on disk")
        .arg(count, formatFileByteCount(*diskBytes));
}

} // namespace tovanel::StorageSummary
