#pragma once

#include "backup/BackupConfig.h"

#include <QString>

#include <optional>

namespace tovanel {

// What the destination sheet holds: the choice being made, and the destination saved when it opened.
struct BackupDestinationChoice {
    BackupDestinationMode mode = BackupDestinationMode::AppManaged;
    std::optional<QString> folder; // the folder of the user's own being chosen
    BackupEncryptionMode encryption = BackupEncryptionMode::Passphrase;
    QString passphrase;
    QString confirm;
};

struct BackupSavedDestination {
    BackupDestinationMode mode = BackupDestinationMode::AppManaged;
    std::optional<QString> path;
    QString displayPath; // the scheduler's summary of it
    qint64 archiveCount = 0; // counted off the GUI thread once the sheet is up; 0 until then
};

// The destination sheet's rules. Pure; main thread (texts read the locale).
namespace BackupDestinationRules {

// The mode differs, or a folder of the user's own differs from the saved path (canonically equivalent texts agree).
bool locationChanged(const BackupSavedDestination& saved, const BackupDestinationChoice& choice);
// The warning about archives left behind, or nothing while it does not show.
std::optional<QString> migrationNote(const BackupSavedDestination& saved, const BackupDestinationChoice& choice);
// Both fields empty and the keyring holds a passphrase; an answer not in yet counts as none.
bool keepsStoredPassphrase(const BackupDestinationChoice& choice, std::optional<bool> hasStoredPassphrase);
// Only for a folder of the user's own sealed with a passphrase that is not kept: false while the passphrase is
// missing, true while the two differ, nothing when they agree.
std::optional<bool> passphraseCheck(const BackupDestinationChoice& choice, bool keepsStored);
bool saveDisabled(const BackupDestinationChoice& choice, bool running, bool keepsStored);
// The passphrase handed to the scheduler: nothing keeps the stored one or needs none.
std::optional<QString> passphraseToSet(const BackupDestinationChoice& choice, bool keepsStored);
// "<folder>/Tovanel Backups" with the home folder written as "~".
QString displayPath(const QString& folder);
// The line under the title for a mode.
QString subtitle(BackupDestinationMode mode);

// How a save ended: written and committed; waiting for the collections and contexts with the change kept for the
// run that follows their loading; or refused.
enum class SaveOutcome { Saved, Deferred, Failed };
SaveOutcome saveOutcome(const std::optional<QString>& failure, bool stagedChangeWaiting);

} // namespace BackupDestinationRules

} // namespace tovanel
