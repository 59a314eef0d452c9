#pragma once

#include "storage/AppDatabase.h"
#include "storage/BlobStore.h"
#include "storage/ClipRow.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/ImageArtefacts.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveManifest.h"
#include "storage/archive/ImportWrite.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

namespace tovanel {

// The working state of one archive import: what the archive proved to hold, before the live database is touched.
struct ImportStaging {
    QString snapshotPath; // the archive's database
    ArchiveManifest manifest;
    QSet<QString> seenEntries; // the entries read after the manifest that it lists, and the snapshot
    QSet<QString> stagedBlobNames; // files this run created in the live blob folder
    QSet<QString> availableBlobNames; // staged now, or already there with identical content
    QSet<QString> referencedBlobNames; // named by the snapshot's rows
    QMap<QString, QByteArray> sidecars;
    qint64 rowCount = 0; // the rows stay in the snapshot; archivedRows reads them when they are written
    QStringList pinnedOrder; // the ids of the snapshot's pinned rows, in the order its history showed them
    QList<StoredCollection> collections;
    QList<QPair<QString, QString>> memberships; // collectionId, clipId
};

// The first stage of an import: reads the archive's container as it is decrypted, checks every entry against the
// manifest, writes the snapshot's entry into the working directory, stages the blob files that are new into the live
// blob folder (each recorded before it is written, so a failure can take it away), keeps the sidecars, and reads the
// snapshot. The live database is not touched.
class ArchiveStaging {
public:
    // What a restore holds in memory is bounded whatever the archive claims; each limit is checked against an entry's
    // declared length, before any of it is read, and refused as "... too large".
    static constexpr qint64 kMaximumSidecarLength = 16777216;
    // The sidecars held together: the collections and the contexts, each at its largest.
    static constexpr qint64 kMaximumSidecarsLength = 2 * kMaximumSidecarLength;
    static constexpr qint64 kMaximumManifestLength = 16777216;
    // No capture stores a larger blob: an image is kept within the cap, a rich payload within a smaller budget.
    static constexpr qint64 kMaximumBlobLength = kImageBlobCap;
    // The distinct blob names of the snapshot's rows that the archive lacks, counted for the refusal up to this many:
    // they are held only to be counted, and the archive holds none of them.
    static constexpr qsizetype kMissingBlobsCounted = 1000;

    ArchiveStaging(const BlobStore& blobs, ImportStaging& staging)
        : m_blobs(blobs)
        , m_staging(staging)
    { }

    // Decryption, manifest, entries and blob staging. Stops at the first failure, leaving in stagedBlobNames every
    // file it created.
    StorageResult<void> stage(const QString& archivePath, const ArchiveKey& key);
    // Opens the snapshot as an untrusted database, checks its rows (refusing ids that are not canonical UUIDs and
    // blob names the archive did not supply) and reads its pinned order, collections and memberships. The open snapshot
    // comes back for the caller to release.
    StorageResult<std::shared_ptr<AppDatabase>> readSnapshot();
    // The checked snapshot's rows as plain rows, read in table order each time they are walked, with its pinned order.
    static ArchivedRows archivedRows(const std::shared_ptr<AppDatabase>& snapshot, const ImportStaging& staging);

private:
    StorageResult<void> stageEntries(archive::EnvelopeReader& envelope);
    // Every row of the snapshot passes the reader that writes it later, has a canonical id and names blobs by names a
    // file can have, all of them supplied by the archive (staged or already present); counts the rows and gathers the
    // blob names they reference.
    StorageResult<void> checkRows(DatabaseConnection& db);
    // Reads the blob entry whole (never more than kMaximumBlobLength, in one buffer that is sealed where it lies) and
    // stages it, or checks it against the file of its name already there.
    StorageResult<void> stageBlob(archive::ContainerReader& reader, const QString& entryName, qint64 length);

    const BlobStore& m_blobs;
    ImportStaging& m_staging;
};

} // namespace tovanel
