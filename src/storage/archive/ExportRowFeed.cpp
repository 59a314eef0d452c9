/*
 * Feeds an export from one read of the live database. The reader thread publishes the schema,
 * copies the kept rows into batches and queues each one, and pool tasks then unseal its pieces.
 * The consumer calls schema() and next(); next() hands batches over in queue order and opens
 * unclaimed pieces itself rather than wait for the pool. The mutex and condition in Shared guard
 * the queue, the flags and the counts. Values are opened outside the lock, because claiming a
 * piece through an atomic counter gives it a single owner.
 */
#include "storage/archive/ExportRowFeed.h"

#include "platform/ConcurrentPool.h"
#include "storage/ClipRow.h"
#include "storage/Sealing.h"
#include "storage/archive/ExportStatements.h"

#include <QUtf8StringView>

#include <algorithm>

namespace tovanel {

namespace {

using Type = DatabaseValue::Type;
using Value = RowBatch::Value;

// Rounds up, so that a batch size that is no multiple of the piece size would still have a last,
// shorter piece. Here (2048 + 255) / 256 gives 8.
constexpr size_t kPiecesPerBatch
    = (ExportRowFeed::kBatchRows + ExportRowFeed::kPieceRows - 1) / ExportRowFeed::kPieceRows;

// An identifier cannot be bound as a parameter, so it is quoted into the SQL, with each quote
// inside it doubled: a"b becomes "a""b".
QString quotedName(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Whether the bytes read back as text and written again stay the same bytes: valid UTF-8 that does not begin with a
// byte-order mark (which decoding drops). Such text is bound as it lies; other text goes through a QString first, as
// unsealing a row always did, so the snapshot holds the same values whichever way they came.
bool keepsItsBytesAsText(QByteArrayView bytes)
{
    return QUtf8StringView(bytes).isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF");
}

// A column named here goes into the blanked list instead of the opened one, so its stored value is
// never unsealed and cannot make its row count as unopenable.
bool blankedWhenMetadataOnly(ClipColumn column)
{
    switch (column) {
    case ClipColumn::ContentText:
    case ClipColumn::Preview:
    case ClipColumn::OcrText:
    case ClipColumn::BlobPath:
    case ClipColumn::RichBlobPath:
    case ClipColumn::ThumbnailData:
        return true;
    default:
        return false;
    }
}

} // namespace

struct ExportRowFeed::Shared {
    explicit Shared(std::optional<QByteArray> atRestKey)
        : key(std::move(atRestKey))
    { }

    const std::optional<QByteArray> key;
    // The columns of a batch row that the opening works on, by position: the sealable ones it opens and, for a
    // metadata-only export, those it blanks unread ('' or NULL), each with what it holds. Set before the first batch.
    enum class Holds { RequiredText, OptionalText, Data };
    struct Column {
        int at = -1;
        Holds holds = Holds::OptionalText;
    };
    // The reader thread writes these three before it queues the first batch, and nothing changes
    // them afterwards, which is why the tasks may read them without the mutex.
    int kindColumn = -1;
    std::vector<Column> opened;
    std::vector<Column> blanked;

    std::mutex mutex;
    std::condition_variable changed;
    int piecesOpening = 0; // across the queue: the rows are over only once none is
    // The rows whose sealed values did not all open, and their kinds.
    qint64 unopenable = 0;
    QSet<QString> unopenableKinds;
};

ExportRowFeed::ExportRowFeed(
    DatabasePool& live, const ExportFilter& filter, bool metadataOnly, std::optional<QByteArray> atRestKey)
    : m_live(live)
    , m_filter(filter)
    , m_metadataOnly(metadataOnly)
    , m_shared(std::make_shared<Shared>(std::move(atRestKey)))
    , m_reader([this] {
        auto outcome = m_live.readSync([this](DatabaseConnection& db) { return this->read(db); });
        std::lock_guard lock(m_shared->mutex);
        // A read cut short by the destructor also comes back as an error; m_stopping keeps that
        // one out of m_failure.
        if (!outcome && !m_stopping) {
            m_failure = outcome.error();
        }
        // Set here as well as in publishSchema(), because a read that fails before publishing
        // would otherwise leave schema() waiting for good.
        m_schemaSettled = true;
        m_finished = true;
        m_shared->changed.notify_all();
    })
{ }

// The reader looks at the flag only when it queues a batch, so the join can last until the current
// batch is full or the rows end. The flag is set under the mutex so that a reader about to wait in
// open() cannot miss the wake-up.
ExportRowFeed::~ExportRowFeed()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_stopping = true;
    }
    m_shared->changed.notify_all();
    m_reader.join();
}

// Reads what must be known before any row can be inserted. In the listing's LIKE pattern the
// underscore is escaped because a bare one matches any character, and a table called sqliteXnotes
// would then be left out too.
StorageResult<ExportRowFeed::Schema> ExportRowFeed::readSchema(DatabaseConnection& db)
{
    Schema schema;
    auto pageSize = db.fetchValue(QStringLiteral("PRAGMA page_size"));
    if (!pageSize) {
        return pageSize.error();
    }
    schema.pageSize = pageSize.value().toInteger().value_or(schema.pageSize);
    auto pageCount = db.fetchValue(QStringLiteral("PRAGMA page_count"));
    if (!pageCount) {
        return pageCount.error();
    }
    schema.pageCount = pageCount.value().toInteger().value_or(0);
    // SQLite's own objects (the automatic indexes of keys among them, which have no SQL) come with the tables.
    auto listed = db.forEachRow(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                               "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
        {}, [&](const Statement& row) {
            SchemaObject object {row.text(0), row.text(1), row.text(2)};
            (object.type == QStringLiteral("table") ? schema.tables : schema.others).append(std::move(object));
        });
    if (!listed) {
        return listed.error();
    }
    for (const SchemaObject& table : std::as_const(schema.tables)) {
        // These two are not gathered as generic rows: the rows of clip are streamed in batches by
        // read(), and the memberships are read into a list of their own below.
        if (table.name == QStringLiteral("clip") || table.name == QStringLiteral("collectionMembership")) {
            continue;
        }
        QList<QList<DatabaseValue>> rows;
        auto read
            = db.forEachRow(QStringLiteral("SELECT * FROM ") + quotedName(table.name), {}, [&](const Statement& row) {
                  QList<DatabaseValue> values;
                  values.reserve(row.columnCount());
                  for (int i = 0; i < row.columnCount(); ++i) {
                      values.append(row.value(i));
                  }
                  rows.append(std::move(values));
              });
        if (!read) {
            return read.error();
        }
        schema.tableRows.append({table.name, std::move(rows)});
    }
    auto memberships = db.forEachRow(
        QStringLiteral("SELECT collectionId, clipId FROM collectionMembership"), {}, [&](const Statement& row) {
            schema.memberships.append({row.value(0), row.value(1)});
        });
    if (!memberships) {
        return memberships.error();
    }
    return schema;
}

// Gives the rowids that read() skips even though the keep predicate lets them through. The sort is
// needed by the binary search there; a row that meets several conditions is listed several times,
// which does that search no harm.
StorageResult<std::vector<qint64>> ExportRowFeed::readExceptions(DatabaseConnection& db)
{
    std::vector<qint64> rowids;
    for (const ExportStatement& condition : exportExceptionConditions(m_filter)) {
        auto read = db.forEachRow(QStringLiteral("SELECT rowid FROM clip WHERE ") + condition.sql, condition.args,
            [&](const Statement& row) { rowids.push_back(row.integer(0)); });
        if (!read) {
            return read.error();
        }
    }
    std::sort(rowids.begin(), rowids.end());
    return rowids;
}

void ExportRowFeed::publishSchema(std::optional<Schema> schema, std::optional<StorageError> failure)
{
    std::lock_guard lock(m_shared->mutex);
    m_schema = std::move(schema);
    if (failure) {
        m_failure = std::move(failure);
    }
    m_schemaSettled = true;
    m_shared->changed.notify_all();
}

// Runs on the reader thread. Errors are returned rather than stored, and the thread's own function
// puts them into m_failure.
StorageResult<void> ExportRowFeed::read(DatabaseConnection& db)
{
    auto schema = readSchema(db);
    if (!schema) {
        return schema.error();
    }
    auto exceptions = readExceptions(db);
    if (!exceptions) {
        return exceptions.error();
    }
    // The keep predicate reads the stored values, as it did when it cut a copy of the database: the rows it leaves
    // out are neither opened nor checked.
    const ExportStatement keep = exportKeepPredicate(m_filter);
    // The rowid comes first, so it is column 0 for the exception check and the columns of clip
    // start at 1. A predicate of just 1 keeps every row and needs no WHERE.
    const QString sql = QStringLiteral("SELECT rowid, * FROM clip")
        + (keep.sql == QStringLiteral("1") ? QString() : QStringLiteral(" WHERE ") + keep.sql)
        + QStringLiteral(" ORDER BY rowid");
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement& s = *statement.value();
    if (auto bound = s.bind(keep.args); !bound) {
        s.reset();
        return bound;
    }
    const SealedClipRowReader reader(s);
    const int columns = s.columnCount();
    for (int i = 0; i < columns; ++i) {
        schema.value().clipColumns.append(s.columnName(i));
    }
    using Holds = Shared::Holds;
    m_shared->kindColumn = reader.index(ClipColumn::Kind);
    for (const ClipColumnInfo& info : kClipColumns) {
        // What a column holds decides its blank: required text becomes empty text, while optional
        // text and the thumbnail become NULL.
        const Shared::Column column {reader.index(info.column),
            info.column == ClipColumn::ThumbnailData ? Holds::Data
                : info.required                      ? Holds::RequiredText
                                                     : Holds::OptionalText};
        if (column.at < 0) {
            continue; // the first row's check fails the export
        }
        if (m_metadataOnly && blankedWhenMetadataOnly(info.column)) {
            m_shared->blanked.push_back(column);
        } else if (info.sealable) {
            m_shared->opened.push_back(column);
        }
    }
    // From here on schema() gives out a pointer to m_schema that is used outside the lock. The
    // column names therefore had to be filled in first, and nothing may change the schema later.
    publishSchema(std::move(schema).value(), std::nullopt);

    RowBatch batch;
    size_t rows = 0;
    // Takes a batch the consumer has finished with, if there is one, to reuse its buffers. Of the
    // 16 pieces, 0 to 7 take the bytes as read and 8 to 15 the opened bytes of the same rows. It
    // must run again after each open(), which moves the batch away.
    const auto begin = [&] {
        {
            std::lock_guard lock(m_shared->mutex);
            if (!m_spare.empty()) {
                batch = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        batch.columns = static_cast<size_t>(columns);
        batch.values.resize(kBatchRows * batch.columns);
        batch.pieces.resize(2 * kPiecesPerBatch); // as read, then opened
        for (QByteArray& piece : batch.pieces) {
            piece.resize(0); // the capacity stays, for the next batch read into it
        }
        rows = 0;
    };
    begin();
    const std::vector<qint64>& excepted = exceptions.value();
    StorageResult<void> outcome;
    for (;;) {
        auto stepped = s.step();
        if (!stepped) {
            outcome = stepped.error();
            break;
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        // Skipped before the check below, so an excepted row that cannot be decoded does not fail
        // the export.
        if (std::binary_search(excepted.begin(), excepted.end(), s.integer(0))) {
            continue;
        }
        if (auto decodable = reader.check(s); !decodable) {
            outcome = decodable;
            break;
        }
        // The bytes go to the buffer of the piece the row belongs to: row 700 goes to piece 700 /
        // 256 = 2, which covers rows 512 to 767.
        const auto piece = static_cast<quint16>(rows / kPieceRows);
        Value* out = batch.row(rows);
        for (int i = 0; i < columns; ++i) {
            Value& value = out[i];
            // A reused batch still has the values of its earlier rows in these slots.
            value = Value {};
            value.type = s.columnType(i);
            switch (value.type) {
            case Type::Null:
                break;
            case Type::Integer:
                value.integer = s.integer(i);
                break;
            case Type::Real:
                value.real = s.real(i);
                break;
            case Type::Text:
                batch.place(value, piece, s.textView(i));
                break;
            case Type::Blob:
                batch.place(value, piece, s.blobView(i));
                break;
            }
        }
        if (++rows == kBatchRows) {
            if (!open(std::move(batch))) {
                outcome = StorageError::importFailed(QStringLiteral("export was cancelled"));
                break;
            }
            begin();
        }
    }
    // A SQLite statement left part-way keeps its read going, so it is reset however the loop
    // ended.
    s.reset();
    // After a failure the partly filled batch is dropped. Batches already queued still go through
    // next(), which reports the error after them.
    if (!outcome) {
        return outcome;
    }
    if (rows > 0) {
        // The slots past the last row belong to no row of this batch; without the cut they would
        // be opened and handed over as rows.
        batch.values.resize(rows * batch.columns);
        if (!open(std::move(batch))) {
            return StorageError::importFailed(QStringLiteral("export was cancelled"));
        }
    }
    return {};
}

// Touches only its own range of rows and its own pair of buffers, so several pieces of one batch
// can be opened at once without a lock.
void ExportRowFeed::openPiece(Shared& shared, RowBatch& batch, size_t piece)
{
    using Holds = Shared::Holds;
    // Results go into a second buffer because growing the one being read could move the bytes that
    // the stored views point to.
    const auto openedPiece = static_cast<quint16>(kPiecesPerBatch + piece);
    batch.pieces[openedPiece].resize(0);
    QByteArray opened; // each sealed value's plaintext in turn
    qint64 unopenable = 0;
    QSet<QString> kinds;
    // No value, or for contentText and preview the empty text they hold instead.
    const auto clear = [&](Value& value, Holds holds) {
        value = Value {};
        if (holds == Holds::RequiredText) {
            batch.place(value, openedPiece, QByteArrayView(""));
            value.type = Type::Text;
        }
    };
    const auto placeText = [&](Value& value, QByteArrayView bytes) {
        if (keepsItsBytesAsText(bytes)) {
            batch.place(value, openedPiece, bytes);
        } else {
            batch.place(value, openedPiece, QString::fromUtf8(bytes).toUtf8());
        }
        // The stored value may have been a blob, sealed or plain, but what it holds now is text.
        value.type = Type::Text;
    };
    const size_t end = std::min(batch.rowCount(), (piece + 1) * kPieceRows);
    for (size_t row = piece * kPieceRows; row < end; ++row) {
        Value* values = batch.row(row);
        // A failed value does not stop the row: its other columns are still opened, and the row
        // counts once however many of its values failed.
        bool failed = false;
        for (const Shared::Column& column : shared.blanked) {
            clear(values[column.at], column.holds);
        }
        for (const Shared::Column& column : shared.opened) {
            Value& value = values[column.at];
            if (value.type == Type::Blob) {
                const QByteArrayView stored = batch.bytes(value);
                // A thumbnail stored unsealed meets neither branch and stays as it was read.
                if (isSealedData(stored)) {
                    if (!openSealedDataInto(stored, shared.key, opened)) {
                        failed = true;
                        clear(value, column.holds);
                        continue;
                    }
                    if (column.holds == Holds::Data) {
                        batch.place(value, openedPiece, opened);
                    } else {
                        placeText(value, opened);
                    }
                } else if (column.holds != Holds::Data) {
                    placeText(value, stored); // plain bytes in a text column: their text
                }
            } else if (value.type == Type::Text && column.holds != Holds::Data) {
                const QByteArrayView stored = batch.bytes(value);
                if (!keepsItsBytesAsText(stored)) {
                    placeText(value, stored);
                }
            } else {
                clear(value, column.holds); // NULL, a number, or text where the thumbnail's bytes belong
            }
        }
        if (failed) {
            ++unopenable;
            const Value& kind = values[shared.kindColumn];
            kinds.insert(kind.type == Type::Text ? QString::fromUtf8(batch.bytes(kind)) : QString());
        }
    }
    // Added before openClaimed() lowers piecesLeft, so by the time next() sees a batch as fully
    // opened, its failures are already counted.
    if (unopenable > 0) {
        std::lock_guard lock(shared.mutex);
        shared.unopenable += unopenable;
        shared.unopenableKinds.unite(kinds);
    }
}

bool ExportRowFeed::open(RowBatch&& batch)
{
    auto pending = std::make_shared<Pending>();
    // A short last batch has fewer pieces: 700 rows give (700 + 255) / 256 = 3, the third with 188
    // rows.
    pending->pieces = static_cast<int>((batch.rowCount() + kPieceRows - 1) / kPieceRows);
    pending->piecesLeft = pending->pieces;
    pending->batch = std::move(batch);
    {
        std::unique_lock lock(m_shared->mutex);
        // Holds the reader back while three batches are queued, which bounds the memory in use.
        // next() wakes it after taking one, and the destructor when stopping.
        m_shared->changed.wait(lock, [&] { return m_stopping || m_ready.size() < kBatchesAhead; });
        if (m_stopping) {
            return false;
        }
        m_ready.push_back(pending);
        m_shared->piecesOpening += pending->pieces;
    }
    m_shared->changed.notify_all();
    // One task per piece is the most that can be busy at once. Each task goes on claiming until
    // nothing is left, so a late one may find no work.
    for (int task = 0; task < pending->pieces; ++task) {
        ConcurrentPool::shared().post(
            Priority::UserInitiated, [shared = m_shared, pending] { openClaimed(*shared, *pending); });
    }
    return true;
}

void ExportRowFeed::openClaimed(Shared& shared, Pending& pending)
{
    // With 3 pieces the claims return 0, 1 and 2, and a further one returns 3 and ends its loop.
    // The counter can pass the number of pieces, so it is compared with less-than everywhere.
    for (int piece = pending.nextPiece.fetch_add(1); piece < pending.pieces; piece = pending.nextPiece.fetch_add(1)) {
        openPiece(shared, pending.batch, static_cast<size_t>(piece));
        // Taken only after the piece is opened and released before the next one starts. Locking
        // here also makes the opened values visible to the thread that later sees piecesLeft at 0
        // under the same mutex.
        std::lock_guard lock(shared.mutex);
        --pending.piecesLeft;
        --shared.piecesOpening;
        shared.changed.notify_all();
    }
}

qint64 ExportRowFeed::unopenableRows() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->unopenable;
}

QSet<QString> ExportRowFeed::unopenableKinds() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->unopenableKinds;
}

StorageResult<const ExportRowFeed::Schema*> ExportRowFeed::schema()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [&] { return m_schemaSettled; });
    // Looked at before the failure: once the schema is published, an error among the rows is left
    // for next() to report.
    if (m_schema) {
        return &*m_schema;
    }
    return m_failure ? *m_failure : StorageError::importFailed(QStringLiteral("export was cancelled"));
}

StorageResult<const RowBatch*> ExportRowFeed::next()
{
    std::unique_lock lock(m_shared->mutex);
    // The batch given out by the call before goes back for reuse here, which ends the life of the
    // pointer the caller was given.
    if (!m_current.values.empty()) {
        m_spare.push_back(std::move(m_current));
        m_current = RowBatch();
    }
    for (;;) {
        // The next batch's pieces that no task has claimed yet are opened here, so that it is opened whatever keeps
        // the pool's threads.
        const auto unclaimed
            = [&] { return !m_ready.empty() && m_ready.front()->nextPiece.load() < m_ready.front()->pieces; };
        m_shared->changed.wait(lock, [&] {
            return unclaimed() || (!m_ready.empty() && m_ready.front()->piecesLeft == 0)
                || (m_finished && m_shared->piecesOpening == 0);
        });
        if (unclaimed()) {
            const std::shared_ptr<Pending> front = m_ready.front();
            // openClaimed() locks the same mutex after each piece, so holding it here would
            // deadlock.
            lock.unlock();
            openClaimed(*m_shared, *front);
            lock.lock();
            continue;
        }
        // An empty queue here means that the reader has finished; otherwise the front batch is
        // fully opened and can be taken.
        if (m_ready.empty()) {
            break;
        }
        m_current = std::move(m_ready.front()->batch);
        m_ready.pop_front();
        m_shared->changed.notify_all();
        // The count covers the batches still queued too, so a failure in a later batch already
        // holds back an earlier one that opened in full.
        if (m_shared->unopenable == 0) {
            return &m_current;
        }
        // The export fails: the rest of the rows are only counted, and the writer is handed none of them.
        m_spare.push_back(std::move(m_current));
        m_current = RowBatch();
    }
    if (m_failure) {
        return *m_failure;
    }
    // Null also ends a run in which some rows did not open. That is not reported as a failure
    // here, so the caller has to ask unopenableRows().
    return static_cast<const RowBatch*>(nullptr);
}

} // namespace tovanel
