/*
 * Produces the rows the list shows for the present query, filter, collection and scope.
 * filteredEntries tries the cached rows, then a rung of the result ladder, and only then ranks,
 * either at once or in the background while the earlier rows stay. The rows to rank come from
 * resolveRankContext, which narrows the shown rows where it can and otherwise builds the base from
 * scope, collection and kind. storeFilteredResults swaps in a new result together with its key, so
 * that later calls can tell whether the cached rows still fit.
 */
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ResultRanking.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace tovanel {

// An empty query passed in counts as a query; only a missing one falls back to the debounced text.
PopupModel::FilterKey PopupModel::makeFilterKey(const std::optional<QString>& query) const
{
    assertMainThread();
    return FilterKey {m_store.version(), query.value_or(m_search->debouncedQuery()), m_search->filter(),
        m_search->activeCollectionID(), m_search->activeCollectionResultsVersion(), m_search->scopeResultsToken(),
        m_search->scopeIdentityToken()};
}

// True unless the follow flag is set for this key's identity, so a flag armed for the current
// scope is not given up with the cancelled search.
bool PopupModel::dropFlagFor(const FilterKey& key) const
{
    return !(m_selectionFollowsAsyncPublish && m_selectionFollowsScope == key.identity());
}

PopupRows PopupModel::filteredEntries()
{
    assertMainThread();
    // While the UI is suspended the last rows are returned even if the key has changed, so no
    // ranking starts.
    if (m_uiSuspended)
        return m_cachedFiltered;
    const FilterKey key = makeFilterKey();
    if (m_filteredCacheKey == key)
        return m_cachedFiltered;
    if (auto rung = m_resultLadder.rung(key)) {
        cancelAsyncFilter(dropFlagFor(key));
        return storeFilteredResults(std::move(*rung), key);
    }
    const RankContext context = resolveRankContext(key.query);
    // Either limit alone sends the search to the background, since a few rows with very long texts
    // can cost as much as many short ones. An empty query is handled at once, whatever the size of
    // the base.
    if (!key.query.isEmpty()
        && (context.base.size() > instantFilterThreshold || context.bytes > instantFilterByteLimit)) {
        startAsyncFilter(key, context);
        // These are the earlier rows, still stored under their own key, until the new result
        // replaces them.
        return m_cachedFiltered;
    }
    cancelAsyncFilter(dropFlagFor(key));
    return storeFilteredResults(ResultRanking::rankSynchronously(context.base, key.query), key);
}

PopupModel::RankContext PopupModel::resolveRankContext(const QString& query)
{
    assertMainThread();
    // Unlike the filter key, this one has no scope identity, so a change of identity alone keeps
    // the context.
    const RankContextKey key {m_store.version(), query, m_search->filter(), m_search->activeCollectionID(),
        m_search->activeCollectionResultsVersion(), m_search->scopeResultsToken()};
    if (m_rankContextCache && m_rankContextCache->key == key)
        return *m_rankContextCache;
    RankContext context;
    context.key = key;
    if (auto narrowed = narrowedBaseFromShownResults(query)) {
        context.base = std::move(*narrowed);
        context.bytes = candidateBytes(context.base);
    } else {
        context.base = buildRankBase();
        const bool wholeHistory
            = !m_search->activeCollectionID() && !m_search->sourceScope() && !m_search->filter().kind();
        // The figure for the whole history is cached per store version, so typing does not measure
        // the same texts again.
        context.bytes = wholeHistory ? historySearchableBytes() : candidateBytes(context.base);
    }
    m_rankContextCache = context;
    return context;
}

namespace {

// Whether the new text extends the shown one, as characters and as UTF-8 bytes. The two agree for UTF-16 text; both
// are checked because narrowing is only sound when the shorter query's matches contain the longer one's.
bool extendsQuery(const QString& shown, const QString& text)
{
    // Going from "ca" to "cat" extends the query; "cat" to "cat", "cat" to "ca" and any text after
    // an empty one do not.
    if (shown.isEmpty() || shown == text || !text.startsWith(shown))
        return false;
    return text.toUtf8().startsWith(shown.toUtf8());
}

} // namespace

std::optional<PopupRows> PopupModel::narrowedBaseFromShownResults(const QString& query) const
{
    assertMainThread();
    if (!m_filteredCacheKey)
        return std::nullopt;
    const FilterKey& shown = *m_filteredCacheKey;
    // Everything but the query must be unchanged, otherwise the shown rows could lack entries that
    // belong in the new base.
    if (shown.version != m_store.version() || shown.filter != m_search->filter()
        || shown.collectionID != m_search->activeCollectionID()
        || shown.resultsVersion != m_search->activeCollectionResultsVersion()
        || shown.scopeBundleID != m_search->scopeResultsToken())
        return std::nullopt;
    if (!extendsQuery(shown.query, query))
        return std::nullopt;
    return m_cachedFiltered;
}

PopupRows PopupModel::buildRankBase() const
{
    assertMainThread();
    const auto kind = m_search->filter().kind();
    PopupRows base = rankBaseBeforeKind();
    if (!kind)
        return base;
    return base.filtered([kind = *kind](const ClipboardEntry& entry) { return entry.kind == kind; });
}

PopupRows PopupModel::rankBaseBeforeKind() const
{
    assertMainThread();
    // Without a collection store an active collection is passed over and the scope alone decides.
    if (m_search->activeCollectionID() && m_collections) {
        PopupRows base = m_collections->results(*m_search->activeCollectionID());
        if (!m_search->sourceScope())
            return base;
        // The collection supplies the rows and the scope only removes some. The set makes that one
        // lookup per row instead of a scan of the scope.
        QSet<QUuid> scoped;
        for (const ClipboardEntry& entry : scopedEntries())
            scoped.insert(entry.id);
        return base.filtered([&scoped](const ClipboardEntry& entry) { return scoped.contains(entry.id); });
    }
    return scopedEntries();
}

PopupRows PopupModel::scopedEntries() const
{
    assertMainThread();
    if (!m_search->sourceScope())
        return m_store.entries();
    // A context that exists but does not resolve gives an empty list, not the whole history.
    if (m_search->sourceScope()->isContext() && m_contexts && m_contexts->context(m_search->sourceScope()->contextID))
        return m_contexts->resolve(m_search->sourceScope()->contextID).value_or(QList<ClipboardEntry>());
    // An application scope; also a context scope without a context store, or whose context is gone.
    const QString& bundleID = m_search->sourceScope()->app.bundleID;
    return PopupRows(m_store.entries()).filtered([&bundleID](const ClipboardEntry& entry) {
        return entry.sourceAppBundleID == bundleID;
    });
}

qint64 PopupModel::candidateBytes(const PopupRows& base)
{
    // From this many rows on, the byte threshold itself is returned without reading any text. The
    // result is meant for comparing with limits and is not a true size.
    if (base.size() >= parallelRankThreshold)
        return parallelRankByteThreshold;
    return ResultRanking::searchableBytesUpTo(base, parallelRankByteThreshold);
}

qint64 PopupModel::historySearchableBytes()
{
    assertMainThread();
    if (m_searchableBytesCache && m_searchableBytesCache->version == m_store.version())
        return m_searchableBytesCache->bytes;
    const qint64 bytes = candidateBytes(m_store.entries());
    m_searchableBytesCache = SearchableBytes {m_store.version(), bytes};
    return bytes;
}

PopupRows PopupModel::storeFilteredResults(PopupRows rows, const FilterKey& key)
{
    assertMainThread();
    ResultRanking::releaseInBackground(std::exchange(m_cachedFiltered, std::move(rows)));
    m_filteredCacheKey = key;
    // Rises with every stored result, also for one taken from the ladder or one with the same rows
    // as before.
    m_filteredResultsEpoch += 1;
    // The context's base can be the very rows just replaced, so keeping it would hold them in
    // memory.
    if (m_rankContextCache) {
        ResultRanking::releaseInBackground(std::move(m_rankContextCache->base));
        m_rankContextCache.reset();
    }
    m_resultLadder.record(key, m_cachedFiltered);
    if (!m_uiSuspended)
        scheduleRowsDetach(false);
    return m_cachedFiltered;
}

} // namespace tovanel
