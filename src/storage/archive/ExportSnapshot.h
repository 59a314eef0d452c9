#pragma once

#include "storage/DatabasePool.h"
#include "storage/HistoryStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The private copy of the history that an export packs, written from the live database in one pass: its schema, the
// rows the filter keeps with their sealed values as plain ones (the archive's own encryption protects them), the
// memberships of those rows, and the small tables, with the indexes built once the rows are in. What the filter leaves
// out is never written, so nothing of it travels in free pages; a cut that can only be made on the written copy (by
// source application, whose columns are sealed in the live one) is followed by a compaction. Only the snapshot file
// is written.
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
        QList<BlobReference> blobs; // per row in table order: blobPath, then richBlobPath
    };

    // Writes the snapshot into the (empty, private) file. BlobMissing with the missing-data detail (rows counted)
    // when some sealed value of a kept row does not open with the key.
    static StorageResult<Prepared> write(DatabasePool& live, const QString& snapshotPath, const ExportFilter& filter,
        bool metadataOnly, const std::optional<QByteArray>& atRestKey);
};

} // namespace tovanel
