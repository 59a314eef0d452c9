/*
 * Chains jobs with two flags, one for a start already posted and one for a job not yet ended.
 * enqueue and a job's done both lead to scheduleNext, which posts at most one start at a time.
 */
#include "paste/SerialAsyncQueue.h"

#include "platform/MainThread.h"

namespace tovanel {

SerialAsyncQueue::SerialAsyncQueue(Post post)
    : m_post(post ? std::move(post) : Post([](std::function<void()> work) { postToMain(std::move(work)); }))
{ }

SerialAsyncQueue::~SerialAsyncQueue()
{
    *m_alive = false;
}

void SerialAsyncQueue::enqueue(Job job)
{
    m_jobs.push_back(std::move(job));
    scheduleNext();
}

void SerialAsyncQueue::scheduleNext()
{
    if (m_running || m_startScheduled || m_jobs.empty()) {
        return;
    }
    m_startScheduled = true;
    // The posted work may run after the queue is destroyed, so it checks this flag before touching
    // any member.
    std::weak_ptr<bool> alive = m_alive;
    m_post([this, alive] {
        const std::shared_ptr<bool> living = alive.lock();
        if (living && *living) {
            startNext();
        }
    });
}

void SerialAsyncQueue::startNext()
{
    // Cleared before the early return; left set, it would block later starts.
    m_startScheduled = false;
    if (m_running || m_jobs.empty()) {
        return;
    }
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Set before the job runs, since a job may call done before it returns.
    m_running = true;
    std::weak_ptr<bool> alive = m_alive;
    // A job that calls `done` twice ends once.
    auto ended = std::make_shared<bool>(false);
    job([this, alive, ended] {
        const std::shared_ptr<bool> living = alive.lock();
        if (*ended || !living || !*living) {
            return;
        }
        *ended = true;
        m_running = false;
        scheduleNext();
    });
}

} // namespace tovanel
