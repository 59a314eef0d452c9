#pragma once

#include "storage/ClipDeletions.h"
#include "storage/DatabaseConnection.h"
#include "storage/HistoryStoreTypes.h"

#include <QString>

#include <optional>

namespace tovanel {

// The trim of "clip" to the limits of a retention policy, on the writer connection inside the caller's write
// transaction. Rows waiting for upload are never removed; with keepForever neither are pinned, annotated and
// protected rows. Age goes first, then the oldest unpinned rows beyond the count and the byte limits, and only when
// the rows that must stay leave room under the limit.
class RetentionTrim {
public:
    explicit RetentionTrim(DatabaseConnection& db)
        : m_db(db)
    { }

    // Deletes what the limits remove as of `now` (seconds since 1970): how many rows, and the blob names of those
    // rows that no remaining row names.
    StorageResult<ClipDeletions::Deleted> run(const RetentionPolicy& policy, double now);

private:
    // A row the trim may remove.
    struct Candidate {
        QString id;
        double ts = 0;
        qint64 bytes = 0;
        std::optional<QString> blob;
        std::optional<QString> rich;
        bool pinned = false;
    };

    DatabaseConnection& m_db;
};

} // namespace tovanel
