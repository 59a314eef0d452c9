#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace tovanel {

// Runs paste and copy jobs one at a time, in the order they were queued, on the main thread. A job is written as a
// continuation: it receives a `done` to call once it has ended, and may wait (timers, loads) in between without
// blocking the thread. The next job starts only after `done`, on a later turn of the event loop. Nothing is ever
// removed or cancelled, and the queue has no limit.
class SerialAsyncQueue {
public:
    using Done = std::function<void()>;
    using Job = std::function<void(Done done)>;
    // Puts work on the main thread's event loop (never inline); tests give their own.
    using Post = std::function<void(std::function<void()>)>;

    explicit SerialAsyncQueue(Post post = {});
    ~SerialAsyncQueue();
    SerialAsyncQueue(const SerialAsyncQueue&) = delete;
    SerialAsyncQueue& operator=(const SerialAsyncQueue&) = delete;

    void enqueue(Job job);
    // Replaces where jobs start (tests turn the loop by hand).
    void setPost(Post post) { m_post = std::move(post); }

    // A job has started and not called its `done` yet.
    bool isRunning() const { return m_running; }
    // Jobs queued behind the running one (or waiting for their start).
    int waiting() const { return static_cast<int>(m_jobs.size()); }

private:
    void scheduleNext();
    void startNext();

    Post m_post;
    std::deque<Job> m_jobs;
    bool m_running = false;
    bool m_startScheduled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tovanel
