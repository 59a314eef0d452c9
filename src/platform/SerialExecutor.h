#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

namespace tovanel {

// Runs work items one at a time, in submission order, on one thread of its own: the stand-in for an actor or a
// serial dispatch queue. Destroying the executor finishes the work already submitted, then joins the thread.
class SerialExecutor {
public:
    explicit SerialExecutor(QString name);
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    void post(std::function<void()> work);

    // Runs the function on the executor and hands its result back through a future (QFuture::result() blocks).
    template<typename F> auto submit(F&& function) -> QFuture<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<R>>();
        auto future = promise->future();
        promise->start();
        post([promise, function = std::forward<F>(function)]() mutable {
            if constexpr (std::is_void_v<R>) {
                function();
            } else {
                promise->addResult(function());
            }
            promise->finish();
        });
        return future;
    }

    // Blocks until everything submitted before the call has run. Used at quit and by tests.
    void drain();

    // True when called from this executor's own thread.
    bool isCurrent() const;

    const QString& name() const;

private:
    struct State;
    // Shared with the thread, which keeps it alive until it ends (it may outlive the executor, see the destructor).
    std::shared_ptr<State> m_state;
};

} // namespace tovanel
