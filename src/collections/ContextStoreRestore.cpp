#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/DefinitionsSync.h"

namespace tovanel {

namespace {

// Keeps, for each value of `keyOf`, the last context of the list with it, at that context's own position.
template<typename KeyOf> QList<AppContext> lastOfEach(const QList<AppContext>& list, KeyOf keyOf)
{
    QSet<decltype(keyOf(list.first()))> seen;
    QList<bool> kept(list.size(), false);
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
    const QList<AppContext> old = m_contexts;
    changeContexts([&](QList<AppContext>& list) { list = candidate; });
    QHash<QUuid, AppContext> byID;
    for (const AppContext& context : candidate)
        byID.insert(context.id, context); // the later of two with one id wins
    for (const AppContext& previous : old) {
        const auto now = byID.constFind(previous.id);
        if (now == byID.constEnd() || *now != previous)
            dropCaches(previous.id);
    }
}

QFuture<bool> ContextStore::restoreFromBackup(const QList<AppContext>& restored, ImportMode mode)
{
    return m_sync->restore(restored, mode, storesAlive(), QStringLiteral("dependency"));
}

} // namespace tovanel
