/*
 * Holds the list of collections and the entries found for each: by member id for a manual
 * collection, by rule for a smart one. Edits go through changeCollections, and those that can
 * alter a result ask for a refresh or leave the old result recognisably stale. A refresh takes a
 * token, computes at once or on the pool, and ends in publishResults, which refuses answers that
 * are outdated. Cache keys of history version, rule and members decide whether a result is still
 * fresh. The store's state is touched on the main thread; pool jobs work on a snapshot of the
 * history and return through postToMain.
 */
#include "collections/CollectionStore.h"

#include "collections/BatchMatching.h"
#include "collections/CollectionsPersistence.h"
#include "collections/DefinitionsSync.h"
#include "collections/PublishedMembership.h"
#include "collections/SelectedEntries.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"

#include <QPromise>
#include <QTimer>

namespace tovanel {

namespace {

// Each manual collection's members in history order.
QHash<QUuid, QList<ClipboardEntry>> resolveManualMembers(
    const SharedEntryList& snapshot, const QList<std::pair<QUuid, QSet<QUuid>>>& pairs)
{
    QHash<QUuid, QList<ClipboardEntry>> resolved;
    resolved.reserve(pairs.size());
    for (const auto& [id, members] : pairs) {
        QList<ClipboardEntry> list;
        // The whole snapshot is walked once for each collection. A member id without an entry in
        // the snapshot simply yields nothing.
        for (const ClipboardEntry& entry : snapshot) {
            if (members.contains(entry.id))
                list.append(entry);
        }
        resolved.insert(id, std::move(list));
    }
    return resolved;
}

// Lookups by id take the first match, so a list carrying one id twice would hide one of them for good: the later
// record wins, at its own position.
QList<SmartCollection> withoutDuplicateIDs(const QList<SmartCollection>& list)
{
    QSet<QUuid> seen;
    QList<SmartCollection> kept;
    // Walking from the end meets the later record first, and prepending restores the order: A1, B,
    // A2 becomes B, A2.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (seen.contains(list[i].id))
            continue;
        seen.insert(list[i].id);
        kept.prepend(list[i]);
    }
    return kept;
}

} // namespace

CollectionStore::CollectionStore(ClipboardStore* history, QList<SmartCollection> collections,
    std::shared_ptr<CollectionsPersistence> persistence, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_historyForAsyncWork(history)
    , m_collections(std::move(collections))
    , m_recency([this] { Q_EMIT recentIDsChanged(); }, [this] { Q_EMIT recencyVersionChanged(); })
{
    DefinitionsSync<SmartCollection>::Owner owner;
    owner.context = this;
    owner.records = [this]() -> const QList<SmartCollection>& { return m_collections; };
    owner.change = [this](const std::function<void(QList<SmartCollection>&)>& change) { changeCollections(change); };
    owner.reapply = [this](const SmartCollection& collection) {
        // An edit may be reapplied to a list that holds the collection or to one that does not:
        // update ignores an unknown id, while add would append a second record under a known one.
        if (indexOf(collection.id) >= 0)
            update(collection);
        else
            add(collection);
    };
    owner.loadFailedChanged = [this] { Q_EMIT loadFailedChanged(); };
    // This version serves for edits of every kind, since collectionsDidChange raises it whatever
    // was changed, not only for members.
    owner.editVersion = [this] { return m_manualMembershipVersion; };
    owner.candidate
        = [this](const QList<SmartCollection>& restored, ImportMode mode) { return restoreCandidate(restored, mode); };
    owner.adopt = [this](const QList<SmartCollection>& candidate) {
        QList<QFuture<void>> work;
        for (const PassHandle& handle : adoptRestored(candidate))
            work.append(handle.finished);
        return work;
    };
    m_sync = std::make_unique<DefinitionsSync<SmartCollection>>(
        std::move(persistence), QStringLiteral("collections"), QStringLiteral("collections.json"), std::move(owner));
}

CollectionStore::~CollectionStore()
{
    // Passes on the pool notice the cancelled token at their next check, and their landing on the
    // main thread then does nothing but finish the promise.
    m_passes.cancelAll();
}

void CollectionStore::setRestoreInFlightProbe(std::function<bool()> probe)
{
    m_sync->setRestoreInFlightProbe(std::move(probe));
}

bool CollectionStore::loadFailed() const
{
    return m_sync->loadFailed();
}

bool CollectionStore::isLoaded() const
{
    return m_sync->isLoaded();
}

void CollectionStore::collectionsDidChange()
{
    // The colours are dropped and both versions raised before collectionsChanged is emitted, so
    // its listeners already read the new state. The manual version rises even when only a colour
    // was changed, which at worst rebuilds the cached keep set once too often.
    m_membershipColors.drop();
    ++m_membershipVersion;
    Q_EMIT membershipVersionChanged();
    ++m_manualMembershipVersion;
    Q_EMIT manualMembershipVersionChanged();
    Q_EMIT collectionsChanged();
}

void CollectionStore::bumpResultsVersion()
{
    ++m_resultsVersion;
    Q_EMIT resultsVersionChanged();
}

qsizetype CollectionStore::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_collections.size(); ++i) {
        if (m_collections[i].id == id)
            return i;
    }
    return -1;
}

qint64 CollectionStore::historyVersion() const
{
    return m_historyForAsyncWork ? m_historyForAsyncWork->version() : 0;
}

const SharedEntryList& CollectionStore::historyEntries() const
{
    // Static, so the reference handed out when the history is gone stays valid after the call.
    static const SharedEntryList none;
    return m_historyForAsyncWork ? m_historyForAsyncWork->entries() : none;
}

CollectionStore::CacheKey CollectionStore::currentKey(const SmartCollection& collection) const
{
    // An edit of the rule or the members makes a stored result stale at an unchanged history
    // version. The colour is not in the key, so recolouring computes nothing anew.
    return CacheKey {historyVersion(), collection.rule, collection.members};
}

QFuture<void> CollectionStore::load()
{
    return m_sync->load();
}

void CollectionStore::scheduleSave()
{
    m_sync->scheduleSave();
}

void CollectionStore::flushOnQuit()
{
    m_sync->flushOnQuit();
}

std::optional<QSet<QUuid>> CollectionStore::knownCollectionIDs() const
{
    // No answer before loading or after a failed load, so that a caller can tell a list that is
    // not known from one that is truly empty.
    if (!isLoaded() || loadFailed())
        return std::nullopt;
    QSet<QUuid> ids;
    for (const SmartCollection& collection : m_collections)
        ids.insert(collection.id);
    return ids;
}

std::optional<SmartCollection> CollectionStore::collection(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_collections[index];
}

bool CollectionStore::refusedDuringRestore(const QString& operation) const
{
    return m_sync->refusedDuringRestore(operation, historyAlive());
}

// --- Editing ---

void CollectionStore::add(const SmartCollection& collection)
{
    if (refusedDuringRestore(QStringLiteral("add")))
        return;
    changeCollections([&](QList<SmartCollection>& list) { list.append(collection); });
    scheduleSave();
    // This looks the collection up by id, so it must come after the append. For a manual
    // collection, or a smart one without a colour, it does nothing.
    refreshColoredSmartResults(collection.id);
}

void CollectionStore::update(const SmartCollection& collection)
{
    if (refusedDuringRestore(QStringLiteral("update")))
        return;
    const qsizetype index = indexOf(collection.id);
    if (index < 0)
        return;
    changeCollections([&](QList<SmartCollection>& list) { list[index] = collection; });
    // The mark says that the old rule went undecided at some history version. Left in place, it
    // could keep the refresh below from trying the new rule.
    m_indeterminateSkipVersion.remove(collection.id);
    scheduleSave();
    refreshColoredSmartResults(collection.id);
}

void CollectionStore::setColor(const QUuid& id, const std::optional<QString>& colorID)
{
    if (refusedDuringRestore(QStringLiteral("setColor")))
        return;
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    if (m_collections[index].colorID == colorID)
        return;
    changeCollections([&](QList<SmartCollection>& list) { list[index].colorID = colorID; });
    // The refresh below returns at once when the result is fresh, so without this bump a mere
    // change of colour would not move the results version.
    bumpResultsVersion();
    scheduleSave();
    refreshColoredSmartResults(id);
}

void CollectionStore::deleteCollection(const QUuid& id)
{
    if (refusedDuringRestore(QStringLiteral("delete")))
        return;
    m_sync->noteDeleted(id);
    changeCollections([&](QList<SmartCollection>& list) {
        list.removeIf([&](const SmartCollection& collection) { return collection.id == id; });
    });
    m_compiledRules.remove(id);
    m_cacheKeys.remove(id);
    m_publishedToken.remove(id);
    // The results method reads this table without asking whether the collection exists, so a list
    // left here would still be served. A warming job that lands later cannot bring it back,
    // because publishResults finds no collection for the id.
    m_results.remove(id);
    Q_EMIT resultsChanged();
    m_timedOut.remove(id);
    Q_EMIT timedOutChanged();
    m_indeterminateSkipVersion.remove(id);
    m_deferredRefresh.remove(id);
    m_manualWarmKeys.remove(id);
    m_passes.stop(id);
    Q_EMIT computingChanged();
    m_recency.forget(id);
    bumpResultsVersion();
    scheduleSave();
}

void CollectionStore::gcStaleMembers(const QSet<QUuid>& validClipIDs)
{
    if (refusedDuringRestore(QStringLiteral("gcStaleMembers")))
        return;
    bool changed = false;
    for (qsizetype i = 0; i < m_collections.size(); ++i) {
        if (m_collections[i].kind != CollectionKind::manual)
            continue;
        const qsizetype before = m_collections[i].members.size();
        changeCollections([&](QList<SmartCollection>& list) {
            list[i].members.removeIf([&](const QUuid& member) { return !validClipIDs.contains(member); });
        });
        if (m_collections[i].members.size() != before)
            changed = true;
    }
    // One save covers all the collections changed. Nothing is recomputed here: members are part of
    // the cache key, so a collection that lost one is stale and the next refreshStaleResults takes
    // it up.
    if (changed)
        scheduleSave();
}

void CollectionStore::refreshColoredSmartResults(const QUuid& id)
{
    if (!historyAlive())
        return;
    const auto found = collection(id);
    // The membership colours depend on the results of coloured smart collections, which is why
    // publishResults drops them when such a result changes. The other collections are not computed
    // here.
    if (!found || found->kind != CollectionKind::smart || !found->colorID)
        return;
    if (isResultFresh(id))
        return;
    // An undecided result gets no cache key and so never counts as fresh. Without this test the
    // same rule would run again at every call although the history had not moved.
    if (undecidedAtThisVersion(id))
        return;
    refreshResults(id, Priority::Utility);
}

// --- Manual membership ---

bool CollectionStore::isManualMember(const QUuid& clipID, const QUuid& collectionID) const
{
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return false;
    return m_collections[index].members.contains(clipID);
}

void CollectionStore::setMembership(bool member, const QUuid& clipID, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("setMembership")))
        return;
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return;
    if (member) {
        if (m_collections[index].members.contains(clipID))
            return;
        changeCollections([&](QList<SmartCollection>& list) { list[index].members.append(clipID); });
    } else {
        // The size before and after tells whether the clip was a member at all; if it was not,
        // there is nothing to save or refresh.
        const qsizetype before = m_collections[index].members.size();
        changeCollections([&](QList<SmartCollection>& list) { list[index].members.removeAll(clipID); });
        if (m_collections[index].members.size() == before)
            return;
    }
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    // A manual collection is published within this call while the history is alive, so the caller
    // can read the new result as soon as setMembership returns.
    refreshResults(collectionID, Priority::UserInitiated);
}

QList<QUuid> CollectionStore::addMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("addMembers")))
        return {};
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return {};
    // The batch is built on a copy and put in place as one change. The set catches both clips
    // already in the collection and repeats in the input: members A with clips A, B, B become A,
    // B, and the answer is B.
    QList<QUuid> members = m_collections[index].members;
    QSet<QUuid> present(members.cbegin(), members.cend());
    QList<QUuid> added;
    for (const QUuid& clipID : clipIDs) {
        if (present.contains(clipID))
            continue;
        present.insert(clipID);
        members.append(clipID);
        added.append(clipID);
    }
    if (added.isEmpty())
        return added;
    changeCollections([&](QList<SmartCollection>& list) { list[index].members = std::move(members); });
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    refreshResults(collectionID, Priority::UserInitiated);
    return added;
}

void CollectionStore::removeMembers(const QList<QUuid>& clipIDs, const QUuid& collectionID)
{
    if (refusedDuringRestore(QStringLiteral("removeMembers")))
        return;
    const qsizetype index = indexOf(collectionID);
    if (index < 0 || m_collections[index].kind != CollectionKind::manual)
        return;
    // With a set the removal takes one pass over the members, however many clips are given.
    const QSet<QUuid> removed(clipIDs.cbegin(), clipIDs.cend());
    const qsizetype before = m_collections[index].members.size();
    changeCollections([&](QList<SmartCollection>& list) {
        list[index].members.removeIf([&](const QUuid& member) { return removed.contains(member); });
    });
    if (m_collections[index].members.size() == before)
        return;
    m_cacheKeys.remove(collectionID);
    scheduleSave();
    refreshResults(collectionID, Priority::UserInitiated);
}

QSet<QUuid> CollectionStore::manualKeepSet()
{
    // Calls between two edits share one set; a clip that is in several manual collections stands
    // in it once.
    if (m_manualKeepSetCache && m_manualKeepSetCache->version == m_manualMembershipVersion)
        return m_manualKeepSetCache->set;
    QSet<QUuid> set;
    for (const SmartCollection& collection : std::as_const(m_collections)) {
        if (collection.kind != CollectionKind::manual)
            continue;
        for (const QUuid& member : collection.members)
            set.insert(member);
    }
    m_manualKeepSetCache = KeepSet {m_manualMembershipVersion, set};
    return set;
}

// --- Results ---

bool CollectionStore::isResultFresh(const QUuid& id) const
{
    if (!historyAlive())
        return false;
    const auto found = collection(id);
    if (!found)
        return false;
    // A key is stored only with a decided result, so a result that is missing, undecided or
    // computed for another history version, rule or member list is not fresh.
    const auto key = m_cacheKeys.constFind(id);
    return key != m_cacheKeys.constEnd() && *key == currentKey(*found);
}

QList<ClipboardEntry> CollectionStore::results(const QUuid& id) const
{
    // The last published list is answered even when it is stale. An id never published gives an
    // empty list as well; publishedToken tells that case from a collection without matches.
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
    // The history is walked rather than the member list, so the entries come out in history order
    // and not in the order they were added.
    const QSet<QUuid> members(collection.members.cbegin(), collection.members.cend());
    const SharedEntryList& history = historyEntries();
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
    // The key alone is not enough to return early: the list itself must be there too.
    if (const auto stored = m_cacheKeys.constFind(id);
        stored != m_cacheKeys.constEnd() && *stored == key && m_results.contains(id))
        return;
    // A pass already running for the same key will bring this very answer, so it is left to
    // finish.
    if (m_passes.runs(id, key))
        return;
    // A pass still running at this point works for another key, an older history or an earlier
    // definition, and its answer is no longer wanted.
    m_passes.cancel(id);

    if (found->kind == CollectionKind::manual) {
        m_passes.stop(id);
        Q_EMIT computingChanged();
        // Taken just before publishing, so this answer outranks a warming job that was started
        // earlier and has not landed yet.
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
    // Taken in the same turn of the main thread as the key, so the entries the pass walks are
    // those of the history version it is recorded under.
    const SharedEntryList snapshot = historyEntries();
    const qint64 token = takePassToken();
    std::optional<QList<ClipboardEntry>> prior;
    // The published list is kept for comparison only when the collection has a colour, because
    // only then can a changed result drop the membership colours.
    if (collection.colorID) {
        if (const auto published = m_results.constFind(id); published != m_results.constEnd())
            prior = *published;
    }
    // Notes which publication the prior list came from, so that publishResults can tell whether
    // another result has landed in the meantime.
    const std::optional<qint64> priorToken = publishedToken(id);
    const auto started = m_passes.start(id, key);
    const CancellationToken cancellation = started.token;
    const std::shared_ptr<QPromise<void>> promise = started.done;
    Q_EMIT computingChanged();
    ++m_computePasses;
    Q_EMIT computePassesChanged();

    // The store may be destroyed while the pass runs. The pool thread only carries this pointer
    // along; it is tested after the return to the main thread.
    QPointer<CollectionStore> self(this);
    ConcurrentPool::shared().post(priority, [=] {
        QList<ClipboardEntry> matches;
        bool timedOut = false;
        bool indeterminate = false;
        // A rule that does not compile leaves the list empty and both flags false. It is published
        // as a decided result without matches and is not tried again until the rule or the history
        // changes.
        if (compiled) {
            const std::shared_ptr<CompiledRule>& rule = compiled.value();
            // The rule object comes from the store's table of compiled rules and may have served
            // an earlier pass, whose flag would make this one look undecided.
            rule->setWasIndeterminate(false);
            if (auto found = matchingEntries(snapshot, *rule, 256, cancellation)) {
                matches = std::move(*found);
                timedOut = rule->didTimeOut();
                indeterminate = rule->wasIndeterminate();
            }
        }
        // Comparing here keeps the walk over two possibly long lists off the main thread.
        const bool unchanged = prior && !cancellation.isCancelled() && *prior == matches;
        postToMain([=] {
            if (cancellation.isCancelled() || !self || !self->historyAlive()) {
                // The promise is finished on this path too, otherwise whoever waits for the pass,
                // such as a restore with its list of futures, would wait for good.
                promise->finish();
                return;
            }
            // The result is published before the promise is finished, so whoever waited on the
            // future finds it in place.
            self->publishResults(id, key, token, matches, timedOut, indeterminate, unchanged, priorToken, false);
            self->m_passes.landed(id);
            Q_EMIT self->computingChanged();
            promise->finish();
        });
    });
}

// Answers nullopt when the result is refused, otherwise whether it was undecided. With quiet set,
// the results and landing versions stay as they are and the caller raises them, as
// warmManualResults does once for its whole batch.
std::optional<bool> CollectionStore::publishResults(const QUuid& id, const CacheKey& key, qint64 token,
    QList<ClipboardEntry> list, bool timedOut, bool indeterminate, bool checkUnchanged,
    std::optional<qint64> priorToken, bool quiet)
{
    // Passes can land in another order than they were started: once token 7 is published, a result
    // that carries token 5 is refused.
    if (const auto published = m_publishedToken.constFind(id);
        published != m_publishedToken.constEnd() && *published >= token)
        return std::nullopt;
    const auto found = collection(id);
    // The history version is deliberately not compared. A result for an older history is still
    // published, and the old version in its key leaves it stale for the next refresh.
    if (!found || found->rule != key.rule || found->members != key.members)
        return std::nullopt;
    // The comparison was made against the list published under priorToken. If that was 5 and 6 has
    // been published since, it says nothing about the list now shown, and the result counts as
    // changed.
    const bool unchanged = checkUnchanged && publishedToken(id) == priorToken;
    m_publishedToken.insert(id, token);
    const bool dropColours = found->kind == CollectionKind::smart && found->colorID && !unchanged;
    m_results.insert(id, std::move(list));
    Q_EMIT resultsChanged();
    if (dropColours) {
        // The manual membership version stays as it is, since no member list has changed, and so
        // the cached keep set remains valid.
        m_membershipColors.drop();
        ++m_membershipVersion;
        Q_EMIT membershipVersionChanged();
    }
    // An undecided list is published all the same but gets no key, so it stays stale. The mark
    // holds automatic refreshes back until the history reaches another version.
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
    if (!quiet) {
        // Which of the two versions moves tells listeners whether the landing was decided.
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
    // A mark needs no clearing when the history changes: one set at version 12 stops counting at
    // 13.
    const auto mark = m_indeterminateSkipVersion.constFind(id);
    return mark != m_indeterminateSkipVersion.constEnd() && *mark == historyVersion();
}

void CollectionStore::refreshStaleResults(Priority priority)
{
    if (!historyAlive())
        return;
    // The loop runs over a copy because refreshResults emits signals, and a listener that edits
    // the collections would otherwise change the list being walked.
    const QList<SmartCollection> snapshot = m_collections;
    for (const SmartCollection& collection : snapshot) {
        // Manual collections are left to warmManualResults, which resolves them together on the
        // pool; refreshResults would walk the history on the main thread for each one.
        if (collection.kind == CollectionKind::manual)
            continue;
        if (isResultFresh(collection.id))
            continue;
        const CacheKey key = currentKey(collection);
        if (m_passes.runs(collection.id, key))
            continue;
        // The mark is not looked at by refreshResults itself, so automatic callers test it first,
        // while a direct call tries an undecided rule again.
        if (undecidedAtThisVersion(collection.id))
            continue;
        refreshResults(collection.id, priority);
    }
    warmManualResults(priority);
}

// --- Warming the manual collections' results ---

void CollectionStore::warmManualResults(Priority priority)
{
    if (!historyAlive())
        return;
    struct Job {
        QUuid id;
        CacheKey key;
        qint64 token = 0;
    };
    QList<Job> jobs;
    QList<std::pair<QUuid, QSet<QUuid>>> pairs;
    for (const SmartCollection& collection : std::as_const(m_collections)) {
        if (collection.kind != CollectionKind::manual)
            continue;
        if (isResultFresh(collection.id))
            continue;
        // A job under way for the same key is not started twice. After an edit or a new history
        // version the key differs, and the new job takes over the entry.
        const CacheKey key = currentKey(collection);
        if (const auto warming = m_manualWarmKeys.constFind(collection.id);
            warming != m_manualWarmKeys.constEnd() && *warming == key)
            continue;
        m_manualWarmKeys.insert(collection.id, key);
        // The token is taken when the job starts, so a membership edit that publishes while the
        // job runs has the higher one and its result stays.
        jobs.append(Job {collection.id, key, takePassToken()});
        pairs.append({collection.id, QSet<QUuid>(collection.members.cbegin(), collection.members.cend())});
    }
    if (jobs.isEmpty())
        return;
    const SharedEntryList snapshot = historyEntries();
    QPointer<CollectionStore> self(this);
    ConcurrentPool::shared().post(priority, [self, jobs, pairs, snapshot] {
        auto resolved = resolveManualMembers(snapshot, pairs);
        postToMain([self, jobs, resolved = std::move(resolved)] {
            if (!self || !self->historyAlive())
                return;
            bool acceptedDecided = false;
            bool acceptedIndeterminate = false;
            for (const Job& job : jobs) {
                // The entry is removed only when it is still this job's own; a later job may have
                // replaced it with its key.
                if (const auto warming = self->m_manualWarmKeys.constFind(job.id);
                    warming != self->m_manualWarmKeys.constEnd() && *warming == job.key)
                    self->m_manualWarmKeys.remove(job.id);
                const auto answer = self->publishResults(
                    job.id, job.key, job.token, resolved.value(job.id), false, false, false, std::nullopt, true);
                if (answer) {
                    if (*answer)
                        acceptedIndeterminate = true;
                    else
                        acceptedDecided = true;
                }
            }
            // However many collections were accepted, the results version rises once.
            if (acceptedDecided)
                self->bumpResultsVersion();
            if (acceptedIndeterminate) {
                ++self->m_indeterminateLandingVersion;
                Q_EMIT self->indeterminateLandingVersionChanged();
            }
        });
    });
}

// --- Live membership ---

QList<SmartCollection> CollectionStore::liveCollectionsContaining(const ClipboardEntry& entry)
{
    if (!historyAlive())
        return {};
    QList<QUuid> toRefresh;
    QList<SmartCollection> kept;
    const QList<SmartCollection> snapshot = m_collections;
    for (const SmartCollection& collection : snapshot) {
        if (liveMembership(collection, entry, toRefresh))
            kept.append(collection);
    }
    // The answer is given from what is at hand. Refreshes are put off to a later turn of the event
    // loop, so a mere query neither emits result signals nor starts passes while its caller is
    // still at work.
    if (!toRefresh.isEmpty() && m_deferredRefresh.add(toRefresh)) {
        QPointer<CollectionStore> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->historyAlive())
                self->runDeferredRefresh();
        });
    }
    return kept;
}

bool CollectionStore::liveMembership(
    const SmartCollection& collection, const ClipboardEntry& entry, QList<QUuid>& toRefresh)
{
    if (collection.kind == CollectionKind::manual)
        return collection.members.contains(entry.id);
    const CompileOutcome compiled = compiledRule(collection);
    if (!compiled)
        return false;
    const std::shared_ptr<CompiledRule>& rule = compiled.value();
    // A rule without a regular expression is evaluated on the spot, which is right for this entry
    // even when the published list is stale. One with a regular expression can time out or go
    // undecided, so it is judged by its published result instead of being run on the main thread.
    if (!rule->hasRegexCondition())
        return rule->matches(entry);
    std::optional<QList<ClipboardEntry>> published;
    if (const auto found = m_results.constFind(collection.id); found != m_results.constEnd())
        published = *found;
    std::optional<qint64> skip;
    if (const auto mark = m_indeterminateSkipVersion.constFind(collection.id);
        mark != m_indeterminateSkipVersion.constEnd())
        skip = *mark;
    const auto [member, wantsRefresh] = publishedMembership(
        entry.id, published, isResultFresh(collection.id), m_passes.runs(collection.id), skip, historyVersion());
    if (wantsRefresh)
        toRefresh.append(collection.id);
    return member;
}

void CollectionStore::runDeferredRefresh()
{
    const QSet<QUuid> pending = m_deferredRefresh.take();
    for (const QUuid& id : pending) {
        // These tests are made again because a pass may have started or landed between the query
        // and this turn.
        if (m_passes.runs(id))
            continue;
        if (isResultFresh(id))
            continue;
        if (undecidedAtThisVersion(id))
            continue;
        refreshResults(id, Priority::UserInitiated);
    }
}

// --- Restore from a backup ---

QList<SmartCollection> CollectionStore::restoreCandidate(
    const QList<SmartCollection>& restoredList, ImportMode mode) const
{
    const QList<SmartCollection> restored = withoutDuplicateIDs(restoredList);
    if (mode == ImportMode::Replace)
        return restored;
    QList<SmartCollection> merged = m_collections;
    QHash<QUuid, qsizetype> index;
    for (qsizetype i = 0; i < merged.size(); ++i) {
        // The first record with an id is the one merged into, the same one that indexOf would
        // find.
        if (!index.contains(merged[i].id))
            index.insert(merged[i].id, i);
    }
    for (const SmartCollection& incoming : restored) {
        const auto position = index.constFind(incoming.id);
        // The index is not extended for appended records; it need not be, since the restored list
        // no longer holds an id twice.
        if (position == index.constEnd()) {
            merged.append(incoming);
            continue;
        }
        SmartCollection& current = merged[*position];
        // Under a known id the current record wins. An incoming smart collection is dropped whole,
        // and a manual one only adds members: A, B merged with B, C gives A, B, C, with the
        // current colour kept.
        if (current.kind != CollectionKind::manual || incoming.kind != CollectionKind::manual)
            continue;
        for (const QUuid& member : incoming.members) {
            if (!current.members.contains(member))
                current.members.append(member);
        }
    }
    return merged;
}

QList<CollectionStore::PassHandle> CollectionStore::adoptRestored(const QList<SmartCollection>& candidate)
{
    changeCollections([&](QList<SmartCollection>& list) { list = candidate; });
    m_passes.stopAll();
    Q_EMIT computingChanged();
    m_compiledRules.clear();
    // Nothing computed earlier may survive, even under an id found in both lists, since the
    // restored collection can have another rule or other members.
    m_cacheKeys.clear();
    m_results.clear();
    Q_EMIT resultsChanged();
    m_publishedToken.clear();
    m_indeterminateSkipVersion.clear();
    m_deferredRefresh.clear();
    m_manualWarmKeys.clear();
    QSet<QUuid> present;
    for (const SmartCollection& collection : std::as_const(m_collections))
        present.insert(collection.id);
    m_recency.retainOnly(present);
    bumpResultsVersion();
    // Must follow the clearing above: a key or an undecided mark still in place could make a
    // collection be passed over.
    refreshStaleResults(Priority::Utility);
    // Warming the manual collections does not go through m_passes, so whoever waits on these
    // handles does not wait for it.
    return m_passes.handles();
}

QFuture<bool> CollectionStore::restoreFromBackup(const QList<SmartCollection>& restored, ImportMode mode)
{
    // The sync object works back through the hooks set in the constructor: candidate builds the
    // new list and adopt puts it in place.
    return m_sync->restore(restored, mode, historyAlive(), QStringLiteral("history"));
}

} // namespace tovanel
