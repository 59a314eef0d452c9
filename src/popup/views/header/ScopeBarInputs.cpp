/*
 * Gathers what the strip shows from the popup's model and settings, and gathers it again when one
 * of them changes. ScopeBarFeed turns the signals it watches into one delayed refresh, which
 * builds a complete new set of inputs and hands it to the apply callback. The gathering functions
 * only read the model and keep nothing between calls; the feed's own state is a pending-refresh
 * flag and a flag for whether the selection matters.
 */
#include "popup/views/header/ScopeBarInputs.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/editors/RuleChipLabels.h"
#include "detail/model/DetailFind.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

#include <QTimer>

namespace tovanel {

// Resolves the ids held by the search into values the state can show. Both stores may be null:
// without the context store a context scope yields no context, and without the collection store no
// collections are bound.
ScopeBarState scopeBarStateFromModel(const PopupModel& model)
{
    const PopupSearch& search = model.search();
    const std::optional<PopupSourceScope>& scope = search.sourceScope();
    ContextStore* contexts = model.contexts();
    CollectionStore* collections = model.collections();

    std::optional<AppContext> context;
    if (scope && scope->isContext() && contexts)
        context = contexts->context(scope->contextID);
    // The scope is tested first because the lookup reads its application.
    const bool appHasContext = scope && contexts && contexts->contextForApp(scope->app.bundleID).has_value();

    std::optional<ScopeBarCollectionFace> active;
    if (const std::optional<SmartCollection> collection = search.activeCollection())
        active = ScopeBarCollectionFace {collection->kind, collection->colorID, collection->name};

    QStringList ruleLabels;
    QList<SmartCollection> bound;
    if (context) {
        if (context->extraRule)
            ruleLabels = ruleChipLabels(*context->extraRule);
        // A collection deleted since the context was saved is left out of the pills and the count.
        for (const QUuid& id : context->collectionIDs) {
            // Keeps the order saved in the context: of three ids whose second is gone, the first
            // and third are bound in that order.
            if (std::optional<SmartCollection> collection = collections ? collections->collection(id) : std::nullopt)
                bound.append(std::move(*collection));
        }
    }
    return ScopeBarState::make(scope, context, ruleLabels, bound, appHasContext, active, search.filter());
}

bool scopeBarSelectionIsEditable(const PopupModel& model, const std::optional<QUuid>& id)
{
    // No selection and an id whose entry is no longer in the store both end as not editable.
    const ClipboardEntry* entry = id ? model.store().findEntry(*id) : nullptr;
    return entry && clipIsEditable(*entry);
}

ScopeBarTexts::Probe scopeBarProbeFromModel(const PopupModel& model)
{
    ScopeBarTexts::Probe probe;
    probe.queryIsEmpty = model.search().query().isEmpty();
    probe.hasSelection = model.selection().selectedID().has_value();
    probe.selectionEditable = scopeBarSelectionIsEditable(model, model.selection().selectedID());
    probe.hasUndo = model.toasts().toastOffersUndo();
    probe.gridEligible = model.search().isGridEligible();
    return probe;
}

// Decides both whether the edit hint is built and whether the feed follows the selection. The two
// uses must agree, or a shown hint would go stale as the selection moves.
bool scopeBarShowsEditHint(const ScopeBarState& state)
{
    return state.hasChips() && (state.showsControls || !state.sourcePills.isEmpty());
}

ScopeBarInputs scopeBarInputsFromModel(const PopupModel& model, const AppSettings& settings)
{
    ScopeBarInputs inputs;
    inputs.state = scopeBarStateFromModel(model);
    if (!inputs.state.hasChips())
        return inputs; // no strip: nothing else is read
    const PopupBindings& bindings = settings.popupBindings();
    // One hint per chip in the same order, so a chip and its hint share an index.
    for (const ScopeBarChip& chip : inputs.state.chips)
        inputs.chipHints.append(ScopeBarTexts::chipHint(chip, bindings));
    inputs.editLabel = ScopeBarTexts::editLabel(inputs.state.editsExistingContext);
    inputs.clearHint = ScopeBarTexts::clearScopeHint(bindings);
    inputs.canEditContext = model.layers().hasView(PopupView::contextEditor);
    if (scopeBarShowsEditHint(inputs.state))
        inputs.editHint
            = ScopeBarTexts::editHint(bindings, scopeBarProbeFromModel(model), inputs.state.editsExistingContext);
    return inputs;
}

// Only connects the signals and applies nothing yet: the first inputs arrive with a call to
// refresh or after the first watched change.
ScopeBarFeed::ScopeBarFeed(
    PopupModel& model, AppSettings& settings, std::function<void(const ScopeBarInputs&)> apply, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_apply(std::move(apply))
{
    const auto watch = [this](auto* object, auto signal) { connect(object, signal, this, &ScopeBarFeed::schedule); };
    PopupSearch* search = &model.search();
    watch(search, &PopupSearch::sourceScopeChanged);
    watch(search, &PopupSearch::filterChanged);
    watch(search, &PopupSearch::activeCollectionIDChanged);
    watch(search, &PopupSearch::queryChanged);
    // The selection reaches the strip only through the edit hint: while the strip shows none, every keyboard step
    // would gather the same inputs again.
    connect(&model.selection(), &PopupSelection::selectedIDChanged, this, [this] {
        if (m_readsSelection)
            schedule();
    });
    watch(&model.toasts(), &PopupToasts::toastChanged);
    watch(&model.store(), &ClipboardStore::versionChanged);
    watch(&settings, &AppSettings::popupBindingsChanged);
    if (ContextStore* contexts = model.contexts())
        watch(contexts, &ContextStore::contextsChanged);
    if (CollectionStore* collections = model.collections())
        watch(collections, &CollectionStore::collectionsChanged);
}

// Merges a burst of changes into one refresh: if the query and the filter change in the same turn
// of the event loop, the second call returns early. The delay also lets the code that raised the
// signal finish first, so refresh reads the settled model.
void ScopeBarFeed::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change raised while the inputs are applied schedules
        // another pass instead of being dropped.
        m_scheduled = false;
        refresh();
    });
}

void ScopeBarFeed::refresh()
{
    const ScopeBarInputs inputs = scopeBarInputsFromModel(m_model, m_settings);
    // Taken from the fresh state on each pass, so the feed starts or stops following the selection
    // as the edit hint comes and goes.
    m_readsSelection = scopeBarShowsEditHint(inputs.state);
    m_apply(inputs);
}

} // namespace tovanel
