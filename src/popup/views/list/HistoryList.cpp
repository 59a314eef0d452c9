/*
 * Shows the clipboard history as a painted list or, when there are no results, an empty state in
 * the same stacked layout. Once follow has connected the model and the settings, a change signal
 * goes to scheduleRefresh, which queues one refreshNow; that reads fresh inputs and hands them to
 * apply. apply feeds the coordinator and picks the visible page. The model and the settings are
 * held weakly, so code that reads them first checks that they still exist.
 */
#include "popup/views/list/HistoryList.h"

#include "collections/ContextStore.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/PopupModel.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListEmptyStateView.h"
#include "popup/views/list/ListTableView.h"
#include "settings/AppSettings.h"
#include "ui/ViewEnvironment.h"

#include <QStackedLayout>

namespace tovanel {

// The view must exist before the coordinator, which gets it as an argument; the member order in
// the class keeps it so. The view is added to the stack first, so it is the current page until
// apply decides otherwise.
HistoryList::HistoryList(PopupModel* model, bool tableViewList, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(new ListTableView(this))
    , m_coordinator(new ListCoordinator(
          model, m_view, tableViewList ? ListCoordinator::Mode::table : ListCoordinator::Mode::stacked, this))
    , m_empty(new ListEmptyStateView(this))
    , m_stack(new QStackedLayout(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_empty);
}

HistoryList::~HistoryList() = default;

void HistoryList::setCallbacks(const ListCallbacks& callbacks)
{
    m_coordinator->setCallbacks(callbacks);
}

void HistoryList::setResetAction(std::function<void()> action)
{
    m_empty->onReset = std::move(action);
}

bool HistoryList::showsEmptyState() const
{
    return m_stack->currentWidget() == m_empty;
}

void HistoryList::apply(const ListInputs& inputs)
{
    const bool empty = inputs.filtered.isEmpty();
    if (empty && m_emptyInputs)
        m_empty->setContent(listEmptyStateContent(m_emptyInputs()));
    // The list keeps its rows behind the empty state, so it comes back where it was.
    m_coordinator->update(inputs);
    // The page is switched last, once the empty state's content and the rows are both up to date,
    // so neither page comes up with old content.
    m_stack->setCurrentWidget(empty ? static_cast<QWidget*>(m_empty) : m_view);
}

ListEnvironment HistoryList::environment() const
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    ListEnvironment snapshot;
    snapshot.settings = m_settings;
    snapshot.uiScale = env.uiScale;
    snapshot.accent = env.accent;
    snapshot.theme = env.theme;
    snapshot.scheme = env.colorScheme;
    return snapshot;
}

void HistoryList::follow(AppSettings* settings)
{
    m_settings = settings;
    // Only a missing provider is filled in, so one set through setEmptyStateInputs before this
    // call stays in force. The lambda reads the model when it is called, not now, and returns
    // default inputs once the model is gone.
    if (!m_emptyInputs) {
        m_emptyInputs = [this] {
            ListEmptyStateInputs in;
            if (!m_model)
                return in;
            PopupModel& model = *m_model;
            in.effectiveQuery = model.search().effectiveQuery();
            if (const auto collection = model.search().activeCollection())
                in.activeCollection
                    = ListEmptyStateInputs::Collection {collection->kind, collection->name, collection->colorID};
            // Taken from the identifier alone, so it does not depend on activeCollection()
            // returning a collection.
            in.hasCollectionID = model.search().activeCollectionID().has_value();
            if (const auto& scope = model.search().sourceScope()) {
                in.scope = scope->isContext() ? ListEmptyStateInputs::Scope::context : ListEmptyStateInputs::Scope::app;
                // A context's name is filled in only when the context store exists and knows the
                // identifier; otherwise contextName keeps its default while the scope is still
                // told.
                if (scope->isContext() && model.contexts()) {
                    if (const auto context = model.contexts()->context(scope->contextID))
                        in.contextName = context->name;
                }
            }
            if (const auto app = model.search().scopeApp())
                in.scopeAppName = app->name;
            in.filter = model.search().filter();
            in.totalCount = model.results().totalEntryCount();
            if (m_settings) {
                in.hotKeyText = emptyStateHotKeyText(m_settings->hotKeyCombo(), m_settings->hotKeyUnavailable());
                in.toggleCommand = emptyStateToggleCommand(m_settings->hotKeyRoute());
                in.historyInMemoryOnly = m_settings->historyInMemoryOnly();
            }
            return in;
        };
    }
    // A reset action set earlier through setResetAction takes precedence in the same way.
    if (!m_empty->onReset) {
        m_empty->onReset = [this] {
            if (!m_model)
                return;
            m_model->clearQuery();
            m_model->search().resetNarrowing();
        };
    }
    // The signals lead to scheduleRefresh, not straight to an update, so a new query, filter and
    // selection in one turn cost a single refresh.
    if (m_model) {
        PopupModel* model = m_model;
        for (const auto signal : {&PopupModel::listResetIDChanged, &PopupModel::relativeTimeRevalidationNonceChanged,
                 &PopupModel::animationsArmedChanged})
            connect(model, signal, this, &HistoryList::scheduleRefresh);
        for (const auto signal : {&PopupSelection::selectedIDChanged, &PopupSelection::hoveredIDChanged,
                 &PopupSelection::listWindowEpochChanged, &PopupSelection::lastInteractionChanged,
                 &PopupSelection::keyboardBrowseArmedChanged})
            connect(&model->selection(), signal, this, &HistoryList::scheduleRefresh);
        for (const auto signal :
            {&PopupResults::resultsChanged, &PopupResults::highlightEpochChanged, &PopupResults::uiSuspendedChanged})
            connect(&model->results(), signal, this, &HistoryList::scheduleRefresh);
        for (const auto signal : {&PopupSearch::debouncedQueryChanged, &PopupSearch::filterChanged,
                 &PopupSearch::activeCollectionIDChanged, &PopupSearch::sourceScopeChanged})
            connect(&model->search(), signal, this, &HistoryList::scheduleRefresh);
        for (const auto signal : {&PopupLayers::editingNoteIDChanged, &PopupLayers::routeChanged})
            connect(&model->layers(), signal, this, &HistoryList::scheduleRefresh);
        connect(&model->notes(), &PopupNotes::editingNoteTextChanged, this, &HistoryList::scheduleRefresh);
        connect(&model->marks(), &MarksModel::markedIDsChanged, this, &HistoryList::scheduleRefresh);
    }
    if (m_settings) {
        for (const auto signal :
            {&AppSettings::blurSensitiveChanged, &AppSettings::blurSensitiveLinksChanged,
                &AppSettings::largeImageThumbnailsInAllTypesChanged, &AppSettings::hideTypeIconsChanged,
                &AppSettings::showCollectionMarkersChanged, &AppSettings::listTextWeightChanged,
                &AppSettings::hotKeyCodeChanged, &AppSettings::hotKeyModifiersChanged, &AppSettings::hotKeyLabelChanged,
                &AppSettings::hotKeyUnavailableChanged, &AppSettings::hotKeyRouteChanged})
            connect(m_settings, signal, this, &HistoryList::scheduleRefresh);
    }
    // The first update runs at once, so the list is filled without waiting for a signal.
    refreshNow();
}

bool HistoryList::event(QEvent* event)
{
    // A new scheme, scale, accent or theme reaches the rows through the next update's token.
    if (event->type() == EnvironmentChangeEvent::eventType() && m_model)
        scheduleRefresh();
    return QWidget::event(event);
}

void HistoryList::scheduleRefresh()
{
    // The flag folds requests together: ten signals before the queued call runs give one
    // refreshNow.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &HistoryList::refreshNow, Qt::QueuedConnection);
}

void HistoryList::refreshNow()
{
    // Cleared before the work, so a change announced while the update runs queues another refresh
    // instead of being lost.
    m_refreshQueued = false;
    if (!m_model)
        return;
    apply(listInputsFromModel(*m_model, m_settings, environment()));
    // Every published result set reseats the selection once.
    const qint64 epoch = m_model->results().filteredResultsEpoch();
    // The first refresh has no earlier epoch and leaves the selection alone. Later, going from 4
    // to 5 reseats once, and so does going from 4 to 6 when two sets were published in one turn.
    // The rows are already applied here, so a selection moved by the reseating reaches them
    // through the signals connected in follow, on a later turn.
    if (m_lastResultsEpoch && *m_lastResultsEpoch != epoch)
        m_model->reseatSelectionAfterPublish();
    m_lastResultsEpoch = epoch;
}

} // namespace tovanel
