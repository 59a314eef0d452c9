#pragma once

#include "storage/DatabaseConnection.h"
#include "storage/DatabasePool.h"
#include "storage/SealedClipPage.h"

#include <optional>

namespace tovanel {

// Reads the history page, the first rows of "clip" in page order ("isPinned DESC, sortOrder ASC, lastCopiedAt DESC,
// id DESC"), packed as stored for decoding afterwards.
class ClipPageReader {
public:
    // The first `limit` rows of the table's `rowCount`, in page order, inside the caller's read.
    static StorageResult<SealedClipPage> readPage(DatabaseConnection& db, int limit, qint64 rowCount);
    // The same page read in parallel rowid ranges on several readers, when it takes the whole (large) table; nothing
    // when it does not, or when a write committed while the ranges were read.
    static StorageResult<std::optional<SealedClipPage>> readWholeTableInRanges(DatabasePool& pool, int limit);
    // The page on the pool's readers: in ranges when readWholeTableInRanges reads it, else in one read.
    static StorageResult<SealedClipPage> readPageOnPool(DatabasePool& pool, int limit);

private:
    static StorageResult<SealedClipPage> readRowidRange(
        DatabaseConnection& db, qint64 from, qint64 to, qsizetype expectedRows);
    static StorageResult<void> appendRows(Statement& statement, SealedClipPage& page, bool keepOrderKeys);
};

} // namespace tovanel
