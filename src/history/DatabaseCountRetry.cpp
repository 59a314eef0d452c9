/*
 * Asks for a count and tries again after set delays until one arrives, the delays run out or the
 * token is cancelled. attempt and afterFailure call each other through callbacks, passing the
 * retry number along; giving up is silent, so found may never be called.
 */
#include "history/DatabaseCountRetry.h"

#include "history/StorageDeletePlan.h"

#include <memory>

namespace tovanel {

namespace {

// Shared by the pending callbacks, which keeps the steps and the receiver alive after run has
// returned.
struct Attempts {
    DatabaseCountRetry::Steps steps;
    CancellationToken token;
    std::function<void(qint64)> found;
};

void attempt(const std::shared_ptr<Attempts>& attempts, int retry);

void afterFailure(const std::shared_ptr<Attempts>& attempts, int retry)
{
    const QList<int>& delays = StorageDeletePlan::databaseCountRetryDelaysMs();
    // The retry number is also the index of the next delay, so three delays would allow three
    // retries.
    if (retry >= delays.size())
        return;
    attempts->steps.after(delays.at(retry), [attempts, retry] {
        if (attempts->token.isCancelled())
            return;
        // While the database is missing, a retry is used up without asking for a count.
        if (!attempts->steps.hasDatabase()) {
            afterFailure(attempts, retry + 1);
            return;
        }
        attempt(attempts, retry + 1);
    });
}

void attempt(const std::shared_ptr<Attempts>& attempts, int retry)
{
    attempts->steps.count([attempts, retry](std::optional<qint64> count) {
        // Checked before the count is used, so an answer that arrives after cancellation is not
        // delivered.
        if (attempts->token.isCancelled())
            return;
        if (count) {
            attempts->found(*count);
            return;
        }
        // The first answer without a database ends it: there is nothing to wait for.
        if (retry == 0 && !attempts->steps.hasDatabase())
            return;
        afterFailure(attempts, retry);
    });
}

} // namespace

void DatabaseCountRetry::run(Steps steps, CancellationToken token, std::function<void(qint64)> found)
{
    attempt(std::make_shared<Attempts>(Attempts {std::move(steps), std::move(token), std::move(found)}), 0);
}

} // namespace tovanel
