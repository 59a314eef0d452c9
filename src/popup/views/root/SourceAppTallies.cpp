/*
 * Builds the tallies in one pass over the entries, with a hash from lower-cased identifier to list
 * position, and sorts only once that pass is done, because sorting makes the stored positions
 * stale.
 */
#include "popup/views/root/SourceAppTallies.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

namespace tovanel {

QList<SourceAppTally> tallySourceApps(const SharedEntryList& entries)
{
    QList<SourceAppTally> tallies;
    QHash<QString, qsizetype> indexByKey;
    for (const ClipboardEntry& entry : entries) {
        const QString bundleID = entry.sourceAppBundleID.value_or(QString());
        if (bundleID.isEmpty())
            continue;
        const QString key = bundleID.toLower();
        const auto found = indexByKey.constFind(key);
        if (found != indexByKey.constEnd()) {
            // The hash stores positions rather than pointers, since appending may move the list's
            // elements.
            tallies[*found].count += 1;
            continue;
        }
        const QString name = entry.sourceApp.value_or(QString());
        indexByKey.insert(key, tallies.size());
        tallies.append(SourceAppTally {SourceAppOption {bundleID, name.isEmpty() ? bundleID : name}, 1});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so tallies equal in count and collated name keep the order of their first clips.
    std::stable_sort(tallies.begin(), tallies.end(), [&collator](const SourceAppTally& a, const SourceAppTally& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return collator.compare(a.app.name, b.app.name) < 0;
    });
    return tallies;
}

} // namespace tovanel
