// The single-item membership toggle with its undo.

#include "collections/CollectionStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

void PopupModel::toggleClipMembership(const QUuid& id, const QUuid& collectionID)
{
    assertMainThread();
    if (m_toasts->refuseWhileRestoring() || !m_collections)
        return;
    const std::optional<SmartCollection> collection = m_collections->collection(collectionID);
    if (!collection || collection->kind != CollectionKind::manual)
        return;
    const bool wasMember = m_collections->isManualMember(id, collectionID);
    m_collections->setMembership(!wasMember, id, collectionID);
    m_search->refreshScopeResults();
    QPointer<PopupModel> self(this);
    auto undo = [self, id, collectionID, wasMember] { undoMembershipToggle(self, id, collectionID, wasMember); };
    if (wasMember)
        //: Toast: clip removed from a collection. %1 = collection name.
        m_toasts->showToast(
            tr("Removed from %1").arg(collection->name), QStringLiteral("tray"), ToastTint::mutedInk(), undo);
    else
        //: Toast: clip added to a collection. %1 = collection name.
        m_toasts->showToast(tr("Added to %1").arg(collection->name), QStringLiteral("tray.and.arrow.down.fill"),
            ToastTint::statusGreen(), undo);
}

void PopupModel::undoMembershipToggle(
    const QPointer<PopupModel>& model, const QUuid& id, const QUuid& collectionID, bool member)
{
    if (model && model->m_collections)
        model->m_collections->setMembership(member, id, collectionID);
    if (model)
        model->m_search->refreshScopeResults();
}

} // namespace tovanel
