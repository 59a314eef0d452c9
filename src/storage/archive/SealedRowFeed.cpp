/*
 * Runs a producer thread that reads rows, seals them in batches on the shared pool and queues them
 * for the one consumer that calls next(). Batches go round: from the queue to m_current, on the
 * following call to m_spare, and from there back into sealing. m_mutex guards the queue, the
 * spares and the end flags, and both sides wait on m_changed. The rows, sealer and write are held
 * by reference and must outlive the feed.
 */
#include "storage/archive/SealedRowFeed.h"

#include "platform/ConcurrentPool.h"

#include <algorithm>

namespace tovanel {

namespace {

size_t boundColumnCount(const ClipRowWrite& write)
{
    size_t count = 0;
    for (const ClipColumnInfo& info : kClipColumns) {
        count += write.binds(info.column) ? 1 : 0;
    }
    return count;
}

} // namespace

SealedRowFeed::SealedRowFeed(const ArchivedRows& rows, const ColumnSealer& sealer, const ClipRowWrite& write)
    : m_rows(rows)
    , m_sealer(sealer)
    , m_write(write)
    , m_columns(boundColumnCount(write))
    , m_reader([this] { read(); })
{ }

SealedRowFeed::~SealedRowFeed()
{
    {
        // The flag is set under the lock so that a reader between testing its condition and going
        // to sleep cannot miss the wake-up; otherwise the join could wait forever.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_reader.join();
}

bool SealedRowFeed::seal(std::vector<ClipRow>& rows)
{
    Batch batch;
    {
        std::lock_guard lock(m_mutex);
        if (!m_spare.empty()) {
            batch = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    // Rounds up, so a short last piece counts: 600 rows give (600 + 255) / 256 = 3 pieces, of 256,
    // 256 and 88 rows.
    const int pieces = static_cast<int>((rows.size() + kPieceRows - 1) / kPieceRows);
    batch.columns = m_columns;
    batch.values.resize(rows.size() * m_columns);
    batch.pieces.resize(static_cast<size_t>(pieces));
    ConcurrentPool::shared().parallelFor(pieces, [&](int piece) {
        QByteArray& bytes = batch.pieces[static_cast<size_t>(piece)];
        bytes.resize(0); // the capacity stays, for the next batch sealed into it
        const size_t end = std::min(rows.size(), static_cast<size_t>(piece + 1) * kPieceRows);
        for (size_t i = static_cast<size_t>(piece) * kPieceRows; i < end; ++i) {
            const StatementArguments values = m_sealer.values(rows[i], m_write);
            // Each row has its own stretch of values and each piece its own buffer, so the pool's
            // threads write side by side without a lock.
            Value* out = batch.values.data() + i * m_columns;
            for (qsizetype c = 0; c < values.size(); ++c) {
                const DatabaseValue& value = values.at(c);
                Value& packed = out[c];
                packed.type = value.type();
                packed.piece = static_cast<quint16>(piece);
                packed.length = 0;
                const auto place = [&](QByteArrayView data) { batch.place(packed, static_cast<quint16>(piece), data); };
                switch (value.type()) {
                case DatabaseValue::Type::Null:
                    packed.integer = 0;
                    break;
                case DatabaseValue::Type::Integer:
                    packed.integer = *value.integer();
                    break;
                case DatabaseValue::Type::Real:
                    packed.real = *value.real();
                    break;
                case DatabaseValue::Type::Text:
                    place(value.text()->toUtf8());
                    break;
                case DatabaseValue::Type::Blob:
                    place(*value.blob());
                    break;
                }
            }
            rows[i] = ClipRow();
        }
    });
    rows.clear();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stopping || m_ready.size() < kBatchesAhead; });
    if (m_stopping) {
        return false;
    }
    m_ready.push_back(std::move(batch));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void SealedRowFeed::read()
{
    std::vector<ClipRow> rows;
    rows.reserve(kBatchRows);
    bool stopped = false;
    auto read = m_rows.forEach([&](ClipRow&& row) -> StorageResult<void> {
        rows.push_back(std::move(row));
        if (rows.size() < kBatchRows || seal(rows)) {
            return {};
        }
        stopped = true;
        // Only ends forEach early; `stopped` keeps this error from being recorded as a failure.
        return StorageError::importFailed(QStringLiteral("restore was cancelled"));
    });
    // The rows left after the last full batch: of 2500, two batches of 1024 leave 452. After a
    // failed read the leftovers are not queued.
    if (read && !rows.empty()) {
        stopped = !seal(rows);
    }
    {
        std::lock_guard lock(m_mutex);
        if (!read && !stopped) {
            m_failure = read.error();
        }
        // Set however the reading ended, as next() would otherwise wait forever on an empty queue.
        m_finished = true;
    }
    m_changed.notify_all();
}

StorageResult<const SealedRowFeed::Batch*> SealedRowFeed::next()
{
    std::unique_lock lock(m_mutex);
    // Asking for another batch ends the caller's use of the last one. Emptying m_current keeps a
    // further call at the end from putting it among the spares twice.
    if (!m_current.values.empty()) {
        m_spare.push_back(std::move(m_current));
        m_current = Batch();
    }
    m_changed.wait(lock, [&] { return !m_ready.empty() || m_finished; });
    if (!m_ready.empty()) {
        m_current = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();
        m_changed.notify_all();
        return &m_current;
    }
    if (m_failure) {
        return *m_failure;
    }
    return static_cast<const Batch*>(nullptr);
}

} // namespace tovanel
