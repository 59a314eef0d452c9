#include "popup/model/PopupModel.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "paste/BulkPasteHandoff.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/MainThread.h"
#include "popup/model/ObservedProperty.h"

namespace tovanel {

PopupModel::PopupModel(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_contexts(contexts)
    , m_marks(new MarksModel(this))
    , m_layers(new PopupLayers(this))
    , m_toasts(new PopupToasts(store, this))
    , m_search(new PopupSearch(store, collections, contexts, *m_toasts, this))
    , m_clock(&Clock::system())
    , m_backgroundRunner(
          [](std::function<void()> job) { ConcurrentPool::shared().post(Priority::UserInitiated, std::move(job)); })
{
    assertMainThread();
    connect(m_layers, &PopupLayers::routeSwitched, this, &PopupModel::followRouteSwitch);
    connect(m_search, &PopupSearch::rowsInputChanged, this, &PopupModel::announceResultsInputChanged);
    connect(m_search, &PopupSearch::narrowingChanged, this, &PopupModel::followNarrowing);
    // Opening the filter menu takes the hover off the rows beneath it.
    connect(m_layers, &PopupLayers::filterMenuOpened, this, [this] {
        setHoveredID(std::nullopt);
        m_showInteractionGeneration += 1;
    });
    // The inputs of the rows that live in the stores. Each announces through resultsChanged only while it is one of
    // the inputs of the current narrowing.
    connect(&m_store, &ClipboardStore::versionChanged, this, &PopupModel::announceResultsInputChanged);
    if (m_collections) {
        connect(m_collections, &CollectionStore::resultsVersionChanged, this, [this] {
            if (m_search->activeCollectionID() || (m_search->sourceScope() && m_search->sourceScope()->isContext()))
                announceResultsInputChanged();
        });
    }
    if (m_contexts) {
        const auto contextInput = [this] {
            if (m_search->sourceScope() && m_search->sourceScope()->isContext())
                announceResultsInputChanged();
        };
        connect(m_contexts, &ContextStore::contextsVersionChanged, this, contextInput);
        connect(m_contexts, &ContextStore::resultsChanged, this, contextInput);
    }
    const QList<ClipboardEntry>& entries = m_store.entries();
    setSelectedID(entries.isEmpty() ? std::nullopt : std::optional(entries.first().id));
}

PopupModel::~PopupModel()
{
    if (m_asyncFilterTask)
        m_asyncFilterTask->token.cancel();
}

void PopupModel::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupModel", "called off the main thread");
}

void PopupModel::announceResultsInputChanged()
{
    if (!m_uiSuspended)
        Q_EMIT resultsChanged();
}

bool PopupModel::diagnostics() const
{
    return m_diagnosticsProbe ? m_diagnosticsProbe() : diagnosticsEnabled();
}

void PopupModel::setClock(const Clock& clock)
{
    assertMainThread();
    m_clock = &clock;
    m_toasts->setClock(clock);
}

void PopupModel::setDiagnosticsProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_diagnosticsProbe = std::move(probe);
}

// --- Observed properties: every write is announced, also of an equal value. ---

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupModel, __VA_ARGS__)

TOVANEL_OBSERVED(qint64, highlightEpoch, setHighlightEpoch, m_highlightEpoch)
TOVANEL_OBSERVED(const std::optional<QUuid>&, selectedID, setSelectedID, m_selectedID)
TOVANEL_OBSERVED(const std::optional<QUuid>&, hoveredID, setHoveredID, m_hoveredID)
TOVANEL_OBSERVED(PopupModel::InteractionSource, lastInteraction, setLastInteraction, m_lastInteraction)
TOVANEL_OBSERVED(qint64, listWindowEpoch, setListWindowEpoch, m_listWindowEpoch)
TOVANEL_OBSERVED(qint64, asyncFilterTick, setAsyncFilterTick, m_asyncFilterTick, announceResultsInputChanged();)
TOVANEL_OBSERVED(quint64, browseTick, setBrowseTick, m_browseTick)
TOVANEL_OBSERVED(bool, keyboardBrowseArmed, setKeyboardBrowseArmed, m_keyboardBrowseArmed)
TOVANEL_OBSERVED(bool, animationsArmed, setAnimationsArmed, m_animationsArmed)
TOVANEL_OBSERVED(const std::optional<QUuid>&, noteFocusRequestID, setNoteFocusRequestID, m_noteFocusRequestID)
TOVANEL_OBSERVED(const std::optional<QUuid>&, contentEditRequestID, setContentEditRequestID, m_contentEditRequestID)
TOVANEL_OBSERVED(qint64, listResetID, setListResetID, m_listResetID)
TOVANEL_OBSERVED(qint64, dismissalSweepID, setDismissalSweepID, m_dismissalSweepID)
TOVANEL_OBSERVED(const QString&, addPickerQuery, setAddPickerQuery, m_addPickerQuery)
TOVANEL_OBSERVED(qint64, addPickerHighlight, setAddPickerHighlight, m_addPickerHighlight)
TOVANEL_OBSERVED(const QString&, editingNoteText, setEditingNoteText, m_editingNoteText)
TOVANEL_OBSERVED(const std::optional<PopupModel::RowTruncation>&, previewRowTruncation, setPreviewRowTruncation,
    m_previewRowTruncation)
TOVANEL_OBSERVED(qint64, fileRevalidationNonce, setFileRevalidationNonce, m_fileRevalidationNonce)
TOVANEL_OBSERVED(
    qint64, relativeTimeRevalidationNonce, setRelativeTimeRevalidationNonce, m_relativeTimeRevalidationNonce)

#undef TOVANEL_OBSERVED

bool PopupModel::uiSuspended() const
{
    assertMainThread();
    return m_uiSuspended;
}

void PopupModel::setUiSuspended(bool suspended)
{
    assertMainThread();
    m_uiSuspended = suspended;
    Q_EMIT uiSuspendedChanged();
    // The one input that counts both ways: readers switch between the frozen and the live rows.
    Q_EMIT resultsChanged();
}

// --- Plain fields ---

bool PopupModel::wantsScrollToSelection() const
{
    assertMainThread();
    return m_wantsScrollToSelection;
}

void PopupModel::setWantsScrollToSelection(bool wants)
{
    assertMainThread();
    m_wantsScrollToSelection = wants;
}

qint64 PopupModel::gridColumns() const
{
    assertMainThread();
    return m_gridColumns;
}

void PopupModel::setGridColumns(qint64 columns)
{
    assertMainThread();
    m_gridColumns = columns;
}

const PopupRows& PopupModel::cachedFiltered() const
{
    assertMainThread();
    return m_cachedFiltered;
}

void PopupModel::setCachedFiltered(PopupRows rows)
{
    assertMainThread();
    m_cachedFiltered = std::move(rows);
}

const std::optional<PopupModel::FilterKey>& PopupModel::filteredCacheKey() const
{
    assertMainThread();
    return m_filteredCacheKey;
}

qint64 PopupModel::filteredResultsEpoch() const
{
    assertMainThread();
    return m_filteredResultsEpoch;
}

bool PopupModel::selectionFollowsAsyncPublish() const
{
    assertMainThread();
    return m_selectionFollowsAsyncPublish;
}

const std::optional<PopupModel::ScopeIdentity>& PopupModel::selectionFollowsScope() const
{
    assertMainThread();
    return m_selectionFollowsScope;
}

const ResultLadder& PopupModel::resultLadder() const
{
    assertMainThread();
    return m_resultLadder;
}

void PopupModel::clearResultLadder()
{
    assertMainThread();
    m_resultLadder.clear();
}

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

const PinnedReorderMotion& PopupModel::pinnedReorderMotion() const
{
    assertMainThread();
    return m_pinnedReorderMotion;
}

void PopupModel::clearPasteModifiers()
{
    assertMainThread();
    m_pasteFlags.clear(BulkPasteHandoff::shared());
}

void PopupModel::armAnimations()
{
    assertMainThread();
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
    m_sessionCompletedPending = true;
}

// --- Derived values ---

QString PopupModel::rowHighlightQuery() const
{
    assertMainThread();
    return m_filteredCacheKey ? m_filteredCacheKey->query : QString();
}

void PopupModel::publishHighlight()
{
    assertMainThread();
    const QString shown = m_filteredCacheKey ? m_filteredCacheKey->query : QString();
    if (shown == m_publishedHighlight)
        return;
    m_publishedHighlight = shown;
    setHighlightEpoch(m_highlightEpoch + 1);
}

// Whoever writes the route, the rest of the model follows the new page here, after the layers closed theirs.
void PopupModel::followRouteSwitch(const Route& previous)
{
    const bool fromList = previous.isList();
    const bool toList = m_layers->route().isList();
    if (fromList && !toList) {
        // The list under the page keeps its reload keys until the page closes.
        m_coveredListVersion = effectiveStoreVersion();
        m_coveredListEpoch = m_listWindowEpoch;
        m_coveredMembershipVersion = effectiveMembershipVersion();
        m_coveredResultsEpoch = effectiveResultsEpoch();
    }
    if (toList) {
        m_coveredListVersion.reset();
        m_coveredListEpoch.reset();
        m_coveredMembershipVersion.reset();
        m_coveredResultsEpoch.reset();
    }
    clearHover();
    clearComposition();
    if (previous.detailID && toList) {
        // Back on the list, the row of the page just closed is the selection, or the nearest thing to it.
        const QUuid closed = *previous.detailID;
        const PopupRows rows = filteredEntries();
        for (const ClipboardEntry& row : rows) {
            if (row.id == closed) {
                setSelectedID(closed);
                return;
            }
        }
        reseatSelection({});
    }
}

void PopupModel::followNarrowing(PopupSearch::AfterNarrowing after)
{
    using After = PopupSearch::AfterNarrowing;
    if (after == After::EndBrowse || after == After::EndBrowseAndReset)
        disarmKeyboardBrowse();
    if (after != After::Reset)
        m_marks->clear();
    if (after != After::EndBrowse)
        resetSelectionToFirst();
}

// The toast's undo, or the history's: either way the toast goes, and a restored row the list shows is selected.
bool PopupModel::performUndo()
{
    assertMainThread();
    if (m_toasts->restoreInFlight())
        return false; // refused without a word, unlike the edits of collections and contexts
    if (const std::optional<ToastState>& toast = m_toasts->toast(); toast && toast->undo) {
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
    if (m_toasts->restoreInFlight())
        return false;
    const std::optional<ClipboardEntry> restored = m_store.undo();
    if (!restored)
        return false;
    const PopupRows rows = filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (row.id == restored->id) {
            setSelectedID(restored->id);
            m_wantsScrollToSelection = true;
            setLastInteraction(InteractionSource::Keyboard);
            break;
        }
    }
    m_toasts->dismissToast();
    return true;
}

} // namespace tovanel
