/*
 * Decides what the popup looks like when it opens and records what that decision needs when it
 * closes. noteDismissed stores the time and the capture counter; the next prepareForShow compares
 * both with the present and either resumes the old view or starts afresh on the list. After a
 * show, makePromotionGuard takes a snapshot that promoteNewCaptureIfUnchanged compares later, so a
 * late capture comes into view as long as the popup was left alone. Changes wrapped in
 * withoutAnimation raise a depth counter, which changeIsUnanimated reports to whoever reacts to
 * them.
 */
#include "history/ClipboardStore.h"
#include "platform/Clock.h"
#include "popup/model/PopupModel.h"

#include <limits>

namespace tovanel {

namespace {

// Counters wrap rather than overflow.
qint64 bumped(qint64 value)
{
    // Unsigned addition wraps by definition where signed addition would be undefined:
    // 9223372036854775807 becomes -9223372036854775808.
    return static_cast<qint64>(static_cast<quint64>(value) + 1);
}

// The dismissal of a showing that a paste, copy or other finishing action ended: no show is ever near it.
constexpr double distantPast = -std::numeric_limits<double>::infinity();

} // namespace

const std::optional<double>& PopupModel::dismissedAt() const
{
    assertMainThread();
    return m_dismissedAt;
}

qint64 PopupModel::dismissedCaptureSeq() const
{
    assertMainThread();
    return m_dismissedCaptureSeq;
}

const std::optional<qint64>& PopupModel::shownStoreVersion() const
{
    assertMainThread();
    return m_shownStoreVersion;
}

bool PopupModel::changeIsUnanimated() const
{
    assertMainThread();
    return m_unanimatedDepth > 0;
}

// The change must do its work before it returns: work queued for later no longer sees
// changeIsUnanimated as true. The depth is a count so that calls can nest: when an inner call ends
// it goes from 2 back to 1 and the outer change stays unanimated.
void PopupModel::withoutAnimation(const std::function<void()>& change)
{
    m_unanimatedDepth += 1;
    change();
    m_unanimatedDepth -= 1;
}

// Returns true when the previous view was resumed, false when it was reset or left as it was. It
// has to run before makePromotionGuard, because the query, route and selection it sets are part of
// the fingerprint taken there.
bool PopupModel::prepareForShow(bool panelWasVisible)
{
    assertMainThread();
    m_selection->noteShowInteraction();
    setFileRevalidationNonce(bumped(m_fileRevalidationNonce));
    setRelativeTimeRevalidationNonce(bumped(m_relativeTimeRevalidationNonce));

    if (!m_dismissedAt) {
        // Never dismissed, or shown again while showing: a visible panel keeps whatever the user looks at.
        if (!panelWasVisible)
            seatSelection(m_selection->defaultSelectionID());
        return false;
    }

    // On the continuous clock the time since the dismissal is never negative and counts the time asleep; after a
    // finishing action it is infinite.
    const double elapsed = m_clock->continuousSeconds() - *m_dismissedAt;
    // A dismissal at 100.0 and a show at 130.0 give 30, which is recent if retentionSeconds is at
    // least 30. For distantPast the subtraction gives positive infinity, which no finite limit
    // admits.
    const bool recent = elapsed >= 0.0 && elapsed <= retentionSeconds;
    const bool nothingCaptured = m_dismissedCaptureSeq >= m_store.captureSeq();

    if (recent && nothingCaptured) {
        // A query typed but not yet applied has to settle first, or the rows searched for the
        // selection would belong to the older text.
        flushQuery();
        const PopupRows rows = m_results->filteredEntries();
        if (m_selection->indexOfSelection(rows)) {
            m_results->setSelectionFollow(std::nullopt);
            m_selection->setWantsScrollToSelection(false);
            m_selection->setHoveredID(std::nullopt);
            m_selection->setLastInteraction(InteractionSource::None);
        } else {
            seatDefaultSelection();
        }
        // The item may have been deleted while the popup was hidden, and a detail route to it
        // would have nothing to show.
        if (m_layers->route().detailID && !m_store.containsID(*m_layers->route().detailID))
            withoutAnimation([this] { m_layers->setRoute(Route::list()); });
        m_dismissedAt.reset();
        return true;
    }

    startFreshOnShow();
    if (!m_layers->route().isList())
        withoutAnimation([this] { m_layers->setRoute(Route::list()); });
    setListResetID(bumped(m_listResetID));
    // startFreshOnShow leaves m_dismissedCaptureSeq alone, so this still tells whether something
    // was captured since the dismissal.
    if (m_dismissedCaptureSeq < m_store.captureSeq())
        followCapture();
    else
        seatSelection(m_selection->defaultSelectionID());
    m_dismissedAt.reset();
    return false;
}

void PopupModel::startFreshOnShow()
{
    clearComposition();
    if (m_search->hasNarrowingOrSearch()) {
        withoutAnimation([this] { resetNarrowingAndQuery(); });
        m_selection->setListWindowEpoch(bumped(m_selection->listWindowEpoch()));
    }
    m_dismissedAt.reset();
}

void PopupModel::resetNarrowingAndQuery()
{
    // Direct writes, not the narrowing operations: the marks and the selection are the caller's business.
    m_search->setFilter(ClipboardFilter::all());
    m_search->setActiveCollectionID(std::nullopt);
    m_search->setSourceScope(std::nullopt);
    // Both texts are tested because they can differ: a field already cleared may leave "abc" in
    // the debounced query, and the list would stay narrowed by it without the flush.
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
    // A finished session leaves an infinitely old dismissal, so the next show starts afresh
    // however soon it comes.
    if (m_sessionCompletedPending)
        m_dismissedAt = distantPast;
    else if (!m_dismissedAt)
        m_dismissedAt = m_clock->continuousSeconds(); // an earlier dismissal no show consumed keeps its time
    m_sessionCompletedPending = false;
    m_dismissedCaptureSeq = m_store.captureSeq();
    if (!m_results->uiSuspended())
        setDismissalSweepID(bumped(m_dismissalSweepID));
    // An empty m_shownStoreVersion compares unequal to a number, so a popup that has recorded none
    // takes this branch too. The note edit was committed above, so a store change it makes is
    // included in the version recorded here.
    if (m_shownStoreVersion != m_store.version()) {
        m_selection->setListWindowEpoch(bumped(m_selection->listWindowEpoch()));
        m_shownStoreVersion = m_store.version();
    }
}

PopupModel::ViewFingerprint PopupModel::viewFingerprint() const
{
    assertMainThread();
    return ViewFingerprint {m_search->query(), m_search->debouncedQuery(), m_search->filter(),
        m_search->activeCollectionID(), m_search->scopeIdentityToken(), m_layers->route(), m_selection->selectedID()};
}

PopupModel::PromotionGuard PopupModel::makePromotionGuard()
{
    assertMainThread();
    return PromotionGuard {
        viewFingerprint(), m_selection->showInteractionGeneration(), m_store.captureSeq(), m_store.reuseVersion()};
}

void PopupModel::promoteNewCaptureIfUnchanged(const PromotionGuard& guard, bool typingInDetail)
{
    assertMainThread();
    if (guard.captureSeq >= m_store.captureSeq())
        return; // nothing captured after the show
    if (m_store.reuseVersion() != guard.reuseVersion)
        return; // an item was pasted or copied out meanwhile
    if (m_selection->showInteractionGeneration() != guard.generation)
        return;
    if (viewFingerprint() != guard.fingerprint)
        return;
    // These layers are not part of the fingerprint, so an open one has to be asked for by itself,
    // here and in the checks below.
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
    if (!m_layers->route().isList())
        m_layers->setRoute(Route::list());
    followCapture();
    m_selection->setWantsScrollToSelection(true);
}

void PopupModel::closeTransientLayersForHide()
{
    assertMainThread();
    if (!m_collectionEditing->editing() && !m_layers->addPickerOpen() && !m_layers->editingNoteID()
        && !m_collectionEditing->editingContext() && !m_layers->lightboxOpen() && !m_layers->detailFindQuery())
        return;
    withoutAnimation([this] {
        m_collectionEditing->closeCollectionEditor();
        m_collectionEditing->closeContextEditor();
        m_layers->setAddPickerOpen(false);
        m_layers->closeLightbox();
        // The find text must be saved before the query is cleared below: "foo" becomes the last
        // needle, an empty field leaves none.
        if (m_layers->detailFindQuery())
            m_layers->setDetailFindLastNeedle(
                m_layers->detailFindQuery()->isEmpty() ? std::nullopt : m_layers->detailFindQuery());
        m_layers->setDetailFindQuery(std::nullopt);
        m_notes->commitInlineNoteEdit(true);
    });
}

} // namespace tovanel
