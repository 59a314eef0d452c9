#pragma once

#include "storage/ColumnSealer.h"
#include "storage/archive/ImportWrite.h"
#include "storage/archive/RowBatch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tovanel {

// The archive's rows sealed for their inserts ahead of the inserting thread: a thread of its own reads them from the
// snapshot in batches and seals each batch across the pool, handing the batches over through a queue that holds only
// a few, so that reading and sealing the next rows overlap the inserts of the last while memory holds no more than the
// batches in flight. A batch handed over comes back when the next is asked for, and the next rows are sealed into it
// in its place, into the buffers it already has.
class SealedRowFeed {
public:
    using Value = RowBatch::Value;
    using Batch = RowBatch;

    static constexpr size_t kBatchRows = 1024;
    static constexpr size_t kPieceRows = 256;
    static constexpr size_t kBatchesAhead = 2;

    // Starts reading at once.
    SealedRowFeed(const ArchivedRows& rows, const ColumnSealer& sealer, const ClipRowWrite& write);
    // Stops the reading after the batch it is sealing, and waits for its thread.
    ~SealedRowFeed();
    SealedRowFeed(const SealedRowFeed&) = delete;
    SealedRowFeed& operator=(const SealedRowFeed&) = delete;

    // The next batch, the rows in their order, valid until the next call; null once every row was handed over; the
    // reading's failure, once the batches before it were handed over.
    StorageResult<const Batch*> next();

private:
    void read();
    // Seals the rows into a batch and queues it; false when the feed is stopping.
    bool seal(std::vector<ClipRow>& rows);

    const ArchivedRows& m_rows;
    const ColumnSealer& m_sealer;
    const ClipRowWrite& m_write;
    const size_t m_columns; // the bound columns of a row

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_ready;
    std::vector<Batch> m_spare;
    Batch m_current;
    bool m_finished = false;
    bool m_stopping = false;
    std::optional<StorageError> m_failure;
    std::thread m_reader; // last: started once the state above is made
};

} // namespace tovanel
