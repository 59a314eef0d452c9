#include "platform/ConcurrentPool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

namespace tovanel {

namespace {
constexpr std::size_t kLaneCount = 3;
}

struct ConcurrentPool::State {
    std::mutex mutex;
    std::condition_variable wake; // work arrived or stopping
    std::condition_variable idle; // a work item finished
    std::array<std::deque<std::function<void()>>, kLaneCount> lanes; // index = Priority, lower index first
    std::size_t queued = 0;
    std::size_t running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;

    // Takes the next item from the highest non-empty lane; the mutex is held.
    std::function<void()> takeNext()
    {
        for (auto& lane : lanes) {
            if (!lane.empty()) {
                std::function<void()> work = std::move(lane.front());
                lane.pop_front();
                --queued;
                return work;
            }
        }
        return {};
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "tovanel-pool");
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || queued > 0; });
            if (queued == 0) {
                return; // stopping, and nothing is left
            }
            std::function<void()> work = takeNext();
            ++running;
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
            --running;
            if (queued == 0 && running == 0) {
                idle.notify_all();
            }
        }
    }
};

namespace {

// The processors this process may run on (what "taskset" or a container leaves it), not all those the machine has:
// more threads than processors only take turns, and those that hold a lock wait for their turn with it held.
int usableProcessorCount()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max(1, CPU_COUNT(&allowed));
    }
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

} // namespace

ConcurrentPool& ConcurrentPool::shared()
{
    static ConcurrentPool pool(std::max(2, usableProcessorCount()));
    return pool;
}

ConcurrentPool::ConcurrentPool(int threadCount)
    : m_state(std::make_unique<State>())
{
    const int count = std::max(1, threadCount);
    m_state->threads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_state->threads.emplace_back([state = m_state.get()] { state->run(); });
    }
}

ConcurrentPool::~ConcurrentPool()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    for (auto& thread : m_state->threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void ConcurrentPool::post(Priority priority, std::function<void()> work)
{
    const auto lane = std::min(static_cast<std::size_t>(priority), kLaneCount - 1);
    {
        std::lock_guard lock(m_state->mutex);
        m_state->lanes[lane].push_back(std::move(work));
        ++m_state->queued;
    }
    m_state->wake.notify_one();
}

namespace {

// One loop shared between its caller and the pool items that help it. An item that starts after the loop finished
// finds no index left and returns without touching the body, which may be gone by then.
struct SharedLoop {
    std::atomic<int> next {0};
    int count = 0;
    const std::function<void(int)>* body = nullptr;
    std::mutex mutex;
    std::condition_variable done;
    int finished = 0;

    // Runs indices until none is left, or only one when `oneStep`; whether one ran.
    bool work(bool oneStep)
    {
        int ranHere = 0;
        for (;;) {
            const int index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) {
                break;
            }
            (*body)(index);
            ++ranHere;
            if (oneStep) {
                break;
            }
        }
        if (ranHere > 0) {
            std::lock_guard lock(mutex);
            finished += ranHere;
            if (finished == count) {
                done.notify_all();
            }
        }
        return ranHere > 0;
    }

    bool indicesLeft() const { return next.load(std::memory_order_relaxed) < count; }

    void waitForAll()
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished == count; });
    }
};

// A helper that runs one step of the loop, then queues itself again at the back of its lane while steps are left.
void postStep(ConcurrentPool& pool, Priority lane, const std::shared_ptr<SharedLoop>& loop)
{
    pool.post(lane, [&pool, lane, loop] {
        if (loop->work(true) && loop->indicesLeft()) {
            postStep(pool, lane, loop);
        }
    });
}

} // namespace

void ConcurrentPool::parallelFor(int count, const std::function<void(int)>& body, Priority priority)
{
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        body(0);
        return;
    }
    auto loop = std::make_shared<SharedLoop>();
    loop->count = count;
    loop->body = &body;

    const int helpers = std::min(count - 1, threadCount());
    for (int i = 0; i < helpers; ++i) {
        post(priority, [loop] { loop->work(false); });
    }
    loop->work(false); // the calling thread takes part, so a nested loop on a busy pool still finishes
    loop->waitForAll();
}

void ConcurrentPool::parallelForInSteps(int count, int workers, const std::function<void(int)>& body, Priority lane)
{
    if (count <= 0) {
        return;
    }
    auto loop = std::make_shared<SharedLoop>();
    loop->count = count;
    loop->body = &body;

    const int helpers = std::clamp(workers - 1, 0, std::min(count - 1, threadCount()));
    for (int i = 0; i < helpers; ++i) {
        postStep(*this, lane, loop);
    }
    // The calling thread runs steps until none is left: whatever the pool is busy with, the loop finishes, and what
    // it waits for at the end are only steps running on other threads.
    loop->work(false);
    loop->waitForAll();
}

int ConcurrentPool::threadCount() const
{
    return static_cast<int>(m_state->threads.size());
}

void ConcurrentPool::drain()
{
    std::unique_lock lock(m_state->mutex);
    m_state->idle.wait(lock, [this] { return m_state->queued == 0 && m_state->running == 0; });
}

bool ConcurrentPool::drainFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->idle.wait_for(lock, limit, [this] { return m_state->queued == 0 && m_state->running == 0; });
}

} // namespace tovanel
