#pragma once

#include "backup/BackupConfig.h"
#include "platform/Log.h"
#include "storage/HistoryStoreTypes.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tovanel {

// The progress of a backup sheet's one operation, as its status row shows it.
struct BackupPhase {
    enum class Kind { idle, running, success, failure };
    Kind kind = Kind::idle;
    QString message; // a whole sentence for success and failure

    static BackupPhase idle() { return {}; }
    static BackupPhase running() { return {Kind::running, {}}; }
    static BackupPhase success(const QString& message) { return {Kind::success, message}; }
    static BackupPhase failure(const QString& message) { return {Kind::failure, message}; }
    bool isRunning() const { return kind == Kind::running; }
    bool operator==(const BackupPhase&) const = default;
};

// The sentences and small rules the backup sheets share. Pure; any thread (texts read the current locale).
namespace BackupFlow {

// What a manual export keeps: everything, or everything but private clips.
enum class Scope { backup, share };
QString scopeRawValue(Scope scope);
std::optional<Scope> scopeFromRawValue(const QString& raw);
QString scopeLabel(Scope scope);
QString scopeHint(Scope scope);

// Whether the passphrase fields block the primary action: nothing when there is nothing to check or they agree,
// false while the passphrase is missing, true when the two differ (canonically equivalent texts agree; neither is
// trimmed). The mismatch hint shows only for true while the confirmation is not empty.
std::optional<bool> passphraseCheck(
    const QString& passphrase, const QString& confirmation, BackupEncryptionMode encryption);
QString passphraseMismatchHint();

// "Tovanel Manual Backup 2026-12-17 14.05.03.tovanelbak": 24-hour, Western digits, the local time zone; the words
// in the interface's language.
QString manualArchiveName(const QDateTime& when);

// The file dialogs' filter of archives, the current and the older extension.
QString archiveNameFilter();
// Whether a file name is an archive's, in any case.
bool isArchiveFileName(const QString& fileName);

// The line under the automatic backups' destination row.
QString destinationSubtitle(BackupDestinationMode mode, BackupEncryptionMode customFolderEncryption);

// "Restored 5 clips · 3 skipped", numbers grouped as the user's locale groups them.
QString importCountsSummary(qint64 added, qint64 updated, qint64 skipped);
// The report of a finished restore; a replace by an empty backup says how many clips it removed.
QString restoreSummary(qint64 added, qint64 updated, qint64 skipped, ImportMode mode, qint64 removed);

} // namespace BackupFlow

// The log of the backup sheets.
const log::Logger& backupUILog();

} // namespace tovanel
