#pragma once

#include "backup/BackupConfig.h"
#include "backup/BackupTexts.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovanel {

// An application the what's-included sheet offers: one of the history's, or an excluded one no longer seen there.
struct BackupAppOption {
    QString bundleID; // may be empty
    QString name;

    // The identity the boxes are checked by (the excluded applications' match key).
    QString key() const;
    // The row's identity: the bundle identifier, or the name without one.
    QString id() const;
    bool operator==(const BackupAppOption&) const = default;
};

// A collection as the sheet lists it.
struct BackupCollectionOption {
    QUuid id;
    QString name;
};

// The what's-included sheet's rules. Pure; main thread (texts read the locale).
namespace BackupExclusionRules {

// The history's applications plus every excluded application whose key none of them has, sorted by name in the
// user's language ignoring case; names that compare equal keep their order.
QList<BackupAppOption> loadAppOptions(
    const QList<BackupAppOption>& historyApps, const QSet<BackupExcludedApp>& excluded);
bool isAppExcluded(const BackupAppOption& option, const QSet<BackupExcludedApp>& excluded);
// The listed options that are checked, in list order.
QList<BackupAppOption> excludedOptions(const QList<BackupAppOption>& options, const QSet<BackupExcludedApp>& excluded);
// "None excluded", "1 app excluded", "3 apps excluded".
QString appsSummary(qsizetype excludedCount);

// A collection's name, or "Untitled" for an empty one.
QString collectionName(const QString& name);
// The notes under the three sections.
BackupSectionNote kindNote(const BackupConfig& config);
BackupSectionNote collectionNote(const BackupConfig& config, const QList<BackupCollectionOption>& collections);
BackupSectionNote appNote(const BackupConfig& config, const QList<BackupAppOption>& options);

// The collection list: min(n, 5.5) rows of 24; from six rows it scrolls and its last 14 points fade out.
double collectionListHeight(qsizetype count);
bool collectionListScrolls(qsizetype count);
// The applications' dropdown list: n rows (8.5 from nine on) of 24, plus 4 above and below; scrolls from nine rows.
double appListHeight(qsizetype count);
bool appListScrolls(qsizetype count);

} // namespace BackupExclusionRules

} // namespace tovanel
