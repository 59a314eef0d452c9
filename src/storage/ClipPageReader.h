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

    // The result columns a page's rows are read with: every column of a clip row, the thumbnail only where no blob
    // file holds the image, and the page-order key.
    static const QString& pageColumns();
    // Steps the bound statement, which returns pageColumns(), to its end and appends its rows to the page; it is
    // reset either way.
    static StorageResult<void> appendRows(Statement& statement, SealedClipPage& page, bool keepOrderKeys);

private:
    static StorageResult<SealedClipPage> readRowidRange(
        DatabaseConnection& db, qint64 from, qint64 to, qsizetype expectedRows);
};

} // namespace tovanel
