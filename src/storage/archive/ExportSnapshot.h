#pragma once

#include "storage/DatabaseConnection.h"
#include "storage/HistoryStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The private copy of the history that an export packs: cut down to what the filter keeps, its sealed values
// rewritten as plain ones (the archive's own encryption protects them), memberships of removed clips dropped, and
// compacted so deleted and blanked rows do not travel in free pages. Only the snapshot file is touched.
class ExportSnapshot {
public:
    struct BlobReference {
        QString name;
        QString clipID;
        QString kind;
        bool operator==(const BlobReference&) const = default;
    };
    struct Prepared {
        qint64 clipCount = 0;
        QList<BlobReference> blobs; // per row in fetch order: blobPath, then richBlobPath
    };

    // Opens the plain snapshot file and prepares it in one transaction, then compacts it (VACUUM INTO a fresh file
    // that takes its place).
    static StorageResult<Prepared> prepare(const QString& snapshotPath, const ExportFilter& filter, bool metadataOnly,
        const std::optional<QByteArray>& atRestKey);

    // Rewrites every row's sealable columns as plain values. BlobMissing with the missing-data detail (rows counted)
    // before any row changes when some sealed value does not open with the key. Inside the caller's transaction.
    static StorageResult<void> unsealRows(DatabaseConnection& db, const std::optional<QByteArray>& atRestKey);
};

} // namespace tovanel
