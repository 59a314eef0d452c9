// The rows: their key, the ranking inside the read or in the background, the ladder, the highlight, the freeze while
// hidden and the reload keys of a covered list.

#include "popup/model/results/PopupResults.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/results/ResultRanking.h"
#include "popup/model/values/ObservedProperty.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <utility>

namespace tovanel {

// The collection and context stores may be null, and each use below tests for that. Every input
// ends in announceInputChanged, which only tells readers to read again; no ranking happens until
// one of them calls filteredEntries.
PopupResults::PopupResults(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts,
    PopupSearch& search, PopupLayers& layers, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_contexts(contexts)
    , m_search(search)
    , m_layers(layers)
{
    assertMainThread();
    // The inputs of the rows. Those that live in the stores count only while they are one of the inputs of the
    // current narrowing.
    connect(&m_search, &PopupSearch::rowsInputChanged, this, &PopupResults::announceInputChanged);
    connect(&m_store, &ClipboardStore::versionChanged, this, &PopupResults::announceInputChanged);
    if (m_collections) {
        // A context scope listens to the collections too, not only an active collection. With
        // neither in force, a collection update leaves the rows' readers alone.
        connect(m_collections, &CollectionStore::resultsVersionChanged, this, [this] {
            if (m_search.activeCollectionID() || (m_search.sourceScope() && m_search.sourceScope()->isContext()))
                announceInputChanged();
        });
    }
    if (m_contexts) {
        const auto contextInput = [this] {
            if (m_search.sourceScope() && m_search.sourceScope()->isContext())
                announceInputChanged();
        };
        connect(m_contexts, &ContextStore::contextsVersionChanged, this, contextInput);
        connect(m_contexts, &ContextStore::resultsChanged, this, contextInput);
    }
}

PopupResults::~PopupResults() = default;

void PopupResults::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupResults", "called off the main thread");
}

// Says nothing while suspended. The changes missed that way are made up for by setUiSuspended,
// which emits resultsChanged itself.
void PopupResults::announceInputChanged()
{
    if (!m_uiSuspended)
        Q_EMIT resultsChanged();
}

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupResults, __VA_ARGS__)

TOVANEL_OBSERVED(qint64, highlightEpoch, setHighlightEpoch, m_highlightEpoch)
TOVANEL_OBSERVED(qint64, asyncFilterTick, setAsyncFilterTick, m_asyncFilterTick, announceInputChanged();)

#undef TOVANEL_OBSERVED

bool PopupResults::uiSuspended() const
{
    assertMainThread();
    return m_uiSuspended;
}

void PopupResults::setUiSuspended(bool suspended)
{
    assertMainThread();
    // The flag is written before the signals, so that a reader called from them already gets the
    // rows of the new state.
    m_uiSuspended = suspended;
    Q_EMIT uiSuspendedChanged();
    // The one input that counts both ways: readers switch between the frozen and the live rows.
    Q_EMIT resultsChanged();
}

// The reference shows whatever rows are stored next. Take a copy to keep the present ones, as
// publishAsyncFilterResult does.
const PopupRows& PopupResults::cachedFiltered() const
{
    assertMainThread();
    return m_cachedFiltered;
}

// Replaces the rows alone: the key, the epoch, the ladder and the index stay as they are. Rows
// that come from a ranking go through storeFilteredResults, which moves all of these together.
void PopupResults::setCachedFiltered(PopupRows rows)
{
    assertMainThread();
    m_cachedFiltered = std::move(rows);
}

const std::optional<PopupResults::FilterKey>& PopupResults::filteredCacheKey() const
{
    assertMainThread();
    return m_filteredCacheKey;
}

qint64 PopupResults::filteredResultsEpoch() const
{
    assertMainThread();
    return m_filteredResultsEpoch;
}

const ResultLadder& PopupResults::resultLadder() const
{
    assertMainThread();
    return m_resultLadder;
}

void PopupResults::clearResultLadder()
{
    assertMainThread();
    m_resultLadder.clear();
}

// The query the shown rows were ranked for, not the one typed last. While a longer query is still
// being ranked in the background, the old rows keep the marks of the old query.
QString PopupResults::rowHighlightQuery() const
{
    assertMainThread();
    return m_filteredCacheKey ? m_filteredCacheKey->query : QString();
}

void PopupResults::publishHighlight()
{
    assertMainThread();
    const QString shown = m_filteredCacheKey ? m_filteredCacheKey->query : QString();
    // New rows for the same query do not move the epoch; only a different text does.
    if (shown == m_publishedHighlight)
        return;
    m_publishedHighlight = shown;
    setHighlightEpoch(m_highlightEpoch + 1);
}

// Positions count from 1 within the pinned or the unpinned rows alone. With rows pinned, pinned,
// recent, recent, position 2 with pinned false is the fourth row. Positions below 1 or past the
// last such row give nothing. The rows come from filteredEntries, so a call can rank them or start
// a background ranking.
std::optional<ClipboardEntry> PopupResults::entryAtPosition(qint64 position, bool pinned)
{
    if (position < 1)
        return std::nullopt;
    qint64 seen = 0;
    for (const ClipboardEntry& row : filteredEntries()) {
        if (row.isPinned != pinned)
            continue;
        seen += 1;
        if (seen == position)
            return row;
    }
    return std::nullopt;
}

std::optional<ClipboardEntry> PopupResults::recentEntryAtPosition(qint64 position)
{
    assertMainThread();
    return entryAtPosition(position, false);
}

std::optional<ClipboardEntry> PopupResults::pinnedEntryAtPosition(qint64 position)
{
    assertMainThread();
    return entryAtPosition(position, true);
}

// --- The rows ---

PopupResults::FilterKey PopupResults::makeFilterKey(const std::optional<QString>& query) const
{
    assertMainThread();
    // A snapshot of the live inputs. A given query replaces only the debounced one, which lets a
    // caller ask about a text before it takes effect.
    return FilterKey {m_store.version(), query.value_or(m_search.debouncedQuery()), m_search.filter(),
        m_search.activeCollectionID(), m_search.activeCollectionResultsVersion(), m_search.scopeResultsToken(),
        m_search.scopeIdentityToken()};
}

// True when no selection follow is set or when it is set for another scope. A follow for this
// key's own scope survives the cancel, so the selection can still follow once the rows arrive.
bool PopupResults::dropFlagFor(const FilterKey& key) const
{
    return !(m_selectionFollowsScope && *m_selectionFollowsScope == key.identity());
}

// Tries the cheapest source first: frozen rows, rows of this very key, a recorded rung, an
// item-by-item update, and only then a ranking. Each path that settles the rows also cancels the
// background ranking, whose result would be for other inputs.
PopupRows PopupResults::filteredEntries()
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
    if (auto updated = updateShownRows(key)) {
        cancelAsyncFilter(dropFlagFor(key));
        return *updated;
    }
    const RankContext context = resolveRankContext(key.query);
    // An empty query is ranked at once whatever the size. With a query, either limit is enough to
    // send the work to the background, but a base exactly at a limit is still ranked here.
    if (!key.query.isEmpty()
        && (context.base.size() > instantFilterThreshold || context.bytes > instantFilterByteLimit)) {
        // The rows returned here belong to the earlier key, which stays in place. Reads therefore
        // come back to this point until the result is published, and a start for the same key does
        // nothing.
        startAsyncFilter(key, context);
        return m_cachedFiltered;
    }
    cancelAsyncFilter(dropFlagFor(key));
    return storeFilteredResults(ResultRanking::rankSynchronously(context.base, key.query), key);
}

PopupResults::RankContext PopupResults::resolveRankContext(const QString& query)
{
    assertMainThread();
    const PopupRankContextKey key {m_store.version(), query, m_search.filter(), m_search.activeCollectionID(),
        m_search.activeCollectionResultsVersion(), m_search.scopeResultsToken()};
    // A check by willFilterAsynchronously and the read that follows it share one context as long
    // as the inputs are the same, so the base is built once.
    if (m_rankContextCache && m_rankContextCache->key == key)
        return *m_rankContextCache;
    RankContext context;
    context.key = key;
    // Going from "ca" to "cat" ranks only the rows shown for "ca", and the bytes are counted for
    // those alone.
    if (auto narrowed = narrowedBaseFromShownResults(query)) {
        context.base = std::move(*narrowed);
        context.bytes = candidateBytes(context.base);
    } else {
        context.base = buildRankBase();
        const bool wholeHistory
            = !m_search.activeCollectionID() && !m_search.sourceScope() && !m_search.filter().kind();
        // The whole history's count is kept per store version, so typing does not count it again.
        // A narrowed base is counted for itself.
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
    // From "ca" to "cat" is an extension; from "cat" to "ca", or to "cat" again, is not. An empty
    // shown query is refused as well, so the base is then built from the stores.
    if (shown.isEmpty() || shown == text || !text.startsWith(shown))
        return false;
    return text.toUtf8().startsWith(shown.toUtf8());
}

} // namespace

std::optional<PopupRows> PopupResults::narrowedBaseFromShownResults(const QString& query) const
{
    assertMainThread();
    if (!m_filteredCacheKey)
        return std::nullopt;
    const FilterKey& shown = *m_filteredCacheKey;
    // Everything but the query must be unchanged. Otherwise an item that belongs to the new inputs
    // could be absent from the shown rows, and narrowing would never find it.
    if (shown.version != m_store.version() || shown.filter != m_search.filter()
        || shown.collectionID != m_search.activeCollectionID()
        || shown.resultsVersion != m_search.activeCollectionResultsVersion()
        || shown.scopeBundleID != m_search.scopeResultsToken())
        return std::nullopt;
    if (!extendsQuery(shown.query, query))
        return std::nullopt;
    // Rows brought up to date item by item are ranked again from the history, not copied into a list of their own.
    if (m_cachedFiltered.hasAdded())
        return std::nullopt;
    return m_cachedFiltered;
}

PopupRows PopupResults::buildRankBase() const
{
    assertMainThread();
    const auto kind = m_search.filter().kind();
    PopupRows base = rankBaseBeforeKind();
    if (!kind)
        return base;
    // The kind comes last, after the collection and the scope, so it applies alike to whichever
    // base they leave.
    return base.filtered([kind = *kind](const ClipboardEntry& entry) { return entry.kind == kind; });
}

PopupRows PopupResults::rankBaseBeforeKind() const
{
    assertMainThread();
    if (m_search.activeCollectionID() && m_collections) {
        PopupRows base = m_collections->results(*m_search.activeCollectionID());
        if (!m_search.sourceScope())
            return base;
        // The collection's rows are kept in their own order and only thinned out by the scope. The
        // set makes that one lookup for each row instead of a search through the scoped items.
        QSet<QUuid> scoped;
        for (const ClipboardEntry& entry : scopedEntries())
            scoped.insert(entry.id);
        return base.filtered([&scoped](const ClipboardEntry& entry) { return scoped.contains(entry.id); });
    }
    return scopedEntries();
}

PopupRows PopupResults::scopedEntries() const
{
    assertMainThread();
    if (!m_search.sourceScope())
        return m_store.entries();
    if (m_search.sourceScope()->isContext() && m_contexts && m_contexts->context(m_search.sourceScope()->contextID))
        return m_contexts->resolve(m_search.sourceScope()->contextID).value_or(QList<ClipboardEntry>());
    // An application scope; also a context scope without a context store, or whose context is gone.
    return PopupRows(m_store.entries()).filtered([this](const ClipboardEntry& entry) { return inScope(entry); });
}

bool PopupResults::inScope(const ClipboardEntry& entry) const
{
    return !m_search.sourceScope() || entry.sourceAppBundleID == m_search.sourceScope()->app.bundleID;
}

// The membership test for item-by-item updates. It knows nothing of collections or of a context's
// resolved items, which is why updateShownRows turns such keys away first.
bool PopupResults::inScopeAndKind(const ClipboardEntry& entry) const
{
    const auto kind = m_search.filter().kind();
    return inScope(entry) && (!kind || entry.kind == *kind);
}

qint64 PopupResults::candidateBytes(const PopupRows& base)
{
    // From 4096 rows on, the row count alone already calls for parallel ranking, so the byte limit
    // is returned without reading an item. The result serves for comparing with limits and is not
    // a true total.
    if (base.size() >= BackgroundRanking::parallelRankThreshold)
        return BackgroundRanking::parallelRankByteThreshold;
    return ResultRanking::searchableBytesUpTo(base, BackgroundRanking::parallelRankByteThreshold);
}

qint64 PopupResults::historySearchableBytes()
{
    assertMainThread();
    if (m_searchableBytesCache && m_searchableBytesCache->version == m_store.version())
        return m_searchableBytesCache->bytes;
    const qint64 bytes = candidateBytes(m_store.entries());
    m_searchableBytesCache = SearchableBytes {m_store.version(), bytes};
    return bytes;
}

// For rows that were ranked or taken from the ladder: the index describes the rows being replaced
// and has to go. Rows from updateShownRows go straight to keepRows, because their index was
// updated along with them.
PopupRows PopupResults::storeFilteredResults(PopupRows rows, const FilterKey& key)
{
    assertMainThread();
    m_incremental.forget();
    keepRows(std::move(rows), key);
    return m_cachedFiltered;
}

std::optional<PopupRows> PopupResults::updateShownRows(const FilterKey& key)
{
    assertMainThread();
    if (!m_filteredCacheKey || m_uiSuspended)
        return std::nullopt;
    const FilterKey& shown = *m_filteredCacheKey;
    // With the version set equal, one comparison covers all other inputs. If rows of version 41
    // are shown and 42 is asked for, the copy says 41 and differs only if something besides the
    // history changed.
    FilterKey sameVersion = key;
    sameVersion.version = shown.version;
    // Only the history moved on; a collection's results or a context's resolution are not followed item by item.
    if (sameVersion != shown || key.collectionID || (m_search.sourceScope() && m_search.sourceScope()->isContext()))
        return std::nullopt;
    // Without a full list of steps between the two versions the caller falls back to the
    // ladderless path and ranks the rows.
    const auto steps = m_store.changeLog().stepsSince(shown.version, key.version);
    if (!steps)
        return std::nullopt;
    auto outcome = m_incremental.update(m_cachedFiltered, m_store.entries(), *steps, key.query,
        [this](const ClipboardEntry& entry) { return inScopeAndKind(entry); });
    if (!outcome) {
        // The full ranking that follows will replace the rows, so the index must not be used for
        // another update.
        m_incremental.forget();
        return std::nullopt;
    }
    m_rowsUpdatedInPlace += 1;
    if (!outcome->changed) {
        // The same rows stand for the new version: nothing a view shows has moved.
        m_filteredCacheKey = key;
        // The epoch stays, so nothing keyed on it reloads. The rung is recorded again because the
        // next lookup will carry the new version.
        m_resultLadder.record(key, m_cachedFiltered);
        return m_cachedFiltered;
    }
    keepRows(std::move(outcome->rows), key);
    return m_cachedFiltered;
}

void PopupResults::keepRows(PopupRows rows, const FilterKey& key)
{
    // The exchange puts the new rows in place first; the old ones are then handed over for release
    // instead of being destroyed here.
    ResultRanking::releaseInBackground(std::exchange(m_cachedFiltered, std::move(rows)));
    m_filteredCacheKey = key;
    // Besides telling views that the rows are new, this makes an index build still running for the
    // old rows recognisable as outdated.
    m_filteredResultsEpoch += 1;
    // The cached base was resolved against the rows just replaced. Dropping it lets the next query
    // narrow from the new ones.
    if (m_rankContextCache) {
        ResultRanking::releaseInBackground(std::move(m_rankContextCache->base));
        m_rankContextCache.reset();
    }
    m_resultLadder.record(key, m_cachedFiltered);
    if (!m_uiSuspended)
        scheduleIndexBuild(false);
}

bool PopupResults::willFilterAsynchronously(const QString& query)
{
    assertMainThread();
    if (query.isEmpty())
        return false;
    if (m_resultLadder.rung(makeFilterKey(query)))
        return false;
    // The same limits as in filteredEntries, so that the answer agrees with what a read would do
    // when it has to rank. Nothing is started here.
    const RankContext context = resolveRankContext(query);
    return context.base.size() > instantFilterThreshold || context.bytes > instantFilterByteLimit;
}

// --- Background ranking ---

void PopupResults::startAsyncFilter(const FilterKey& key, const RankContext& context)
{
    assertMainThread();
    // The ranking may finish after this object is gone, so the delivery holds a guarded pointer
    // and tests it on the main thread.
    m_ranking.start(key, context,
        [results = QPointer<PopupResults>(this)](const FilterKey& rankedKey, quint64 generation, PopupRows rows) {
            if (results)
                results->publishAsyncFilterResult(rankedKey, generation, std::move(rows));
        });
}

void PopupResults::publishAsyncFilterResult(const FilterKey& key, quint64 generation, PopupRows rows)
{
    assertMainThread();
    // Comes before the other test because it also counts the arrival and closes the current
    // ranking. After that a result with an outdated key can be dropped, and the next read is free
    // to start again.
    if (!m_ranking.accept(generation))
        return;
    // An input changed while the task ran: the next read ranks the new inputs.
    if (key != makeFilterKey())
        return;
    // Taken before the store replaces them: listeners of rowsPublished get the old rows to compare
    // with the new.
    PopupRows previousRows = m_cachedFiltered;
    storeFilteredResults(std::move(rows), key);
    // The rows and their key must be stored by now. The tick announces a change, and a reader that
    // reads at once should find its key matched instead of starting another ranking.
    setAsyncFilterTick(m_asyncFilterTick + 1);
    publishHighlight();
    Q_EMIT rowsPublished(previousRows);
    ResultRanking::releaseInBackground(std::move(previousRows));
}

void PopupResults::cancelAsyncFilter(bool dropSelectionFollow)
{
    assertMainThread();
    // This also moves the generation on, so a result already posted to the main thread is refused
    // when it arrives.
    m_ranking.cancel();
    if (dropSelectionFollow)
        m_selectionFollowsScope.reset();
}

// Brings the rows up to the live inputs before returning, ranking on this thread however large the
// base is. Returns whether the selection was waiting to follow a publish, and clears that wait,
// since no publish will come for it.
bool PopupResults::catchUpRows()
{
    assertMainThread();
    const FilterKey key = makeFilterKey();
    // Read before the cancel below, which clears the flag.
    const bool followed = selectionFollowsAsyncPublish();
    if (m_filteredCacheKey != key) {
        cancelAsyncFilter(true);
        if (auto rung = m_resultLadder.rung(key)) {
            storeFilteredResults(std::move(*rung), key);
        } else {
            const RankContext context = resolveRankContext(key.query);
            storeFilteredResults(ResultRanking::rankSynchronously(context.base, key.query), key);
        }
        setAsyncFilterTick(m_asyncFilterTick + 1);
        publishHighlight();
    }
    // Needed for rows that were already current, where the cancel above did not run.
    if (followed)
        m_selectionFollowsScope.reset();
    return followed;
}

bool PopupResults::selectionFollowsAsyncPublish() const
{
    assertMainThread();
    return m_selectionFollowsScope.has_value();
}

const std::optional<PopupScopeIdentity>& PopupResults::selectionFollowsScope() const
{
    assertMainThread();
    return m_selectionFollowsScope;
}

void PopupResults::setSelectionFollow(std::optional<PopupScopeIdentity> scope)
{
    assertMainThread();
    m_selectionFollowsScope = std::move(scope);
}

// --- The index a capture's update uses ---

void PopupResults::scheduleIndexBuild(bool now)
{
    assertMainThread();
    if (!m_indexAheadTimer) {
        m_indexAheadTimer = new QTimer(this);
        m_indexAheadTimer->setSingleShot(true);
        m_indexAheadTimer->setInterval(indexAheadDelayMs);
        connect(m_indexAheadTimer, &QTimer::timeout, this, &PopupResults::startIndexBuild);
    }
    if (now) {
        // A build already pending would otherwise fire again after this one.
        m_indexAheadTimer->stop();
        startIndexBuild();
    } else {
        // Starting a running timer begins its delay anew, so a burst of new rows leads to one
        // build, for the last of them.
        m_indexAheadTimer->start();
    }
}

void PopupResults::startIndexBuild()
{
    assertMainThread();
    // The rows settled: the index the next capture's update needs is built now, off the GUI thread, rather than by
    // that update over every row. Rows kept up to date item by item already have theirs.
    if (m_uiSuspended || m_incremental.indexed() || m_cachedFiltered.size() < indexAheadMinimum)
        return;
    // The job works on its own copy of the rows, which shares their data, and remembers the epoch
    // they belong to. The model pointer is only looked at back on the main thread, where the model
    // lives.
    m_ranking.runner()(
        [rows = m_cachedFiltered, epoch = m_filteredResultsEpoch, model = QPointer<PopupResults>(this)]() mutable {
            IncrementalRows::Index index = IncrementalRows::indexOf(rows);
            rows = PopupRows(); // let go of the items here, not on the GUI thread
            postToMain([model, epoch, index = std::move(index)]() mutable {
                // Rows published since are other rows; rows updated since have their own index.
                if (model && model->m_filteredResultsEpoch == epoch && !model->m_incremental.indexed()
                    && !model->m_uiSuspended)
                    model->m_incremental.adoptIndex(std::move(index));
            });
        });
}

// --- Freeze while hidden, and the keys of a covered list ---
// While the popup is hidden its views read the values frozen here, so a capture, a limit run or a collection update
// makes nothing recompute; the write of uiSuspended at the next show makes every reader read once again. While a
// detail page covers the list, the list's reload keys are those of the moment the page opened.

void PopupResults::freeze(bool rowsAreCurrent)
{
    assertMainThread();
    // With rowsAreCurrent the shown rows must have a key, since it is read without a test. Their
    // own version is frozen then, so that the rows and the version readers see belong together.
    m_frozenVersion = rowsAreCurrent ? m_filteredCacheKey->version : m_store.version();
    m_frozenEntryCount = m_store.entries().size();
    if (m_layers.route().detailID)
        m_frozenDetailEntry = m_store.entryWithID(*m_layers.route().detailID);
    m_frozenMembershipVersion = m_collections ? m_collections->membershipVersion() : 0;
    m_frozenResultsEpoch = m_filteredResultsEpoch;
    clearResultLadder();
    // Must stay last: it wakes the readers, and they read the values frozen above.
    setUiSuspended(true);
}

void PopupResults::thaw()
{
    assertMainThread();
    if (m_uiSuspended) {
        // The flag falls before the frozen entry is cleared, so a reader woken by the signal takes
        // the live entry and not an emptied one.
        setUiSuspended(false);
        m_frozenDetailEntry.reset();
        // Rows kept across the hide settle again once shown.
        if (!m_incremental.indexed())
            QTimer::singleShot(indexAheadDelayMs, this, &PopupResults::startIndexBuild);
    }
}

void PopupResults::coverList(qint64 listEpoch)
{
    assertMainThread();
    // Taken through the effective values, so a list covered while the popup is suspended keeps the
    // frozen keys rather than newer live ones.
    m_coveredListVersion = effectiveStoreVersion();
    m_coveredListEpoch = listEpoch;
    m_coveredMembershipVersion = effectiveMembershipVersion();
    m_coveredResultsEpoch = effectiveResultsEpoch();
}

void PopupResults::uncoverList()
{
    assertMainThread();
    m_coveredListVersion.reset();
    m_coveredListEpoch.reset();
    m_coveredMembershipVersion.reset();
    m_coveredResultsEpoch.reset();
}

// Compares the filter, the collection, its results version and, unless told otherwise, the query.
// The history version and the scope tokens are left out, so a match does not mean that the rows
// are up to date; for that, compare with makeFilterKey.
bool PopupResults::cacheKeyMatchesLiveInputs(const FilterKey& key, bool ignoreQuery) const
{
    assertMainThread();
    if (!ignoreQuery && key.query != m_search.debouncedQuery())
        return false;
    if (key.filter != m_search.filter())
        return false;
    if (key.collectionID != m_search.activeCollectionID())
        return false;
    return key.resultsVersion == m_search.activeCollectionResultsVersion();
}

qint64 PopupResults::effectiveStoreVersion() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenVersion : m_store.version();
}

qint64 PopupResults::effectiveResultsEpoch() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenResultsEpoch : m_filteredResultsEpoch;
}

qint64 PopupResults::effectiveMembershipVersion() const
{
    assertMainThread();
    if (m_uiSuspended)
        return m_frozenMembershipVersion;
    return m_collections ? m_collections->membershipVersion() : 0;
}

qint64 PopupResults::totalEntryCount() const
{
    assertMainThread();
    return m_uiSuspended ? m_frozenEntryCount : m_store.entries().size();
}

std::optional<ClipboardEntry> PopupResults::detailEntry(const QUuid& id) const
{
    assertMainThread();
    if (m_uiSuspended)
        return m_frozenDetailEntry; // whatever id is asked: the page shown at the hide
    return m_store.entryWithID(id);
}

qint64 PopupResults::visibleStoreVersion() const
{
    assertMainThread();
    // Both conditions count. If the list was covered at version 7 and the store is now at 9, a
    // detail page still gets 7; back on the list, or after uncoverList, the answer is the
    // effective version.
    if (!m_layers.route().isList() && m_coveredListVersion)
        return *m_coveredListVersion;
    return effectiveStoreVersion();
}

qint64 PopupResults::visibleResultsEpoch() const
{
    assertMainThread();
    if (!m_layers.route().isList() && m_coveredResultsEpoch)
        return *m_coveredResultsEpoch;
    return effectiveResultsEpoch();
}

qint64 PopupResults::visibleMembershipVersion() const
{
    assertMainThread();
    // The saved value may be 0 when there is no collection store; it is still a saved value and is
    // returned as such.
    if (!m_layers.route().isList() && m_coveredMembershipVersion)
        return *m_coveredMembershipVersion;
    return effectiveMembershipVersion();
}

} // namespace tovanel
