// What the rows are asked for: the text, the kind, collection and scope narrowing, the rule that turns the paste
// target into a scope, the stepping through collections, and the follow-ups that keep the narrowing valid when the
// stores or the paste target change.

#include "popup/model/results/PopupSearch.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "popup/model/toasts/PopupToasts.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/model/values/ObservedProperty.h"

#include <algorithm>

namespace tovanel {

// `collections` and `contexts` may be null: the methods here test them before use and then act as
// if there were no collections or no contexts. The history store and the toasts are references and
// must exist.
PopupSearch::PopupSearch(
    ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, PopupToasts& toasts, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_contexts(contexts)
    , m_toasts(toasts)
{
    assertMainThread();
}

// Q_ASSERT_X expands to nothing when QT_NO_DEBUG is defined, so this catches a wrong thread in
// debug builds only and is no lock.
void PopupSearch::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupSearch", "called off the main thread");
}

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupSearch, __VA_ARGS__)

// The text and the composition text carry no `rowsInputChanged`: the rows follow the debounced
// text, so a keystroke alone does not announce new rows. The debounced text, kind, collection and
// scope do carry it.
TOVANEL_OBSERVED(const QString&, query, setQuery, m_query)
TOVANEL_OBSERVED(const QString&, debouncedQuery, setDebouncedQuery, m_debouncedQuery, Q_EMIT rowsInputChanged();)
TOVANEL_OBSERVED(const std::optional<QString>&, compositionQuery, setCompositionQuery, m_compositionQuery)
TOVANEL_OBSERVED(ClipboardFilter, filter, setFilter, m_filter, Q_EMIT rowsInputChanged();)
TOVANEL_OBSERVED(const std::optional<QUuid>&, activeCollectionID, setActiveCollectionID, m_activeCollectionID,
                 Q_EMIT rowsInputChanged();)
TOVANEL_OBSERVED(const std::optional<PopupSearch::SourceScope>&, sourceScope, setSourceScope, m_sourceScope,
                 Q_EMIT rowsInputChanged();)

#undef TOVANEL_OBSERVED

// --- Derived values ---

QString PopupSearch::effectiveQuery() const
{
    assertMainThread();
    // The test is whether a composition is present, not whether it has text, so an empty
    // composition still hides `m_query`.
    if (m_compositionQuery)
        return *m_compositionQuery;
    return m_query;
}

// Gives a value for a plain application scope only. A context scope also carries an application,
// which `retargetScopeToPasteTarget` compares, but it is not reported here.
std::optional<PasteTargetApp> PopupSearch::scopeApp() const
{
    assertMainThread();
    if (!m_sourceScope || m_sourceScope->isContext())
        return std::nullopt;
    return m_sourceScope->app;
}

// Says which scope is set, not what it currently selects; `scopeResultsToken` adds that. The
// prefix keeps an application and a context apart even if their identifiers were equal.
std::optional<QString> PopupSearch::scopeIdentityToken() const
{
    assertMainThread();
    if (!m_sourceScope)
        return std::nullopt;
    if (!m_sourceScope->isContext())
        return QStringLiteral("app:") + m_sourceScope->app.bundleID;
    return QStringLiteral("ctx:") + m_sourceScope->contextID.toString(QUuid::WithoutBraces).toUpper();
}

// For a context, appends what can change its rows while the scope stays the same: fingerprint 42
// and contexts version 7 give "ctx:<id>:42:7". A plain application scope has no such part and
// returns its identity token unchanged.
std::optional<QString> PopupSearch::scopeResultsToken() const
{
    assertMainThread();
    if (!m_sourceScope || !m_sourceScope->isContext())
        return scopeIdentityToken();
    quint64 fingerprint = 0;
    qint64 contextsVersion = 0;
    if (m_contexts) {
        fingerprint = m_contexts->sourceFingerprint(m_sourceScope->contextID).value_or(0);
        contextsVersion = m_contexts->contextsVersion();
    }
    // The identity token has a value here, because a missing scope already returned above.
    return *scopeIdentityToken() + QLatin1Char(':') + QString::number(fingerprint) + QLatin1Char(':')
        + QString::number(contextsVersion);
}

// Returns 0 for no active collection, no collection store and a collection without a published
// token alike, so 0 cannot tell these cases apart.
qint64 PopupSearch::activeCollectionResultsVersion() const
{
    assertMainThread();
    if (!m_activeCollectionID || !m_collections)
        return 0;
    return m_collections->publishedToken(*m_activeCollectionID).value_or(0);
}

// Built from the debounced text and the scope's identity token, so neither a keystroke that has
// not settled nor a change in a context's content alters the identity.
PopupScopeIdentity PopupSearch::currentScopeIdentity() const
{
    assertMainThread();
    return PopupScopeIdentity {m_debouncedQuery, m_filter, m_activeCollectionID, scopeIdentityToken()};
}

std::optional<SmartCollection> PopupSearch::activeCollection() const
{
    assertMainThread();
    if (!m_activeCollectionID || !m_collections)
        return std::nullopt;
    return m_collections->collection(*m_activeCollectionID);
}

// Judges by the text in effect, composition included. With a composition "ni" and both queries
// empty this is true, while `hasNarrowingOrSearch` is false.
bool PopupSearch::isNarrowed() const
{
    assertMainThread();
    return !effectiveQuery().isEmpty() || !m_filter.isAll() || m_activeCollectionID.has_value()
        || m_sourceScope.has_value();
}

// Counts the debounced text as well, so it stays true while rows for the old text remain: with
// `m_query` empty and the debounced text still "abc" this is true, though the text alone would not
// make `isNarrowed` true.
bool PopupSearch::hasNarrowingOrSearch() const
{
    assertMainThread();
    return !m_filter.isAll() || m_activeCollectionID || m_sourceScope || !m_query.isEmpty()
        || !m_debouncedQuery.isEmpty();
}

// An active collection rules the grid out whatever the kind filter is. A filter without a kind
// compares unequal to all three kinds and gives false too.
bool PopupSearch::isGridEligible() const
{
    assertMainThread();
    if (m_activeCollectionID)
        return false;
    const std::optional<ClipboardContentType> kind = m_filter.kind();
    return kind == ClipboardContentType::Image || kind == ClipboardContentType::File
        || kind == ClipboardContentType::Color;
}

// Walks the whole history on each call and caches nothing, unlike `countsByFilter`. Entries
// without a source application are not counted.
qint64 PopupSearch::clipCountFromApp(const QString& bundleID) const
{
    assertMainThread();
    qint64 count = 0;
    for (const ClipboardEntry& entry : m_store.entries()) {
        if (entry.sourceAppBundleID && *entry.sourceAppBundleID == bundleID)
            count += 1;
    }
    return count;
}

// Counted once per history version and then served from the cache. Three images and two colors
// give 5 for the unfiltered entry, 3 and 2 for those kinds.
QHash<ClipboardFilter, qint64> PopupSearch::countsByFilter()
{
    assertMainThread();
    if (m_store.version() == m_countsCacheVersion)
        return m_cachedCounts;
    QHash<ClipboardFilter, qint64> counts;
    counts.insert(ClipboardFilter::all(), m_store.entries().size());
    // Seeds the kinds with 0 so that a kind without items still has an entry in the result.
    for (const ClipboardContentType kind : allContentTypes())
        counts.insert(ClipboardFilter::ofKind(kind), 0);
    for (const ClipboardEntry& entry : m_store.entries())
        counts[ClipboardFilter::ofKind(entry.kind)] += 1;
    m_cachedCounts = counts;
    m_countsCacheVersion = m_store.version();
    return counts;
}

// --- Narrowing ---

void PopupSearch::changeFilter(ClipboardFilter filter)
{
    assertMainThread();
    // Must be compared before the setter runs; afterwards both sides would be equal. Choosing the
    // same filter again still emits the signal, but without the reset.
    const bool changed = !(m_filter == filter);
    setFilter(filter);
    Q_EMIT narrowingChanged(changed ? AfterNarrowing::EndBrowseAndReset : AfterNarrowing::EndBrowse);
}

void PopupSearch::activateCollection(const QUuid& id)
{
    assertMainThread();
    const bool changed = m_activeCollectionID != std::optional(id);
    setActiveCollectionID(id);
    if (m_collections) {
        // Recording the use is the one step that `activateCollectionForCycling` leaves out.
        m_collections->touchRecent(id);
        m_collections->refreshResults(id, Priority::UserInitiated);
    }
    Q_EMIT narrowingChanged(changed ? AfterNarrowing::EndBrowseAndReset : AfterNarrowing::EndBrowse);
}

// Activates and refreshes like `activateCollection`, but leaves the recency order alone.
void PopupSearch::activateCollectionForCycling(const QUuid& id)
{
    assertMainThread();
    const bool changed = m_activeCollectionID != std::optional(id);
    setActiveCollectionID(id);
    if (m_collections)
        m_collections->refreshResults(id, Priority::UserInitiated);
    Q_EMIT narrowingChanged(changed ? AfterNarrowing::EndBrowseAndReset : AfterNarrowing::EndBrowse);
}

// Leaves kind and scope as they are, and emits nothing when no collection is active.
void PopupSearch::clearActiveCollection()
{
    assertMainThread();
    if (!m_activeCollectionID)
        return;
    setActiveCollectionID(std::nullopt);
    Q_EMIT narrowingChanged(AfterNarrowing::EndBrowseAndReset);
}

void PopupSearch::resetNarrowing()
{
    assertMainThread();
    // This call emits its own `narrowingChanged` while the collection and the kind still hold
    // their old values. The signal at the end is the one sent with all three cleared. The search
    // text is not touched.
    changeSourceScope(std::nullopt);
    setActiveCollectionID(std::nullopt);
    setFilter(ClipboardFilter::all());
    Q_EMIT narrowingChanged(AfterNarrowing::ClearMarksAndReset);
}

void PopupSearch::changeSourceScope(std::optional<SourceScope> scope)
{
    assertMainThread();
    // Compared first because the next line moves `scope` away.
    const bool changed = m_sourceScope != scope;
    setSourceScope(std::move(scope));
    Q_EMIT narrowingChanged(changed ? AfterNarrowing::EndBrowseAndReset : AfterNarrowing::EndBrowse);
}

void PopupSearch::cycleCollection(qint64 step)
{
    assertMainThread();
    if (!m_collections)
        return;
    const QList<SmartCollection> ring = m_collections->cycleRing();
    if (ring.isEmpty())
        return;
    // Position -1 stands for "no collection", one step before the ring's first. It is also used
    // when the active collection is not in the ring, so a step of +1 then lands on the first one.
    // In a ring of three, +1 from position 2 is clamped back to 2 and nothing happens.
    qint64 current = -1;
    if (m_activeCollectionID) {
        const auto found = std::find_if(ring.cbegin(), ring.cend(),
            [this](const SmartCollection& collection) { return collection.id == *m_activeCollectionID; });
        if (found != ring.cend())
            current = found - ring.cbegin();
    }
    // No wrap-around: a step past either end stops there, so holding the key never jumps to the other end.
    const qint64 target = std::clamp(current + step, qint64(-1), qint64(ring.size() - 1));
    if (target == current)
        return;
    if (target == -1) {
        // Stepping back past the first collection keeps a set scope, and the kind with it. Without
        // a scope, everything is reset, the kind included.
        if (m_sourceScope)
            clearActiveCollection();
        else
            resetNarrowing();
        return;
    }
    // Records no use: the recency order, and the ring frozen from it, stay put while the user steps.
    const QUuid id = ring.at(target).id;
    setActiveCollectionID(id);
    m_collections->refreshResults(id, Priority::UserInitiated);
    Q_EMIT narrowingChanged(AfterNarrowing::Reset);
}

// A missing collection store counts as a missing collection. Nothing is emitted while the active
// collection still exists.
void PopupSearch::dropMissingActiveCollection()
{
    assertMainThread();
    if (!m_activeCollectionID)
        return;
    if (m_collections && m_collections->collection(*m_activeCollectionID))
        return;
    setActiveCollectionID(std::nullopt);
    Q_EMIT narrowingChanged(AfterNarrowing::Reset);
}

// --- Source scope from the paste target ---

std::optional<PopupSearch::SourceScope> PopupSearch::scopeForApp(
    const std::optional<PasteTargetApp>& app, const std::optional<AppContext>& context)
{
    if (!app)
        return std::nullopt;
    // A context that only repeats the application's own items, or that selects nothing at all, would show the same
    // list as the plain application scope or an empty one: the application scope is the more useful of both.
    if (!context || !context->isCustomized() || context->hasNoSources())
        return SourceScope::forApp(*app);
    // The application is kept beside the context so that a later paste target can be compared with
    // it.
    return SourceScope::forContext(context->id, *app);
}

void PopupSearch::applyScopeForApp(const PasteTargetApp& app)
{
    assertMainThread();
    const std::optional<AppContext> context = m_contexts ? m_contexts->contextForApp(app.bundleID) : std::nullopt;
    std::optional<SourceScope> scope = scopeForApp(app, context);
    // The context's results are requested before the scope is switched, so the refresh is already
    // asked for when listeners hear of the change.
    if (scope && scope->isContext() && m_contexts)
        m_contexts->refreshResults(scope->contextID);
    changeSourceScope(std::move(scope));
}

void PopupSearch::toggleTargetAppScope(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    // Turning the scope off needs no target, so this comes before the target test.
    if (m_sourceScope) {
        changeSourceScope(std::nullopt);
        return;
    }
    if (!target) {
        //: Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup
        //: opened over no regular app).
        m_toasts.showToast(tr("Switch to another app first — this filters by the app you'll paste into"),
            QStringLiteral("macwindow"), ToastTint::statusGreen());
        return;
    }
    applyScopeForApp(*target);
}

// Follows the target only while a scope is set: it never turns one on, and a missing target leaves
// the current one in place.
void PopupSearch::retargetScopeToPasteTarget(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!m_sourceScope || !target)
        return;
    // Only the identity counts: an application that reports another name is still the same target.
    if (m_sourceScope->app.bundleID == target->bundleID)
        return;
    applyScopeForApp(*target);
}

void PopupSearch::reconcileSourceScopeWithContexts(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!m_sourceScope || !m_sourceScope->isContext())
        return;
    // Only the context's existence is checked; one that was merely edited keeps its scope.
    if (m_contexts && m_contexts->context(m_sourceScope->contextID))
        return;
    if (!target) {
        changeSourceScope(std::nullopt);
        return;
    }
    // Falls back to the current target, not the application stored in the scope, and may therefore
    // end in another context or a plain application scope.
    applyScopeForApp(*target);
}

void PopupSearch::refreshScopeResults()
{
    assertMainThread();
    if (m_activeCollectionID && m_collections)
        m_collections->refreshResults(*m_activeCollectionID, Priority::UserInitiated);
    // Only a context scope draws on collections that need refreshing; a plain application scope
    // ends here.
    if (!m_sourceScope || !m_sourceScope->isContext() || !m_contexts || !m_collections)
        return;
    if (const std::optional<AppContext> context = m_contexts->context(m_sourceScope->contextID)) {
        for (const QUuid& id : context->collectionIDs)
            m_collections->refreshResults(id, Priority::UserInitiated);
    }
}

} // namespace tovanel
