#pragma once

#include "platform/Cancellation.h"
#include "platform/MainThread.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// One background job of a view, keyed by an identity text built from the inputs that decide its result. Asking for
// the same identity again while it runs or after it finished does nothing; a new identity cancels the running job
// and starts the next. A result is handed back on the main thread only while its run is still the current one, so
// a result that arrives after a cancel, a newer start or the owner's end is dropped. Main thread only.
class KeyedTask {
public:
    // What a started job gets: its token, and a way to deliver its result.
    class Run {
    public:
        // A run of no task: already cancelled in effect, its results go nowhere.
        Run() = default;
        const CancellationToken& token() const { return m_token; }
        bool isCancelled() const { return m_token.isCancelled(); }
        // Queues `apply` onto the main thread; it runs only if this run is still current then.
        void deliver(std::function<void()> apply) const;

    private:
        friend class KeyedTask;
        struct State;
        Run(std::weak_ptr<State> state, std::uint64_t pass, CancellationToken token);
        std::weak_ptr<State> m_state;
        std::uint64_t m_pass = 0;
        CancellationToken m_token;
    };

    KeyedTask();
    ~KeyedTask();
    KeyedTask(const KeyedTask&) = delete;
    KeyedTask& operator=(const KeyedTask&) = delete;

    // Starts `start` with a new run unless `identity` is the one asked for last. Returns whether it started.
    bool ensure(const QString& identity, const std::function<void(const Run&)>& start);
    // Starts anew even when the identity is the same.
    void restart(const QString& identity, const std::function<void(const Run&)>& start);
    // Cancels the running job and forgets the identity, so the next ensure starts.
    void cancel();
    const std::optional<QString>& identity() const;

private:
    std::shared_ptr<Run::State> m_state;
};

} // namespace tovanel
