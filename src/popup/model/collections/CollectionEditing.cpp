/*
 * Runs the popup's add-to-collection picker and its collection and context editors, from opening
 * through saving or deleting to the effect on the list. The picker keeps a clip, a query and a
 * highlighted row index, which commitAddToCollectionPicker turns into a membership change. An
 * editor is open while its optional value is set; setEditing and setEditingContext pass that state
 * on to the layers. Saving writes to the store, closes the editor and then adjusts scope and
 * selection. Commits, saves and deletions are refused while a restore runs.
 */
#include "popup/model/collections/CollectionEditing.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/VisibleMenuCollections.h"
#include "history/ClipboardStore.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"
#include "popup/model/collections/AddPickerRow.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/toasts/PopupToasts.h"
#include "popup/model/values/ObservedProperty.h"

#include <QCollator>
#include <QPointer>

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <utility>

namespace tovanel {
namespace {

// Unicode full case folding without a locale, so that "STRASSE" finds "Straße".
QString caseFolded(const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer this call just measures: it returns the folded length and sets
    // U_BUFFER_OVERFLOW_ERROR, which is the expected outcome here. "Straße" has 6 units and folds
    // to the 7 of "strasse".
    const int32_t length = u_strFoldCase(nullptr, 0, source, int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return text.toCaseFolded();
    QString out(length, Qt::Uninitialized);
    // ICU functions do nothing when they are handed a failing status, so the overflow from the
    // measuring call must be cleared first.
    status = U_ZERO_ERROR;
    u_strFoldCase(
        reinterpret_cast<UChar*>(out.data()), length, source, int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    // The buffer has no room for ICU's terminator, which ICU reports as a warning and not a
    // failure.
    return U_FAILURE(status) ? text.toCaseFolded() : out;
}

bool historyHas(const ClipboardStore& store, const QUuid& id)
{
    const SharedEntryList& entries = store.entries();
    return std::any_of(entries.cbegin(), entries.cend(), [&id](const ClipboardEntry& entry) { return entry.id == id; });
}

} // namespace

// The collection and context stores may be null, and the methods check them before use. The clock
// is the system one until setClock replaces it.
CollectionEditing::CollectionEditing(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts,
    Owners owners, PopupSelectionAccess selection, PopupActionTargetsAccess actionTargets, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_contexts(contexts)
    , m_layers(owners.layers)
    , m_toasts(owners.toasts)
    , m_search(owners.search)
    , m_results(owners.results)
    , m_marks(owners.marks)
    , m_selection(std::move(selection))
    , m_actionTargets(std::move(actionTargets))
    , m_clock(&Clock::system())
{
    assertMainThread();
}

void CollectionEditing::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "CollectionEditing", "called off the main thread");
}

void CollectionEditing::setClock(const Clock& clock)
{
    assertMainThread();
    // Kept as a pointer, so the clock must outlive this object or stay alive until it is replaced.
    m_clock = &clock;
}

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(CollectionEditing, __VA_ARGS__)

TOVANEL_OBSERVED(const QString&, addPickerQuery, setAddPickerQuery, m_addPickerQuery)
TOVANEL_OBSERVED(qint64, addPickerHighlight, setAddPickerHighlight, m_addPickerHighlight)

#undef TOVANEL_OBSERVED

const std::optional<QUuid>& CollectionEditing::addPickerClip() const
{
    assertMainThread();
    return m_addPickerClip;
}

// Counts how often detailCollections had to look an item up; answers from its memo leave it
// unchanged.
qint64 CollectionEditing::detailMembershipLookups() const
{
    assertMainThread();
    return m_detailMembershipLookups;
}

const std::optional<CollectionEditing::EditingCollection>& CollectionEditing::editing() const
{
    assertMainThread();
    return m_editing;
}

const std::optional<AppContext>& CollectionEditing::editingContext() const
{
    assertMainThread();
    return m_editingContext;
}

// Clips waiting for the collection being created; saveCollection adds them once it exists.
const QList<QUuid>& CollectionEditing::pendingMembershipClips() const
{
    assertMainThread();
    return m_pendingMembershipClips;
}

const QList<SourceAppOption>& CollectionEditing::contextEditorKnownApps() const
{
    assertMainThread();
    return m_contextEditorKnownApps;
}

QString CollectionEditing::trimmedPickerQuery(const QString& text)
{
    // The same rule as the collections menu's filter, so both lists narrow alike.
    return trimmedMenuFilterText(text);
}

// Does nothing without a collection store, for a clip no longer in the history, or when the layers
// refuse the view.
void CollectionEditing::openAddPicker(const QUuid& id)
{
    assertMainThread();
    if (!m_collections || !historyHas(m_store, id) || m_layers.refusesOpening(PopupView::addPicker, true))
        return;
    m_selection.setHoveredID(std::nullopt);
    // Clip, query and highlight are set before the picker opens, so whatever reacts to the opening
    // finds no leftovers of the last use.
    m_addPickerClip = id;
    setAddPickerQuery(QString());
    setAddPickerHighlight(0);
    m_layers.setAddPickerOpen(true);
}

void CollectionEditing::openAddPickerForSelection()
{
    assertMainThread();
    if (const std::optional<QUuid> selected = m_selection.selectedID())
        openAddPicker(*selected);
}

// The order of this list is the picker's row order: the highlight is an index into it, and the
// index just past its end stands for the create row.
QList<SmartCollection> CollectionEditing::addPickerCollections() const
{
    assertMainThread();
    if (!m_collections)
        return {};
    const QList<SmartCollection> manual = m_collections->manualCollectionsInRecencyOrder();
    const QString query = trimmedPickerQuery(m_addPickerQuery);
    if (query.isEmpty())
        return manual;
    const QString needle = caseFolded(query);
    QList<SmartCollection> out;
    for (const SmartCollection& collection : manual) {
        if (caseFolded(collection.name).contains(needle))
            out.append(collection);
    }
    return out;
}

// Compares the whole name with the full collections() list, not just with the manual ones shown:
// beside a collection "Work", typing "work" offers no create row but "wor" does.
bool CollectionEditing::addPickerOffersCreate() const
{
    assertMainThread();
    const QString query = trimmedPickerQuery(m_addPickerQuery);
    if (query.isEmpty())
        return false;
    if (!m_collections)
        return true;
    const QList<SmartCollection>& all = m_collections->collections();
    return std::none_of(all.cbegin(), all.cend(), [&query](const SmartCollection& collection) {
        return collection.name.compare(query, Qt::CaseInsensitive) == 0;
    });
}

bool CollectionEditing::addPickerClipIsMember(const QUuid& collectionID) const
{
    assertMainThread();
    return m_addPickerClip && m_collections && m_collections->isManualMember(*m_addPickerClip, collectionID);
}

// Stops at the ends instead of wrapping: with 3 collections and a create row, a step of 1 from 3
// gives min(4, 3) = 3, and a step of -1 from 0 gives 0. A highlight left at 5 when typing cut the
// list to 2 rows goes to 1 on a step of -1.
void CollectionEditing::moveAddPickerHighlight(qint64 step)
{
    assertMainThread();
    const qint64 rows = addPickerCollections().size() + (addPickerOffersCreate() ? 1 : 0);
    if (rows == 0)
        return;
    setAddPickerHighlight(std::max<qint64>(0, std::min(m_addPickerHighlight + step, rows - 1)));
}

void CollectionEditing::commitAddToCollectionPicker()
{
    assertMainThread();
    // A refusal leaves the picker open with its query, so the choice can be committed again after
    // the restore.
    if (m_toasts.refuseWhileRestoring())
        return;
    if (!m_addPickerClip || !historyHas(m_store, *m_addPickerClip)) {
        closeAddToCollectionPicker();
        return;
    }
    const QUuid clip = *m_addPickerClip;
    const QList<QUuid> targets = m_actionTargets.actionTargetIDs(clip);
    if (targets.isEmpty() || !m_collections) {
        closeAddToCollectionPicker();
        return;
    }
    const QList<SmartCollection> rows = addPickerCollections();
    QUuid chosen;
    // An index within the rows picks a collection; one outside them creates a collection from the
    // typed name, if that is on offer.
    if (m_addPickerHighlight >= 0 && m_addPickerHighlight < rows.size()) {
        chosen = rows.at(m_addPickerHighlight).id;
    } else if (!addPickerOffersCreate()) {
        // Typing left the highlight past the rows and there is nothing to create.
        closeAddToCollectionPicker();
        return;
    } else {
        SmartCollection created;
        created.id = QUuid::createUuid();
        created.name = trimmedPickerQuery(m_addPickerQuery);
        created.kind = CollectionKind::manual;
        created.createdAt = m_clock->now();
        // The store refuses on its own, with its log line, while a backup restore runs.
        m_collections->add(created);
        chosen = created.id;
    }
    // A single target is toggled, several are added: toggling a mixed group would take some clips
    // out while putting others in.
    if (targets.size() == 1) {
        // Read before the toggle, so the answer does not depend on what that call does to the
        // marks.
        const bool wasMarked = m_marks.hasMarks() && m_marks.isMarked(clip);
        m_actionTargets.toggleClipMembership(targets.first(), chosen);
        if (wasMarked)
            m_marks.clear();
    } else {
        m_actionTargets.addClipsToCollection(targets, chosen);
    }
    closeAddToCollectionPicker();
}

// Looks the row up in the list as it is now, since the row may be older than the current query;
// one that is no longer listed does nothing. The index found then goes through the same commit as
// a highlighted row.
void CollectionEditing::activateAddPickerRow(const AddPickerRow& row)
{
    assertMainThread();
    const QList<SmartCollection> listed = addPickerCollections();
    qint64 index = 0;
    if (row.kind == AddPickerRow::Kind::create) {
        if (!addPickerOffersCreate())
            return;
        index = listed.size();
    } else {
        const auto found = std::find_if(listed.cbegin(), listed.cend(),
            [&row](const SmartCollection& collection) { return collection.id == row.collectionID; });
        if (found == listed.cend())
            return;
        index = found - listed.cbegin();
    }
    setAddPickerHighlight(index);
    commitAddToCollectionPicker();
}

void CollectionEditing::closeAddToCollectionPicker()
{
    assertMainThread();
    m_layers.setAddPickerOpen(false);
    m_addPickerClip.reset();
}

// Answers from a memo of one item while its id and three counters are unchanged: the collections'
// results version, their landing version and the effective store version. A change of membership
// that moves none of them would go unseen here.
QList<SmartCollection> CollectionEditing::detailCollections(const QUuid& id)
{
    assertMainThread();
    if (!m_collections)
        return {};
    const qint64 version = m_collections->resultsVersion();
    const qint64 landing = m_collections->indeterminateLandingVersion();
    const qint64 historyVersion = m_results.effectiveStoreVersion();
    const DetailMembershipMemo* memo = m_detailMembershipCache ? &*m_detailMembershipCache : nullptr;
    if (memo && memo->id == id && memo->version == version && memo->historyVersion == historyVersion
        && memo->landing == landing)
        return memo->cols;
    // An item no longer in the store is remembered too, with an empty list, so it is not looked up
    // again until a version moves.
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    m_detailMembershipLookups += 1;
    QList<SmartCollection> cols = entry ? m_collections->liveCollectionsContaining(*entry) : QList<SmartCollection> {};
    m_detailMembershipCache = DetailMembershipMemo {id, version, historyVersion, landing, cols};
    return cols;
}

// A refused opening leaves the old value in place. Otherwise value, signal and layer flag follow
// in that order, so the collection can already be read through editing() when the layers learn
// that the editor is open.
void CollectionEditing::setEditing(std::optional<EditingCollection> value)
{
    assertMainThread();
    if (m_layers.refusesOpening(PopupView::collectionEditor, value.has_value()))
        return;
    m_editing = std::move(value);
    Q_EMIT editingChanged();
    m_layers.setCollectionEditorOpen(m_editing.has_value());
}

void CollectionEditing::setEditingContext(std::optional<AppContext> value)
{
    assertMainThread();
    if (m_layers.refusesOpening(PopupView::contextEditor, value.has_value()))
        return;
    m_editingContext = std::move(value);
    Q_EMIT editingContextChanged();
    m_layers.setContextEditorOpen(m_editingContext.has_value());
}

void CollectionEditing::setKeyEventProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_keyEventProbe = std::move(probe);
}

void CollectionEditing::setSuppressHoverUntilMouseMoves(std::function<void()> suppress)
{
    assertMainThread();
    m_suppressHoverUntilMouseMoves = std::move(suppress);
}

void CollectionEditing::suppressHoverIfOpenedByKey()
{
    assertMainThread();
    // Opened by a key, the editor would otherwise hand the highlight to the row under a resting pointer.
    if (m_keyEventProbe && m_keyEventProbe() && m_suppressHoverUntilMouseMoves)
        m_suppressHoverUntilMouseMoves();
}

QList<SourceAppOption> CollectionEditing::sourceAppOptions(const SharedEntryList& entries)
{
    QList<SourceAppOption> options;
    QSet<QString> seen;
    for (const ClipboardEntry& entry : entries) {
        const QString bundleID = entry.sourceAppBundleID.value_or(QString());
        const QString name = entry.sourceApp.value_or(QString());
        QString key;
        // The bundle id decides when there is one, else the name; the prefixes keep the two from
        // colliding. "org.example.Notes" and "org.example.notes" share a key, and the first entry
        // met gives the displayed name. An application recorded once with an id and once with just
        // a name gives two options.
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
    // Stable, so names that compare equal stay in the order of the entries they came from.
    std::stable_sort(options.begin(), options.end(), [&collator](const SourceAppOption& a, const SourceAppOption& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return options;
}

namespace {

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

void CollectionEditing::openNewCollectionEditor(bool regexLastUsed)
{
    assertMainThread();
    m_layers.reportPerfSpan(QStringLiteral("editor"));
    suppressHoverIfOpenedByKey();
    // Cleared so that a collection made from here does not receive clips left over from an opening
    // with targets.
    m_pendingMembershipClips.clear();
    m_selection.setHoveredID(std::nullopt);
    setEditing(EditingCollection {QUuid::createUuid(), newCollectionSeed(regexLastUsed, m_clock->now()), true,
        sourceAppOptions(m_store.entries())});
}

// The clips are resolved now and held until saveCollection, so later changes to the selection or
// the marks do not alter what is added.
void CollectionEditing::openNewCollectionEditorWithTargets(const std::optional<QUuid>& id)
{
    assertMainThread();
    m_pendingMembershipClips = id ? m_actionTargets.actionTargetIDs(*id) : QList<QUuid> {};
    setEditing(EditingCollection {
        QUuid::createUuid(), newCollectionSeed(false, m_clock->now()), true, sourceAppOptions(m_store.entries())});
}

// Does nothing for an unknown id. The editor gets a copy, so the store changes on saving and not
// before.
void CollectionEditing::openCollectionEditorForID(const QUuid& id)
{
    assertMainThread();
    if (!m_collections)
        return;
    if (const std::optional<SmartCollection> collection = m_collections->collection(id))
        setEditing(EditingCollection {QUuid::createUuid(), *collection, false, sourceAppOptions(m_store.entries())});
}

void CollectionEditing::closeCollectionEditor()
{
    assertMainThread();
    m_pendingMembershipClips.clear();
    setEditing(std::nullopt);
}

void CollectionEditing::saveCollection(const SmartCollection& collection)
{
    assertMainThread();
    // Returns with the editor still open, so nothing entered is lost to a running restore.
    if (m_toasts.refuseWhileRestoring())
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
    // Clears m_editing, so whether the collection is new had to be read above.
    setEditing(std::nullopt);
    if (!creating) {
        m_pendingMembershipClips.clear();
        // Read before activating: the rows of a collection already active may have changed with
        // the edit, so the selection is put back on the first.
        const bool wasActive = m_search.activeCollectionID() == std::optional(collection.id);
        m_search.activateCollection(collection.id);
        if (wasActive)
            m_selection.resetSelectionToFirst();
        return;
    }
    if (collection.kind == CollectionKind::manual && !m_pendingMembershipClips.isEmpty()) {
        // The toast counts the clips that addMembers returns, and its undo removes just those.
        const QList<QUuid> added = m_collections->addMembers(m_pendingMembershipClips, collection.id);
        if (!added.isEmpty()) {
            // The toast can outlive this object, so the undo holds a guarded pointer and does
            // nothing once the object is gone; the collection and the ids are captured by value.
            QPointer<CollectionEditing> self(this);
            auto undo = [self, collection, added] {
                if (!self || !self->m_collections)
                    return;
                self->m_collections->removeMembers(added, collection.id);
                self->m_search.refreshScopeResults();
            };
            const QString message = added.size() == 1
                //: Toast: clip added to a collection. %1 = collection name.
                ? tr("Added to %1").arg(collection.name)
                //: Toast: N clips added to a new collection. %n = count, %1 = collection name.
                : tr("Added %n clips to %1", nullptr, static_cast<int>(added.size())).arg(collection.name);
            m_toasts.showToast(message, QStringLiteral("tray.and.arrow.down.fill"), ToastTint::statusGreen(), undo);
        }
        m_marks.clear();
    }
    m_pendingMembershipClips.clear();
    m_search.refreshScopeResults();
}

void CollectionEditing::deleteEditingCollection(const QUuid& id)
{
    assertMainThread();
    if (m_toasts.refuseWhileRestoring())
        return;
    const bool wasActive = m_search.activeCollectionID() == std::optional(id);
    // Let go of before the deletion, so the list does not point at a collection that no longer
    // exists.
    if (wasActive)
        m_search.setActiveCollectionID(std::nullopt);
    if (m_collections)
        m_collections->deleteCollection(id);
    setEditing(std::nullopt);
    // A context scope may have been bound to the deleted collection.
    if (wasActive || (m_search.sourceScope() && m_search.sourceScope()->isContext()))
        m_selection.resetSelectionToFirst();
}

// The context starts with the application's own clips and not the whole history, and takes its
// name from the application.
AppContext CollectionEditing::newContextSeed(const PasteTargetApp& app) const
{
    AppContext seed;
    seed.id = QUuid::createUuid();
    seed.appBundleID = app.bundleID;
    seed.appName = app.name;
    seed.name = app.name;
    seed.includesAllClips = false;
    seed.includesOwnClips = true;
    seed.createdAt = m_clock->now();
    return seed;
}

void CollectionEditing::openContextEditorWith(const AppContext& context)
{
    m_layers.reportPerfSpan(QStringLiteral("ctx-editor"));
    m_selection.setHoveredID(std::nullopt);
    suppressHoverIfOpenedByKey();
    // Filled before the opening is signalled, so the editor does not start with an earlier list of
    // applications.
    m_contextEditorKnownApps = sourceAppOptions(m_store.entries());
    setEditingContext(context);
}

void CollectionEditing::openContextEditor(const QUuid& id)
{
    assertMainThread();
    if (!m_contexts)
        return;
    // The editor always starts from the store's copy.
    if (const std::optional<AppContext> context = m_contexts->context(id))
        openContextEditorWith(*context);
}

void CollectionEditing::openNewContextEditor(const PasteTargetApp& app)
{
    assertMainThread();
    openContextEditorWith(newContextSeed(app));
}

// Needs a source scope. An application with a stored context gets that one, otherwise a new seed
// that reaches the store when it is saved.
void CollectionEditing::openContextEditorForScope()
{
    assertMainThread();
    if (!m_search.sourceScope())
        return;
    const PasteTargetApp app = m_search.sourceScope()->app;
    if (const std::optional<AppContext> context = m_contexts ? m_contexts->contextForApp(app.bundleID) : std::nullopt)
        openContextEditor(context->id);
    else
        openNewContextEditor(app);
}

void CollectionEditing::openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target)
{
    assertMainThread();
    if (!target) {
        m_search.toggleTargetAppScope(std::nullopt);
        return;
    }
    // The list shows what the context will govern while it is edited.
    if (!m_search.sourceScope() || m_search.sourceScope()->app.bundleID != target->bundleID)
        m_search.applyScopeForApp(*target);
    if (const std::optional<AppContext> context
        = m_contexts ? m_contexts->contextForApp(target->bundleID) : std::nullopt)
        openContextEditor(context->id);
    else
        openNewContextEditor(*target);
}

// Compares ids and not just the presence of a stored context: a draft for an application whose
// stored context has another id still counts as new, as does a draft without a context store.
bool CollectionEditing::isEditingNewContext() const
{
    assertMainThread();
    if (!m_editingContext)
        return false;
    if (!m_contexts)
        return true;
    const std::optional<AppContext> stored = m_contexts->contextForApp(m_editingContext->appBundleID);
    return !stored || stored->id != m_editingContext->id;
}

void CollectionEditing::closeContextEditor()
{
    assertMainThread();
    // Returning here when nothing is edited keeps onContextEditorClosed to real closings; it runs
    // after setEditingContext, not before.
    if (!m_editingContext)
        return;
    setEditingContext(std::nullopt);
    if (onContextEditorClosed)
        onContextEditorClosed();
}

void CollectionEditing::saveContext(const AppContext& context)
{
    assertMainThread();
    if (m_toasts.refuseWhileRestoring())
        return;
    // The store refuses on its own, with its log line, while a restore runs.
    if (m_contexts)
        m_contexts->upsert(context);
    closeContextEditor();
    if (!m_search.sourceScope() || m_search.sourceScope()->app.bundleID != context.appBundleID)
        return;
    // Judged on the saved definition, not a fresh lookup: a context that became trivial gives the plain scope.
    std::optional<PopupSourceScope> scope = PopupSearch::scopeForApp(m_search.sourceScope()->app, context);
    // Refreshes the context's results before the scope is switched, so the list does not first
    // appear with those of the old definition.
    if (scope && scope->isContext() && m_contexts)
        m_contexts->refreshResults(scope->contextID);
    m_search.changeSourceScope(std::move(scope));
    m_selection.resetSelectionToFirst();
}

void CollectionEditing::deleteContext(const QUuid& id)
{
    assertMainThread();
    if (m_toasts.refuseWhileRestoring())
        return;
    if (m_contexts)
        m_contexts->deleteContext(id);
    if (m_editingContext && m_editingContext->id == id)
        closeContextEditor();
    // The list leaves the scope rather than falling back to the application's plain scope.
    if (m_search.sourceScope() && m_search.sourceScope()->isContext() && m_search.sourceScope()->contextID == id)
        m_search.changeSourceScope(std::nullopt);
}

} // namespace tovanel
