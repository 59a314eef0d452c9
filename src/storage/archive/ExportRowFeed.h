#pragma once

#include "storage/DatabasePool.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/archive/RowBatch.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tovanel {

// What an export's snapshot is made of, read from the live database on one read transaction of a reader (one state of
// the history, while captures go on) on a thread of its own: first the schema and the small tables, then the rows of
// "clip" that the filter keeps, in table order and in batches. Each batch's sealed values are opened on the pool, a
// piece of the batch per task, while the reader goes on with the next batch and the snapshot's writer inserts the one
// before: reading the live pages is what the export waits for, and it never waits for the opening. The rows come as
// stored but for the sealable columns, which hold what SealedClipRow::unsealed gives (and, for a metadata-only export,
// the blanked columns their blanks); only a few batches are in flight at once, so memory holds no more than those.
class ExportRowFeed {
public:
    struct SchemaObject {
        QString type; // "table", "index", "trigger" or "view"
        QString name;
        QString sql;
    };
    struct Schema {
        qint64 pageSize = 4096; // the live database's
        qint64 pageCount = 0; // the live database's
        QList<SchemaObject> tables; // in the order they were made
        QList<SchemaObject> others; // indexes, triggers and views: made once the rows are in
        // Every row of each table other than "clip" and "collectionMembership", by table name.
        QList<QPair<QString, QList<QList<DatabaseValue>>>> tableRows;
        QList<QPair<DatabaseValue, DatabaseValue>> memberships; // (collectionId, clipId)
        QStringList clipColumns; // the names of a batch row's values: "rowid", then every column of "clip"
    };

    static constexpr size_t kBatchRows = 2048;
    static constexpr size_t kPieceRows = 256;
    static constexpr size_t kBatchesAhead = 3;

    // Starts reading at once.
    ExportRowFeed(
        DatabasePool& live, const ExportFilter& filter, bool metadataOnly, std::optional<QByteArray> atRestKey);
    // Stops the reading after the batch it is opening, and waits for its thread.
    ~ExportRowFeed();
    ExportRowFeed(const ExportRowFeed&) = delete;
    ExportRowFeed& operator=(const ExportRowFeed&) = delete;

    // The schema and the small tables, once read; the reading's failure when it failed before.
    StorageResult<const Schema*> schema();
    // The next batch, valid until the next call; null once every row was handed over; the reading's failure, once the
    // batches before it were handed over. After the first row whose sealed values do not all open, no batch comes:
    // the rest are only counted.
    StorageResult<const RowBatch*> next();
    // The rows whose sealed values did not all open, and their kinds: complete once next() gave null.
    qint64 unopenableRows() const;
    QSet<QString> unopenableKinds() const;

private:
    StorageResult<void> read(DatabaseConnection& db);
    StorageResult<Schema> readSchema(DatabaseConnection& db);
    StorageResult<std::vector<qint64>> readExceptions(DatabaseConnection& db);
    // A batch being opened: its pieces are claimed one at a time, by the pool's tasks and by the writer waiting for
    // the batch, so that it is opened whether or not the pool has a thread for it.
    struct Pending {
        RowBatch batch;
        int pieces = 0;
        std::atomic<int> nextPiece {0};
        int piecesLeft = 0; // under the mutex
    };
    // What the opening of a piece works with, shared with the pool's tasks: a task that runs after the feed is gone
    // (every piece was opened by then) finds nothing to claim and touches only this.
    struct Shared;
    // Queues the batch and has its pieces opened on the pool; false when the feed is stopping.
    bool open(RowBatch&& batch);
    // Opens pieces of the batch until none is left to claim.
    static void openClaimed(Shared& shared, Pending& pending);
    static void openPiece(Shared& shared, RowBatch& batch, size_t piece);
    // Hands over the schema, or the failure that ends the reading.
    void publishSchema(std::optional<Schema> schema, std::optional<StorageError> failure);

    DatabasePool& m_live;
    const ExportFilter m_filter;
    const bool m_metadataOnly;

    std::shared_ptr<Shared> m_shared; // its mutex and condition guard the members below too
    std::optional<Schema> m_schema;
    bool m_schemaSettled = false;
    // In row order; the front is handed over once all its pieces are opened. Shared with the pool's tasks, which may
    // run after the writer has opened every piece itself.
    std::deque<std::shared_ptr<Pending>> m_ready;
    std::vector<RowBatch> m_spare;
    RowBatch m_current;
    bool m_finished = false;
    bool m_stopping = false;
    std::optional<StorageError> m_failure;
    std::thread m_reader; // last: started once the state above is made
};

} // namespace tovanel
