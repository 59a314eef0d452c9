/*
 * Resolves all stale manual collections in one background job. The first half picks the
 * collections, marks each as warming and takes a token for it; the pool then filters a copy of the
 * history, and the last part publishes the lists on the main thread. Results are published
 * quietly, so the version counters rise once per batch and not once per collection.
 */
#include "collections/CollectionStore.h"
#include "platform/MainThread.h"

namespace tovanel {

namespace {

// Each manual collection's members in history order.
QHash<QUuid, QList<ClipboardEntry>> resolveManualMembers(
    const QList<ClipboardEntry>& snapshot, const QList<std::pair<QUuid, QSet<QUuid>>>& pairs)
{
    QHash<QUuid, QList<ClipboardEntry>> resolved;
    resolved.reserve(pairs.size());
    for (const auto& [id, members] : pairs) {
        QList<ClipboardEntry> list;
        // The history is scanned once per collection, so two collections over 1000 entries cost
        // 2000 set lookups. A collection with no member left in the history still gets an entry,
        // with an empty list.
        for (const ClipboardEntry& entry : snapshot) {
            if (members.contains(entry.id))
                list.append(entry);
        }
        resolved.insert(id, std::move(list));
    }
    return resolved;
}

} // namespace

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
        const CacheKey key = currentKey(collection);
        // A job with the same key is already under way. A different key, as after a change of
        // members, gets a new job even while the old one runs.
        if (const auto warming = m_manualWarmKeys.constFind(collection.id);
            warming != m_manualWarmKeys.constEnd() && *warming == key)
            continue;
        m_manualWarmKeys.insert(collection.id, key);
        jobs.append(Job {collection.id, key, takePassToken()});
        pairs.append({collection.id, QSet<QUuid>(collection.members.cbegin(), collection.members.cend())});
    }
    if (jobs.isEmpty())
        return;
    // Copied in the same call that built the keys, so the worker sees the history those keys
    // describe.
    const QList<ClipboardEntry> snapshot = historyEntries();
    QPointer<CollectionStore> self(this);
    ConcurrentPool::shared().post(priority, [self, jobs, pairs, snapshot] {
        auto resolved = resolveManualMembers(snapshot, pairs);
        postToMain([self, jobs, resolved = std::move(resolved)] {
            if (!self || !self->historyAlive())
                return;
            bool acceptedDecided = false;
            bool acceptedIndeterminate = false;
            for (const Job& job : jobs) {
                // The mark is removed only if it is still this job's own. If a newer job has
                // replaced key K1 by K2, the K1 job leaves it, or a third job for K2 could start
                // needlessly.
                if (const auto warming = self->m_manualWarmKeys.constFind(job.id);
                    warming != self->m_manualWarmKeys.constEnd() && *warming == job.key)
                    self->m_manualWarmKeys.remove(job.id);
                const auto answer = self->publishResults(
                    job.id, job.key, job.token, resolved.value(job.id), false, false, false, std::nullopt, true);
                // No answer means the outcome was refused, for instance because a direct refresh
                // published a later token first; it then counts for neither signal.
                if (answer) {
                    if (*answer)
                        acceptedIndeterminate = true;
                    else
                        acceptedDecided = true;
                }
            }
            // Five accepted collections raise the version once.
            if (acceptedDecided)
                self->bumpResultsVersion();
            if (acceptedIndeterminate) {
                ++self->m_indeterminateLandingVersion;
                Q_EMIT self->indeterminateLandingVersionChanged();
            }
        });
    });
}

} // namespace tovanel
