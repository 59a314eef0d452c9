#pragma once

#include "storage/DatabaseConnection.h"
#include "storage/DatabasePool.h"
#include "storage/PageRowSelection.h"
#include "storage/SealedClipPage.h"

#include <optional>

namespace tovanel {

// Reads the history page, the first rows of "clip" in page order ("isPinned DESC, sortOrder ASC, lastCopiedAt DESC,
// id DESC"), packed as stored for decoding afterwards.
class ClipPageReader {
public:
    // The key the rows of a page read in parts are decoded with, each part on its reading thread as soon as it is
    // read (SealedClipPage::decodeAhead).
    struct AheadDecoding {
        std::optional<QByteArray> key;
    };

    // The first `limit` rows of the table's `rowCount`, in page order, inside the caller's read.
    static StorageResult<SealedClipPage> readPage(DatabaseConnection& db, int limit, qint64 rowCount);
    // The same page read in parallel on several readers: the whole (large) table in rowid ranges, or, when the table
    // holds more rows than the page, the rows PageRowSelection chooses (whose page then does not hold every row).
    // Nothing when neither applies, or when a write committed while the ranges were read.
    static StorageResult<std::optional<SealedClipPage>> readWholeTableInRanges(
        DatabasePool& pool, int limit, const AheadDecoding* ahead = nullptr);
    // The page on the pool's readers: in ranges when readWholeTableInRanges reads it, else in one read.
    static StorageResult<SealedClipPage> readPageOnPool(
        DatabasePool& pool, int limit, const AheadDecoding* ahead = nullptr);

private:
    static StorageResult<std::optional<SealedClipPage>> readChosenRows(
        DatabasePool& pool, DatabaseConnection& lead, int limit, int workers, const AheadDecoding* ahead);
    // The chosen rows of the slice, in rowid order; `sortOrderZero` goes false when one chosen by its copy time is not
    // at sortOrder 0.
    static StorageResult<void> readChosenSlice(DatabaseConnection& db, const PageRowSelection::Row* from,
        const PageRowSelection::Row* to, SealedClipPage& page, bool& sortOrderZero);
    static StorageResult<SealedClipPage> readRowidRange(
        DatabaseConnection& db, qint64 from, qint64 to, qsizetype expectedRows);
    static StorageResult<void> appendRows(Statement& statement, SealedClipPage& page, bool keepOrderKeys);
};

} // namespace tovanel
