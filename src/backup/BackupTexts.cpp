/*
 * Puts the backup scope and storage errors into translated sentences. The scope texts take the
 * selection and its mode and describe the effect on the backup, with numbers and lists formatted
 * by QLocale. For errors, backupFailureText handles missing stored data itself and passes the
 * other codes to backupFlowErrorMessage. Nothing is kept between calls, so the result depends only
 * on the arguments, the locale and the installed translations.
 */
#include "backup/BackupTexts.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QLocale>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(BackupTexts)
};

QString count(qint64 n)
{
    return QLocale().toString(n);
}

} // namespace

namespace BackupTexts {

QString joinedList(const QStringList& parts)
{
    return QLocale().createSeparatedList(parts);
}

// Collects what is left out, in either mode, and joins it. Two excluded collections and one
// excluded app, with no kinds picked, give "Excludes 2 collections and 1 app" in English.
QString whatsIncludedSummary(const QSet<ClipboardContentType>& kinds, BackupScopeMode kindScope, qint64 collectionCount,
    BackupScopeMode collectionScope, qint64 appCount, BackupScopeMode appScope)
{
    QStringList parts;
    const qsizetype allKinds = allContentTypes().size();
    if (kindScope == BackupScopeMode::ExcludeSelected && !kinds.isEmpty()) {
        // Walks the full list of types instead of the set, because a QSet has no stable order and
        // the sentence would otherwise vary.
        for (ClipboardContentType type : allContentTypes()) {
            if (kinds.contains(type))
                parts.append(contentTypeLocalizedName(type));
        }
    } else if (kindScope == BackupScopeMode::IncludeOnlySelected && !kinds.isEmpty() && kinds.size() < allKinds) {
        // In this mode the picked kinds are the ones kept, so the sentence names the rest in
        // general terms. Picking no kind or every kind leaves nothing out and adds no part.
        parts.append(Tr::tr("other content types"));
    } else if (collectionCount == 0 && appCount == 0) {
        // Reached only when the kinds restrict nothing and both counts are zero; this keeps the
        // sentence below from ending in an empty list.
        return Tr::tr("Everything");
    }

    if (collectionScope == BackupScopeMode::IncludeOnlySelected) {
        if (collectionCount > 0)
            parts.append(Tr::tr("clips outside the chosen collections"));
    } else if (collectionCount == 1) {
        // One and several are separate texts, so the singular needs no number formatting; a count
        // of zero adds nothing.
        parts.append(Tr::tr("1 collection"));
    } else if (collectionCount >= 2) {
        parts.append(Tr::tr("%1 collections").arg(count(collectionCount)));
    }

    if (appScope == BackupScopeMode::IncludeOnlySelected) {
        if (appCount > 0)
            parts.append(Tr::tr("clips from other apps"));
    } else if (appCount == 1) {
        parts.append(Tr::tr("1 app"));
    } else if (appCount >= 2) {
        parts.append(Tr::tr("%1 apps").arg(count(appCount)));
    }

    return Tr::tr("Excludes %1").arg(joinedList(parts));
}

QString allIncludedNote(BackupExclusionSection section)
{
    switch (section) {
    case BackupExclusionSection::Kinds:
        return Tr::tr("Backing up every content type.");
    case BackupExclusionSection::Collections:
        return Tr::tr("Backing up every collection.");
    case BackupExclusionSection::Apps:
        return Tr::tr("Backing up every app.");
    }
    // Every section returns above, so this is only for a value outside the enum. Leaving out a
    // default label lets the compiler warn when a new section is not handled.
    return {};
}

QString checkedNamesPhrase(BackupExclusionSection section, const QStringList& checkedNames)
{
    if (checkedNames.size() <= 3)
        return joinedList(checkedNames);
    const QString n = count(checkedNames.size());
    switch (section) {
    case BackupExclusionSection::Kinds:
        return Tr::tr("%1 content types").arg(n);
    case BackupExclusionSection::Collections:
        return Tr::tr("%1 collections").arg(n);
    case BackupExclusionSection::Apps:
        return Tr::tr("%1 apps").arg(n);
    }
    return {};
}

// The flag in the result marks a warning. It is set in two cases: include-only with nothing
// checked, where the mode has no effect yet, and every content type excluded, where nothing would
// remain to back up.
BackupSectionNote exclusionSectionNote(
    BackupExclusionSection section, BackupScopeMode mode, const QStringList& checkedNames, bool allKindsChecked)
{
    const bool only = mode == BackupScopeMode::IncludeOnlySelected;
    if (checkedNames.isEmpty()) {
        if (only)
            return {Tr::tr("Nothing is checked yet, so everything is still backed up."), true};
        return {allIncludedNote(section), false};
    }
    // Safe to build only after the empty case has returned, since the sentences below need at
    // least one name.
    const QString phrase = checkedNamesPhrase(section, checkedNames);
    switch (section) {
    case BackupExclusionSection::Collections:
        if (only)
            return {Tr::tr("Backing up only clips in %1 — clips outside them are left out.").arg(phrase), false};
        return {Tr::tr("Backing up everything except clips in %1. Collection definitions stay.").arg(phrase), false};
    case BackupExclusionSection::Apps:
        if (only)
            return {
                Tr::tr("Backing up only clips from %1. Clips with no known source app are kept.").arg(phrase), false};
        return {Tr::tr("Backing up every app except %1.").arg(phrase), false};
    case BackupExclusionSection::Kinds:
        if (only) {
            // Tested before the phrase is used, because "only" followed by the count of all types
            // would describe a restriction that does not exist.
            if (allKindsChecked)
                return {Tr::tr("Backing up every content type."), false};
            return {Tr::tr("Backing up only %1 clips.").arg(phrase), false};
        }
        if (allKindsChecked)
            return {Tr::tr("Every content type is excluded — nothing would be backed up."), true};
        return {Tr::tr("Backing up everything except %1.").arg(phrase), false};
    }
    return {};
}

} // namespace BackupTexts

QString backupFlowErrorMessage(const StorageError& error)
{
    switch (error.code) {
    case StorageError::Code::NotImplemented:
        return Tr::tr("Backup isn’t available on the fallback store.");
    case StorageError::Code::VerificationFailed:
        return Tr::tr("The backup didn’t pass its integrity check. The file may be damaged.");
    case StorageError::Code::ImportFailed:
        return Tr::tr("The backup couldn’t be imported. Your current history is unchanged.");
    case StorageError::Code::DecryptionFailed:
        return Tr::tr("Wrong passphrase, or the file is damaged.");
    // For this code error.text is read as a folder path, unlike BlobMissing in backupFailureText,
    // where it is shown unchanged as the missing item.
    case StorageError::Code::DiskFull:
        //: Backup or restore error; %1 is the folder (e.g. "~/Backups") whose disk had no room left
        return Tr::tr("The disk holding %1 is full. Free some space on it and try again.")
            .arg(paths::displayPath(error.text));
    case StorageError::Code::DefinitionsUnreadable:
        return Tr::tr(
            "Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. "
            "Relaunch and try again, or choose Replace to use the backup’s copies.");
    // These codes share the general sentence after the switch. They are listed one by one, without
    // a default, so that the compiler can point out a new code that has no text.
    case StorageError::Code::OpenFailed:
    case StorageError::Code::MigrationFailed:
    case StorageError::Code::BlobMissing:
    case StorageError::Code::Database:
        break;
    }
    return Tr::tr("The backup couldn’t be completed. Try again.");
}

QString backupFailureText(const StorageError& error)
{
    // Must come before the hand-over, because backupFlowErrorMessage would answer this code with
    // its general sentence and drop the detail.
    if (error.code == StorageError::Code::BlobMissing) {
        return Tr::tr("The backup stopped because stored data is missing for %1. No older backups were removed.")
            .arg(error.text);
    }
    return backupFlowErrorMessage(error);
}

} // namespace tovanel
