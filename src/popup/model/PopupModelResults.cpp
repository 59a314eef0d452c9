#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ResultRanking.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace tovanel {

namespace {

// The items of one kind, in order. Copying only the items kept costs less than copying the whole list to remove from
// it.
QList<ClipboardEntry> onlyOfKind(const QList<ClipboardEntry>& entries, ClipboardContentType kind)
{
    QList<ClipboardEntry> ofKind;
    for (const ClipboardEntry& entry : entries) {
        if (entry.kind == kind)
            ofKind.append(entry);
    }
    return ofKind;
}

} // namespace

PopupModel::FilterKey PopupModel::makeFilterKey(const std::optional<QString>& query) const
{
    assertMainThread();
    return FilterKey {m_store.version(), query.value_or(m_debouncedQuery), m_filter, m_activeCollectionID,
        activeCollectionResultsVersion(), scopeResultsToken(), scopeIdentityToken()};
}

PopupModel::ScopeIdentity PopupModel::currentScopeIdentity() const
{
    assertMainThread();
    return ScopeIdentity {m_debouncedQuery, m_filter, m_activeCollectionID, scopeIdentityToken()};
}

qint64 PopupModel::activeCollectionResultsVersion() const
{
    assertMainThread();
    if (!m_activeCollectionID || !m_collections)
        return 0;
    return m_collections->publishedToken(*m_activeCollectionID).value_or(0);
}

bool PopupModel::dropFlagFor(const FilterKey& key) const
{
    return !(m_selectionFollowsAsyncPublish && m_selectionFollowsScope == key.identity());
}

QList<ClipboardEntry> PopupModel::filteredEntries()
{
    assertMainThread();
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
    if (!key.query.isEmpty() && (context.count > instantFilterThreshold || context.bytes > instantFilterByteLimit)) {
        startAsyncFilter(key, context);
        return m_cachedFiltered;
    }
    cancelAsyncFilter(dropFlagFor(key));
    return storeFilteredResults(ResultRanking::rankSynchronously(context.candidates(), key.query), key);
}

PopupModel::RankContext PopupModel::resolveRankContext(const QString& query)
{
    assertMainThread();
    const RankContextKey key {m_store.version(), query, m_filter, m_activeCollectionID,
        activeCollectionResultsVersion(), scopeResultsToken()};
    if (m_rankContextCache && m_rankContextCache->key == key)
        return *m_rankContextCache;
    RankContext context;
    context.key = key;
    if (auto narrowed = narrowedBaseFromShownResults(query)) {
        context.base = std::move(*narrowed);
        context.count = context.base.size();
        context.bytes = candidateBytes(context.base);
    } else if (const auto kind = m_filter.kind()) {
        QList<ClipboardEntry> source = rankBaseBeforeKind();
        const auto ofKind = std::count_if(
            source.cbegin(), source.cend(), [kind](const ClipboardEntry& entry) { return entry.kind == *kind; });
        if (ofKind >= parallelRankThreshold) {
            context.base = std::move(source);
            context.pendingKind = kind;
            context.count = ofKind;
            context.bytes = candidateBytes(context.base);
        } else {
            context.base = onlyOfKind(source, *kind);
            context.count = context.base.size();
            context.bytes = candidateBytes(context.base);
        }
    } else {
        context.base = rankBaseBeforeKind();
        context.count = context.base.size();
        const bool wholeHistory = !m_activeCollectionID && !m_sourceScope;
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
    if (shown.isEmpty() || shown == text || !text.startsWith(shown))
        return false;
    return text.toUtf8().startsWith(shown.toUtf8());
}

} // namespace

std::optional<QList<ClipboardEntry>> PopupModel::narrowedBaseFromShownResults(const QString& query) const
{
    assertMainThread();
    if (!m_filteredCacheKey)
        return std::nullopt;
    const FilterKey& shown = *m_filteredCacheKey;
    if (shown.version != m_store.version() || shown.filter != m_filter || shown.collectionID != m_activeCollectionID
        || shown.resultsVersion != activeCollectionResultsVersion() || shown.scopeBundleID != scopeResultsToken())
        return std::nullopt;
    if (!extendsQuery(shown.query, query))
        return std::nullopt;
    return m_cachedFiltered;
}

QList<ClipboardEntry> PopupModel::buildRankBase() const
{
    assertMainThread();
    const auto kind = m_filter.kind();
    return kind ? onlyOfKind(rankBaseBeforeKind(), *kind) : rankBaseBeforeKind();
}

QList<ClipboardEntry> PopupModel::rankBaseBeforeKind() const
{
    assertMainThread();
    QList<ClipboardEntry> base;
    if (m_activeCollectionID && m_collections) {
        base = m_collections->results(*m_activeCollectionID);
        if (m_sourceScope) {
            QSet<QUuid> scoped;
            for (const ClipboardEntry& entry : scopedEntries())
                scoped.insert(entry.id);
            base.removeIf([&scoped](const ClipboardEntry& entry) { return !scoped.contains(entry.id); });
        }
    } else {
        base = scopedEntries();
    }
    return base;
}

QList<ClipboardEntry> PopupModel::scopedEntries() const
{
    assertMainThread();
    if (!m_sourceScope)
        return m_store.entries();
    if (m_sourceScope->isContext() && m_contexts && m_contexts->context(m_sourceScope->contextID))
        return m_contexts->resolve(m_sourceScope->contextID).value_or(QList<ClipboardEntry>());
    // An application scope; also a context scope without a context store, or whose context is gone.
    const QString& bundleID = m_sourceScope->app.bundleID;
    QList<ClipboardEntry> entries;
    for (const ClipboardEntry& entry : m_store.entries()) {
        if (entry.sourceAppBundleID == bundleID)
            entries.append(entry);
    }
    return entries;
}

qint64 PopupModel::candidateBytes(const QList<ClipboardEntry>& base)
{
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

QList<ClipboardEntry> PopupModel::storeFilteredResults(QList<ClipboardEntry> rows, const FilterKey& key)
{
    assertMainThread();
    ResultRanking::releaseInBackground(std::exchange(m_cachedFiltered, std::move(rows)));
    m_filteredCacheKey = key;
    m_filteredResultsEpoch += 1;
    if (m_rankContextCache) {
        ResultRanking::releaseInBackground(std::move(m_rankContextCache->base));
        m_rankContextCache.reset();
    }
    m_resultLadder.record(key, m_cachedFiltered);
    return m_cachedFiltered;
}

} // namespace tovanel
