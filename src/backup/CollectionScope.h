#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// How an automatic backup reads the collections the user picked: leave their items out, or keep only their items.
enum class BackupScopeMode { ExcludeSelected, IncludeOnlySelected };
QString backupScopeModeRawValue(BackupScopeMode mode); // "excludeSelected", "includeOnlySelected"

// The collection scope of a backup as the clips to leave out of it (an export's exceptClipIDs); nothing when the
// scope leaves nothing out. Picked ids of collections that no longer exist drop out. A smart collection's members are
// computed by its rule over the entries; when membership cannot be decided (the rule does not compile, a regular
// expression timed out or could not start) the clip stays in the backup in both modes. Pure; any thread.
std::optional<QSet<QUuid>> backupCollectionScopeClipIDs(BackupScopeMode mode, const QSet<QUuid>& picked,
    const QList<SmartCollection>& collections, const SharedEntryList& entries);

// The members of the picked collections (the effective pick, not empty).
QSet<QUuid> backupScopeMemberIDs(const QList<SmartCollection>& collections, const QSet<QUuid>& effectivePick,
    const SharedEntryList& entries, bool includeOnlySelected);

// 64 lower-case hex digits of the SHA-256 of the mode, the sorted effective pick, and every collection and context
// as JSON with sorted keys: any change of a definition that could change the backup's contents changes it.
QString collectionDefinitionsFingerprint(BackupScopeMode mode, const QSet<QUuid>& picked,
    const QList<SmartCollection>& collections, const QList<AppContext>& contexts);

} // namespace tovanel
