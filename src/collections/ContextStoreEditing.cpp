/*
 * Edits the list of contexts and looks contexts up by application or by id. The editing entry
 * points first ask `refusedDuringRestore` and leave everything untouched when it refuses. An
 * accepted edit goes through `changeContexts` and ends in `scheduleSave`; where a record is
 * displaced or deleted, `dropCaches` runs in between, so that nothing computed for its id outlives
 * it.
 */
#include "collections/ContextStore.h"
#include "collections/DefinitionsSync.h"

namespace tovanel {

void ContextStore::upsert(const AppContext& context)
{
    if (refusedDuringRestore(QStringLiteral("upsert")))
        return;
    applyUpsert(context);
}

void ContextStore::applyUpsert(const AppContext& context)
{
    // Ids are gathered before the list changes, because afterwards the displaced records are gone.
    // If A serves an application and B is upserted for it, A is displaced; upserting A itself
    // displaces nothing and its stored results stay until their key no longer matches.
    QList<QUuid> displaced;
    for (const AppContext& existing : std::as_const(m_contexts)) {
        if (existing.appBundleID == context.appBundleID && existing.id != context.id)
            displaced.append(existing.id);
    }
    // Application identifiers are compared exactly: two that differ in letter case are two applications.
    changeContexts([&](QList<AppContext>& list) {
        // Both tests are needed: a context moved to another application must replace its own old
        // record as well as the one already serving that application. The new record goes to the
        // end of the list.
        list.removeIf([&](const AppContext& c) { return c.appBundleID == context.appBundleID || c.id == context.id; });
    });
    changeContexts([&](QList<AppContext>& list) { list.append(context); });
    for (const QUuid& id : std::as_const(displaced))
        dropCaches(id);
    scheduleSave();
}

void ContextStore::deleteContext(const QUuid& id)
{
    if (refusedDuringRestore(QStringLiteral("delete")))
        return;
    // Noted for an unknown id too; the steps below then remove nothing, but still signal and
    // schedule a save.
    m_sync->noteDeleted(id);
    changeContexts([&](QList<AppContext>& list) { list.removeIf([&](const AppContext& c) { return c.id == id; }); });
    dropCaches(id);
    scheduleSave();
}

std::optional<AppContext> ContextStore::contextForApp(const QString& bundleID)
{
    // The index is built on the first lookup without one and holds copies of the contexts.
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
    // No set means the collections are not known, so nothing is pruned. An empty set is a known
    // answer and removes every binding.
    if (!existingCollectionIDs)
        return;
    bool changed = false;
    for (qsizetype i = 0; i < m_contexts.size(); ++i) {
        QList<QUuid> kept = prunedBindings(m_contexts[i].collectionIDs, *existingCollectionIDs);
        // `prunedBindings` can only drop ids, so a smaller size is proof of a change: bindings a,
        // b, c against known a, c give 2 < 3.
        if (kept.size() < m_contexts[i].collectionIDs.size()) {
            changeContexts([&](QList<AppContext>& list) { list[i].collectionIDs = std::move(kept); });
            changed = true;
        }
    }
    if (changed)
        scheduleSave();
}

void ContextStore::dropCaches(const QUuid& id)
{
    // The pass is stopped before its state is removed, so that it cannot publish for the id
    // afterwards. The signals are emitted even when nothing was stored.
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

} // namespace tovanel
