/*
 * Ranks the popup's rows for a query on a background runner, or at once on the main thread when
 * the rows must be current now. A start records the inputs' key, a generation number and a
 * cancellation token; the task posts its rows back, and they are stored only if the generation and
 * the key still match. A catch-up cancels the running task and fills the same cache itself, from
 * the ladder when it holds these rows. Both paths then advance the tick and publish the highlight,
 * so readers see one kind of update.
 */
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ResultRanking.h"

#include <QPointer>

namespace tovanel {

namespace {

const log::Logger& searchPublishLog()
{
    static const log::Logger logger(QStringLiteral("search-publish"));
    return logger;
}

} // namespace

void PopupModel::startAsyncFilter(const FilterKey& key, const RankContext& context)
{
    assertMainThread();
    // Reads while the ranking for these inputs runs do not restart it.
    if (m_asyncFilterKey == key)
        return;
    // The replaced task may still be ranking: its cancelled token makes it drop its rows, and the
    // generation raised below turns away a result that was already posted.
    if (m_asyncFilterTask)
        m_asyncFilterTask->token.cancel();
    m_asyncFilterKey = key;
    m_asyncFilterGen += 1;
    // Either measure is enough, so a short list of very large clips is ranked in parallel too.
    const bool parallel = context.base.size() >= parallelRankThreshold || context.bytes >= parallelRankByteThreshold;
    const AsyncTask task {CancellationToken(), m_asyncFilterGen, parallel};
    m_asyncFilterTask = task;
    m_asyncFiltersStarted += 1;
    // The task owns its copies of the base and the query (implicitly shared, so copying is free) and reaches the
    // model only back on the main thread, through a guard that knows when the model is gone.
    m_backgroundRunner(
        [base = context.base, query = key.query, key, task, parallel, model = QPointer<PopupModel>(this)]() mutable {
            auto rows = ResultRanking::rankInBackground(base, query, parallel, task.token);
            // The token is checked again after the ranking, so a task cancelled at its very end
            // posts nothing.
            if (!rows || task.token.isCancelled())
                return;
            postToMain([model = std::move(model), key = std::move(key), generation = task.generation,
                           rows = std::move(*rows)]() mutable {
                if (model)
                    model->publishAsyncFilterResult(key, generation, std::move(rows));
            });
        });
}

void PopupModel::publishAsyncFilterResult(const FilterKey& key, quint64 generation, PopupRows rows)
{
    assertMainThread();
    m_asyncResultsArrived += 1;
    // A newer ranking was started, or this one cancelled, since.
    if (generation != m_asyncFilterGen)
        return;
    // Cleared before the key is compared: a result for outdated inputs must not leave a ranking
    // marked as running.
    m_asyncFilterTask.reset();
    m_asyncFilterKey.reset();
    // An input changed while the task ran: the next read ranks the new inputs.
    if (key != makeFilterKey())
        return;
    // Storing replaces the cached rows, but followAsyncPublish still needs the old ones; they are
    // released last.
    PopupRows previousRows = m_cachedFiltered;
    storeFilteredResults(std::move(rows), key);
    setAsyncFilterTick(m_asyncFilterTick + 1);
    publishHighlight();
    const bool reseated = followAsyncPublish(previousRows);
    ResultRanking::releaseInBackground(std::move(previousRows));
    if (diagnostics()) {
        searchPublishLog().info(QStringLiteral("async publish rows=%1 epoch=%2 tokenAdvanced=true reseated=%3")
                                    .arg(m_cachedFiltered.size())
                                    .arg(m_filteredResultsEpoch)
                                    .arg(reseated ? QStringLiteral("true") : QStringLiteral("false")));
    }
}

// The generation advances even when no task is held, so a result already posted goes stale: rows
// ranked as generation 4 meet 5 in publishAsyncFilterResult and are dropped.
void PopupModel::cancelAsyncFilter(bool dropSelectionFollow)
{
    assertMainThread();
    if (m_asyncFilterTask) {
        m_asyncFilterTask->token.cancel();
        m_asyncFilterTask.reset();
    }
    m_asyncFilterKey.reset();
    m_asyncFilterGen += 1;
    if (dropSelectionFollow) {
        m_selectionFollowsAsyncPublish = false;
        m_selectionFollowsScope.reset();
    }
}

void PopupModel::catchUpFilteredResults()
{
    assertMainThread();
    const FilterKey key = makeFilterKey();
    // Read before cancelAsyncFilter(true) clears the flag; otherwise the selection would not move
    // to the first row below.
    const bool followed = m_selectionFollowsAsyncPublish;
    if (m_filteredCacheKey != key) {
        cancelAsyncFilter(true);
        if (auto rung = m_resultLadder.rung(key)) {
            storeFilteredResults(std::move(*rung), key);
        } else {
            const RankContext context = resolveRankContext(key.query);
            storeFilteredResults(ResultRanking::rankSynchronously(context.base, key.query), key);
        }
        setAsyncFilterTick(m_asyncFilterTick + 1);
        publishHighlight();
    }
    if (followed) {
        m_selectionFollowsAsyncPublish = false;
        m_selectionFollowsScope.reset();
        resetSelectionToFirst();
    }
}

bool PopupModel::willFilterAsynchronously(const QString& query)
{
    assertMainThread();
    if (query.isEmpty())
        return false;
    if (m_resultLadder.rung(makeFilterKey(query)))
        return false;
    const RankContext context = resolveRankContext(query);
    // Both limits are exclusive: a base of exactly instantFilterThreshold rows, within the byte
    // limit, is still ranked at once.
    return context.base.size() > instantFilterThreshold || context.bytes > instantFilterByteLimit;
}

const std::optional<PopupModel::FilterKey>& PopupModel::asyncFilterKey() const
{
    assertMainThread();
    return m_asyncFilterKey;
}

bool PopupModel::asyncFilterRunning() const
{
    assertMainThread();
    return m_asyncFilterTask.has_value();
}

bool PopupModel::asyncFilterIsParallel() const
{
    assertMainThread();
    return m_asyncFilterTask && m_asyncFilterTask->parallel;
}

quint64 PopupModel::asyncFilterGen() const
{
    assertMainThread();
    return m_asyncFilterGen;
}

qint64 PopupModel::asyncFiltersStarted() const
{
    assertMainThread();
    return m_asyncFiltersStarted;
}

qint64 PopupModel::asyncResultsArrived() const
{
    assertMainThread();
    return m_asyncResultsArrived;
}

void PopupModel::setBackgroundRunner(BackgroundRunner runner)
{
    assertMainThread();
    m_backgroundRunner = std::move(runner);
}

} // namespace tovanel
