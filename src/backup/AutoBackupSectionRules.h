#pragma once

#include "backup/BackupConfig.h"
#include "backup/BackupFolder.h"
#include "backup/BackupScheduler.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The archives of the destination folder as the status row counts them: an archive without a readable size adds 0.
struct BackupSnapshotTotals {
    qint64 count = 0;
    qint64 bytes = 0;

    static BackupSnapshotTotals of(const QList<BackupSnapshotFile>& archives);
    bool operator==(const BackupSnapshotTotals&) const = default;
};

// What the archive count depends on: a change of any of it counts the folder again.
struct BackupTotalsKey {
    std::optional<Timestamp> lastBackupDate;
    BackupDestinationMode destinationMode = BackupDestinationMode::AppManaged;
    std::optional<QString> customPath;
    bool idle = true;

    static BackupTotalsKey of(const BackupConfig& config, bool running);
    // The identity of the background count keyed by it.
    QString identity() const;
    bool operator==(const BackupTotalsKey&) const = default;
};

// The line under the summary: the last failure (amber), or when and how large the last backup was.
struct BackupStatusLine {
    QString text;
    bool warning = false;

    bool operator==(const BackupStatusLine&) const = default;
};

// The rules of the Storage tab's automatic-backup section that need no widget. Main thread (texts read the locale).
namespace AutoBackupSectionRules {

// "Tovanel-managed", or "Tovanel-managed · 3 backups · 1.2 MB" once the folder was counted and holds archives.
QString statusSummary(const QString& destination, const std::optional<BackupSnapshotTotals>& totals);
// A failure the configuration records wins; then a refusal the last run of this section answered without recording
// it (another run was busy, the definitions were loading), which stays until the next run starts; then the last
// backup's date and size.
BackupStatusLine statusLine(const BackupConfig& config, const std::optional<QString>& unrecordedFailure);
// Abbreviated date and 24-hour time in the timestamp locale, e.g. "Dec 17, 2026, 14:05".
QString archiveDateText(Timestamp date);

// The unit the custom interval is shown in when its row appears: days exactly when the hours, clamped to 1...720,
// make whole days.
BackupIntervalUnit preferredCustomUnit(qint64 hours);
// The hours stored for a value typed or stepped in a unit (clamped to 1...30 days or 1...720 hours).
qint64 editedHours(qint64 value, BackupIntervalUnit unit);
// The hours to store when the unit changes from `from` to `to`; nothing when nothing needs writing.
std::optional<qint64> hoursForUnitChange(qint64 hours, BackupIntervalUnit from, BackupIntervalUnit to);
// The stepper's upper end in a unit.
qint64 intervalMaximum(BackupIntervalUnit unit);

// The keep row's subtitle.
QString keepSubtitle(qint64 keepLast);
// The keep picker's label of a count ("7 backups", "Unlimited" for 0).
QString keepLabel(qint64 keepLast);

// What the switch does when written.
enum class SwitchAction {
    Disable, // switched off
    SetUpDestination, // a folder of the user's own without a path: the destination sheet first, backups stay off
    EnableAndBackUp, // on, and one backup at once
};
SwitchAction switchAction(bool on, const BackupConfig& config);

} // namespace AutoBackupSectionRules

} // namespace tovanel
