#pragma once

#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tovanel {

class SQLiteHistoryStore;

// Writes one backup archive from the live history: a snapshot of the database (the live writer is held only for
// VACUUM INTO), decrypted when the file is encrypted, cut by the filter and unsealed, packed with the unsealed blob
// files of the kept rows and the caller's sidecars behind a manifest of checksums, sealed, and put at the destination.
//
// The working files live in a private working directory (ArchiveWorkspace) and each goes as soon as the next one
// exists. The sealed archive is written into a hidden temporary file in the destination's folder (the runtime folder
// is usually another file system), synced and renamed over the destination, so an interrupted export never leaves a
// half archive nor removes an earlier one. Blocking; runs on a background thread.
class ArchiveExport {
public:
    explicit ArchiveExport(const SQLiteHistoryStore& store)
        : m_store(store)
    { }

    StorageResult<void> run(const ExportFilter& filter, const QMap<QString, QByteArray>& sidecars,
        const QString& destination, const ArchiveKey& key) const;

    // The identifier of the history database's last migration ("v1.initial" when there is none).
    static QString schemaVersion();
    // The application's version, or "dev".
    static QString appVersion();

private:
    StorageResult<void> decryptSnapshot(const QString& snapshot, const QString& plain) const;

    const SQLiteHistoryStore& m_store;
};

// A hidden file name in the destination's folder for the archive being sealed.
QString hiddenTemporaryFor(const QString& destination);
// Syncs the sealed temporary file, renames it over the destination and syncs the folder. On failure the temporary
// file is removed and the destination is as it was.
StorageResult<void> publishArchive(const QString& temporary, const QString& destination);

} // namespace tovanel
