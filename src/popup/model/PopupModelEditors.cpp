// The collection and context editors: what they open with, what saving and deleting write, and how the narrowing
// follows; and the closing of every layer when the popup hides.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

#include <QCollator>

#include <algorithm>

namespace tovanel {

// Opens the collection editor with a value and closes it with none. The layers are asked first, so
// a refused opening changes nothing and emits nothing. A slot called directly by the signal sees
// the new value before the layers' open flag follows.
void PopupModel::setEditing(std::optional<EditingCollection> value)
{
    assertMainThread();
    if (m_layers->refusesOpening(PopupView::collectionEditor, value.has_value()))
        return;
    m_editing = std::move(value);
    Q_EMIT editingChanged();
    m_layers->setCollectionEditorOpen(m_editing.has_value());
}

// Keeps the same order as setEditing. The edited context and the layers' open flag stay in step
// only when changes go through here, not straight to the field.
void PopupModel::setEditingContext(std::optional<AppContext> value)
{
    assertMainThread();
    if (m_layers->refusesOpening(PopupView::contextEditor, value.has_value()))
        return;
    m_editingContext = std::move(value);
    Q_EMIT editingContextChanged();
    m_layers->setContextEditorOpen(m_editingContext.has_value());
}

void PopupModel::setKeyEventProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_keyEventProbe = std::move(probe);
}

void PopupModel::setSuppressHoverUntilMouseMoves(std::function<void()> suppress)
{
    assertMainThread();
    m_suppressHoverUntilMouseMoves = std::move(suppress);
}

// Needs both hooks: without the key probe, or when it answers false, hovering stays as it is.
void PopupModel::suppressHoverIfOpenedByKey()
{
    assertMainThread();
    // Opened by a key, the editor would otherwise hand the highlight to the row under a resting pointer.
    if (m_keyEventProbe && m_keyEventProbe() && m_suppressHoverUntilMouseMoves)
        m_suppressHoverUntilMouseMoves();
}

// Lists each source application once, sorted by name. The bundle ID identifies an application, or
// the name when there is no ID, ignoring case; the prefixes keep an ID from matching an equal
// name. The first entry seen gives the spelling: (com.A, Foo), (com.a, foo) and (no ID, Foo) yield
// two options, com.A with Foo and a nameless ID with Foo. Entries with neither are skipped.
QList<SourceAppOption> PopupModel::sourceAppOptions(const QList<ClipboardEntry>& entries)
{
    QList<SourceAppOption> options;
    QSet<QString> seen;
    for (const ClipboardEntry& entry : entries) {
        const QString bundleID = entry.sourceAppBundleID.value_or(QString());
        const QString name = entry.sourceApp.value_or(QString());
        QString key;
        if (!bundleID.isEmpty())
            key = QStringLiteral("id:") + bundleID.toLower();
        else if (!name.isEmpty())
            key = QStringLiteral("name:") + name.toLower();
        else
            continue;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        options.append({bundleID, name.isEmpty() ? bundleID : name});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so names the collator holds equal keep the order in which the entries first brought
    // them.
    std::stable_sort(options.begin(), options.end(), [&collator](const SourceAppOption& a, const SourceAppOption& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return options;
}

namespace {

// The ID is given here, before the store knows the collection, so that saveCollection can add it
// and then put clips into it under the same ID.
SmartCollection newCollectionSeed(bool regexLastUsed, Timestamp now)
{
    SmartCollection seed;
    seed.id = QUuid::createUuid();
    seed.kind = CollectionKind::manual;
    seed.regexLastUsed = regexLastUsed;
    seed.createdAt = now;
    return seed;
}

} // namespace

void PopupModel::openNewCollectionEditor(bool regexLastUsed)
{
    assertMainThread();
    m_layers->reportPerfSpan(QStringLiteral("editor"));
    suppressHoverIfOpenedByKey();
    // Clips left waiting by an earlier opening must not join this collection when it is saved.
    m_pendingMembershipClips.clear();
    m_selection->setHoveredID(std::nullopt);
    setEditing(EditingCollection {QUuid::createUuid(), newCollectionSeed(regexLastUsed, clock().now()), true,
        sourceAppOptions(m_store.entries())});
}

void PopupModel::openNewCollectionEditorWithTargets(const std::optional<QUuid>& id)
{
    assertMainThread();
    // The targets are resolved now and held until the save, so marks changed while the editor is
    // open do not alter which clips are added.
    m_pendingMembershipClips = id ? m_actionTargets->actionTargetIDs(*id) : QList<QUuid> {};
    setEditing(EditingCollection {
        QUuid::createUuid(), newCollectionSeed(false, clock().now()), true, sourceAppOptions(m_store.entries())});
}

void PopupModel::openCollectionEditorForID(const QUuid& id)
{
    assertMainThread();
    if (!m_collections)
        return;
    // The first ID is made anew for each opening, apart from the collection's own. The false marks
    // a stored collection, which saveCollection updates instead of adding.
    if (const std::optional<SmartCollection> collection = m_collections->collection(id))
        setEditing(EditingCollection {QUuid::createUuid(), *collection, false, sourceAppOptions(m_store.entries())});
}

// Also forgets the clips waiting for a new collection, which setEditing alone leaves in place.
void PopupModel::closeCollectionEditor()
{
    assertMainThread();
    m_pendingMembershipClips.clear();
    setEditing(std::nullopt);
}

// Writes the edited collection and closes the editor, then takes one of two ways. A stored
// collection becomes the active one. A new one is not activated here; it receives the clips that
// waited for it, if it is manual, with a toast that can undo the adding.
void PopupModel::saveCollection(const SmartCollection& collection)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    if (!m_collections) {
        setEditing(std::nullopt);
        return;
    }
    // The store refuses on its own, with its log line, while a restore runs; the popup carries on all the same.
    const bool creating = m_editing && m_editing->isNew;
    if (creating)
        m_collections->add(collection);
    else
        m_collections->update(collection);
    // Comes after `creating` is worked out, since this resets m_editing. The waiting clips survive
    // it and are used below.
    setEditing(std::nullopt);
    if (!creating) {
        m_pendingMembershipClips.clear();
        // Taken before the activation, after which the answer would no longer tell whether the
        // collection was active already.
        const bool wasActive = m_search->activeCollectionID() == std::optional(collection.id);
        m_search->activateCollection(collection.id);
        if (wasActive)
            m_selection->resetSelectionToFirst();
        return;
    }
    // The kind is read from the saved definition: clips waiting for a collection that was saved as
    // rule-based are dropped.
    if (collection.kind == CollectionKind::manual && !m_pendingMembershipClips.isEmpty()) {
        const QList<QUuid> added = m_collections->addMembers(m_pendingMembershipClips, collection.id);
        // The toast and its undo cover just the clips addMembers reports; when it reports none, no
        // toast is shown, though the marks are still cleared.
        if (!added.isEmpty()) {
            QPointer<PopupModel> self(this);
            auto undo = [self, collection, added] { undoNewCollectionMembers(self, collection, added); };
            const QString message = added.size() == 1
                //: Toast: clip added to a collection. %1 = collection name.
                ? tr("Added to %1").arg(collection.name)
                //: Toast: N clips added to a new collection. %n = count, %1 = collection name.
                : tr("Added %n clips to %1", nullptr, static_cast<int>(added.size())).arg(collection.name);
            m_toasts->showToast(message, QStringLiteral("tray.and.arrow.down.fill"), ToastTint::statusGreen(), undo);
        }
        m_marks->clear();
    }
    m_pendingMembershipClips.clear();
    m_search->refreshScopeResults();
}

// Takes a guarded pointer because the toast may call it after the model is gone. It takes out the
// added clips and leaves the new collection itself in place.
void PopupModel::undoNewCollectionMembers(
    const QPointer<PopupModel>& model, const SmartCollection& collection, const QList<QUuid>& added)
{
    if (!model || !model->m_collections)
        return;
    model->m_collections->removeMembers(added, collection.id);
    model->m_search->refreshScopeResults();
}

void PopupModel::deleteEditingCollection(const QUuid& id)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    // Remembered because the narrowing is dropped before the collection is deleted, while the
    // selection is reset only at the end.
    const bool wasActive = m_search->activeCollectionID() == std::optional(id);
    if (wasActive)
        m_search->setActiveCollectionID(std::nullopt);
    if (m_collections)
        m_collections->deleteCollection(id);
    setEditing(std::nullopt);
    // A context scope may have been bound to the deleted collection.
    if (wasActive || (m_search->sourceScope() && m_search->sourceScope()->isContext()))
        m_selection->resetSelectionToFirst();
}

// Until it is saved, the fresh ID matches no stored context, which is how isEditingNewContext
// recognises it.
AppContext PopupModel::newContextSeed(const PasteTargetApp& app) const
{
    AppContext seed;
    seed.id = QUuid::createUuid();
    seed.appBundleID = app.bundleID;
    seed.appName = app.name;
    seed.name = app.name;
    seed.includesAllClips = false;
    seed.includesOwnClips = true;
    seed.createdAt = clock().now();
    return seed;
}

void PopupModel::openContextEditorWith(const AppContext& context)
{
    m_layers->reportPerfSpan(QStringLiteral("ctx-editor"));
    m_selection->setHoveredID(std::nullopt);
    suppressHoverIfOpenedByKey();
    // Filled before setEditingContext emits its signal, so a view that reacts to it finds the
    // applications for this opening.
    m_contextEditorKnownApps = sourceAppOptions(m_store.entries());
    setEditingContext(context);
}

void PopupModel::openContextEditor(const QUuid& id)
{
    assertMainThread();
    if (!m_contexts)
        return;
    // The editor always starts from the store's copy.
    if (const std::optional<AppContext> context = m_contexts->context(id))
        openContextEditorWith(*context);
}

void PopupModel::openNewContextEditor(const PasteTargetApp& app)
{
    assertMainThread();
    openContextEditorWith(newContextSeed(app));
}

// Edits the stored context of the scope's application, or a new seed when there is none or no
// context store.
void PopupModel::openContextEditorForScope()
{
    assertMainThread();
    if (!m_search->sourceScope())
        return;
    const PasteTargetApp app = m_search->sourceScope()->app;
    if (const std::optional<AppContext> context = m_contexts ? m_contexts->contextForApp(app.bundleID) : std::nullopt)
        openContextEditor(context->id);
    else
        openNewContextEditor(app);
}

// Like openContextEditorForScope, but for the paste target, whose scope is applied first if the
// list is not already on it. With no target, no editor opens and the call goes to
// toggleTargetAppScope.
void PopupModel::openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!target) {
        m_search->toggleTargetAppScope(std::nullopt);
        return;
    }
    // The list shows what the context will govern while it is edited.
    if (!m_search->sourceScope() || m_search->sourceScope()->app.bundleID != target->bundleID)
        m_search->applyScopeForApp(*target);
    if (const std::optional<AppContext> context
        = m_contexts ? m_contexts->contextForApp(target->bundleID) : std::nullopt)
        openContextEditor(context->id);
    else
        openNewContextEditor(*target);
}

// Asks the store rather than keeping a flag: the context counts as new while the store has none
// for its application, or has one with another ID.
bool PopupModel::isEditingNewContext() const
{
    assertMainThread();
    if (!m_editingContext)
        return false;
    if (!m_contexts)
        return true;
    const std::optional<AppContext> stored = m_contexts->contextForApp(m_editingContext->appBundleID);
    return !stored || stored->id != m_editingContext->id;
}

void PopupModel::closeContextEditor()
{
    assertMainThread();
    // closeTransientLayersForHide calls this whichever layer is open, so the callback must not run
    // when there was no context editor to close.
    if (!m_editingContext)
        return;
    setEditingContext(std::nullopt);
    if (onContextEditorClosed)
        onContextEditorClosed();
}

// After writing and closing, the list is narrowed afresh only if it is scoped to this context's
// application; otherwise the scope and the selection stay as they are.
void PopupModel::saveContext(const AppContext& context)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    // The store refuses on its own, with its log line, while a restore runs.
    if (m_contexts)
        m_contexts->upsert(context);
    closeContextEditor();
    if (!m_search->sourceScope() || m_search->sourceScope()->app.bundleID != context.appBundleID)
        return;
    // Judged on the saved definition, not a fresh lookup: a context that became trivial gives the plain scope.
    std::optional<SourceScope> scope = PopupSearch::scopeForApp(m_search->sourceScope()->app, context);
    if (scope && scope->isContext() && m_contexts)
        m_contexts->refreshResults(scope->contextID);
    m_search->changeSourceScope(std::move(scope));
    m_selection->resetSelectionToFirst();
}

// An editor open on another context stays open, and so does a scope bound to another one.
void PopupModel::deleteContext(const QUuid& id)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    if (m_contexts)
        m_contexts->deleteContext(id);
    if (m_editingContext && m_editingContext->id == id)
        closeContextEditor();
    // The list leaves the scope rather than falling back to the application's plain scope.
    if (m_search->sourceScope() && m_search->sourceScope()->isContext() && m_search->sourceScope()->contextID == id)
        m_search->changeSourceScope(std::nullopt);
}

void PopupModel::closeTransientLayersForHide()
{
    assertMainThread();
    // With nothing open the hide stops here; closeCollectionEditor would otherwise emit
    // editingChanged at every hide, as setEditing emits even for an equal value.
    if (!m_editing && !m_layers->addPickerOpen() && !m_layers->editingNoteID() && !m_editingContext
        && !m_layers->lightboxOpen() && !m_layers->detailFindQuery())
        return;
    withoutAnimation([this] {
        closeCollectionEditor();
        closeContextEditor();
        m_layers->setAddPickerOpen(false);
        m_layers->closeLightbox();
        // Saved before the query is dropped below. A find bar holding "abc" leaves "abc" as the
        // last needle, an empty one leaves none, and a closed one leaves the earlier needle
        // untouched.
        if (m_layers->detailFindQuery())
            m_layers->setDetailFindLastNeedle(
                m_layers->detailFindQuery()->isEmpty() ? std::nullopt : m_layers->detailFindQuery());
        m_layers->setDetailFindQuery(std::nullopt);
        commitInlineNoteEdit(true);
    });
}

} // namespace tovanel
