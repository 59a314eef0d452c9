#pragma once

#include "backup/CollectionScope.h"
#include "core/ClipboardContentType.h"
#include "storage/StorageError.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace tovanel {

// The sections of the exclusions sheet, in its order.
enum class BackupExclusionSection { Kinds, Collections, Apps };

struct BackupSectionNote {
    QString text;
    bool warning = false;

    bool operator==(const BackupSectionNote&) const = default;
};

// The words that explain what automatic backups keep. Pure; main thread (they read the default locale).
namespace BackupTexts {

// The one-line value of the "What’s included" row: "Everything", or "Excludes " and a list.
QString whatsIncludedSummary(const QSet<ClipboardContentType>& kinds, BackupScopeMode kindScope, qint64 collectionCount,
    BackupScopeMode collectionScope, qint64 appCount, BackupScopeMode appScope);

// The note under a section of the exclusions sheet. allKindsChecked matters only for the content-type section.
BackupSectionNote exclusionSectionNote(
    BackupExclusionSection section, BackupScopeMode mode, const QStringList& checkedNames, bool allKindsChecked);
QString allIncludedNote(BackupExclusionSection section);
// Up to three names as a list, otherwise their count ("4 collections").
QString checkedNamesPhrase(BackupExclusionSection section, const QStringList& checkedNames);

// A list joined the way the user's language joins one ("A, B, and C" in English).
QString joinedList(const QStringList& parts);

} // namespace BackupTexts

// The sentence shown for a failed backup or restore.
QString backupFlowErrorMessage(const StorageError& error);
// The sentence recorded for a failed automatic backup: missing stored data gets its own sentence with the detail,
// every other error the backup flow's.
QString backupFailureText(const StorageError& error);

} // namespace tovanel
