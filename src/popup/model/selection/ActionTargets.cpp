/*
 * Decides whether an action on a row applies to that item alone or to the marked rows, and carries
 * it out. An id passes through marksApply to a list of targets; the pin, delete and collection
 * actions then write to a store, bring marks and selection into line and report with a toast. Rows
 * that render ask for the same decision through rowMarkState, which reads facts about the marked
 * set from a memo. Actions that can be undone give their toast a closure that may run much later.
 * Moves of pinned items bypass the marks and record whether they should be animated.
 */
#include "popup/model/selection/ActionTargets.h"

#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/selection/PopupSelection.h"
#include "popup/model/toasts/PopupToasts.h"

#include <algorithm>

namespace tovanel {

ActionTargets::ActionTargets(ClipboardStore& store, CollectionStore* collections, MarksModel& marks,
    PopupLayers& layers, PopupToasts& toasts, PopupSearch& search, PopupResults& results, PopupSelection& selection,
    QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_collections(collections)
    , m_marks(marks)
    , m_layers(layers)
    , m_toasts(toasts)
    , m_search(search)
    , m_results(results)
    , m_selection(selection)
{
    assertMainThread();
}

void ActionTargets::assertMainThread() const
{
    // Q_ASSERT_X is compiled out of ordinary release builds, so there the rule rests on the
    // callers.
    Q_ASSERT_X(isMainThread(), "ActionTargets", "called off the main thread");
}

// --- Marks in step with the selection, the targets and their facts ---

void ActionTargets::toggleMark(const QUuid& id)
{
    assertMainThread();
    m_marks.toggle(id);
    m_selection.setSelectedID(id);
}

// Hands the marks model the rows in their shown order, because a range between two ids has a
// meaning only in that order. The selection follows only when the model reports that it extended
// the range.
void ActionTargets::extendMarksToRow(const QUuid& id)
{
    assertMainThread();
    QList<QUuid> order;
    for (const ClipboardEntry& row : m_results.filteredEntries())
        order.append(row.id);
    if (m_marks.extendRange(id, order, m_selection.selectedID()))
        m_selection.setSelectedID(id);
}

// Moves the end of the marked range by a signed number of rows from the selection. Without a
// selection, or when the selected item is not among the filtered rows, nothing happens.
void ActionTargets::extendMarksByStep(qint64 step)
{
    assertMainThread();
    if (!m_selection.selectedID())
        return;
    const PopupRows rows = m_results.filteredEntries();
    qsizetype selected = -1;
    qsizetype index = 0;
    for (const ClipboardEntry& row : rows) {
        if (row.id == *m_selection.selectedID()) {
            selected = index;
            break;
        }
        ++index;
    }
    // Past this check there is at least one row, so last is not negative and the bounds given to
    // clamp are in order.
    if (selected < 0)
        return;
    const qint64 last = qint64(rows.size()) - 1;
    // With five rows, row 3 selected and a step of 4, the sum 7 is clamped to 4, the last row.
    const qint64 target = std::clamp(qint64(selected) + step, qint64(0), last);
    extendMarksToRow(rows.at(qsizetype(target)).id);
    // Set after the range was extended, and also when extendMarksToRow left the selection where it
    // was, as at either end of the list.
    m_selection.setWantsScrollToSelection(true);
    m_selection.setLastInteraction(PopupInteractionSource::Keyboard);
}

void ActionTargets::focusRow(const QUuid& id)
{
    assertMainThread();
    m_selection.noteShowInteraction();
    // Focusing a marked row keeps the set, so its menu acts on all of them.
    if (!m_marks.isMarked(id))
        clearMarks();
    m_selection.setSelectedID(id);
    // The anchor moves to the focused row even when the marks were kept.
    m_marks.setAnchorID(id);
}

void ActionTargets::markAllFiltered()
{
    assertMainThread();
    QList<QUuid> order;
    for (const ClipboardEntry& row : m_results.filteredEntries())
        order.append(row.id);
    m_marks.restoreMarks(order, m_selection.selectedID());
}

void ActionTargets::clearMarks()
{
    assertMainThread();
    m_marks.clear();
}

// Duplicate ids collapse in the set. The test passed along asks the store, not the filtered rows,
// so an item hidden by the current filter still counts as existing.
void ActionTargets::reapplyMarks(const QList<QUuid>& ids)
{
    assertMainThread();
    m_marks.replaceMarks(QSet<QUuid>(ids.cbegin(), ids.cend()), [this](const QUuid& id) { return entryExists(id); });
}

bool ActionTargets::entryExists(const QUuid& id) const
{
    assertMainThread();
    return m_store.entryWithID(id).has_value();
}

// Walks the rows rather than the set, since a QSet has no dependable order. Marked items that the
// current filter hides are left out, so the result can be shorter than the set of marks, or empty.
QList<QUuid> ActionTargets::markedIDsInListOrder()
{
    assertMainThread();
    QList<QUuid> out;
    if (!m_marks.hasMarks())
        return out;
    const QSet<QUuid>& marked = m_marks.markedIDs();
    for (const ClipboardEntry& row : m_results.filteredEntries()) {
        if (marked.contains(row.id))
            out.append(row.id);
    }
    return out;
}

// Marks count only on the list route and only for a row that is itself marked. An action on an
// unmarked row, or from another route, concerns that one item even while marks exist.
bool ActionTargets::marksApply(const QUuid& id) const
{
    return m_layers.route().isList() && m_marks.hasMarks() && m_marks.isMarked(id);
}

// Can return an empty list when the marked id is not among the filtered rows, so togglePinTargets
// and deleteTargets fall back to the id they were given.
QList<QUuid> ActionTargets::actionTargetIDs(const QUuid& id)
{
    assertMainThread();
    if (marksApply(id))
        return markedIDsInListOrder();
    return {id};
}

// Reads each target from the store and skips ids it no longer holds, so there can be fewer entries
// than target ids.
QList<ClipboardEntry> ActionTargets::actionTargetEntries(const QUuid& id)
{
    assertMainThread();
    QList<ClipboardEntry> out;
    for (const QUuid& target : actionTargetIDs(id)) {
        if (std::optional<ClipboardEntry> entry = m_store.entryWithID(target))
            out.append(std::move(*entry));
    }
    return out;
}

// An image needs either its stored file or recognised text that is more than whitespace; without a
// file, a text of two spaces is trimmed to nothing and does not count. Other kinds always pass.
bool ActionTargets::isShareable(const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::Image)
        return true;
    return entry.blobFilename.has_value() || !entry.ocrText.value_or(QString()).trimmed().isEmpty();
}

ActionTargets::MarkedMeta ActionTargets::markedMeta()
{
    assertMainThread();
    const qint64 version = m_store.version();
    const QSet<QUuid>& marked = m_marks.markedIDs();
    // Every visible marked row asks while it renders: one walk per change of the marks or of the history.
    if (m_markedMetaMemo && m_markedMetaMemo->version == version && m_markedMetaMemo->marks == marked)
        return m_markedMetaMemo->meta;
    // Counts the walks actually made; calls answered from the memo return before this.
    m_markedMetaWalks += 1;
    MarkedMeta meta;
    if (!marked.isEmpty()) {
        for (const ClipboardEntry& row : m_results.filteredEntries()) {
            if (!marked.contains(row.id))
                continue;
            meta.liveCount += 1;
            // One shareable row is enough for the whole set, so the test stops once it has
            // succeeded.
            if (!meta.shareable)
                meta.shareable = isShareable(row);
            if (row.kind == ClipboardContentType::Image || row.kind == ClipboardContentType::File)
                meta.mixed = true;
            // One unpinned row decides, as in togglePinTargets: with three marked rows, two of
            // them pinned, the action pins.
            if (!row.isPinned)
                meta.pinsAll = true;
        }
    }
    // Stored for an empty set of marks too, so that repeated questions without marks are also
    // answered from the memo.
    m_markedMetaMemo = MarkedMetaMemo {marked, version, meta};
    return meta;
}

ActionTargets::RowMarkState ActionTargets::rowMarkState(const ClipboardEntry& entry, bool preserveRichContent)
{
    assertMainThread();
    if (marksApply(entry.id)) {
        // The count never falls below 1, even if the walk found no marked row.
        const MarkedMeta meta = markedMeta();
        return {meta.liveCount < 2 ? 1 : meta.liveCount, meta.pinsAll, meta.mixed, meta.shareable};
    }
    return {1, true, entry.richBlobFilename.has_value() && preserveRichContent, isShareable(entry)};
}

// For a marked row on the list, one shareable item in the set suffices; otherwise the item itself
// decides, and an id the store does not know gives false.
bool ActionTargets::targetsShareable(const QUuid& id)
{
    assertMainThread();
    if (marksApply(id))
        return markedMeta().shareable;
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    return entry && isShareable(*entry);
}

// The two cases ask different things. A marked set qualifies when it contains an image or a file;
// a single item qualifies when it has a rich content file and the caller preserves rich content.
bool ActionTargets::targetsCanCopyPlain(const QUuid& id, bool preserveRichContent)
{
    assertMainThread();
    if (marksApply(id))
        return markedMeta().mixed;
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    return entry && entry->richBlobFilename.has_value() && preserveRichContent;
}

// --- Actions over the targets ---

void ActionTargets::togglePinTargets(const QUuid& id)
{
    assertMainThread();
    const QList<ClipboardEntry> targets = actionTargetEntries(id);
    // Also reached with a single marked row, or with no targets at all, in which case the given id
    // is looked up directly. The marks are left as they are on this path.
    if (targets.size() < 2) {
        const std::optional<ClipboardEntry> entry
            = targets.isEmpty() ? m_store.entryWithID(id) : std::optional(targets.first());
        if (!entry)
            return;
        m_store.togglePin(entry->id);
        // Read back from the store, so that the toast is chosen from the stored state and not from
        // an assumed flip.
        const std::optional<ClipboardEntry> after = m_store.entryWithID(entry->id);
        if (after && after->isPinned)
            //: Toast confirming a clip was pinned.
            m_toasts.showToast(tr("Pinned"), QStringLiteral("pin.fill"), ToastTint::statusGreen());
        else
            //: Toast confirming a clip was unpinned.
            m_toasts.showToast(tr("Unpinned"), QStringLiteral("pin"), ToastTint::statusGreen());
        return;
    }
    // Pin them all unless every one is pinned already.
    bool goal = false;
    for (const ClipboardEntry& target : targets)
        goal = goal || !target.isPinned;
    // The store can only flip a pin, so items already in the goal state must be skipped. With
    // pinned, unpinned, pinned, the goal is to pin and only the second is flipped; flipping all
    // three would unpin two.
    for (const ClipboardEntry& target : targets) {
        if (target.isPinned != goal)
            m_store.togglePin(target.id);
    }
    const int count = static_cast<int>(targets.size());
    if (goal)
        //: Toast confirming N clips were pinned in bulk. %n = count.
        m_toasts.showToast(tr("Pinned %n clips", nullptr, count), QStringLiteral("pin.fill"), ToastTint::statusGreen());
    else
        //: Toast confirming N clips were unpinned in bulk. %n = count.
        m_toasts.showToast(tr("Unpinned %n clips", nullptr, count), QStringLiteral("pin"), ToastTint::statusGreen());
    m_marks.clear();
}

void ActionTargets::deleteTargets(const QUuid& id)
{
    assertMainThread();
    const QList<QUuid> targets = actionTargetIDs(id);
    if (targets.size() < 2) {
        // An empty target list means the marked row is not among the filtered rows; the id itself
        // is then deleted.
        const QUuid target = targets.isEmpty() ? id : targets.first();
        if (!m_store.entryWithID(target))
            return;
        // Taken before the deletion and before the route is changed below, since both later
        // decisions depend on where the action began.
        const bool onDetail = !m_layers.route().isList();
        // The selection moves first, while the rows still hold the item it is measured from.
        if (m_selection.selectedID() == target || onDetail) {
            // On the detail route this runs even when the selection is a different item, so that
            // returning to the list lands beside the deleted one.
            m_selection.setSelectedID(m_selection.selectionAfterRemovingEntry(target));
            m_store.deleteEntry(target);
            if (onDetail)
                m_layers.setRoute(PopupRoute::list());
        } else {
            m_store.deleteEntry(target);
        }
        // Only this item loses its mark; other marks survive a single deletion, while the bulk
        // path clears them all.
        m_marks.unmark(target);
        showDeleteToast(1);
        return;
    }
    const QSet<QUuid> set(targets.cbegin(), targets.cend());
    const bool detailHit = m_layers.route().detailID && set.contains(*m_layers.route().detailID);
    // A missing selection is also replaced here. When the selected item is not among the targets
    // it stays selected.
    if (!m_selection.selectedID() || set.contains(*m_selection.selectedID()) || detailHit) {
        m_selection.setSelectedID(m_selection.selectionAfterRemovingEntries(set));
        m_store.deleteEntries(set);
        if (detailHit)
            m_layers.setRoute(PopupRoute::list());
    } else {
        m_store.deleteEntries(set);
    }
    m_marks.clear();
    showDeleteToast(targets.size());
}

void ActionTargets::showDeleteToast(qint64 count)
{
    assertMainThread();
    // The undo may be pressed after this object is gone, so the closure holds a guarded pointer
    // and then does nothing. It restores nothing itself: it emits storeUndoRequested and leaves
    // the work to whoever is connected.
    QPointer<ActionTargets> self(this);
    auto undo = [self] {
        if (self)
            Q_EMIT self->storeUndoRequested();
    };
    if (count == 1)
        //: Toast confirming a clip was deleted.
        m_toasts.showToast(tr("Deleted"), QStringLiteral("trash.fill"), ToastTint::statusOrange(), undo);
    else
        //: Toast confirming N clips were deleted in bulk. %n = count.
        m_toasts.showToast(tr("Deleted %n clips", nullptr, static_cast<int>(count)), QStringLiteral("trash.fill"),
            ToastTint::statusOrange(), undo);
}

// A marked item sends the visible marked items to the collection, which only ever adds. An
// unmarked item toggles its own membership, so the same action can also remove it.
void ActionTargets::addTargetsToCollection(const QUuid& id, const QUuid& collectionID)
{
    assertMainThread();
    if (m_marks.hasMarks() && m_marks.isMarked(id))
        addClipsToCollection(markedIDsInListOrder(), collectionID);
    else
        toggleClipMembership(id, collectionID);
}

void ActionTargets::addClipsToCollection(const QList<QUuid>& ids, const QUuid& collectionID)
{
    assertMainThread();
    if (m_toasts.refuseWhileRestoring())
        return;
    if (!m_collections)
        return;
    const std::optional<SmartCollection> collection = m_collections->collection(collectionID);
    // Items are never put into a rule-based collection by hand.
    if (!collection || collection->kind != CollectionKind::manual)
        return;
    // Keeps the ids that were really added, for both the toast and its undo. If two of five items
    // were members before, undo removes the other three and leaves those two in place.
    const QList<QUuid> added = m_collections->addMembers(ids, collectionID);
    if (added.isEmpty()) {
        //: Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 =
        //: collection name.
        m_toasts.showToast(tr("Already in %1").arg(collection->name), QStringLiteral("checkmark.circle.fill"),
            ToastTint::statusGreen());
        // The marks stay, since nothing was changed.
        return;
    }
    // Membership changes what the active collection shows, so fresh results are requested after
    // the write, and again after an undo.
    m_search.refreshScopeResults();
    m_marks.clear();
    QPointer<ActionTargets> self(this);
    auto undo = [self, added, collectionID] {
        if (!self || !self->m_collections)
            return;
        self->m_collections->removeMembers(added, collectionID);
        self->m_search.refreshScopeResults();
    };
    //: Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.
    m_toasts.showToast(tr("Added %n clips to %1", nullptr, static_cast<int>(added.size())).arg(collection->name),
        QStringLiteral("tray.and.arrow.down.fill"), ToastTint::statusGreen(), undo);
}

void ActionTargets::toggleClipMembership(const QUuid& id, const QUuid& collectionID)
{
    assertMainThread();
    if (m_toasts.refuseWhileRestoring() || !m_collections)
        return;
    const std::optional<SmartCollection> collection = m_collections->collection(collectionID);
    if (!collection || collection->kind != CollectionKind::manual)
        return;
    // Read before the write, because the direction of the toggle, the wording of the toast and the
    // undo all depend on the earlier state.
    const bool wasMember = m_collections->isManualMember(id, collectionID);
    m_collections->setMembership(!wasMember, id, collectionID);
    m_search.refreshScopeResults();
    QPointer<ActionTargets> self(this);
    auto undo = [self, id, collectionID, wasMember] { undoMembershipToggle(self, id, collectionID, wasMember); };
    if (wasMember)
        //: Toast: clip removed from a collection. %1 = collection name.
        m_toasts.showToast(
            tr("Removed from %1").arg(collection->name), QStringLiteral("tray"), ToastTint::mutedInk(), undo);
    else
        //: Toast: clip added to a collection. %1 = collection name.
        m_toasts.showToast(tr("Added to %1").arg(collection->name), QStringLiteral("tray.and.arrow.down.fill"),
            ToastTint::statusGreen(), undo);
}

// Writes the remembered membership instead of toggling again, so the result is the same even if
// the membership changed in between. Does nothing once the owner is gone.
void ActionTargets::undoMembershipToggle(
    const QPointer<ActionTargets>& targets, const QUuid& id, const QUuid& collectionID, bool member)
{
    if (targets && targets->m_collections)
        targets->m_collections->setMembership(member, id, collectionID);
    if (targets)
        targets->m_search.refreshScopeResults();
}

// --- Pinned moves ---

void ActionTargets::setAnimationsEnabledProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_animationsEnabledProbe = std::move(probe);
}

// Runs the change synchronously between no other steps. An unset probe means that moves are
// animated.
void ActionTargets::withMotionAwareAnimation(const std::function<void()>& change)
{
    assertMainThread();
    // Asked at every move, so a change of the desktop's setting applies to the next one.
    const bool animated = m_animationsEnabledProbe ? m_animationsEnabledProbe() : true;
    // Replaced before the change runs, so that code reacting to the store during the move reads
    // this move's setting and nothing is left over from the previous one.
    m_pinnedReorderMotion = PinnedReorderMotion {};
    m_pinnedReorderMotion.animated = animated;
    change();
}

// Negative places move towards the top, positive ones towards the bottom.
void ActionTargets::movePinnedSelection(const QUuid& id, qint64 places)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id, places] { m_store.movePinned(id, places); });
}

void ActionTargets::movePinnedToTop(const QUuid& id)
{
    assertMainThread();
    // The length of the whole history is at least the number of pinned items, so the distance
    // reaches the top from any pinned position: with 40 entries it is -40.
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, -m_store.entries().size()); });
}

void ActionTargets::movePinnedToBottom(const QUuid& id)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, m_store.entries().size()); });
}

// The reference points at the member itself, so its contents change with the next move; copy it to
// keep the values.
const PinnedReorderMotion& ActionTargets::pinnedReorderMotion() const
{
    assertMainThread();
    return m_pinnedReorderMotion;
}

} // namespace tovanel
