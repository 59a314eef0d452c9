// Pin, delete and add to a collection over the action targets: the marked rows, or the one row acted on; and the
// pinned moves, whose motion the list view reads.

#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

void PopupModel::togglePinTargets(const QUuid& id)
{
    assertMainThread();
    const QList<ClipboardEntry> targets = actionTargetEntries(id);
    if (targets.size() < 2) {
        const std::optional<ClipboardEntry> entry
            = targets.isEmpty() ? m_store.entryWithID(id) : std::optional(targets.first());
        if (!entry)
            return;
        m_store.togglePin(entry->id);
        const std::optional<ClipboardEntry> after = m_store.entryWithID(entry->id);
        if (after && after->isPinned)
            //: Toast confirming a clip was pinned.
            m_toasts->showToast(tr("Pinned"), QStringLiteral("pin.fill"), ToastTint::statusGreen());
        else
            //: Toast confirming a clip was unpinned.
            m_toasts->showToast(tr("Unpinned"), QStringLiteral("pin"), ToastTint::statusGreen());
        return;
    }
    // Pin them all unless every one is pinned already.
    bool goal = false;
    for (const ClipboardEntry& target : targets)
        goal = goal || !target.isPinned;
    for (const ClipboardEntry& target : targets) {
        if (target.isPinned != goal)
            m_store.togglePin(target.id);
    }
    const int count = static_cast<int>(targets.size());
    if (goal)
        //: Toast confirming N clips were pinned in bulk. %n = count.
        m_toasts->showToast(
            tr("Pinned %n clips", nullptr, count), QStringLiteral("pin.fill"), ToastTint::statusGreen());
    else
        //: Toast confirming N clips were unpinned in bulk. %n = count.
        m_toasts->showToast(tr("Unpinned %n clips", nullptr, count), QStringLiteral("pin"), ToastTint::statusGreen());
    m_marks->clear();
}

void PopupModel::deleteTargets(const QUuid& id)
{
    assertMainThread();
    const QList<QUuid> targets = actionTargetIDs(id);
    if (targets.size() < 2) {
        const QUuid target = targets.isEmpty() ? id : targets.first();
        if (!m_store.entryWithID(target))
            return;
        const bool onDetail = !m_layers->route().isList();
        // The selection moves first, while the rows still hold the item it is measured from.
        if (m_selection->selectedID() == target || onDetail) {
            m_selection->setSelectedID(m_selection->selectionAfterRemovingEntry(target));
            m_store.deleteEntry(target);
            if (onDetail)
                m_layers->setRoute(Route::list());
        } else {
            m_store.deleteEntry(target);
        }
        m_marks->unmark(target);
        showDeleteToast(1);
        return;
    }
    const QSet<QUuid> set(targets.cbegin(), targets.cend());
    const bool detailHit = m_layers->route().detailID && set.contains(*m_layers->route().detailID);
    if (!m_selection->selectedID() || set.contains(*m_selection->selectedID()) || detailHit) {
        m_selection->setSelectedID(m_selection->selectionAfterRemovingEntries(set));
        m_store.deleteEntries(set);
        if (detailHit)
            m_layers->setRoute(Route::list());
    } else {
        m_store.deleteEntries(set);
    }
    m_marks->clear();
    showDeleteToast(targets.size());
}

void PopupModel::showDeleteToast(qint64 count)
{
    assertMainThread();
    QPointer<PopupModel> self(this);
    auto undo = [self] {
        if (self)
            self->undoLastStoreChange();
    };
    if (count == 1)
        //: Toast confirming a clip was deleted.
        m_toasts->showToast(tr("Deleted"), QStringLiteral("trash.fill"), ToastTint::statusOrange(), undo);
    else
        //: Toast confirming N clips were deleted in bulk. %n = count.
        m_toasts->showToast(tr("Deleted %n clips", nullptr, static_cast<int>(count)), QStringLiteral("trash.fill"),
            ToastTint::statusOrange(), undo);
}

void PopupModel::addTargetsToCollection(const QUuid& id, const QUuid& collectionID)
{
    assertMainThread();
    if (m_marks->hasMarks() && m_marks->isMarked(id))
        addClipsToCollection(markedIDsInListOrder(), collectionID);
    else
        toggleClipMembership(id, collectionID);
}

void PopupModel::addClipsToCollection(const QList<QUuid>& ids, const QUuid& collectionID)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring())
        return;
    if (!m_collections)
        return;
    const std::optional<SmartCollection> collection = m_collections->collection(collectionID);
    // Items are never put into a rule-based collection by hand.
    if (!collection || collection->kind != CollectionKind::manual)
        return;
    const QList<QUuid> added = m_collections->addMembers(ids, collectionID);
    if (added.isEmpty()) {
        //: Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 =
        //: collection name.
        m_toasts->showToast(tr("Already in %1").arg(collection->name), QStringLiteral("checkmark.circle.fill"),
            ToastTint::statusGreen());
        return;
    }
    m_search->refreshScopeResults();
    m_marks->clear();
    QPointer<PopupModel> self(this);
    auto undo = [self, added, collectionID] {
        if (!self || !self->m_collections)
            return;
        self->m_collections->removeMembers(added, collectionID);
        self->m_search->refreshScopeResults();
    };
    //: Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.
    m_toasts->showToast(tr("Added %n clips to %1", nullptr, static_cast<int>(added.size())).arg(collection->name),
        QStringLiteral("tray.and.arrow.down.fill"), ToastTint::statusGreen(), undo);
}

// --- Pinned moves ---

void PopupModel::setAnimationsEnabledProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_animationsEnabledProbe = std::move(probe);
}

void PopupModel::withMotionAwareAnimation(const std::function<void()>& change)
{
    assertMainThread();
    // Asked at every move, so a change of the desktop's setting applies to the next one.
    const bool animated = m_animationsEnabledProbe ? m_animationsEnabledProbe() : true;
    m_pinnedReorderMotion = PinnedReorderMotion {};
    m_pinnedReorderMotion.animated = animated;
    change();
}

void PopupModel::movePinnedSelection(const QUuid& id, qint64 places)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id, places] { m_store.movePinned(id, places); });
}

void PopupModel::movePinnedToTop(const QUuid& id)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, -m_store.entries().size()); });
}

void PopupModel::movePinnedToBottom(const QUuid& id)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, m_store.entries().size()); });
}

} // namespace tovanel
