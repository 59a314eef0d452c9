#pragma once

#include "storage/DatabaseConnection.h"

#include <optional>
#include <vector>

namespace tovanel {

// The rows of a history page of `limit` rows when the table holds more, chosen through the table's indexes alone so
// that the choice costs what the page keeps, not what the table holds: every row whose isPinned is above 0 (they come
// first in page order, through clip_isPinned), then the newest of the rows whose isPinned is 0, by lastCopiedAt and
// id (through clip_lastCopiedAt_id), as many as the page has room for.
//
// Page order puts sortOrder before the copy time, and no index holds it: the choice relies on every unpinned row's
// sortOrder being 0, or above 0, which puts it after all of those. Every write of the column keeps to that (0 for
// new and unpinned rows, positions and ranks counted from 0 for pinned ones). The reader of the chosen rows checks
// each row chosen by its copy time and takes the exact, whole-table read when one of them is not 0.
struct PageRowSelection {
    struct Row {
        qint64 rowid = 0;
        bool byCopyTime = false; // chosen among the unpinned rows by lastCopiedAt, id: its sortOrder must be 0
    };
    std::vector<Row> rows; // in rowid order

    // Nothing when the indexes do not give a page of `limit` rows (the table holds at most that many rows, too few
    // unpinned ones, or an index is missing): the caller then reads the page otherwise.
    static StorageResult<std::optional<PageRowSelection>> choose(DatabaseConnection& db, int limit);
};

} // namespace tovanel
