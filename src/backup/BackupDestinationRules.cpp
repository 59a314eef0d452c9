#include "backup/BackupDestinationRules.h"

#include "backup/BackupFlow.h"
#include "backup/BackupFolder.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace tovanel {

namespace {

bool samePath(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->normalized(QString::NormalizationForm_C) == b->normalized(QString::NormalizationForm_C);
}

bool usesPassphrase(const BackupDestinationChoice& choice)
{
    return choice.mode == BackupDestinationMode::CustomFolder && choice.encryption == BackupEncryptionMode::Passphrase;
}

} // namespace

namespace BackupDestinationRules {

bool locationChanged(const BackupSavedDestination& saved, const BackupDestinationChoice& choice)
{
    if (choice.mode != saved.mode)
        return true;
    return choice.mode == BackupDestinationMode::CustomFolder && !samePath(choice.folder, saved.path);
}

std::optional<QString> migrationNote(const BackupSavedDestination& saved, const BackupDestinationChoice& choice)
{
    if (saved.archiveCount <= 0 || !locationChanged(saved, choice))
        return std::nullopt;
    const QString place = saved.mode == BackupDestinationMode::CustomFolder
        ? saved.displayPath
        //: Backup destination sheet: how the migration note names the app-managed location when switching away
        : QCoreApplication::translate("BackupDestinationSheet", "Tovanel's managed folder");
    if (saved.archiveCount == 1) {
        //: Backup destination sheet: warning when switching away from a location holding exactly one archive; %1
        //: names the old location
        return QCoreApplication::translate("BackupDestinationSheet",
            "Your backup stays in %1. Tovanel will only list and manage backups in the new folder.")
            .arg(place);
    }
    const int count = static_cast<int>(saved.archiveCount);
    //: Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1
    //: names the old location
    return QCoreApplication::translate("BackupDestinationSheet",
        "Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.", nullptr, count)
        .arg(place);
}

bool keepsStoredPassphrase(const BackupDestinationChoice& choice, std::optional<bool> hasStoredPassphrase)
{
    return choice.passphrase.isEmpty() && choice.confirm.isEmpty() && hasStoredPassphrase.value_or(false);
}

std::optional<bool> passphraseCheck(const BackupDestinationChoice& choice, bool keepsStored)
{
    if (!usesPassphrase(choice) || keepsStored)
        return std::nullopt;
    return BackupFlow::passphraseCheck(choice.passphrase, choice.confirm, choice.encryption);
}

bool saveDisabled(const BackupDestinationChoice& choice, bool running, bool keepsStored)
{
    if (running)
        return true;
    if (choice.mode != BackupDestinationMode::CustomFolder)
        return false;
    return !choice.folder || passphraseCheck(choice, keepsStored).has_value();
}

std::optional<QString> passphraseToSet(const BackupDestinationChoice& choice, bool keepsStored)
{
    if (!usesPassphrase(choice) || keepsStored)
        return std::nullopt;
    return choice.passphrase;
}

QString displayPath(const QString& folder)
{
    return paths::displayPath(folder + u'/' + QString::fromLatin1(BackupFolder::kCustomSubfolderName));
}

QString subtitle(BackupDestinationMode mode)
{
    if (mode == BackupDestinationMode::AppManaged) {
        //: Backup destination sheet: subtitle for the app-managed mode — sealed to this computer (this Mac)
        return QCoreApplication::translate("BackupDestinationSheet",
            "Encrypted with a key in this computer’s keyring — these backups can only be restored on this computer.");
    }
    //: Backup destination sheet: subtitle for the custom-folder mode (like iCloud Drive)
    return QCoreApplication::translate("BackupDestinationSheet", "A folder you choose, like a synced folder.");
}

SaveOutcome saveOutcome(const std::optional<QString>& failure, bool stagedChangeWaiting)
{
    if (!failure)
        return SaveOutcome::Saved;
    return stagedChangeWaiting ? SaveOutcome::Deferred : SaveOutcome::Failed;
}

} // namespace BackupDestinationRules

} // namespace tovanel
