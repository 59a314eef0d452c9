#include "popup/model/results/BackgroundRanking.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "popup/model/results/ResultRanking.h"

namespace tovanel {

BackgroundRanking::BackgroundRanking()
    : m_runner(
        [](std::function<void()> job) { ConcurrentPool::shared().post(Priority::UserInitiated, std::move(job)); })
{ }

BackgroundRanking::~BackgroundRanking()
{
    if (m_task)
        m_task->token.cancel();
}

void BackgroundRanking::setBackgroundRunner(Runner runner)
{
    m_runner = std::move(runner);
}

void BackgroundRanking::start(const PopupFilterKey& key, const PopupRankContext& context, Delivery deliver)
{
    // Reads while the ranking for these inputs runs do not restart it.
    if (m_key == key)
        return;
    if (m_task)
        m_task->token.cancel();
    m_key = key;
    m_generation += 1;
    const bool parallel = context.base.size() >= parallelRankThreshold || context.bytes >= parallelRankByteThreshold;
    const Task task {CancellationToken(), m_generation, parallel};
    m_task = task;
    m_started += 1;
    // The job owns its copies of the base and the query (implicitly shared, so copying is free) and reaches the
    // holder only back on the main thread, through a delivery that knows when the holder is gone.
    m_runner([base = context.base, query = key.query, key, task, parallel, deliver = std::move(deliver)]() mutable {
        auto rows = ResultRanking::rankInBackground(base, query, parallel, task.token);
        if (!rows || task.token.isCancelled())
            return;
        postToMain([deliver = std::move(deliver), key = std::move(key), generation = task.generation,
                       rows = std::move(*rows)]() mutable { deliver(key, generation, std::move(rows)); });
    });
}

bool BackgroundRanking::accept(quint64 generation)
{
    m_arrived += 1;
    // A newer ranking was started, or this one cancelled, since.
    if (generation != m_generation)
        return false;
    m_task.reset();
    m_key.reset();
    return true;
}

void BackgroundRanking::cancel()
{
    if (m_task) {
        m_task->token.cancel();
        m_task.reset();
    }
    m_key.reset();
    m_generation += 1;
}

} // namespace tovanel
