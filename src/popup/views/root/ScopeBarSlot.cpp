/*
 * Builds the scope bar and ties it to the popup in both directions. The bar's actions go out to
 * the model's search and collection editing, while a feed made from the model and the settings
 * hands the bar its inputs. A change in whether it holds chips makes the root view update its
 * pages.
 */
#include "popup/views/root/ScopeBarSlot.h"

#include "popup/model/PopupModel.h"
#include "popup/views/header/ScopeBar.h"
#include "popup/views/root/PopupRootView.h"

#include <QPointer>

namespace tovanel {

ScopeBar* installScopeBar(PopupRootView& root)
{
    PopupModel& model = root.model();
    // The bar keeps the actions, so they hold a guarded pointer: once the model is destroyed it
    // reads null and they do nothing.
    QPointer<PopupModel> guard(&model);
    ScopeBar::Actions actions;
    actions.removeChip = [guard](ScopeBarLayer layer) {
        if (!guard)
            return;
        switch (layer) {
        case ScopeBarLayer::scope:
            guard->search().changeSourceScope(std::nullopt);
            break;
        case ScopeBarLayer::collection:
            guard->search().clearActiveCollection();
            break;
        case ScopeBarLayer::type:
            guard->search().changeFilter(ClipboardFilter::all());
            break;
        }
    };
    actions.editContext = [guard] {
        if (guard && guard->layers().hasView(PopupView::contextEditor))
            guard->collectionEditing().openContextEditorForScope();
    };
    actions.clearScope = [guard] {
        if (guard)
            guard->search().changeSourceScope(std::nullopt);
    };
    auto* bar = new ScopeBar(std::move(actions));
    QPointer<PopupRootView> rootGuard(&root);
    QObject::connect(bar, &ScopeBar::hasChipsChanged, &root, [rootGuard] {
        if (rootGuard)
            rootGuard->updatePages();
    });
    auto* feed = new ScopeBarFeed(
        model, root.settings(), [bar](const ScopeBarInputs& inputs) { bar->setInputs(inputs); }, bar);
    root.setScopeBar(bar, [bar] { return bar->hasChips(); });
    // Comes last, so that a `hasChipsChanged` the first inputs lead to finds the connection made
    // and the slot filled.
    feed->refresh();
    return bar;
}

} // namespace tovanel
