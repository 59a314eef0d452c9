// The kind, collection and scope narrowing, the rule that turns the paste target into a scope, and the follow-ups that
// keep the narrowing valid when the stores or the paste target change.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

// The comparison must come before setFilter, which replaces the old value. Choosing the current
// filter again still drops the marks and disarms keyboard browsing, but the selection stays where
// it is.
void PopupModel::changeFilter(ClipboardFilter filter)
{
    assertMainThread();
    const bool changed = !(m_filter == filter);
    setFilter(filter);
    disarmKeyboardBrowse();
    m_marks->clear();
    if (changed)
        resetSelectionToFirst();
}

void PopupModel::activateCollection(const QUuid& id)
{
    assertMainThread();
    const bool changed = m_activeCollectionID != std::optional(id);
    setActiveCollectionID(id);
    disarmKeyboardBrowse();
    if (m_collections) {
        m_collections->touchRecent(id);
        m_collections->refreshResults(id, Priority::UserInitiated);
    }
    m_marks->clear();
    if (changed)
        resetSelectionToFirst();
}

// Takes the same steps as activateCollection except touchRecent, so passing through a collection
// while cycling does not record it as recently used.
void PopupModel::activateCollectionForCycling(const QUuid& id)
{
    assertMainThread();
    const bool changed = m_activeCollectionID != std::optional(id);
    setActiveCollectionID(id);
    disarmKeyboardBrowse();
    if (m_collections)
        m_collections->refreshResults(id, Priority::UserInitiated);
    m_marks->clear();
    if (changed)
        resetSelectionToFirst();
}

// With no active collection this returns early, so marks and selection survive a needless call.
void PopupModel::clearActiveCollection()
{
    assertMainThread();
    if (!m_activeCollectionID)
        return;
    setActiveCollectionID(std::nullopt);
    disarmKeyboardBrowse();
    m_marks->clear();
    resetSelectionToFirst();
}

// changeSourceScope may already reset the selection, but at that moment the collection and the
// kind filter still apply. The reset at the end runs once all three are gone, so it works on the
// widened list. The search query is left alone.
void PopupModel::resetNarrowing()
{
    assertMainThread();
    changeSourceScope(std::nullopt);
    setActiveCollectionID(std::nullopt);
    setFilter(ClipboardFilter::all());
    m_marks->clear();
    resetSelectionToFirst();
}

void PopupModel::changeSourceScope(std::optional<SourceScope> scope)
{
    assertMainThread();
    // Compared first because the next line moves scope away.
    const bool changed = m_sourceScope != scope;
    setSourceScope(std::move(scope));
    disarmKeyboardBrowse();
    m_marks->clear();
    if (changed)
        resetSelectionToFirst();
}

std::optional<PopupModel::SourceScope> PopupModel::scopeForApp(
    const std::optional<PasteTargetApp>& app, const std::optional<AppContext>& context)
{
    if (!app)
        return std::nullopt;
    // A context that only repeats the application's own items, or that selects nothing at all, would show the same
    // list as the plain application scope or an empty one: the application scope is the more useful of both.
    if (!context || !context->isCustomized() || context->hasNoSources())
        return SourceScope::forApp(*app);
    return SourceScope::forContext(context->id, *app);
}

void PopupModel::applyScopeForApp(const PasteTargetApp& app)
{
    assertMainThread();
    const std::optional<AppContext> context = m_contexts ? m_contexts->contextForApp(app.bundleID) : std::nullopt;
    std::optional<SourceScope> scope = scopeForApp(app, context);
    // The context id has to be read here, before scope is moved into changeSourceScope.
    if (scope && scope->isContext() && m_contexts)
        m_contexts->refreshResults(scope->contextID);
    changeSourceScope(std::move(scope));
}

void PopupModel::toggleTargetAppScope(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    // An existing scope is removed whatever it points at, even if the target is now another
    // application; switching to that one takes a second call.
    if (m_sourceScope) {
        changeSourceScope(std::nullopt);
        return;
    }
    if (!target) {
        //: Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup
        //: opened over no regular app).
        m_toasts->showToast(tr("Switch to another app first — this filters by the app you'll paste into"),
            QStringLiteral("macwindow"), ToastTint::statusGreen());
        return;
    }
    applyScopeForApp(*target);
}

// Lets an active scope follow the paste target. It never turns a scope on, and when no target is
// known the present scope stays.
void PopupModel::retargetScopeToPasteTarget(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!m_sourceScope || !target)
        return;
    // Only the identity counts: an application that reports another name is still the same target.
    if (m_sourceScope->app.bundleID == target->bundleID)
        return;
    applyScopeForApp(*target);
}

void PopupModel::reconcileSourceScopeWithContexts(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!m_sourceScope || !m_sourceScope->isContext())
        return;
    // An absent context store counts as a missing context. applyScopeForApp then falls back to the
    // plain application scope, while with a store it may find another context for the target.
    if (m_contexts && m_contexts->context(m_sourceScope->contextID))
        return;
    if (!target) {
        changeSourceScope(std::nullopt);
        return;
    }
    applyScopeForApp(*target);
}

// Handles a collection that vanished from its store; a missing store counts the same. Marks and
// keyboard browsing are not touched here, unlike in clearActiveCollection.
void PopupModel::dropMissingActiveCollection()
{
    assertMainThread();
    if (!m_activeCollectionID)
        return;
    if (m_collections && m_collections->collection(*m_activeCollectionID))
        return;
    setActiveCollectionID(std::nullopt);
    resetSelectionToFirst();
}

// Requests fresh results for what the narrowing draws on: the active collection, and for a context
// scope each collection the context lists. A plain application scope has no collections to
// refresh. A collection that is both active and in the context is requested twice.
void PopupModel::refreshScopeResults()
{
    assertMainThread();
    if (m_activeCollectionID && m_collections)
        m_collections->refreshResults(*m_activeCollectionID, Priority::UserInitiated);
    if (!m_sourceScope || !m_sourceScope->isContext() || !m_contexts || !m_collections)
        return;
    if (const std::optional<AppContext> context = m_contexts->context(m_sourceScope->contextID)) {
        for (const QUuid& id : context->collectionIDs)
            m_collections->refreshResults(id, Priority::UserInitiated);
    }
}

std::optional<SmartCollection> PopupModel::activeCollection() const
{
    assertMainThread();
    if (!m_activeCollectionID || !m_collections)
        return std::nullopt;
    return m_collections->collection(*m_activeCollectionID);
}

bool PopupModel::isNarrowed() const
{
    assertMainThread();
    return !effectiveQuery().isEmpty() || !m_filter.isAll() || m_activeCollectionID.has_value()
        || m_sourceScope.has_value();
}

// An active collection rules the grid out whatever the kind. A filter without a kind gives an
// empty optional, which equals none of the three, so the answer is false.
bool PopupModel::isGridEligible() const
{
    assertMainThread();
    if (m_activeCollectionID)
        return false;
    const std::optional<ClipboardContentType> kind = m_filter.kind();
    return kind == ClipboardContentType::Image || kind == ClipboardContentType::File
        || kind == ClipboardContentType::Color;
}

// Counts over the whole history, regardless of the current narrowing. Entries without a source
// application never match, not even for an empty bundleID. Each call walks all entries.
qint64 PopupModel::clipCountFromApp(const QString& bundleID) const
{
    assertMainThread();
    qint64 count = 0;
    for (const ClipboardEntry& entry : m_store.entries()) {
        if (entry.sourceAppBundleID && *entry.sourceAppBundleID == bundleID)
            count += 1;
    }
    return count;
}

} // namespace tovanel
