/*
 * Computes, publishes and dates the results of each collection. refreshResults resolves a manual
 * collection at once, while a smart one goes through startSmartPass, which matches a copy of the
 * history in the pool and posts the outcome back to the main thread. Both ways end in
 * publishResults, which decides by token, rule and members whether the outcome may still land. A
 * stored cache key marks a result as fresh; an undecided result gets no key but a version mark
 * that holds back automatic repeats.
 */
#include "collections/BatchMatching.h"
#include "collections/CollectionStore.h"
#include "collections/SelectedEntries.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"

#include <QPromise>

namespace tovanel {

bool CollectionStore::isResultFresh(const QUuid& id) const
{
    if (!historyAlive())
        return false;
    const auto found = collection(id);
    if (!found)
        return false;
    const auto key = m_cacheKeys.constFind(id);
    return key != m_cacheKeys.constEnd() && *key == currentKey(*found);
}

QList<ClipboardEntry> CollectionStore::results(const QUuid& id) const
{
    // An unknown id and a collection without results both give an empty list.
    return m_results.value(id);
}

std::optional<qint64> CollectionStore::publishedToken(const QUuid& id) const
{
    const auto token = m_publishedToken.constFind(id);
    if (token == m_publishedToken.constEnd())
        return std::nullopt;
    return *token;
}

CompileOutcome CollectionStore::compiledRule(const SmartCollection& collection)
{
    return m_compiledRules.compiled(collection.id, collection.rule);
}

QList<ClipboardEntry> CollectionStore::manualResultEntries(const SmartCollection& collection) const
{
    // The result follows history order, not member order, and leaves out members the history no
    // longer holds. Members [C, A] over history [A, B, C] give positions 0 and 2.
    const QSet<QUuid> members(collection.members.cbegin(), collection.members.cend());
    const QList<ClipboardEntry>& history = historyEntries();
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < history.size(); ++position) {
        if (members.contains(history[position].id))
            positions.append(position);
    }
    return entriesAt(history, positions);
}

void CollectionStore::refreshResults(const QUuid& id, Priority priority)
{
    if (!historyAlive())
        return;
    const auto found = collection(id);
    if (!found)
        return;
    const CacheKey key = currentKey(*found);
    // The key alone is not enough: a result must also be stored, or the caller would be left with
    // none.
    if (const auto stored = m_cacheKeys.constFind(id);
        stored != m_cacheKeys.constEnd() && *stored == key && m_results.contains(id))
        return;
    // A pass already running for the same key will bring this very answer; one running for another
    // key is cancelled below.
    if (m_passes.runs(id, key))
        return;
    m_passes.cancel(id);

    // Manual collections need no matching, so their result is published before this call returns.
    if (found->kind == CollectionKind::manual) {
        m_passes.stop(id);
        Q_EMIT computingChanged();
        const qint64 token = takePassToken();
        publishResults(id, key, token, manualResultEntries(*found), false, false, false, std::nullopt, false);
        return;
    }
    startSmartPass(*found, key, priority);
}

void CollectionStore::startSmartPass(const SmartCollection& collection, const CacheKey& key, Priority priority)
{
    const QUuid id = collection.id;
    const CompileOutcome compiled = compiledRule(collection);
    const QList<ClipboardEntry> snapshot = historyEntries();
    const qint64 token = takePassToken();
    std::optional<QList<ClipboardEntry>> prior;
    // The earlier list matters only to a coloured collection, where an equal outcome lets the
    // membership colours stay.
    if (collection.colorID) {
        if (const auto published = m_results.constFind(id); published != m_results.constEnd())
            prior = *published;
    }
    // Taken together with the earlier list, so that landing can tell whether that list is still
    // the published one.
    const std::optional<qint64> priorToken = publishedToken(id);
    const auto started = m_passes.start(id, key);
    const CancellationToken cancellation = started.token;
    const std::shared_ptr<QPromise<void>> promise = started.done;
    Q_EMIT computingChanged();
    ++m_computePasses;
    Q_EMIT computePassesChanged();

    QPointer<CollectionStore> self(this);
    ConcurrentPool::shared().post(priority, [=] {
        QList<ClipboardEntry> matches;
        bool timedOut = false;
        bool indeterminate = false;
        // A rule that failed to compile leaves the matches empty, and that is published as a
        // decided result, so it is not tried again until the key changes.
        if (compiled) {
            const std::shared_ptr<CompiledRule>& rule = compiled.value();
            // The compiled rule is shared between passes, so a flag left by an earlier one would
            // mark this pass undecided.
            rule->setWasIndeterminate(false);
            if (auto found = matchingEntries(snapshot, *rule, 256, cancellation)) {
                matches = std::move(*found);
                timedOut = rule->didTimeOut();
                indeterminate = rule->wasIndeterminate();
            }
        }
        // Compared here to keep the cost off the main thread. A cancelled pass is never called
        // unchanged, as its matches may be incomplete.
        const bool unchanged = prior && !cancellation.isCancelled() && *prior == matches;
        postToMain([=] {
            // Cancellation is tested again because it may have come while the outcome waited in
            // the queue. The promise is finished on this path too, or anyone waiting on it would
            // wait forever.
            if (cancellation.isCancelled() || !self || !self->historyAlive()) {
                promise->finish();
                return;
            }
            // Published before the pass is taken off, so listeners to computingChanged already
            // find the new result.
            self->publishResults(id, key, token, matches, timedOut, indeterminate, unchanged, priorToken, false);
            self->m_passes.landed(id);
            Q_EMIT self->computingChanged();
            promise->finish();
        });
    });
}

// Gives nothing when the outcome is turned away, true when it was accepted but undecided, and
// false when it was accepted and decided.
std::optional<bool> CollectionStore::publishResults(const QUuid& id, const CacheKey& key, qint64 token,
    QList<ClipboardEntry> list, bool timedOut, bool indeterminate, bool checkUnchanged,
    std::optional<qint64> priorToken, bool quiet)
{
    // With token 9 published, outcomes carrying 7 or 9 are refused and 10 is taken.
    if (const auto published = m_publishedToken.constFind(id);
        published != m_publishedToken.constEnd() && *published >= token)
        return std::nullopt;
    // The history version is not compared, so an outcome for an older history still lands if the
    // rule and members are unchanged.
    const auto found = collection(id);
    if (!found || found->rule != key.rule || found->members != key.members)
        return std::nullopt;
    // Must be read before the token is replaced below. If another outcome landed meanwhile, the
    // worker compared with a list that is no longer published.
    const bool unchanged = checkUnchanged && publishedToken(id) == priorToken;
    m_publishedToken.insert(id, token);
    const bool dropColours = found->kind == CollectionKind::smart && found->colorID && !unchanged;
    m_results.insert(id, std::move(list));
    Q_EMIT resultsChanged();
    if (dropColours) {
        // The colours go before the signal, so that a listener asking again does not get the old
        // ones.
        m_membershipColors.drop();
        ++m_membershipVersion;
        Q_EMIT membershipVersionChanged();
    }
    // An undecided list is shown but never counts as fresh. Landing for version 12 sets the mark
    // to 12, and automatic refreshes pass the collection over until the history version differs.
    if (indeterminate) {
        m_cacheKeys.remove(id);
        m_indeterminateSkipVersion.insert(id, key.version);
    } else {
        m_cacheKeys.insert(id, key);
        m_indeterminateSkipVersion.remove(id);
    }
    if (timedOut)
        m_timedOut.insert(id);
    else
        m_timedOut.remove(id);
    Q_EMIT timedOutChanged();
    // A quiet caller raises the version counters itself, once for a whole batch; the other signals
    // are still sent.
    if (!quiet) {
        if (indeterminate) {
            ++m_indeterminateLandingVersion;
            Q_EMIT indeterminateLandingVersionChanged();
        } else {
            bumpResultsVersion();
        }
    }
    return indeterminate;
}

bool CollectionStore::undecidedAtThisVersion(const QUuid& id) const
{
    const auto mark = m_indeterminateSkipVersion.constFind(id);
    return mark != m_indeterminateSkipVersion.constEnd() && *mark == historyVersion();
}

void CollectionStore::refreshStaleResults(Priority priority)
{
    if (!historyAlive())
        return;
    // A copy is walked because refreshResults sends signals, and a handler could change the list
    // during the loop.
    const QList<SmartCollection> snapshot = m_collections;
    for (const SmartCollection& collection : snapshot) {
        // Manual collections are left to warmManualResults, which resolves them together away from
        // this thread.
        if (collection.kind == CollectionKind::manual)
            continue;
        if (isResultFresh(collection.id))
            continue;
        const CacheKey key = currentKey(collection);
        if (m_passes.runs(collection.id, key))
            continue;
        if (undecidedAtThisVersion(collection.id))
            continue;
        refreshResults(collection.id, priority);
    }
    warmManualResults(priority);
}

} // namespace tovanel
