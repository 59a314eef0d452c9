/*
 * Holds the live list of contexts and turns one context into its matching history items. Edits
 * change the list first, then drop resolution state where a context is gone, then schedule a save
 * through the sync object, which reaches the list by callbacks. Resolving builds a key of the
 * inputs, answers from the cache when it matches, and otherwise makes a plan that is matched at
 * once or handed to a pool thread. Both ways end in publishResults on the main thread, where
 * tokens from one shared counter decide which output is newest.
 */
#include "collections/ContextStore.h"

#include "collections/CollectionStore.h"
#include "collections/ContextMatcher.h"
#include "collections/ContextsPersistence.h"
#include "collections/DefinitionsSync.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <QHashFunctions>
#include <QPromise>

namespace tovanel {

namespace {

// With a cancellation token, the walk looks at it at positions 0, 256, 512 and so on. The
// synchronous walk gets the same number but has no token to look at.
constexpr int kCheckInterval = 256;

// Keeps, for each value of `keyOf`, the last context of the list with it, at that context's own position.
template<typename KeyOf> QList<AppContext> lastOfEach(const QList<AppContext>& list, KeyOf keyOf)
{
    // The call inside decltype is never executed, so an empty list is fine here.
    QSet<decltype(keyOf(list.first()))> seen;
    QList<bool> kept(list.size(), false);
    // Walking backwards makes the last holder of a key the first one seen. Keys a, b, a give the
    // flags false, true, true, and the forward loop below then yields b and the second a in their
    // original order.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const auto key = keyOf(list[i]);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept[i] = true;
    }
    QList<AppContext> result;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (kept[i])
            result.append(list[i]);
    }
    return result;
}

} // namespace

ContextStore::ContextStore(ClipboardStore* history, CollectionStore* collections, QList<AppContext> contexts,
    std::shared_ptr<ContextsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_collections(collections)
    , m_historyForAsyncWork(history)
    , m_collectionsForAsyncWork(collections)
    , m_contexts(std::move(contexts))
{
    // The sync object gets no list of its own here: it reads and changes m_contexts through these
    // callbacks, so its changes move the version and drop the index like any other edit.
    DefinitionsSync<AppContext>::Owner owner;
    owner.context = this;
    // The written return type keeps this a reference to the live list; a lambda without it would
    // return a copy.
    owner.records = [this]() -> const QList<AppContext>& { return m_contexts; };
    owner.change = [this](const std::function<void(QList<AppContext>&)>& change) { changeContexts(change); };
    // Goes to applyUpsert rather than upsert, so an edit that is applied again is not turned away
    // by the restore check.
    owner.reapply = [this](const AppContext& context) { applyUpsert(context); };
    owner.loadFailedChanged = [this] { Q_EMIT loadFailedChanged(); };
    owner.editVersion = [this] { return m_contextsVersion; };
    owner.candidate
        = [this](const QList<AppContext>& restored, ImportMode mode) { return restoreCandidate(restored, mode); };
    owner.adopt = [this](const QList<AppContext>& candidate) {
        adoptRestored(candidate);
        return QList<QFuture<void>>(); // nothing is started: resolution waits for the next viewer
    };
    // Built in the body, not in the initializer list: m_sync is declared before m_contexts, so
    // there the callbacks would exist before the list they read.
    m_sync = std::make_unique<DefinitionsSync<AppContext>>(
        std::move(persistence), QStringLiteral("contexts"), QStringLiteral("contexts.json"), std::move(owner));
}

ContextStore::~ContextStore()
{
    // Lets running walks stop at their next check instead of matching the rest of the history for
    // a store that is going away. Their main-thread step still runs, finds the pass cancelled and
    // only finishes its promise.
    m_passes.cancelAll();
}

void ContextStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_sync->setRestoreInFlightProbe(std::move(probe));
}

bool ContextStore::loadFailed() const
{
    return m_sync->loadFailed();
}

bool ContextStore::isLoaded() const
{
    return m_sync->isLoaded();
}

void ContextStore::contextsDidChange()
{
    Q_EMIT contextsChanged();
    ++m_contextsVersion; // wraps like the counter it stands for; never read as a magnitude
    Q_EMIT contextsVersionChanged();
    m_contextIndex.reset();
}

QFuture<void> ContextStore::load()
{
    return m_sync->load();
}

void ContextStore::scheduleSave()
{
    m_sync->scheduleSave();
}

void ContextStore::flushOnQuit()
{
    m_sync->flushOnQuit();
}

bool ContextStore::refusedDuringRestore(const QString& operation) const
{
    return m_sync->refusedDuringRestore(operation, !m_historyForAsyncWork.isNull());
}

// --- Editing ---

void ContextStore::upsert(const AppContext& context)
{
    if (refusedDuringRestore(QStringLiteral("upsert")))
        return;
    applyUpsert(context);
}

// Does the edit without asking whether a restore is running; callers that must respect one ask
// first. The context moves to the end of the list even when it was already there.
void ContextStore::applyUpsert(const AppContext& context)
{
    // Gathered before the removal below, after which the ids of other contexts for this
    // application could no longer be found.
    QList<QUuid> displaced;
    for (const AppContext& existing : std::as_const(m_contexts)) {
        if (existing.appBundleID == context.appBundleID && existing.id != context.id)
            displaced.append(existing.id);
    }
    // Application identifiers are compared exactly: two that differ in letter case are two applications.
    changeContexts([&](QList<AppContext>& list) {
        list.removeIf([&](const AppContext& c) { return c.appBundleID == context.appBundleID || c.id == context.id; });
    });
    changeContexts([&](QList<AppContext>& list) { list.append(context); });
    // The edited context keeps its own state on purpose. Its old key holds the old context and no
    // longer matches, while its old list can still be shown until a background pass delivers the
    // new one.
    for (const QUuid& id : std::as_const(displaced))
        dropCaches(id);
    scheduleSave();
}

void ContextStore::deleteContext(const QUuid& id)
{
    if (refusedDuringRestore(QStringLiteral("delete")))
        return;
    // Noted even if the list has no such id: while the file is still loading, the context may
    // exist only there, and the load would otherwise bring it back.
    m_sync->noteDeleted(id);
    changeContexts([&](QList<AppContext>& list) { list.removeIf([&](const AppContext& c) { return c.id == id; }); });
    dropCaches(id);
    scheduleSave();
}

std::optional<AppContext> ContextStore::contextForApp(const QString& bundleID)
{
    // Built on the first lookup after a change and kept until the next one, which is why this
    // lookup is not const.
    if (!m_contextIndex) {
        QHash<QString, AppContext> index;
        for (const AppContext& context : std::as_const(m_contexts))
            index.insert(context.appBundleID, context); // the later of two for one application wins
        m_contextIndex = std::move(index);
    }
    const auto found = m_contextIndex->constFind(bundleID);
    if (found == m_contextIndex->constEnd())
        return std::nullopt;
    return *found;
}

// Returns a copy, so callers can keep using it while signals they emit lead to edits of the list.
std::optional<AppContext> ContextStore::context(const QUuid& id) const
{
    for (const AppContext& context : m_contexts) {
        if (context.id == id)
            return context;
    }
    return std::nullopt;
}

void ContextStore::gcStaleBindings(const std::optional<QSet<QUuid>>& existingCollectionIDs)
{
    if (refusedDuringRestore(QStringLiteral("gcStaleBindings")))
        return;
    if (!existingCollectionIDs)
        return;
    bool changed = false;
    for (qsizetype i = 0; i < m_contexts.size(); ++i) {
        QList<QUuid> kept = prunedBindings(m_contexts[i].collectionIDs, *existingCollectionIDs);
        // Pruning can only remove ids, so a smaller size means exactly that something was dropped.
        // Contexts that lose nothing cause no version change and no signal, and one save at the
        // end covers all the others.
        if (kept.size() < m_contexts[i].collectionIDs.size()) {
            changeContexts([&](QList<AppContext>& list) { list[i].collectionIDs = std::move(kept); });
            changed = true;
        }
    }
    if (changed)
        scheduleSave();
}

// The compiled rule and the tokens go too, so a later context with this id starts from nothing.
// Forgetting the last accepted token does not let an old pass back in: the pass is stopped here,
// and its main-thread step checks for that before publishing.
void ContextStore::dropCaches(const QUuid& id)
{
    m_passes.stop(id);
    Q_EMIT computingChanged();
    m_results.remove(id);
    Q_EMIT resultsChanged();
    m_resolveCacheKeys.remove(id);
    m_publishedToken.remove(id);
    Q_EMIT publishedTokenChanged();
    m_lastAcceptedToken.remove(id);
    m_timedOut.remove(id);
    Q_EMIT timedOutChanged();
    m_indeterminateSkipKey.remove(id);
    m_compiledRules.remove(id);
}

// --- Resolution ---

ContextStore::ResolveKey ContextStore::resolveKey(const AppContext& context) const
{
    // Holds what the result depends on, compared only for equality. The whole context is part of
    // it, so editing the extra rule or a source makes the cached list stale without further
    // bookkeeping.
    ResolveKey key;
    key.context = context;
    if (m_historyForAsyncWork)
        key.historyVersion = m_historyForAsyncWork->version();
    if (m_collectionsForAsyncWork) {
        for (const QUuid& collectionID : context.collectionIDs) {
            const auto collection = m_collectionsForAsyncWork->collection(collectionID);
            // Manual collections are covered by the membership version below, and vanished ones
            // add nothing. Bound to a smart collection without a published list, a manual one and
            // a smart one with token 7, the tokens are 0, 7; when the first publishes with token 9
            // they become 9, 7 and the key no longer matches.
            if (!collection || collection->kind == CollectionKind::manual)
                continue;
            key.boundTokens.append(m_collectionsForAsyncWork->publishedToken(collectionID).value_or(0));
        }
        key.manualMembershipVersion = m_collectionsForAsyncWork->manualMembershipVersion();
    }
    return key;
}

std::optional<QSet<QUuid>> ContextStore::boundMemberIDs(const AppContext& context) const
{
    if (!m_collectionsForAsyncWork)
        return std::nullopt;
    std::optional<QSet<QUuid>> members;
    for (const QUuid& collectionID : context.collectionIDs) {
        const auto collection = m_collectionsForAsyncWork->collection(collectionID);
        if (!collection)
            continue;
        // One existing collection is enough to make the set present, even if it stays empty. An
        // empty set means the bound sources hold nothing now; an absent one means there is no such
        // source, which lets the plan fall back to the application's own items.
        if (!members)
            members.emplace();
        if (collection->kind == CollectionKind::manual) {
            for (const QUuid& member : collection->members)
                members->insert(member);
        } else {
            // The last published list, also while a newer pass of the collection runs.
            const auto published = m_collectionsForAsyncWork->allResults().constFind(collectionID);
            // Nothing is published yet, so this collection adds no ids for now. Its token counts
            // as 0 in the key, so its first published list leads to a new resolution.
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
    // The sources widen the selection, an item from one of them being enough, and the extra rule
    // then narrows it. With a rule and no source, the rule is applied to the whole history.
    ContextResolvePlan plan;
    plan.unionIDs = boundMemberIDs(context);
    if (context.includesOwnClips)
        plan.ownBundleID = context.appBundleID;
    for (const ContextAppSource& app : context.extraApps)
        plan.extraBundleIDs.insert(app.bundleID);
    plan.kinds = QSet<ClipboardContentType>(context.kinds.cbegin(), context.kinds.cend());
    plan.allClips = context.includesAllClips;
    // Three cases: no outcome means the context has no extra rule, a good outcome filters, and a
    // failed one makes the plan select nothing. A broken rule therefore neither lets the sources
    // through unfiltered nor brings in the fallback.
    if (compiled) {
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

std::optional<CompileOutcome> ContextStore::compiledExtraRule(const AppContext& context)
{
    if (!context.extraRule)
        return std::nullopt;
    return m_compiledRules.compiled(context.id, *context.extraRule);
}

std::optional<QList<ClipboardEntry>> ContextStore::resolve(const QUuid& id)
{
    // Checked before the key is made: with a store gone, its versions would stay 0 and the key
    // would describe inputs that do not exist.
    if (!storesAlive())
        return std::nullopt;
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    const ResolveKey key = resolveKey(*found);
    const auto published = m_results.constFind(id);
    // The key alone is not enough, and neither is the list: after an undecided pass a list is
    // published without a key, and it must not count as current.
    if (const auto stored = m_resolveCacheKeys.constFind(id);
        stored != m_resolveCacheKeys.constEnd() && *stored == key && published != m_results.constEnd())
        return *published;

    const std::optional<CompileOutcome> compiled = compiledExtraRule(*found);
    if (compiled && compiled->ok() && compiled->value()->hasRegexCondition()) {
        // Only a regular expression has a time budget; everything else is matched at once, however long the history.
        resolveAsync(id, key, makeResolvePlan(*found, compiled));
        // Looked up again rather than reusing the iterator from above, because starting a pass
        // emits a signal and a listener may change the results in between.
        const auto current = m_results.constFind(id);
        if (current == m_results.constEnd())
            return std::nullopt;
        return *current;
    }

    const ContextResolvePlan plan = makeResolvePlan(*found, compiled);
    // A pass still running here was started for other inputs, for example before the regular
    // expression was taken out of the rule. Its output is no longer wanted.
    if (m_passes.stop(id))
        Q_EMIT computingChanged();
    const qint64 token = ++m_nextResolvePassToken;
    // The walk answers nothing only when cancelled, which cannot happen without a token, so the
    // empty list is just a formality.
    QList<ClipboardEntry> list
        = collectMatches(m_historyForAsyncWork->entries(), plan, kCheckInterval).value_or(QList<ClipboardEntry>());
    publishResults(id, key, token, list, false, false, false);
    return list;
}

void ContextStore::resolveAsync(const QUuid& id, const ResolveKey& key, const ContextResolvePlan& plan)
{
    // The running pass already computes exactly this key. Starting over on each viewer's request
    // would keep it from ever finishing.
    if (m_passes.runs(id, key))
        return;
    // A pass that could not decide is not retried until something it depends on changes.
    if (const auto skip = m_indeterminateSkipKey.constFind(id);
        skip != m_indeterminateSkipKey.constEnd() && *skip == key)
        return;
    m_passes.cancel(id);

    // Taken in the same main-thread call as the key, so the items matched are those of the history
    // version recorded in it. Later history changes do not reach this pass.
    const SharedEntryList snapshot = m_historyForAsyncWork->entries();
    const qint64 token = ++m_nextResolvePassToken;
    const auto started = m_passes.start(id, key);
    const CancellationToken cancellation = started.token;
    const std::shared_ptr<QPromise<void>> promise = started.done;
    Q_EMIT computingChanged();

    // The store may be gone when the pass ends, so it is held weakly and looked at only in the
    // main-thread step.
    QPointer<ContextStore> self(this);
    ConcurrentPool::shared().post(Priority::UserInitiated, [=] {
        QList<ClipboardEntry> matches;
        bool timedOut = false;
        bool indeterminate = false;
        // The compiled rule comes from the cache and is shared with earlier passes. The walk stops
        // after the first item it matches while this flag is set, so one left over could end the
        // new pass at once.
        if (plan.rule)
            plan.rule->setWasIndeterminate(false);
        if (auto found = collectMatchesAsync(snapshot, plan, kCheckInterval, cancellation)) {
            matches = std::move(*found);
            if (plan.rule) {
                // The flags are read here, next to the walk they belong to, because a later pass
                // with the same compiled rule resets them.
                timedOut = plan.rule->didTimeOut();
                indeterminate = plan.rule->wasIndeterminate();
            }
        }
        postToMain([=] {
            // A cancelled pass leaves every piece of state to whoever cancelled it.
            if (cancellation.isCancelled() || !self || !self->storesAlive()) {
                // Finished on this path as well, or whoever waits for the pass would wait forever.
                promise->finish();
                return;
            }
            self->publishResults(id, key, token, matches, timedOut, indeterminate, true);
            self->m_passes.landed(id);
            Q_EMIT self->computingChanged();
            promise->finish();
        });
    });
}

// Checks age first, then that the context is still the one matched, and changes nothing if either
// fails.
bool ContextStore::publishResults(const QUuid& id, const ResolveKey& key, qint64 token, QList<ClipboardEntry> list,
    bool timedOut, bool indeterminate, bool publishToken)
{
    // Tokens grow across all contexts and are never reused. If a background pass holds token 5 and
    // a list computed at once was accepted with 6, the late 5 is dropped here.
    if (const auto accepted = m_lastAcceptedToken.constFind(id);
        accepted != m_lastAcceptedToken.constEnd() && *accepted >= token)
        return false;
    // An edit does not stop a running pass, so its output is refused here once the context differs
    // or is gone. A newer history is no reason to refuse: the list is stored under its old key,
    // serves in the meantime, and the next resolve computes again.
    const auto current = context(id);
    if (!current || *current != key.context)
        return false;
    m_lastAcceptedToken.insert(id, token);
    // Lists computed at once leave this token alone, so they do not move the context's source
    // fingerprint; those from background passes do.
    if (publishToken) {
        m_publishedToken.insert(id, token);
        Q_EMIT publishedTokenChanged();
    }
    m_results.insert(id, std::move(list));
    // An undecided pass may have stopped partway, so its list is shown but never counts as
    // current. The skip key keeps resolve from starting the same pass again until an input
    // changes.
    if (indeterminate) {
        m_resolveCacheKeys.remove(id);
        m_indeterminateSkipKey.insert(id, key);
    } else {
        m_resolveCacheKeys.insert(id, key);
        m_indeterminateSkipKey.remove(id);
    }
    // Announced once the results are cached: a listener that resolves again at once gets them instead of matching
    // anew, which would publish and announce again without end.
    Q_EMIT resultsChanged();
    // A list cut short by the time budget is still cached under its key, so it is not computed
    // again for the same inputs. The signal goes out only when the context enters or leaves this
    // set.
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

std::optional<QList<ClipboardEntry>> ContextStore::freshResults(const QUuid& id) const
{
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    const auto published = m_results.constFind(id);
    const auto stored = m_resolveCacheKeys.constFind(id);
    // The key is computed anew from the current inputs. After an undecided pass no key is stored,
    // so this answers nothing even though resolve still hands out the list.
    if (published == m_results.constEnd() || stored == m_resolveCacheKeys.constEnd() || *stored != resolveKey(*found))
        return std::nullopt;
    return *published;
}

void ContextStore::refreshResults(const QUuid& id)
{
    if (!storesAlive())
        return;
    const auto found = context(id);
    if (!found)
        return;
    for (const QUuid& collectionID : found->collectionIDs) {
        // Bindings may name collections that no longer exist; those are passed over, not removed.
        if (m_collectionsForAsyncWork->collection(collectionID))
            m_collectionsForAsyncWork->refreshResults(collectionID, Priority::UserInitiated);
    }
    (void)compiledExtraRule(*found);
}

std::optional<size_t> ContextStore::sourceFingerprint(const QUuid& id) const
{
    if (!storesAlive())
        return std::nullopt;
    const auto found = context(id);
    if (!found)
        return std::nullopt;
    // Each value is mixed into the hash so far, so the order of the bindings counts. Manual
    // collections are left to the membership version, and a context without a background result
    // adds 0.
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

// --- Restore from a backup ---

QList<QUuid> ContextStore::prunedBindings(const QList<QUuid>& collectionIDs, const QSet<QUuid>& known)
{
    QList<QUuid> kept;
    for (const QUuid& id : collectionIDs) {
        if (known.contains(id))
            kept.append(id);
    }
    return kept;
}

QList<AppContext> ContextStore::restoreCandidate(const QList<AppContext>& restored, ImportMode mode) const
{
    QList<AppContext> base;
    if (mode == ImportMode::Replace) {
        base = restored;
    } else {
        QSet<QString> restoredApps;
        for (const AppContext& context : restored)
            restoredApps.insert(context.appBundleID);
        // A merge replaces by application, not by id: a current context stays unless the backup
        // has one for the same application. The restored ones are appended after it, so that later
        // wins means the backup wins when ids clash.
        for (const AppContext& context : m_contexts) {
            if (!restoredApps.contains(context.appBundleID))
                base.append(context);
        }
        base.append(restored);
    }
    if (base.isEmpty())
        return base;

    // One context per application, exact ids. Then one per context id: lookups, caches and edits all go by id, so a
    // second record with the same id could never be reached on its own. The later record wins, as an upsert of that
    // context would: it is the archive's version of it in a merge.
    QList<AppContext> candidate = lastOfEach(base, [](const AppContext& c) { return c.appBundleID; });
    // The order of the two steps matters. With a/1, b/1, b/2 as application and id, the first step
    // keeps a/1 and b/2 and this one keeps both; done the other way round, a/1 would lose to b/1,
    // which then loses to b/2, and a would have no context.
    candidate = lastOfEach(candidate, [](const AppContext& c) { return c.id; });

    // Bindings are pruned only against a collection list that is known. An unreadable or not yet loaded one would
    // look empty and cost every restored context its bindings for good.
    const std::optional<QSet<QUuid>> known
        = m_collectionsForAsyncWork ? m_collectionsForAsyncWork->knownCollectionIDs() : std::nullopt;
    if (known) {
        for (AppContext& context : candidate)
            context.collectionIDs = prunedBindings(context.collectionIDs, *known);
    }
    return candidate;
}

void ContextStore::adoptRestored(const QList<AppContext>& candidate)
{
    // Kept for the comparison below, since the next line overwrites the list.
    const QList<AppContext> old = m_contexts;
    changeContexts([&](QList<AppContext>& list) { list = candidate; });
    QHash<QUuid, AppContext> byID;
    for (const AppContext& context : candidate)
        byID.insert(context.id, context); // the later of two with one id wins
    for (const AppContext& previous : old) {
        const auto now = byID.constFind(previous.id);
        // A context that comes back equal keeps its list, its running pass and its compiled rule,
        // so restoring an unchanged context costs no new matching.
        if (now == byID.constEnd() || *now != previous)
            dropCaches(previous.id);
    }
}

QFuture<bool> ContextStore::restoreFromBackup(const QList<AppContext>& restored, ImportMode mode)
{
    return m_sync->restore(restored, mode, storesAlive(), QStringLiteral("dependency"));
}

} // namespace tovanel
