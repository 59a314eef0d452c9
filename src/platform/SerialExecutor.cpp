#include "platform/SerialExecutor.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace tovanel {

struct SerialExecutor::State {
    QString name;
    std::mutex mutex;
    std::condition_variable wake; // work arrived or stopping
    std::condition_variable idle; // a work item finished
    std::deque<std::function<void()>> queue;
    std::uint64_t submitted = 0; // items ever posted
    std::uint64_t completed = 0; // items ever finished
    bool stopping = false;
    std::thread thread;
    std::thread::id threadId;

    void run()
    {
        const QByteArray threadName = name.left(15).toUtf8();
        pthread_setname_np(pthread_self(), threadName.constData());
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) {
                return; // stopping, and everything submitted has run
            }
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            work = nullptr; // release captures before reporting completion
            lock.lock();
            ++completed;
            idle.notify_all();
        }
    }
};

SerialExecutor::SerialExecutor(QString name)
    : m_state(std::make_shared<State>())
{
    m_state->name = std::move(name);
    m_state->thread = std::thread([state = m_state] { state->run(); });
    m_state->threadId = m_state->thread.get_id();
}

SerialExecutor::~SerialExecutor()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    if (m_state->thread.joinable()) {
        if (isCurrent()) {
            // Destroyed from one of its own work items: the thread cannot join itself. It finishes the queue and
            // ends on its own, and its reference to the state frees the state when it does.
            m_state->thread.detach();
        } else {
            m_state->thread.join();
        }
    }
}

void SerialExecutor::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->queue.push_back(std::move(work));
        ++m_state->submitted;
    }
    m_state->wake.notify_one();
}

void SerialExecutor::drain()
{
    if (isCurrent()) {
        return; // waiting for itself would never end; everything before this item has already run
    }
    std::unique_lock lock(m_state->mutex);
    const std::uint64_t target = m_state->submitted;
    m_state->idle.wait(lock, [this, target] { return m_state->completed >= target; });
}

bool SerialExecutor::isCurrent() const
{
    return std::this_thread::get_id() == m_state->threadId;
}

const QString& SerialExecutor::name() const
{
    return m_state->name;
}

} // namespace tovanel
