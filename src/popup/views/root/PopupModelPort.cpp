/*
 * Forwards each request of the key dispatch to the part of the popup model that handles it:
 * selection, search, layers, notes, action targets, collection editing, results, paste flags or
 * the store. Arguments pass through unchecked and unchanged, so range limits and unknown ids are
 * left to those parts. The port holds no state beyond its reference to the model, so each query
 * reads the model's current value. A few methods do slightly more, fixing an argument or turning
 * an optional into a flag.
 */
#include "popup/views/root/PopupModelPort.h"

#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

std::optional<ClipboardEntry> PopupModelPort::activeEntryOf(PopupModel& model)
{
    const PopupRoute& route = model.layers().route();
    // The detail page's clip is looked up in the store by id, not among the filtered rows, so a
    // search that hides its row does not change the answer. If the store has no such clip, the
    // result is empty and does not fall back to the selection.
    if (route.detailID)
        return model.store().entryWithID(*route.detailID);
    return model.selection().selectedEntry();
}

void PopupModelPort::flushQuery()
{
    m_model.flushQuery();
}
void PopupModelPort::moveSelection(qint64 delta)
{
    // The signed step goes on as it is; nothing here stops it at the first or last row.
    m_model.selection().moveSelection(delta);
}
qint64 PopupModelPort::gridColumns() const
{
    return m_model.selection().gridColumns();
}
void PopupModelPort::moveGridSelectionToRowEdge(bool toStart)
{
    m_model.selection().moveGridSelectionToRowEdge(toStart);
}
void PopupModelPort::selectFirstEntry()
{
    m_model.selection().selectFirstEntry();
}
void PopupModelPort::selectLastEntry()
{
    m_model.selection().selectLastEntry();
}
void PopupModelPort::commitInlineNoteEdit()
{
    m_model.notes().commitInlineNoteEdit(false);
}
void PopupModelPort::markAllFiltered()
{
    m_model.actionTargets().markAllFiltered();
}
void PopupModelPort::clearMarks()
{
    m_model.actionTargets().clearMarks();
}
bool PopupModelPort::showsWholeHistory() const
{
    // The whole history shows exactly when the search reports no narrowing, so this must follow
    // whatever the search counts as narrowing.
    return !m_model.search().isNarrowed();
}
bool PopupModelPort::routeIsList() const
{
    return m_model.layers().route().isList();
}
std::optional<QUuid> PopupModelPort::selectedID() const
{
    // Empty when nothing is selected, so callers must test it before using the id.
    return m_model.selection().selectedID();
}

std::optional<ClipboardEntry> PopupModelPort::storedEntry(const QUuid& id) const
{
    // Reads the store directly, so a clip can be found by id even when the current filter leaves
    // it out of the rows.
    return m_model.store().entryWithID(id);
}

void PopupModelPort::movePinnedSelection(const QUuid& id, qint64 places)
{
    m_model.actionTargets().movePinnedSelection(id, places);
}
void PopupModelPort::movePinnedToTop(const QUuid& id)
{
    m_model.actionTargets().movePinnedToTop(id);
}
void PopupModelPort::movePinnedToBottom(const QUuid& id)
{
    m_model.actionTargets().movePinnedToBottom(id);
}
void PopupModelPort::requestScrollToSelection()
{
    // Only raises a wish in the selection; the scrolling itself is not done by this call.
    m_model.selection().setWantsScrollToSelection(true);
}
void PopupModelPort::openDetail(const QUuid& id)
{
    m_model.notes().openDetail(id);
}
void PopupModelPort::showList()
{
    // Going back to the list is a change of route like any other, so whatever listens to the
    // layers' route reacts to it too.
    m_model.layers().setRoute(PopupRoute::list());
}
void PopupModelPort::setLightboxOpen(bool open)
{
    m_model.layers().setLightboxOpen(open);
}
void PopupModelPort::openNoteInDetail(const QUuid& id)
{
    m_model.notes().openNoteInDetail(id);
}
void PopupModelPort::startNoteForTarget(const QUuid& id)
{
    m_model.notes().startNoteForTarget(id);
}
void PopupModelPort::openContentEditInDetail(const QUuid& id)
{
    m_model.notes().openContentEditInDetail(id);
}
std::optional<ClipboardEntry> PopupModelPort::activeEntry()
{
    // Shares the static helper, so code that holds only a model gets the same answer as the
    // dispatch.
    return activeEntryOf(m_model);
}
QList<QUuid> PopupModelPort::actionTargetIDs(const QUuid& id)
{
    // The id is the clip the action starts from; the answer is a list because an action can cover
    // several clips, and the model decides which.
    return m_model.actionTargets().actionTargetIDs(id);
}

std::optional<ClipboardEntry> PopupModelPort::recentEntryAtPosition(qint64 position)
{
    return m_model.results().recentEntryAtPosition(position);
}

std::optional<ClipboardEntry> PopupModelPort::pinnedEntryAtPosition(qint64 position)
{
    return m_model.results().pinnedEntryAtPosition(position);
}

void PopupModelPort::setNextPasteVerbatim()
{
    // The three paste setters each raise their own flag and leave the other two alone. The port
    // has no call that lowers them, so raising one does not cancel another raised before.
    m_model.pasteFlags().verbatim = true;
}
void PopupModelPort::setNextPastePlainText()
{
    m_model.pasteFlags().plainText = true;
}
void PopupModelPort::setNextPasteTerminalImage()
{
    m_model.pasteFlags().terminalImage = true;
}
void PopupModelPort::undoFromKeyboard()
{
    // Undo goes to the model itself rather than to one of its parts.
    m_model.performUndo();
}
void PopupModelPort::openAddPickerForSelection()
{
    m_model.collectionEditing().openAddPickerForSelection();
}
bool PopupModelPort::cheatSheetOpen() const
{
    return m_model.layers().cheatSheetOpen();
}
void PopupModelPort::setCheatSheetOpen(bool open)
{
    m_model.layers().setCheatSheetOpen(open);
}
void PopupModelPort::cycleCheatSheetTier()
{
    m_model.layers().cycleCheatSheetTier();
}
bool PopupModelPort::contextEditorOpen() const
{
    // The editor counts as open while a context is being edited; there is no separate flag here
    // that could disagree with it.
    return m_model.collectionEditing().editingContext().has_value();
}
void PopupModelPort::closeContextEditor()
{
    m_model.collectionEditing().closeContextEditor();
}
void PopupModelPort::closeCollectionEditor()
{
    m_model.collectionEditing().closeCollectionEditor();
}
void PopupModelPort::openNewCollectionEditor(bool regexDefault)
{
    m_model.collectionEditing().openNewCollectionEditor(regexDefault);
}
void PopupModelPort::commitAddToCollectionPicker()
{
    m_model.collectionEditing().commitAddToCollectionPicker();
}
void PopupModelPort::closeAddToCollectionPicker()
{
    m_model.collectionEditing().closeAddToCollectionPicker();
}
void PopupModelPort::moveAddPickerHighlight(qint64 delta)
{
    m_model.collectionEditing().moveAddPickerHighlight(delta);
}
void PopupModelPort::changeFilter(ClipboardFilter filter)
{
    m_model.search().changeFilter(filter);
}
void PopupModelPort::clearQuery()
{
    // Like flushQuery, this goes through the model and not straight to its search part, unlike the
    // other narrowing calls here.
    m_model.clearQuery();
}
void PopupModelPort::clearActiveCollection()
{
    m_model.search().clearActiveCollection();
}
void PopupModelPort::clearSourceScope()
{
    // Clearing is a change to no scope, so it takes the same path in the search as choosing one.
    m_model.search().changeSourceScope(std::nullopt);
}
void PopupModelPort::cycleCollection(qint64 step)
{
    m_model.search().cycleCollection(step);
}

void PopupModelPort::toggleTargetAppScope(const std::optional<PasteTargetApp>& target)
{
    // The target may be empty when no app is known; it is handed on as it is, and the search
    // decides what that means.
    m_model.search().toggleTargetAppScope(target);
}

void PopupModelPort::openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target)
{
    m_model.collectionEditing().openContextEditorForTargetApp(target);
}

bool PopupModelPort::keepWindowOpen() const
{
    return m_model.layers().keepWindowOpen();
}
void PopupModelPort::setKeepWindowOpen(bool value)
{
    m_model.layers().setKeepWindowOpen(value);
}
void PopupModelPort::noteSessionCompleted()
{
    // The model's name for this differs: a completed session is reported to it as a completed
    // action.
    m_model.noteActionCompleted();
}

} // namespace tovanel
