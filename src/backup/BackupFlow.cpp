#include "backup/BackupFlow.h"

#include "backup/BackupArchiveName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace tovanel {

namespace {

QString formatted(qint64 count)
{
    return QLocale().toString(count);
}

} // namespace

namespace BackupFlow {

QString scopeRawValue(Scope scope)
{
    return scope == Scope::backup ? QStringLiteral("backup") : QStringLiteral("share");
}

std::optional<Scope> scopeFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("backup"))
        return Scope::backup;
    if (raw == QLatin1String("share"))
        return Scope::share;
    return std::nullopt;
}

QString scopeLabel(Scope scope)
{
    if (scope == Scope::backup) {
        //: Export sheet: scope choice that keeps everything, private clips included
        return QCoreApplication::translate("BackupFlow", "Back up");
    }
    //: Export sheet: scope choice that leaves private clips out
    return QCoreApplication::translate("BackupFlow", "Share");
}

QString scopeHint(Scope scope)
{
    if (scope == Scope::backup) {
        //: Export sheet: line under the scope choice when "Back up" is chosen
        return QCoreApplication::translate("BackupFlow", "Everything, including private clips.");
    }
    //: Export sheet: line under the scope choice when "Share" is chosen
    return QCoreApplication::translate("BackupFlow", "Leaves private clips out, for sending to someone else.");
}

std::optional<bool> passphraseCheck(
    const QString& passphrase, const QString& confirmation, BackupEncryptionMode encryption)
{
    if (encryption == BackupEncryptionMode::None)
        return std::nullopt;
    if (passphrase.isEmpty())
        return false;
    if (passphrase.normalized(QString::NormalizationForm_C) == confirmation.normalized(QString::NormalizationForm_C))
        return std::nullopt;
    return true;
}

QString passphraseMismatchHint()
{
    //: Backup sheets: hint under the passphrase fields when the two entries differ
    return QCoreApplication::translate("BackupFlow", "The passphrases don’t match.");
}

QString manualArchiveName(const QDateTime& when)
{
    // The C locale writes Western digits whatever the user's locale; the time is the local wall clock. The words are
    // the interface's: nothing reads a manual archive's name back (automatic listing and rotation never match it).
    //: Backup sheets: the file name the save dialog proposes for a manual backup, without its extension; %1 is the
    //: date and time (2026-12-17 14.05.03). A file name: no slash.
    return QCoreApplication::translate("BackupFlow", "Tovanel Manual Backup %1")
               .arg(QLocale::c().toString(when.toLocalTime(), QStringLiteral("yyyy-MM-dd HH.mm.ss")))
        + QLatin1String(BackupArchiveName::kExtension);
}

QString archiveNameFilter()
{
    return QStringLiteral("*") + QLatin1String(BackupArchiveName::kExtension) + QStringLiteral(" *")
        + QLatin1String(BackupArchiveName::kLegacyExtension);
}

bool isArchiveFileName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(BackupArchiveName::kExtension), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(BackupArchiveName::kLegacyExtension), Qt::CaseInsensitive);
}

QString destinationSubtitle(BackupDestinationMode mode, BackupEncryptionMode customFolderEncryption)
{
    if (mode == BackupDestinationMode::AppManaged) {
        //: Storage settings: line under the backup destination when Tovanel manages the archives
        return QCoreApplication::translate("BackupFlow", "Sealed automatically; restores only on this computer.");
    }
    if (customFolderEncryption == BackupEncryptionMode::None) {
        //: Storage settings: line under a backup folder of the user's own without a passphrase
        return QCoreApplication::translate("BackupFlow", "Not encrypted.");
    }
    //: Storage settings: line under a backup folder of the user's own sealed with a passphrase
    return QCoreApplication::translate("BackupFlow", "Sealed with your passphrase; restores on any computer.");
}

QString importCountsSummary(qint64 added, qint64 updated, qint64 skipped)
{
    if (added == 0 && updated == 0 && skipped == 0) {
        //: Restore report: the backup held no clips
        return QCoreApplication::translate("BackupFlow", "Nothing to restore. The backup was empty.");
    }
    QStringList parts;
    if (added == 1) {
        //: Restore report: one clip was added
        parts.append(QCoreApplication::translate("BackupFlow", "Restored 1 clip"));
    } else {
        //: Restore report: %1 is the number of clips added, already formatted
        parts.append(QCoreApplication::translate("BackupFlow", "Restored %1 clips").arg(formatted(added)));
    }
    if (updated > 0) {
        //: Restore report: %1 is the number of clips that replaced older copies, already formatted
        parts.append(QCoreApplication::translate("BackupFlow", "%1 updated").arg(formatted(updated)));
    }
    if (skipped > 0) {
        //: Restore report: %1 is the number of clips left as they were, already formatted
        parts.append(QCoreApplication::translate("BackupFlow", "%1 skipped").arg(formatted(skipped)));
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString restoreSummary(qint64 added, qint64 updated, qint64 skipped, ImportMode mode, qint64 removed)
{
    if (mode == ImportMode::Replace && added == 0 && updated == 0 && skipped == 0 && removed >= 1) {
        if (removed == 1) {
            //: Restore report: an empty backup replaced a history of one clip
            return QCoreApplication::translate(
                "BackupFlow", "Restore complete. The empty backup removed 1 existing clip.");
        }
        //: Restore report: an empty backup replaced the history; %1 is the number of clips removed, formatted
        return QCoreApplication::translate(
            "BackupFlow", "Restore complete. The empty backup removed %1 existing clips.")
            .arg(formatted(removed));
    }
    return importCountsSummary(added, updated, skipped);
}

} // namespace BackupFlow

const log::Logger& backupUILog()
{
    static const log::Logger logger(QStringLiteral("backup-ui"));
    return logger;
}

} // namespace tovanel
