#pragma once

#include "popup/model/list/ListEmptyState.h"
#include "popup/views/list/ListInputs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace tovanel {

class ListCoordinator;
class ListEmptyStateView;
class ListTableView;
class PopupModel;

// The popup's list mode, the one widget the root view hosts: the empty state when there are no results, else the
// table-backed list (or, when the "TovanelTableViewList" default is false, the stacked list), each a painted list
// with no widget per row. Its one input is `apply`, the coordinator's update; `follow` makes it read the popup
// model and the settings itself after every change they announce, once per turn of the event loop.
class HistoryList final : public QWidget {
    Q_OBJECT
public:
    HistoryList(PopupModel* model, bool tableViewList, QWidget* parent = nullptr);
    ~HistoryList() override;

    void setCallbacks(const ListCallbacks& callbacks);
    // Why the list is empty; read only while there are no results.
    void setEmptyStateInputs(std::function<ListEmptyStateInputs()> inputs) { m_emptyInputs = std::move(inputs); }
    // Clears the query and every narrowing: the empty state's reset button.
    void setResetAction(std::function<void()> action);

    // One update with the inputs of this moment.
    void apply(const ListInputs& inputs);
    // Updates from the model and the settings now, and after each of their changes (coalesced per event-loop turn).
    void follow(AppSettings* settings);
    void scheduleRefresh();
    void refreshNow();

    ListCoordinator* coordinator() const { return m_coordinator; }
    ListTableView* listView() const { return m_view; }
    ListEmptyStateView* emptyState() const { return m_empty; }
    bool showsEmptyState() const;

protected:
    bool event(QEvent* event) override;

private:
    ListEnvironment environment() const;

    QPointer<PopupModel> m_model;
    QPointer<AppSettings> m_settings;
    ListTableView* m_view;
    ListCoordinator* m_coordinator;
    ListEmptyStateView* m_empty;
    QStackedLayout* m_stack;
    std::function<ListEmptyStateInputs()> m_emptyInputs;
    bool m_refreshQueued = false;
    std::optional<qint64> m_lastResultsEpoch;
};

} // namespace tovanel
