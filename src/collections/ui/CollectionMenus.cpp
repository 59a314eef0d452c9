/*
 * Connects a popup's models to the widgets of its root view. Callbacks from the dropdown's rows
 * act on the search or collection editing model and close the filter menu, while a signal of the
 * layers model adds or removes the picker's widget. These callbacks run long after install()
 * returns: they hold the root view and the overlay through QPointer and check it before use, but
 * hold the model by plain reference, so the model has to outlive them.
 */
#include "collections/ui/CollectionMenus.h"

#include "collections/ui/AddToCollectionPicker.h"
#include "collections/ui/CollectionMenu.h"
#include "paste/PasteTargetTracker.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"

#include <QPointer>

namespace tovanel {

namespace {

// Without a tracker there is no target, the same answer a tracker gives when it has none.
std::optional<PasteTargetApp> pasteTarget(PopupRootView& root)
{
    PasteTargetTracker* tracker = root.state().pasteTracker;
    return tracker ? tracker->target() : std::nullopt;
}

} // namespace

void CollectionMenus::install(PopupRootView& root, std::function<void(const QString&)> perfMark)
{
    PopupModel& model = root.model();
    FilterMenuOverlay* overlay = root.menuOverlay();
    QPointer<PopupRootView> guard(&root);
    const auto closeMenu = [guard] {
        if (guard)
            guard->actions().closeFilterMenu(false, true);
    };

    CollectionMenu::Callbacks callbacks;
    callbacks.onFilterEdit = [overlay = QPointer<FilterMenuOverlay>(overlay)](const QString& text) {
        if (overlay)
            overlay->collectionsFilterEdited(text);
    };
    callbacks.onPick = [&model, closeMenu](const QUuid& id) {
        model.search().activateCollection(id);
        closeMenu();
    };
    callbacks.onAll = [&model, closeMenu] {
        model.search().resetNarrowing();
        closeMenu();
    };
    callbacks.onPickTarget = [&model, guard, closeMenu] {
        if (!guard)
            return;
        // The target is asked for at the click, not when the menu is built, so the scope follows
        // the tracker's current application.
        model.search().toggleTargetAppScope(pasteTarget(*guard));
        closeMenu();
    };
    // The editors' entries lead somewhere only where the root view has the editor's view.
    if (root.layerWidget(PopupRootView::Layer::collectionEditor)) {
        callbacks.onNew = [&model, guard, closeMenu] {
            if (!guard)
                return;
            // The default is read from the root view before the menu closes; the editor is opened
            // only after the close.
            const bool regex = guard->settings().collectionRegexDefault();
            closeMenu();
            model.collectionEditing().openNewCollectionEditor(regex);
        };
        callbacks.onEdit = [&model, closeMenu](const QUuid& id) {
            closeMenu();
            model.collectionEditing().openCollectionEditorForID(id);
        };
    }
    if (root.layerWidget(PopupRootView::Layer::contextEditor)) {
        callbacks.onEditTarget = [&model, guard, closeMenu] {
            if (!guard)
                return;
            closeMenu();
            model.collectionEditing().openContextEditorForTargetApp(pasteTarget(*guard));
        };
    }
    callbacks.perfMark = std::move(perfMark);
    auto* menu = new CollectionMenu(model, root.settings(), std::move(callbacks));
    overlay->setCollectionsPanel(menu, [menu](const CollectionsPanelInputs& inputs) { menu->update(inputs); });

    // The picker exists only while it is open; its view is there to make whenever the popup asks for it.
    model.layers().installView(PopupView::addPicker);
    // Compares the model's open flag with the widget in the layer and acts only when they differ,
    // so running it twice in a row neither makes a second picker nor removes one twice.
    const auto syncPicker = [guard] {
        if (!guard)
            return;
        PopupModel& popup = guard->model();
        const bool open = popup.layers().addPickerOpen();
        QWidget* current = guard->layerWidget(PopupRootView::Layer::addPicker);
        if (open && !current)
            guard->setLayerWidget(PopupRootView::Layer::addPicker, new AddToCollectionPicker(popup));
        else if (!open && current)
            guard->setLayerWidget(PopupRootView::Layer::addPicker, nullptr);
    };
    QObject::connect(&model.layers(), &PopupLayers::addPickerOpenChanged, &root, syncPicker);
    // The signal reports changes only; this first call covers a picker that is already open at
    // install time.
    syncPicker();
}

} // namespace tovanel
