/*
 * Builds the closures and settings that a row's menu and actions run on. One group of closures
 * hands a copy of the entry to the list's own actions; the other sends only the entry's id to the
 * model's commands. Building them runs no action: the list's closures and the model pointer are
 * captured now and tested at each call. The settings are values read once, when they are asked
 * for.
 */
#include "popup/views/list/RowActionWiring.h"

#include "collections/CollectionStore.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

namespace tovanel {

ClipRowCallbacks rowActionCallbacks(
    const ClipboardEntry& entry, const QPointer<PopupModel>& model, const ListCallbacks& list, bool withPinMoves)
{
    ClipRowCallbacks c;
    const QUuid id = entry.id;
    // Entry and action are captured by copy, so the callback does not depend on `list` staying
    // alive and acts on the entry as it was at wiring time. An empty action still yields a
    // callable callback that does nothing, so testing the callback does not tell whether the list
    // supplied one.
    const auto forward = [entry](const ListCallbacks::EntryAction& action) -> ClipRowCallbacks::Action {
        return [action, entry] {
            if (action)
                action(entry);
        };
    };
    // The QPointer turns null when the model is destroyed, so a callback kept longer than the
    // model does nothing.
    const auto onModel = [model](std::function<void(PopupModel&)> action) -> ClipRowCallbacks::Action {
        return [model, action] {
            if (model)
                action(*model);
        };
    };
    c.onPreview = forward(list.onPreview);
    c.onAddNote = forward(list.onAddNote);
    c.onEditContent = forward(list.onEditContent);
    c.onSave = forward(list.onSave);
    c.onSearchWeb = forward(list.onSearchWeb);
    c.onCopy = forward(list.onCopyEntry);
    c.onPaste = forward(list.onPasteEntry);
    c.onPastePlain = forward(list.onPastePlainText);
    c.onCopyPlain = forward(list.onCopyPlain);
    c.onShare = forward(list.onShare);
    c.onTogglePin = onModel([id](PopupModel& m) { m.actionTargets().togglePinTargets(id); });
    if (withPinMoves) {
        c.onMovePinUp = onModel([id](PopupModel& m) { m.actionTargets().movePinnedSelection(id, -1); });
        c.onMovePinDown = onModel([id](PopupModel& m) { m.actionTargets().movePinnedSelection(id, 1); });
        c.onMovePinTop = onModel([id](PopupModel& m) { m.actionTargets().movePinnedToTop(id); });
        c.onMovePinBottom = onModel([id](PopupModel& m) { m.actionTargets().movePinnedToBottom(id); });
    }
    c.onDelete = onModel([id](PopupModel& m) { m.actionTargets().deleteTargets(id); });
    c.onNewManualCollection
        = onModel([id](PopupModel& m) { m.collectionEditing().openNewCollectionEditorWithTargets(id); });
    c.onOpenAddPicker = onModel([id](PopupModel& m) { m.collectionEditing().openAddPicker(id); });
    c.onContextMenuFocus = onModel([id](PopupModel& m) { m.actionTargets().focusRow(id); });
    // The model is queried at each call, not at wiring, so the answer follows later changes to the
    // collections.
    c.manualCollectionsProvider = [model]() -> QList<SmartCollection> {
        if (!model || !model->collections())
            return {};
        return model->collections()->manualCollectionsInRecencyOrder();
    };
    c.isMemberProvider = [model, id](const QUuid& collection) {
        return model && model->collections() && model->collections()->isManualMember(id, collection);
    };
    c.onToggleMembership = [model, id](const QUuid& collection) {
        if (model)
            model->actionTargets().addTargetsToCollection(id, collection);
    };
    return c;
}

// Either pointer may be null; the fields it would fill then keep their defaults.
ClipRowSettings rowActionSettings(const AppSettings* settings, const PopupModel* model)
{
    ClipRowSettings result;
    if (settings) {
        result.webSearchEngine = settings->webSearchEngine();
        result.bindings = settings->popupBindings();
        result.enterCopies = settings->enterCopiesInsteadOfPastes();
        result.preserveRichContent = settings->preserveRichContent();
    }
    if (model)
        result.offers = RowMenuOffers::of(model->layers());
    return result;
}

} // namespace tovanel
