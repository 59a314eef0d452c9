/*
 * Ties the popup's parts together: search, results, selection, marks, layers, toasts, notes and
 * editors are objects of their own, and the code here decides what the others do when one of them
 * changes. Signals from the parts arrive in the follow methods, while a changed query runs from
 * queryDidChange through commitDebouncedQuery to the results and the selection. noteDismissed
 * records what the next prepareForShow judges by, to keep the view as it was left or start afresh.
 * suspendUI and resumeUI freeze and thaw the rows in between. The work belongs on the main thread,
 * and many steps depend on their order, as several of them move the selection.
 */
#include "popup/model/PopupModel.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "paste/BulkPasteHandoff.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "popup/model/values/ObservedProperty.h"

namespace tovanel {

namespace {

QString uuidText(const std::optional<QUuid>& id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

// Counters wrap rather than overflow.
qint64 bumped(qint64 value)
{
    // The sum is done unsigned because signed overflow is undefined: the largest qint64 goes on to
    // the smallest, which observers still see as a new value.
    return static_cast<qint64>(static_cast<quint64>(value) + 1);
}

const log::Logger& searchPublishLog()
{
    static const log::Logger logger(QStringLiteral("search-publish"));
    return logger;
}

} // namespace

// Parts take references to parts built before them, and members are initialized in the order of
// their declaration, so the header must declare them in an order that keeps this true. The access
// bundles are made while the model is still being built; that works because they only store
// closures.
PopupModel::PopupModel(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_contexts(contexts)
    , m_marks(new MarksModel(this))
    , m_layers(new PopupLayers(this))
    , m_toasts(new PopupToasts(store, this))
    , m_search(new PopupSearch(store, collections, contexts, *m_toasts, this))
    , m_results(new PopupResults(store, collections, contexts, *m_search, *m_layers, this))
    , m_selection(new PopupSelection(*m_results, *m_layers, *m_marks, collections, this))
    , m_actionTargets(new ActionTargets(
          store, collections, *m_marks, *m_layers, *m_toasts, *m_search, *m_results, *m_selection, this))
    , m_notes(new PopupNotes(store, *m_layers, selectionAccess(), this))
    , m_collectionEditing(new CollectionEditing(store, collections, contexts,
          {*m_layers, *m_toasts, *m_search, *m_results, *m_marks}, selectionAccess(), actionTargetsAccess(), this))
    , m_showing(std::make_unique<PopupShowing>())
    , m_clock(&Clock::system())
{
    assertMainThread();
    connect(m_layers, &PopupLayers::routeSwitched, this, &PopupModel::followRouteSwitch);
    connect(m_search, &PopupSearch::narrowingChanged, this, &PopupModel::followNarrowing);
    connect(m_results, &PopupResults::rowsPublished, this, &PopupModel::followRowsPublished);
    connect(m_actionTargets, &ActionTargets::storeUndoRequested, this, &PopupModel::undoLastStoreChange);
    // Opening the filter menu takes the hover off the rows beneath it.
    connect(m_layers, &PopupLayers::filterMenuOpened, this, [this] {
        m_selection->setHoveredID(std::nullopt);
        m_selection->noteShowInteraction();
    });
    // Taken from the store's own entries, not from the results' rows; an empty store leaves
    // nothing selected.
    const SharedEntryList& entries = m_store.entries();
    m_selection->setSelectedID(entries.isEmpty() ? std::nullopt : std::optional(entries.first().id));
}

PopupModel::~PopupModel() = default;

// Q_ASSERT_X compiles to nothing in builds with QT_NO_DEBUG, so there the rule rests on the
// callers alone.
void PopupModel::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupModel", "called off the main thread");
}

// Lets the notes and the collection editors read and move the selection without knowing
// PopupSelection. The closures hold `this` and look up m_selection at each call, so they must not
// be called once the model is gone.
PopupSelectionAccess PopupModel::selectionAccess()
{
    PopupSelectionAccess access;
    access.selectedID = [this] { return m_selection->selectedID(); };
    access.setSelectedID = [this](std::optional<QUuid> id) { m_selection->setSelectedID(std::move(id)); };
    access.hoveredID = [this] { return m_selection->hoveredID(); };
    access.setHoveredID = [this](std::optional<QUuid> id) { m_selection->setHoveredID(std::move(id)); };
    access.setLastInteraction = [this](InteractionSource source) { m_selection->setLastInteraction(source); };
    access.resetSelectionToFirst = [this] { m_selection->resetSelectionToFirst(); };
    return access;
}

PopupActionTargetsAccess PopupModel::actionTargetsAccess()
{
    PopupActionTargetsAccess access;
    access.actionTargetIDs = [this](const QUuid& id) { return m_actionTargets->actionTargetIDs(id); };
    access.toggleClipMembership = [this](const QUuid& id, const QUuid& collectionID) {
        m_actionTargets->toggleClipMembership(id, collectionID);
    };
    access.addClipsToCollection = [this](const QList<QUuid>& ids, const QUuid& collectionID) {
        m_actionTargets->addClipsToCollection(ids, collectionID);
    };
    return access;
}

bool PopupModel::diagnostics() const
{
    // A probe that is set replaces diagnosticsEnabled() altogether; setting an empty one brings it
    // back.
    return m_diagnosticsProbe ? m_diagnosticsProbe() : diagnosticsEnabled();
}

void PopupModel::setClock(const Clock& clock)
{
    assertMainThread();
    // Kept by address, so the clock must outlive its use here. Toasts and collection editing get
    // the same one, so that all three measure time alike.
    m_clock = &clock;
    m_toasts->setClock(clock);
    m_collectionEditing->setClock(clock);
}

void PopupModel::setDiagnosticsProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_diagnosticsProbe = std::move(probe);
}

// --- Observed properties: every write is announced, also of an equal value. ---

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupModel, __VA_ARGS__)

TOVANEL_OBSERVED(bool, animationsArmed, setAnimationsArmed, m_animationsArmed)
TOVANEL_OBSERVED(qint64, listResetID, setListResetID, m_listResetID)
TOVANEL_OBSERVED(qint64, dismissalSweepID, setDismissalSweepID, m_dismissalSweepID)
TOVANEL_OBSERVED(qint64, fileRevalidationNonce, setFileRevalidationNonce, m_fileRevalidationNonce)
TOVANEL_OBSERVED(
    qint64, relativeTimeRevalidationNonce, setRelativeTimeRevalidationNonce, m_relativeTimeRevalidationNonce)

#undef TOVANEL_OBSERVED

// --- Plain fields ---

OneShotPasteFlags& PopupModel::pasteFlags()
{
    assertMainThread();
    return m_pasteFlags;
}

bool PopupModel::sessionCompletedPending() const
{
    assertMainThread();
    return m_sessionCompletedPending;
}

void PopupModel::clearPasteModifiers()
{
    assertMainThread();
    m_pasteFlags.clear(BulkPasteHandoff::shared());
}

void PopupModel::armAnimations()
{
    assertMainThread();
    // The setter announces equal values too; the test keeps repeated arming from waking the
    // observers.
    if (!m_animationsArmed)
        setAnimationsArmed(true);
}

void PopupModel::disarmAnimations()
{
    assertMainThread();
    if (m_animationsArmed)
        setAnimationsArmed(false);
}

void PopupModel::noteActionCompleted()
{
    assertMainThread();
    // Stays set until noteDismissed hands it to PopupShowing and clears it, so it counts for one
    // dismissal.
    m_sessionCompletedPending = true;
}

// --- Derived values ---

// Whoever writes the route, the rest of the model follows the new page here, after the layers closed theirs.
void PopupModel::followRouteSwitch(const Route& previous)
{
    // A switch between two pages that are not the list takes neither branch below: the list stays
    // covered with the epoch it got when the first page opened.
    const bool fromList = previous.isList();
    const bool toList = m_layers->route().isList();
    if (fromList && !toList)
        m_results->coverList(
            m_selection->listWindowEpoch()); // the list under the page keeps its reload keys until it closes
    if (toList)
        m_results->uncoverList();
    m_selection->clearHover();
    // Before the selection is placed below: dropping a composition runs the query again, which can
    // move the selection to the first row.
    clearComposition();
    if (previous.detailID && toList) {
        // Back on the list, the row of the page just closed is the selection, or the nearest thing to it.
        const QUuid closed = *previous.detailID;
        const PopupRows rows = m_results->filteredEntries();
        for (const ClipboardEntry& row : rows) {
            if (row.id == closed) {
                m_selection->setSelectedID(closed);
                return;
            }
        }
        // The closed item is not among the rows, for instance because it was deleted or the query
        // leaves it out.
        m_selection->reseatSelection({});
    }
}

// EndBrowse ends keyboard browsing and clears the marks but keeps the selection; Reset keeps the
// marks and moves the selection to the first row; EndBrowseAndReset does all three.
void PopupModel::followNarrowing(PopupSearch::AfterNarrowing after)
{
    using After = PopupSearch::AfterNarrowing;
    if (after == After::EndBrowse || after == After::EndBrowseAndReset)
        m_selection->disarmKeyboardBrowse();
    if (after != After::Reset)
        m_marks->clear();
    if (after != After::EndBrowse)
        m_selection->resetSelectionToFirst();
}

// A background ranking's rows were stored: the selection follows them, then the publish is reported.
void PopupModel::followRowsPublished(const PopupRows& previousRows)
{
    // Called outside the diagnostics test, as the selection must follow the rows whether or not
    // anything is logged.
    const bool reseated = m_selection->followAsyncPublish(previousRows);
    if (diagnostics()) {
        searchPublishLog().info(QStringLiteral("async publish rows=%1 epoch=%2 tokenAdvanced=true reseated=%3")
                                    .arg(m_results->cachedFiltered().size())
                                    .arg(m_results->filteredResultsEpoch())
                                    .arg(reseated ? QStringLiteral("true") : QStringLiteral("false")));
    }
}

void PopupModel::reseatSelectionAfterPublish()
{
    assertMainThread();
    // The applied hook answers a typed one only when the rows shown belong to the present query
    // and no ranking is running; rows of an older query leave the timing pending. The flag is
    // cleared before the call, so a publish caused by the hook cannot report twice.
    if (m_queryTimingPending) {
        const auto& shown = m_results->filteredCacheKey();
        if (shown && shown->query == m_search->effectiveQuery() && !m_results->ranking().asyncFilterRunning()) {
            m_queryTimingPending = false;
            m_queryAppliedHook();
        }
    }
    if (m_results->selectionFollowsAsyncPublish()) {
        // The wish left by commitDebouncedQuery is used up here; left in place, it could move the
        // selection again at a later publish.
        m_results->setSelectionFollow(std::nullopt);
        m_selection->resetSelectionToFirst();
        if (diagnostics()) {
            searchPublishLog().info(QStringLiteral("sync catch-up reseat epoch=%1 selected=%2")
                                        .arg(m_results->filteredResultsEpoch())
                                        .arg(uuidText(m_selection->selectedID())));
        }
        return;
    }
    // reseatSelection must stay first in the condition: with the operands swapped, the selection
    // would be reseated only while diagnostics are on.
    if (m_selection->reseatSelection({}) && diagnostics()) {
        searchPublishLog().info(QStringLiteral("resolve reseat epoch=%1 selected=%2")
                                    .arg(m_results->filteredResultsEpoch())
                                    .arg(uuidText(m_selection->selectedID())));
    }
}

// Places the selection as for an untouched popup: no hover, no pending scroll, no interaction
// source and no one-shot paste flags. The query is written as committed directly, because
// commitDebouncedQuery would send the selection to the first row and might arm a follow.
void PopupModel::seatSelection(const std::optional<QUuid>& id)
{
    assertMainThread();
    m_selection->disarmKeyboardBrowse();
    m_search->setDebouncedQuery(m_search->query());
    // Otherwise a background ranking that is still running could take the selection away from the
    // row chosen here.
    m_results->setSelectionFollow(std::nullopt);
    m_selection->setWantsScrollToSelection(false);
    m_selection->setHoveredID(std::nullopt);
    m_selection->setLastInteraction(InteractionSource::None);
    clearPasteModifiers();
    m_selection->setSelectedID(id);
}

void PopupModel::seatDefaultSelection()
{
    assertMainThread();
    seatSelection(m_selection->defaultSelectionID());
}

void PopupModel::followCapture()
{
    assertMainThread();
    const std::optional<QUuid> captured = m_store.lastCapturedID();
    // The captured item may have left the store since. Only the store is asked, not the rows
    // shown, so callers remove a narrowing that could hide the item first.
    if (captured && m_store.entryWithID(*captured)) {
        seatSelection(captured);
        return;
    }
    seatSelection(m_selection->defaultSelectionID());
}

bool PopupModel::healRoute()
{
    assertMainThread();
    // A route without an item, or with one the store still holds, is left alone; true means that
    // the route was changed.
    if (!m_layers->route().detailID || m_store.entryWithID(*m_layers->route().detailID))
        return false;
    // The route's observers see the flag while the route changes, so they can tell a repair from a user's step.
    m_layers->setRouteChangeIsHeal(true);
    m_layers->setRoute(Route::list());
    m_layers->setRouteChangeIsHeal(false);
    return true;
}

// While the popup is hidden its views read the values the results froze here; a ranking under way is cancelled.
void PopupModel::suspendUI()
{
    assertMainThread();
    if (m_results->uiSuspended())
        return; // the first freeze stays
    // Cancelled before the rows are judged, so that no ranking can replace them between the check
    // and the freeze.
    m_results->cancelAsyncFilter(false);
    // The frozen rows and their version must describe the same rows: rows still valid for everything but a query
    // being ranked stay as they are (with their own version); otherwise they are brought up to date now, once.
    const std::optional<FilterKey>& shown = m_results->filteredCacheKey();
    const bool rowsAreCurrent = shown && m_results->cacheKeyMatchesLiveInputs(*shown, true);
    if (!rowsAreCurrent)
        catchUpFilteredResults();
    m_results->freeze(rowsAreCurrent);
}

void PopupModel::catchUpFilteredResults()
{
    assertMainThread();
    // The selection moves only when catchUpRows() answers true. Whoever wants to place it on a
    // certain row must therefore do so after this call.
    if (m_results->catchUpRows())
        m_selection->resetSelectionToFirst();
}

void PopupModel::resumeUI()
{
    assertMainThread();
    // The answer is not needed here; noteDismissed notes the version again and raises the list
    // window epoch if told to.
    m_showing->noteShownStoreVersion(m_store.version());
    m_results->thaw();
}

// The toast's undo, or the history's: either way the toast goes, and a restored row the list shows is selected.
bool PopupModel::performUndo()
{
    assertMainThread();
    if (m_toasts->restoreInFlight())
        return false; // refused without a word, unlike the edits of collections and contexts
    // The toast's own undo goes first. Without a toast, or with one that carries no undo, the
    // store's last change is undone.
    if (const std::optional<ToastState>& toast = m_toasts->toast(); toast && toast->undo) {
        // A copy, because the undo may itself replace or remove the toast, and with it the
        // function that is running.
        const std::function<void()> undo = toast->undo;
        undo();
        m_toasts->dismissToast();
        return true;
    }
    return undoLastStoreChange();
}

bool PopupModel::undoLastStoreChange()
{
    assertMainThread();
    // Tested here as well, since ActionTargets::storeUndoRequested leads straight to this method
    // and not through performUndo.
    if (m_toasts->restoreInFlight())
        return false;
    const std::optional<ClipboardEntry> restored = m_store.undo();
    if (!restored)
        return false;
    // The filter or the query may hide the restored item. The selection then stays where it is,
    // but the undo still counts as done and the toast goes.
    const PopupRows rows = m_results->filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (row.id == restored->id) {
            m_selection->setSelectedID(restored->id);
            m_selection->setWantsScrollToSelection(true);
            m_selection->setLastInteraction(InteractionSource::Keyboard);
            break;
        }
    }
    m_toasts->dismissToast();
    return true;
}

// --- Query intake: a commit also decides the background ranking and moves the selection ---

void PopupModel::setQueryTimingHooks(std::function<void()> typed, std::function<void()> applied)
{
    assertMainThread();
    m_queryTypedHook = std::move(typed);
    m_queryAppliedHook = std::move(applied);
    // A timing begun with the former hooks is dropped. As it is marked pending only when both
    // hooks are set, reseatSelectionAfterPublish can call the applied hook without testing it.
    m_queryTimingPending = false;
}

void PopupModel::queryDidChange()
{
    assertMainThread();
    if (m_queryTypedHook && m_queryAppliedHook) {
        m_queryTimingPending = true;
        m_queryTypedHook();
    }
    m_selection->disarmKeyboardBrowse();
    const QString text = m_search->effectiveQuery();
    // A non-empty text is committed at every change, also when it is already the committed one.
    if (!text.isEmpty()) {
        commitDebouncedQuery(text);
        return;
    }
    // An empty text is committed only as a change: going from "ab" to "" resets the selection,
    // while a further call with "" leaves it alone.
    if (!m_search->debouncedQuery().isEmpty())
        commitDebouncedQuery(QString());
}

void PopupModel::commitDebouncedQuery(const QString& text)
{
    assertMainThread();
    m_search->setDebouncedQuery(text);
    // When the ranking goes to the background, the rows at hand are still those of the earlier
    // text. The selection goes to the first row now, and the scope identity stored below asks for
    // it to follow the new rows once they are published.
    const bool async = m_results->willFilterAsynchronously(text);
    m_results->setSelectionFollow(async ? std::optional(m_search->currentScopeIdentity()) : std::nullopt);
    m_selection->resetSelectionToFirst();
}

void PopupModel::flushQuery()
{
    assertMainThread();
    const QString text = m_search->effectiveQuery();
    // Only a difference is committed, so flushing a query that is already committed does not by
    // itself reset the selection.
    if (m_search->debouncedQuery() != text)
        commitDebouncedQuery(text);
    // Needed also when the text is unchanged: the rows may be behind for another reason, such as a
    // ranking that has not finished.
    catchUpFilteredResults();
}

void PopupModel::updateCompositionFromFieldEditor(const FieldEditorState& field, bool searchWhileConverting)
{
    assertMainThread();
    if (!searchWhileConverting) {
        clearComposition();
        return;
    }
    // Only the search field's own editor composes the query, and only on the list page with no inline note, picker or
    // filter menu in front of it.
    std::optional<QString> candidate;
    if (field.hasMarkedText && field.isFieldEditor && m_layers->route().isList() && !m_layers->editingNoteID()
        && !m_layers->addPickerOpen() && !m_layers->filterMenuOpen())
        candidate = field.text;
    // Two absent candidates are equal too, so ordinary typing without a composition ends here.
    if (candidate == m_search->compositionQuery())
        return;
    // When composition ends with a text other than the query, the field's binding is about to write the query, and
    // that change runs the query again.
    const bool rerun = candidate.has_value() || field.text == m_search->query();
    // With the query "ab" and the composition "abc": if the field ends with "abc", nothing is run
    // here and the binding's write does it; if the composition is cancelled back to "ab", no such
    // write is due and the query is run again below.
    m_search->setCompositionQuery(candidate);
    if (rerun)
        queryDidChange();
}

void PopupModel::clearComposition()
{
    assertMainThread();
    // Without a composition nothing happens, so callers need not ask first. With one, the query
    // runs again and may move the selection, so place the selection after this call.
    if (!m_search->compositionQuery())
        return;
    m_search->setCompositionQuery(std::nullopt);
    queryDidChange();
}

void PopupModel::clearQuery()
{
    assertMainThread();
    clearComposition();
    m_search->setQuery(QString());
    flushQuery();
}

// --- Show and dismiss ---

bool PopupModel::prepareForShow(bool panelWasVisible)
{
    assertMainThread();
    m_selection->noteShowInteraction();
    // Both counters are raised ahead of the early returns, so that each way of showing announces
    // them.
    setFileRevalidationNonce(bumped(m_fileRevalidationNonce));
    setRelativeTimeRevalidationNonce(bumped(m_relativeTimeRevalidationNonce));

    // Judged by the time and the capture count that noteDismissed recorded. This method returns
    // true only for Retained, where the view stays as the user left it; a fresh start and a show
    // without a dismissal both return false.
    const PopupShowing::Return back = m_showing->returnAt(m_clock->continuousSeconds(), m_store.captureSeq());
    if (back == PopupShowing::Return::NoDismissal) {
        // A visible panel keeps whatever the user looks at.
        if (!panelWasVisible)
            seatSelection(m_selection->defaultSelectionID());
        return false;
    }

    if (back == PopupShowing::Return::Retained) {
        // The rows are brought up to date before the selected one is looked for, since the store
        // may have changed while the popup was hidden.
        flushQuery();
        const PopupRows rows = m_results->filteredEntries();
        if (m_selection->indexOfSelection(rows)) {
            // Much the same clearing as in seatSelection, but the selected row is kept;
            // noteDismissed has already cleared the paste flags.
            m_results->setSelectionFollow(std::nullopt);
            m_selection->setWantsScrollToSelection(false);
            m_selection->setHoveredID(std::nullopt);
            m_selection->setLastInteraction(InteractionSource::None);
        } else {
            seatDefaultSelection();
        }
        // The item of the open page has left the store. Changing the route runs followRouteSwitch,
        // which finds a new place for the selection.
        if (m_layers->route().detailID && !m_store.containsID(*m_layers->route().detailID))
            m_showing->withoutAnimation([this] { m_layers->setRoute(Route::list()); });
        m_showing->consumeDismissal();
        return true;
    }

    startFreshOnShow();
    if (!m_layers->route().isList())
        m_showing->withoutAnimation([this] { m_layers->setRoute(Route::list()); });
    setListResetID(bumped(m_listResetID));
    // The selection is seated last, because resetting the query and leaving a page each move it.
    if (back == PopupShowing::Return::FreshOnCapture)
        followCapture();
    else
        seatSelection(m_selection->defaultSelectionID());
    m_showing->consumeDismissal();
    return false;
}

void PopupModel::startFreshOnShow()
{
    clearComposition();
    if (m_search->hasNarrowingOrSearch()) {
        m_showing->withoutAnimation([this] { resetNarrowingAndQuery(); });
        // Only a real reset raises the epoch; a list that had no narrowing and no search keeps the
        // one it has.
        m_selection->setListWindowEpoch(bumped(m_selection->listWindowEpoch()));
    }
    m_showing->consumeDismissal();
}

void PopupModel::resetNarrowingAndQuery()
{
    // Direct writes, not the narrowing operations: the marks and the selection are the caller's business.
    m_search->setFilter(ClipboardFilter::all());
    m_search->setActiveCollectionID(std::nullopt);
    m_search->setSourceScope(std::nullopt);
    // The committed text is tested too, as it can differ from the query: with an empty query and
    // "ab" still committed, the rows would go on being searched for "ab".
    if (!m_search->query().isEmpty() || !m_search->debouncedQuery().isEmpty()) {
        m_search->setQuery(QString());
        flushQuery();
    }
}

void PopupModel::noteDismissed()
{
    assertMainThread();
    clearComposition();
    m_results->clearResultLadder();
    m_notes->commitInlineNoteEdit(true);
    m_marks->clear();
    clearPasteModifiers();
    // These are the values the next prepareForShow judges by. The completed flag is cleared only
    // after it was handed over.
    m_showing->noteDismissal(m_clock->continuousSeconds(), m_sessionCompletedPending, m_store.captureSeq());
    m_sessionCompletedPending = false;
    // After suspendUI no sweep is announced, so a caller that wants one must report the dismissal
    // before suspending.
    if (!m_results->uiSuspended())
        setDismissalSweepID(bumped(m_dismissalSweepID));
    if (m_showing->noteShownStoreVersion(m_store.version()))
        m_selection->setListWindowEpoch(bumped(m_selection->listWindowEpoch()));
}

PopupModel::ViewFingerprint PopupModel::viewFingerprint() const
{
    assertMainThread();
    // The typed and the committed query are both included, so a text that is typed but not yet
    // committed already counts as a change.
    return ViewFingerprint {m_search->query(), m_search->debouncedQuery(), m_search->filter(),
        m_search->activeCollectionID(), m_search->scopeIdentityToken(), m_layers->route(), m_selection->selectedID()};
}

// A picture of the view and the store's counters, to be handed back to
// promoteNewCaptureIfUnchanged, which gives up on the new item if the view or the reuse count
// differs by then.
PopupModel::PromotionGuard PopupModel::makePromotionGuard()
{
    assertMainThread();
    return PromotionGuard {
        viewFingerprint(), m_selection->showInteractionGeneration(), m_store.captureSeq(), m_store.reuseVersion()};
}

void PopupModel::promoteNewCaptureIfUnchanged(const PromotionGuard& guard, bool typingInDetail)
{
    assertMainThread();
    // With 7 in the guard, a store still at 7 has nothing new, while one at 8 goes on to the tests
    // below.
    if (guard.captureSeq >= m_store.captureSeq())
        return; // nothing captured after the show
    if (m_store.reuseVersion() != guard.reuseVersion)
        return; // an item was pasted or copied out meanwhile
    if (m_selection->showInteractionGeneration() != guard.generation)
        return;
    if (viewFingerprint() != guard.fingerprint)
        return;
    // Editors, picker, menus and the share flow are asked one by one because the fingerprint does
    // not hold them: opening one can leave query, route and selection as they were. Typing on the
    // detail page is known to the caller only, hence the parameter.
    if (m_layers->collectionEditorOpen() || m_layers->contextEditorOpen())
        return;
    if (m_layers->addPickerOpen())
        return;
    if (m_layers->editingNoteID() || typingInDetail)
        return;
    if (m_layers->cheatSheetOpen() || m_layers->filterMenuOpen())
        return;
    if (m_layers->shareFlowActive())
        return;
    bringNewCaptureIntoView();
}

void PopupModel::bringNewCaptureIntoView()
{
    clearComposition();
    if (m_search->hasNarrowingOrSearch()) {
        resetNarrowingAndQuery(); // animated: the user sees the list change to the new item
        m_selection->setListWindowEpoch(bumped(m_selection->listWindowEpoch()));
    }
    // Before followCapture: leaving a detail page selects the row of its item, which would
    // override the captured one.
    if (!m_layers->route().isList())
        m_layers->setRoute(Route::list());
    followCapture();
    // Set after followCapture, because the seatSelection inside it clears this wish.
    m_selection->setWantsScrollToSelection(true);
}

void PopupModel::closeTransientLayersForHide()
{
    assertMainThread();
    // With none of these open there is nothing to close, and the setters below are not run for
    // nothing.
    if (!m_collectionEditing->editing() && !m_layers->addPickerOpen() && !m_layers->editingNoteID()
        && !m_collectionEditing->editingContext() && !m_layers->lightboxOpen() && !m_layers->detailFindQuery())
        return;
    m_showing->withoutAnimation([this] {
        m_collectionEditing->closeCollectionEditor();
        m_collectionEditing->closeContextEditor();
        m_layers->setAddPickerOpen(false);
        m_layers->closeLightbox();
        // Saved before the find query is cleared. An open find with "ab" leaves "ab" as the last
        // needle, an open but empty one leaves none, and with no find open the earlier needle
        // stays.
        if (m_layers->detailFindQuery())
            m_layers->setDetailFindLastNeedle(
                m_layers->detailFindQuery()->isEmpty() ? std::nullopt : m_layers->detailFindQuery());
        m_layers->setDetailFindQuery(std::nullopt);
        m_notes->commitInlineNoteEdit(true);
    });
}

} // namespace tovanel
