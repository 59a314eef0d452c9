#pragma once

#include "storage/DatabasePool.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/archive/RowBatch.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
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
        qint64 pageSize = 4096; // the live database's, which the snapshot keeps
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
    qint64 unopenableRows() const { return m_unopenable; }
    const QSet<QString>& unopenableKinds() const { return m_unopenableKinds; }

private:
    StorageResult<void> read(DatabaseConnection& db);
    StorageResult<Schema> readSchema(DatabaseConnection& db);
    StorageResult<std::vector<qint64>> readExceptions(DatabaseConnection& db);
    // A batch handed to the pool for its opening, and how many of its pieces are still being opened.
    struct Pending {
        RowBatch batch;
        int piecesLeft = 0;
    };
    // Queues the batch and has its pieces opened on the pool; false when the feed is stopping.
    bool open(RowBatch&& batch);
    void openPiece(RowBatch& batch, size_t piece);
    // Hands over the schema, or the failure that ends the reading.
    void publishSchema(std::optional<Schema> schema, std::optional<StorageError> failure);

    DatabasePool& m_live;
    const ExportFilter m_filter;
    const bool m_metadataOnly;
    const std::optional<QByteArray> m_key;

    // The columns of a batch row that the opening works on, by position: the sealable ones it opens and, for a
    // metadata-only export, those it blanks unread ('' or NULL), each with what it holds.
    enum class Holds { RequiredText, OptionalText, Data };
    struct Column {
        int at = -1;
        Holds holds = Holds::OptionalText;
    };
    int m_kindColumn = -1;
    std::vector<Column> m_opened;
    std::vector<Column> m_blanked;
    // Counted by the pieces of a batch as it is opened (under the mutex), read by the writer once the rows are over.
    qint64 m_unopenable = 0;
    QSet<QString> m_unopenableKinds;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Schema> m_schema;
    bool m_schemaSettled = false;
    std::deque<Pending> m_ready; // in row order; the front is handed over once all its pieces are opened
    int m_piecesOpening = 0; // across the queue: the feed ends only once none is
    std::vector<RowBatch> m_spare;
    RowBatch m_current;
    bool m_finished = false;
    bool m_stopping = false;
    std::optional<StorageError> m_failure;
    std::thread m_reader; // last: started once the state above is made
};

} // namespace tovanel
