#include "backup/AutoBackupSectionRules.h"

#include "clipboard/ItemTextSupport.h"
#include "core/TimestampLocale.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel {

namespace {

qint64 clampedHours(qint64 hours)
{
    return std::clamp<qint64>(hours, 1, 720);
}

} // namespace

BackupSnapshotTotals BackupSnapshotTotals::of(const QList<BackupSnapshotFile>& archives)
{
    BackupSnapshotTotals totals;
    totals.count = archives.size();
    for (const BackupSnapshotFile& archive : archives)
        totals.bytes += archive.bytes.value_or(0);
    return totals;
}

BackupTotalsKey BackupTotalsKey::of(const BackupConfig& config, bool running)
{
    return {config.lastBackupDate, config.destinationMode, config.customPath, !running};
}

QString BackupTotalsKey::identity() const
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(lastBackupDate ? QString::number(lastBackupDate->sinceReferenceDate, 'f', 3) : QStringLiteral("-"),
            backupDestinationModeRawValue(destinationMode),
            customPath ? QStringLiteral("=") + *customPath : QStringLiteral("-"),
            idle ? QStringLiteral("idle") : QStringLiteral("running"));
}

namespace AutoBackupSectionRules {

QString statusSummary(const QString& destination, const std::optional<BackupSnapshotTotals>& totals)
{
    if (!totals || totals->count == 0)
        return destination;
    const int count = static_cast<int>(totals->count);
    //: Storage settings: automatic backup status — destination, number of archives and their total size
    return QCoreApplication::translate("AutoBackupSection", "%1 · %n backups · %2", nullptr, count)
        .arg(destination, formatFileByteCount(totals->bytes));
}

BackupStatusLine statusLine(const BackupConfig& config, const std::optional<QString>& unrecordedFailure)
{
    if (config.lastFailureMessage)
        return {*config.lastFailureMessage, true};
    if (unrecordedFailure)
        return {*unrecordedFailure, true};
    if (!config.lastBackupDate) {
        //: Storage settings: automatic backup status before the first backup
        return {QCoreApplication::translate("AutoBackupSection", "No backups yet."), false};
    }
    const QString date = archiveDateText(*config.lastBackupDate);
    if (!config.lastBackupBytes) {
        //: Storage settings: automatic backup status — when the last backup ran
        return {QCoreApplication::translate("AutoBackupSection", "Last backup: %1").arg(date), false};
    }
    //: Storage settings: automatic backup status — when the last backup ran and its size
    return {QCoreApplication::translate("AutoBackupSection", "Last backup: %1 · %2")
                .arg(date, formatFileByteCount(*config.lastBackupBytes)),
        false};
}

QString archiveDateText(Timestamp date)
{
    return formatTimestamp(date.toDateTime().toLocalTime(), QStringLiteral("yMMMdHm"));
}

BackupIntervalUnit preferredCustomUnit(qint64 hours)
{
    const qint64 clamped = clampedHours(hours);
    return clamped % 24 == 0 ? BackupIntervalUnit::Days : BackupIntervalUnit::Hours;
}

qint64 editedHours(qint64 value, BackupIntervalUnit unit)
{
    const qint64 clamped = std::clamp<qint64>(value, 1, intervalMaximum(unit));
    return unit == BackupIntervalUnit::Days ? clamped * 24 : clamped;
}

std::optional<qint64> hoursForUnitChange(qint64 hours, BackupIntervalUnit from, BackupIntervalUnit to)
{
    if (from == to)
        return std::nullopt;
    const qint64 snapped = backupIntervalNormalizedHours(hours, to);
    if (snapped == hours)
        return std::nullopt;
    return snapped;
}

qint64 intervalMaximum(BackupIntervalUnit unit)
{
    return unit == BackupIntervalUnit::Days ? 30 : 720;
}

QString keepSubtitle(qint64 keepLast)
{
    if (keepLast == 0) {
        //: Storage settings: keep row subtitle when every automatic backup is kept
        return QCoreApplication::translate("AutoBackupSection", "Backups are kept until you delete them.");
    }
    //: Storage settings: keep row subtitle when older automatic backups are rotated away
    return QCoreApplication::translate("AutoBackupSection", "Older backups are deleted after each new one.");
}

QString keepLabel(qint64 keepLast)
{
    if (keepLast == 0) {
        //: Storage settings: keep option — never delete automatic backups
        return QCoreApplication::translate("AutoBackupSection", "Unlimited");
    }
    const int count = static_cast<int>(keepLast);
    //: Storage settings: keep option — how many automatic backups are kept
    return QCoreApplication::translate("AutoBackupSection", "%n backups", nullptr, count);
}

SwitchAction switchAction(bool on, const BackupConfig& config)
{
    if (!on)
        return SwitchAction::Disable;
    if (config.destinationMode == BackupDestinationMode::CustomFolder
        && (!config.customPath || config.customPath->isEmpty()))
        return SwitchAction::SetUpDestination;
    return SwitchAction::EnableAndBackUp;
}

} // namespace AutoBackupSectionRules

} // namespace tovanel
