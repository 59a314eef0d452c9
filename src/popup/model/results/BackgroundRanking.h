#pragma once

#include "platform/Cancellation.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace tovanel {

// The one ranking of the rows that runs off the main thread at a time: which inputs it ranks, its generation, and
// the runner that takes the job (the shared pool, or a test that runs it when it chooses). A result is delivered back
// on the main thread and counts only when its generation is still the current one.
//
// Held by `PopupResults`, which decides when to rank in the background and what to do with the rows. Main thread
// only, like its holder; the job itself touches nothing but its own copies.
class BackgroundRanking {
public:
    // How a background job is started.
    using Runner = std::function<void(std::function<void()>)>;
    // Receives a finished ranking on the main thread: its key, its generation and the rows.
    using Delivery = std::function<void(const PopupFilterKey&, quint64, PopupRows)>;

    // Candidates are ranked over parallel chunks from this many rows or bytes.
    static constexpr qsizetype parallelRankThreshold = 4096;
    static constexpr qint64 parallelRankByteThreshold = 8'388'608;

    BackgroundRanking();
    ~BackgroundRanking();
    BackgroundRanking(const BackgroundRanking&) = delete;
    BackgroundRanking& operator=(const BackgroundRanking&) = delete;

    // Starts ranking the context's candidates for the key, cancelling the ranking under way; nothing when the ranking
    // under way is for this very key. `deliver` is called on the main thread unless the ranking was cancelled.
    void start(const PopupFilterKey& key, const PopupRankContext& context, Delivery deliver);
    // Counts a delivered result and tells whether it is the current ranking's; if so, the ranking is over.
    bool accept(quint64 generation);
    // Stops the ranking under way, if any; a result already on its way will not be accepted.
    void cancel();

    const std::optional<PopupFilterKey>& asyncFilterKey() const { return m_key; }
    bool asyncFilterRunning() const { return m_task.has_value(); }
    // Whether the ranking under way is spread over parallel chunks.
    bool asyncFilterIsParallel() const { return m_task && m_task->parallel; }
    quint64 asyncFilterGen() const { return m_generation; }
    // How many rankings were started, and how many results came back to the main thread (accepted or not): read by
    // tests and the benchmark.
    qint64 asyncFiltersStarted() const { return m_started; }
    qint64 asyncResultsArrived() const { return m_arrived; }

    const Runner& runner() const { return m_runner; }
    void setBackgroundRunner(Runner runner);

private:
    struct Task {
        CancellationToken token;
        quint64 generation = 0;
        bool parallel = false;
    };

    std::optional<PopupFilterKey> m_key;
    std::optional<Task> m_task;
    quint64 m_generation = 0;
    qint64 m_started = 0;
    qint64 m_arrived = 0;
    Runner m_runner;
};

} // namespace tovanel
