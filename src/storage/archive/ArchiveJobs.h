#pragma once

#include "storage/HistoryStore.h"
#include "storage/archive/ArchiveImport.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace tovanel {

class SQLiteHistoryStore;

// The backup archives of the live history as background jobs on the shared pool (user-initiated); each keeps the
// store alive until it ends.

// Writes an archive of what the filter keeps, with the sidecars, to the destination (see ArchiveExport). On success
// the file exists there; on failure nothing was placed and an earlier file there is untouched.
StorageFuture<void> exportArchive(SQLiteHistoryStore& store, ExportFilter filter, QMap<QString, QByteArray> sidecars,
    QString destination, ArchiveKey key);

// Restores an archive into the live history, replacing it or merging into it (see ArchiveImport).
StorageFuture<ImportCoreResult> importArchive(SQLiteHistoryStore& store, QString archivePath, ImportMode mode,
    ArchiveKey key, std::optional<int> mirrorLimit, SidecarHook prepareSidecars);

} // namespace tovanel
