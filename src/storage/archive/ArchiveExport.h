#pragma once

#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace tovanel {

class SQLiteHistoryStore;

// Writes one backup archive from the live history: a plaintext snapshot of the database, cut by the filter and
// unsealed as it is written from one read transaction of a reader (ExportSnapshot), packed with the unsealed blob
// files of the kept rows and the caller's sidecars behind a manifest of checksums, sealed, and put at the destination.
//
// The working files (the snapshot, and a body of the blobs and sidecars) live in a private working directory
// (ArchiveWorkspace), each private from its creation; the envelope reads them in place as the container's parts
// (ContainerParts), and they go once the archive is sealed. The sealed archive is written into a locked hidden
// temporary file in the destination's folder (ArchiveTemporary: the runtime folder is usually another file system),
// synced and renamed over the destination, so an interrupted export never leaves a half archive nor removes an earlier
// one, and the next export there removes what a killed one left. Blocking; runs on a background thread.
class ArchiveExport {
public:
    explicit ArchiveExport(const SQLiteHistoryStore& store)
        : m_store(store)
    { }

    StorageResult<void> run(const ExportFilter& filter, const QMap<QString, QByteArray>& sidecars,
        const QString& destination, const ArchiveKey& key) const;

    // For tests: called with the name of each step as the export reaches it ("snapshot", "decrypted", "prepared",
    // "body" once the body is written, "container" once the container's parts are open, "sealed"); none restores the
    // default.
    static void setStepHookForTesting(std::function<void(const char* step)> hook);

    // The identifier of the history database's last migration ("v1.initial" when there is none).
    static QString schemaVersion();
    // The application's version, or "dev".
    static QString appVersion();

private:
    const SQLiteHistoryStore& m_store;
};

} // namespace tovanel
