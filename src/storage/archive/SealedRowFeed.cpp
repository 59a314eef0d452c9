#include "storage/archive/SealedRowFeed.h"

#include "platform/ConcurrentPool.h"

#include <algorithm>

namespace tovanel {

SealedRowFeed::SealedRowFeed(const ArchivedRows& rows, const ColumnSealer& sealer, const ClipRowWrite& write)
    : m_rows(rows)
    , m_sealer(sealer)
    , m_write(write)
    , m_reader([this] { read(); })
{ }

SealedRowFeed::~SealedRowFeed()
{
    {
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
    batch.resize(rows.size());
    const int pieces = static_cast<int>((rows.size() + kPieceRows - 1) / kPieceRows);
    ConcurrentPool::shared().parallelFor(pieces, [&](int piece) {
        const size_t end = std::min(rows.size(), static_cast<size_t>(piece + 1) * kPieceRows);
        for (size_t i = static_cast<size_t>(piece) * kPieceRows; i < end; ++i) {
            batch[i] = m_sealer.values(rows[i], m_write);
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
        return StorageError::importFailed(QStringLiteral("restore was cancelled"));
    });
    if (read && !rows.empty()) {
        stopped = !seal(rows);
    }
    {
        std::lock_guard lock(m_mutex);
        if (!read && !stopped) {
            m_failure = read.error();
        }
        m_finished = true;
    }
    m_changed.notify_all();
}

StorageResult<const SealedRowFeed::Batch*> SealedRowFeed::next()
{
    std::unique_lock lock(m_mutex);
    if (!m_current.empty()) {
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
