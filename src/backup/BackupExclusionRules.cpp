/*
 * Turns a backup configuration into what the what's-included sheet shows: application choices,
 * checked rows, section notes and list sizes. An application counts as excluded when its match key
 * equals that of an excluded one, whatever else differs. The list built by loadAppOptions suits
 * excludedOptions and appNote, since an exclusion without an option in the list they get is
 * neither checked nor named. Nothing is kept between calls.
 */
#include "backup/BackupExclusionRules.h"

#include "backup/BackupArchiveRows.h"
#include "core/ClipboardContentType.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace tovanel {

QString BackupAppOption::key() const
{
    // Borrows the excluded application's own matchKey, so an option and an exclusion are compared
    // by one rule; a second rule here could leave boxes unchecked.
    return BackupExcludedApp {bundleID, name}.matchKey();
}

QString BackupAppOption::id() const
{
    return bundleID.isEmpty() ? name : bundleID;
}

namespace BackupExclusionRules {

QList<BackupAppOption> loadAppOptions(
    const QList<BackupAppOption>& historyApps, const QSet<BackupExcludedApp>& excluded)
{
    QList<BackupAppOption> options = historyApps;
    QSet<QString> keys;
    for (const BackupAppOption& option : historyApps)
        keys.insert(option.key());
    // A fixed order for the excluded ones, so names that compare equal come out the same at every opening.
    QList<BackupExcludedApp> missing;
    for (const BackupExcludedApp& app : excluded) {
        if (!keys.contains(app.matchKey()))
            missing.append(app);
    }
    std::sort(missing.begin(), missing.end(), [](const BackupExcludedApp& a, const BackupExcludedApp& b) {
        // Name first, bundle identifier second: two excluded "Notes" with identifiers a.notes and
        // b.notes come out in that order, however the set iterates.
        return std::tie(a.name, a.bundleID) < std::tie(b.name, b.bundleID);
    });
    for (const BackupExcludedApp& app : missing)
        options.append({app.bundleID, app.name});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Must stay stable: of names the collator holds equal, such as "mail" and "Mail", the
    // history's application stays ahead of the one appended from the exclusions.
    std::stable_sort(options.begin(), options.end(), [&collator](const BackupAppOption& a, const BackupAppOption& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return options;
}

bool isAppExcluded(const BackupAppOption& option, const QSet<BackupExcludedApp>& excluded)
{
    const QString key = option.key();
    return std::any_of(
        excluded.begin(), excluded.end(), [&key](const BackupExcludedApp& app) { return app.matchKey() == key; });
}

QList<BackupAppOption> excludedOptions(const QList<BackupAppOption>& options, const QSet<BackupExcludedApp>& excluded)
{
    // Keys are gathered once, so each option costs one lookup instead of the scan isAppExcluded
    // makes.
    QSet<QString> keys;
    for (const BackupExcludedApp& app : excluded)
        keys.insert(app.matchKey());
    QList<BackupAppOption> checked;
    for (const BackupAppOption& option : options) {
        if (keys.contains(option.key()))
            checked.append(option);
    }
    return checked;
}

QString appsSummary(qsizetype excludedCount)
{
    if (excludedCount == 0) {
        //: What's-included sheet: the applications dropdown when nothing is excluded
        return QCoreApplication::translate("BackupExclusionsSheet", "None excluded");
    }
    // The plural argument of translate is an int, hence the narrowing.
    const int count = static_cast<int>(excludedCount);
    //: What's-included sheet: the applications dropdown; %n is how many applications are excluded
    return QCoreApplication::translate("BackupExclusionsSheet", "%n apps excluded", nullptr, count);
}

QString collectionName(const QString& name)
{
    //: What's-included sheet: a collection without a name
    return name.isEmpty() ? QCoreApplication::translate("BackupExclusionsSheet", "Untitled") : name;
}

BackupSectionNote kindNote(const BackupConfig& config)
{
    QStringList names;
    // Walks the full list of kinds, not the excluded set, so the names keep a fixed order.
    for (ClipboardContentType kind : allContentTypes()) {
        if (config.excludedKinds.contains(kind))
            names.append(contentTypeLocalizedName(kind));
    }
    // The last argument is true only when every kind is excluded; the other two sections pass
    // false.
    return BackupTexts::exclusionSectionNote(
        BackupExclusionSection::Kinds, config.kindScope, names, names.size() == allContentTypes().size());
}

BackupSectionNote collectionNote(const BackupConfig& config, const QList<BackupCollectionOption>& collections)
{
    QStringList names;
    for (const BackupCollectionOption& collection : collections) {
        // An excluded identifier that no listed collection has adds no name.
        if (config.excludedCollectionIDs.contains(collection.id))
            names.append(collectionName(collection.name));
    }
    return BackupTexts::exclusionSectionNote(BackupExclusionSection::Collections, config.collectionScope, names, false);
}

BackupSectionNote appNote(const BackupConfig& config, const QList<BackupAppOption>& options)
{
    QStringList names;
    for (const BackupAppOption& option : excludedOptions(options, config.excludedApps))
        names.append(option.name);
    return BackupTexts::exclusionSectionNote(BackupExclusionSection::Apps, config.appScope, names, false);
}

double collectionListHeight(qsizetype count)
{
    return BackupArchiveRows::listHeight(
        count, BackupArchiveRows::kCheckRowHeight, BackupArchiveRows::kCheckVisibleRows);
}

bool collectionListScrolls(qsizetype count)
{
    return BackupArchiveRows::scrolls(count, BackupArchiveRows::kCheckVisibleRows);
}

double appListHeight(qsizetype count)
{
    // Three rows give 3 * 24 + 8 = 80; nine or more stop at 8.5 * 24 + 8 = 212.
    return BackupArchiveRows::listHeight(count, BackupArchiveRows::kCheckRowHeight, 8.5) + 8;
}

bool appListScrolls(qsizetype count)
{
    // Goes with the 8.5 rows in appListHeight: eight rows fit, a ninth is cut. Change both
    // together.
    return count > 8;
}

} // namespace BackupExclusionRules

} // namespace tovanel
