#include "popup/views/root/PopupRootKeyState.h"

#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "popup/views/root/PopupModelPort.h"

namespace tovanel {

namespace {

// The selected clip as the history holds it now. It may be selected without being among the shown rows, so the whole
// history answers in the end; but the history's index of every item is built anew after each of its changes, which
// at the first key after a copy (a hundred thousand items) held that key back. The selection is nearly always among
// the first shown rows, which are the history's own items while they were taken at its current version.
const ClipboardEntry* currentSelectedEntry(PopupModel& model, const QUuid& id)
{
    constexpr qsizetype kLeadingRows = 256;
    const std::optional<PopupFilterKey>& shown = model.results().filteredCacheKey();
    if (shown && shown->version == model.store().version() && !model.results().uiSuspended()) {
        const PopupRows& rows = model.results().cachedFiltered();
        const qsizetype leading = std::min(rows.size(), kLeadingRows);
        for (qsizetype row = 0; row < leading; ++row) {
            if (rows.at(row).id == id)
                return &rows.at(row);
        }
    }
    return model.store().findEntry(id);
}

} // namespace

PopupKeyState popupRootKeyState(PopupModel& model, const KeyStateFocusFacts& facts)
{
    const std::optional<ClipboardEntry> active = PopupModelPort::activeEntryOf(model);
    const ClipboardEntry* selected
        = model.selection().selectedID() ? currentSelectedEntry(model, *model.selection().selectedID()) : nullptr;
    const std::optional<QString>& findQuery = model.layers().detailFindQuery();

    PopupKeyState state;
    state.isList = model.layers().route().isList();
    state.queryIsEmpty = model.search().query().isEmpty();
    state.searchTextSelected = !state.queryIsEmpty && facts.searchTextSelected;
    state.isEditing
        = model.collectionEditing().editing().has_value() || model.collectionEditing().editingContext().has_value();
    state.editingNote = model.layers().editingNoteID().has_value();
    state.cheatSheetOpen = model.layers().cheatSheetOpen();
    state.hasSelection = model.selection().selectedID().has_value();
    state.hasActiveEntry = active.has_value();
    state.activeIsImage = active && active->kind == ClipboardContentType::Image;
    state.activeEditable = active && clipIsEditable(*active);
    state.selectedEditableViaCommandE = selected && clipIsEditable(*selected);
    state.selectionIsPinned = selected && selected->isPinned;
    state.canReorderPins = !model.search().isNarrowed();
    state.menuOpen = facts.menuOpen;
    state.addPickerOpen = model.layers().addPickerOpen();
    state.hasUndo = model.toasts().toastOffersUndo();
    state.hasMarks = model.marks().hasMarks();
    state.isGrid = state.isList && facts.showsGrid;
    state.gridEligible = model.search().isGridEligible() && model.layers().hasView(PopupView::grid);
    state.detailTextFocused = facts.textEditorHasFocus;
    state.typeFilterActive = !model.search().filter().isAll();
    state.collectionActive = model.search().activeCollectionID().has_value();
    state.contextActive = model.search().sourceScope().has_value();
    state.activeFindable = active && detailFindIsAvailable(*active);
    state.isComposing = facts.keyWindowComposing || facts.inputMethodPanelVisible;
    state.previewSelectionActive = !state.isList && facts.readOnlyTextHasSelection;
    state.lightboxOpen = model.layers().lightboxOpen();
    state.activeImageZoomable
        = active && active->kind == ClipboardContentType::Image && active->blobFilename.has_value();
    state.activeIsFile = active && active->kind == ClipboardContentType::File;
    state.detailFindOpen = findQuery.has_value();
    state.detailFindFocused = state.detailFindOpen && facts.detailFindFocused;
    state.detailFindQueryIsEmpty = !findQuery || findQuery->isEmpty();
    state.detailFileListFocused = !state.isList && facts.fileListHasFocus;
    return state;
}

} // namespace tovanel
