/*
 * Works out which clipboard entries belong to a context and keeps the last list for each context
 * id. `resolve` describes all inputs in a `ResolveKey` and returns the stored list while that key
 * still matches. Otherwise it turns the context into a plan and matches the history, at once or,
 * for a rule with a regular expression, on the pool through `resolveAsync`. Both ways end in
 * `publishResults`, where rising tokens keep an older pass from replacing a newer result. The
 * remaining queries read this state without starting a pass.
 */
#include "collections/CollectionStore.h"
#include "collections/ContextMatcher.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <QHashFunctions>
#include <QPromise>

namespace tovanel {

namespace {

constexpr int kCheckInterval = 256;

} // namespace

// Two equal keys mean that a stored list can be reused, so whatever the result depends on has to
// be in here.
ContextStore::ResolveKey ContextStore::resolveKey(const AppContext& context) const
{
    ResolveKey key;
    key.context = context;
    if (m_historyForAsyncWork)
        key.historyVersion = m_historyForAsyncWork->version();
    if (m_collectionsForAsyncWork) {
        for (const QUuid& collectionID : context.collectionIDs) {
            const auto collection = m_collectionsForAsyncWork->collection(collectionID);
            // Manual collections have no token here; one version number below covers them all.
            if (!collection || collection->kind == CollectionKind::manual)
                continue;
            // 0 stands for a collection that has published nothing. Two such collections with
            // token 7 and none give 7, 0; when the second publishes, the key differs and the
            // context is resolved again.
            key.boundTokens.append(m_collectionsForAsyncWork->publishedToken(collectionID).value_or(0));
        }
        key.manualMembershipVersion = m_collectionsForAsyncWork->manualMembershipVersion();
    }
    return key;
}

// No value means that no bound collection exists; an empty set means that at least one exists but
// has no members yet. `makeResolvePlan` relies on the difference: an empty set still counts as a
// selection and prevents the fallback.
std::optional<QSet<QUuid>> ContextStore::boundMemberIDs(const AppContext& context) const
{
    if (!m_collectionsForAsyncWork)
        return std::nullopt;
    std::optional<QSet<QUuid>> members;
    for (const QUuid& collectionID : context.collectionIDs) {
        const auto collection = m_collectionsForAsyncWork->collection(collectionID);
        if (!collection)
            continue;
        if (!members)
            members.emplace();
        if (collection->kind == CollectionKind::manual) {
            for (const QUuid& member : collection->members)
                members->insert(member);
        } else {
            // The last published list, also while a newer pass of the collection runs.
            const auto published = m_collectionsForAsyncWork->allResults().constFind(collectionID);
            if (published == m_collectionsForAsyncWork->allResults().constEnd())
                continue;
            for (const ClipboardEntry& entry : *published)
                members->insert(entry.id);
        }
    }
    return members;
}

ContextResolvePlan ContextStore::makeResolvePlan(
    const AppContext& context, const std::optional<CompileOutcome>& compiled) const
{
    ContextResolvePlan plan;
    plan.unionIDs = boundMemberIDs(context);
    if (context.includesOwnClips)
        plan.ownBundleID = context.appBundleID;
    for (const ContextAppSource& app : context.extraApps)
        plan.extraBundleIDs.insert(app.bundleID);
    plan.kinds = QSet<ClipboardContentType>(context.kinds.cbegin(), context.kinds.cend());
    plan.allClips = context.includesAllClips;
    if (compiled) {
        // A rule that does not compile is flagged instead of being treated as absent, so the
        // fallback below is not used for it.
        if (compiled->ok())
            plan.rule = compiled->value();
        else
            plan.ruleUncompilable = true;
    } else if (!plan.ownBundleID && !plan.unionIDs && plan.extraBundleIDs.isEmpty() && plan.kinds.isEmpty()) {
        // Nothing selects anything: the application's own items stand in, so the scope is never blank by accident.
        plan.fallbackBundleID = context.appBundleID;
    }
    return plan;
}

// No value means that the context has no extra rule; a rule that fails to compile still yields an
// outcome.
std::optional<CompileOutcome> ContextStore::compiledExtraRule(const AppContext& context)
{
    if (!context.extraRule)
        return std::nullopt;
    return m_compiledRules.compiled(context.id, *context.extraRule);
}

// Gives no value when the stores are gone, the context is unknown, or a pooled pass has no earlier
// list to show meanwhile.
std::optional<QList<ClipboardEntry>> ContextStore::resolve(const QUuid& id)
{
    if (!storesAlive())
        return std::nullopt;
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    const ResolveKey key = resolveKey(*found);
    const auto published = m_results.constFind(id);
    if (const auto stored = m_resolveCacheKeys.constFind(id);
        stored != m_resolveCacheKeys.constEnd() && *stored == key && published != m_results.constEnd())
        return *published;

    const std::optional<CompileOutcome> compiled = compiledExtraRule(*found);
    if (compiled && compiled->ok() && compiled->value()->hasRegexCondition()) {
        // Only a regular expression has a time budget; everything else is matched at once, however long the history.
        resolveAsync(id, key, makeResolvePlan(*found, compiled));
        // The list of an earlier pass is returned while the new one runs. It is looked up again
        // because `resolveAsync` emits a signal, and a slot may have changed `m_results`.
        const auto current = m_results.constFind(id);
        if (current == m_results.constEnd())
            return std::nullopt;
        return *current;
    }

    const ContextResolvePlan plan = makeResolvePlan(*found, compiled);
    // A pooled pass still running for this context would only deliver an older answer.
    if (m_passes.stop(id))
        Q_EMIT computingChanged();
    const qint64 token = ++m_nextResolvePassToken;
    QList<ClipboardEntry> list
        = collectMatches(m_historyForAsyncWork->entries(), plan, kCheckInterval).value_or(QList<ClipboardEntry>());
    // The published token stays as it is, so resolving on a read does not by itself alter
    // `sourceFingerprint`.
    publishResults(id, key, token, list, false, false, false);
    return list;
}

void ContextStore::resolveAsync(const QUuid& id, const ResolveKey& key, const ContextResolvePlan& plan)
{
    // A pass for the same key is left to finish; one for a different key is cancelled below.
    if (m_passes.runs(id, key))
        return;
    // A pass that could not decide is not retried until something it depends on changes.
    if (const auto skip = m_indeterminateSkipKey.constFind(id);
        skip != m_indeterminateSkipKey.constEnd() && *skip == key)
        return;
    m_passes.cancel(id);

    // The worker matches against its own copy of the list, so the history can change meanwhile.
    const QList<ClipboardEntry> snapshot = m_historyForAsyncWork->entries();
    const qint64 token = ++m_nextResolvePassToken;
    const auto started = m_passes.start(id, key);
    const CancellationToken cancellation = started.token;
    const std::shared_ptr<QPromise<void>> promise = started.done;
    Q_EMIT computingChanged();

    QPointer<ContextStore> self(this);
    // Everything is captured by value, including the id, key and plan passed by reference, since
    // the pass outlasts this call. `self` is looked at only back on the main thread.
    ConcurrentPool::shared().post(Priority::UserInitiated, [=] {
        QList<ClipboardEntry> matches;
        bool timedOut = false;
        bool indeterminate = false;
        // The rule may have been used by an earlier pass; a flag left over from it would be read
        // below as the outcome of this one.
        if (plan.rule)
            plan.rule->setWasIndeterminate(false);
        if (auto found = collectMatchesAsync(snapshot, plan, kCheckInterval, cancellation)) {
            matches = std::move(*found);
            if (plan.rule) {
                timedOut = plan.rule->didTimeOut();
                indeterminate = plan.rule->wasIndeterminate();
            }
        }
        postToMain([=] {
            // A cancelled pass leaves every piece of state to whoever cancelled it.
            if (cancellation.isCancelled() || !self || !self->storesAlive()) {
                // The promise is finished on this path too, otherwise whoever waits for the pass
                // would wait forever.
                promise->finish();
                return;
            }
            // Published before the pass is marked as landed: a slot of `resultsChanged` that calls
            // `resolve` with the same key still finds the pass running and starts no second one.
            self->publishResults(id, key, token, matches, timedOut, indeterminate, true);
            self->m_passes.landed(id);
            Q_EMIT self->computingChanged();
            promise->finish();
        });
    });
}

bool ContextStore::publishResults(const QUuid& id, const ResolveKey& key, qint64 token, QList<ClipboardEntry> list,
    bool timedOut, bool indeterminate, bool publishToken)
{
    // With 8 accepted, a pass holding token 7 is refused, as is a second delivery of 8.
    if (const auto accepted = m_lastAcceptedToken.constFind(id);
        accepted != m_lastAcceptedToken.constEnd() && *accepted >= token)
        return false;
    // The context was deleted or edited since the key was taken. A changed history is no reason to
    // refuse: the list is stored under its old key, and the next `resolve` sees the mismatch.
    const auto current = context(id);
    if (!current || *current != key.context)
        return false;
    m_lastAcceptedToken.insert(id, token);
    if (publishToken) {
        m_publishedToken.insert(id, token);
        Q_EMIT publishedTokenChanged();
    }
    m_results.insert(id, std::move(list));
    Q_EMIT resultsChanged();
    // An undecided list is shown but not counted as current: without a cache key `freshResults`
    // rejects it, while the skip key keeps `resolveAsync` from repeating the pass for the same
    // inputs.
    if (indeterminate) {
        m_resolveCacheKeys.remove(id);
        m_indeterminateSkipKey.insert(id, key);
    } else {
        m_resolveCacheKeys.insert(id, key);
        m_indeterminateSkipKey.remove(id);
    }
    // The signal is sent only when membership in the set really changes.
    if (timedOut) {
        if (!m_timedOut.contains(id)) {
            m_timedOut.insert(id);
            Q_EMIT timedOutChanged();
        }
    } else if (m_timedOut.remove(id)) {
        Q_EMIT timedOutChanged();
    }
    return true;
}

// Unlike `resolve`, this starts no work and never hands out an outdated list: the stored key must
// equal the one built now.
std::optional<QList<ClipboardEntry>> ContextStore::freshResults(const QUuid& id) const
{
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    const auto published = m_results.constFind(id);
    const auto stored = m_resolveCacheKeys.constFind(id);
    if (published == m_results.constEnd() || stored == m_resolveCacheKeys.constEnd() || *stored != resolveKey(*found))
        return std::nullopt;
    return *published;
}

// Starts the refresh of the bound collections that still exist and compiles the extra rule ahead
// of time; the context itself is not resolved here.
void ContextStore::refreshResults(const QUuid& id)
{
    if (!storesAlive())
        return;
    const auto found = context(id);
    if (!found)
        return;
    for (const QUuid& collectionID : found->collectionIDs) {
        if (m_collectionsForAsyncWork->collection(collectionID))
            m_collectionsForAsyncWork->refreshResults(collectionID, Priority::UserInitiated);
    }
    (void)compiledExtraRule(*found);
}

// Changes when a bound collection or a pooled pass of this context publishes, or manual membership
// changes. The history version is not included.
std::optional<size_t> ContextStore::sourceFingerprint(const QUuid& id) const
{
    if (!storesAlive())
        return std::nullopt;
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    size_t hash = 0;
    for (const QUuid& collectionID : found->collectionIDs) {
        const auto collection = m_collectionsForAsyncWork->collection(collectionID);
        if (!collection || collection->kind == CollectionKind::manual)
            continue;
        hash = qHashMulti(hash, m_collectionsForAsyncWork->publishedToken(collectionID).value_or(0));
    }
    hash = qHashMulti(hash, m_collectionsForAsyncWork->manualMembershipVersion());
    hash = qHashMulti(hash, m_publishedToken.value(id, 0));
    return hash;
}

std::optional<ContextStore::ResolveKey> ContextStore::resolveCacheKey(const QUuid& id) const
{
    const auto found = m_resolveCacheKeys.constFind(id);
    if (found == m_resolveCacheKeys.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<ContextStore::ResolveKey> ContextStore::indeterminateSkipKey(const QUuid& id) const
{
    const auto found = m_indeterminateSkipKey.constFind(id);
    if (found == m_indeterminateSkipKey.constEnd())
        return std::nullopt;
    return *found;
}

// Counts results matched at once as well, whereas the published token moves only with pooled
// passes.
std::optional<qint64> ContextStore::lastAcceptedToken(const QUuid& id) const
{
    const auto found = m_lastAcceptedToken.constFind(id);
    if (found == m_lastAcceptedToken.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<ContextStore::PassHandle> ContextStore::passInFlight(const QUuid& id) const
{
    return m_passes.handle(id);
}

} // namespace tovanel
