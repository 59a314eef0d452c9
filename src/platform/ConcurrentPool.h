#pragma once

#include <QFuture>
#include <QPromise>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

namespace tovanel {

// Priority lanes of the background pool: work the user waits for, work the user asked for indirectly, and
// housekeeping. Higher lanes are always picked first.
enum class Priority { UserInitiated, Utility, Background };

// A pool of worker threads (one per core) shared by the whole process.
class ConcurrentPool {
public:
    static ConcurrentPool& shared();

    explicit ConcurrentPool(int threadCount);
    ~ConcurrentPool();
    ConcurrentPool(const ConcurrentPool&) = delete;
    ConcurrentPool& operator=(const ConcurrentPool&) = delete;

    void post(Priority priority, std::function<void()> work);

    template<typename F> auto submit(Priority priority, F&& function) -> QFuture<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<R>>();
        auto future = promise->future();
        promise->start();
        post(priority, [promise, function = std::forward<F>(function)]() mutable {
            if constexpr (std::is_void_v<R>) {
                function();
            } else {
                promise->addResult(function());
            }
            promise->finish();
        });
        return future;
    }

    // Runs body(i) for i in [0, count) across the pool and the calling thread; returns when all are done.
    void parallelFor(int count, const std::function<void(int)>& body, Priority priority = Priority::UserInitiated);

    int threadCount() const;

    // Blocks until every posted work item has finished. Used at quit and by tests.
    void drain();
    // The same, for at most `limit`: whether every item had finished by then.
    bool drainFor(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tovanel
